// Keys and the keyboard router.
//
// The scene owns one Keyboard (engine::Scene::Keys()), so every component reaches it through
// GetScene()->Keys() without being handed anything. The window (or an input script) reports key
// presses with KeyDown/KeyUp; subscribers hear OnKeyDown/OnKeyUp. A key already held does not
// send OnKeyDown again (operating-system key repeat is not a new press), and a key that is not
// held sends no OnKeyUp. ReleaseAll lifts every held key (e.g. when the window loses focus), so a
// held key never sticks; its key-ups come with IsCancelling true.
//
// Subscribing returns a KeySubscription: keep it as long as the callback should run; destroying
// it (or Reset) unsubscribes. It may outlive the keyboard. Callbacks may subscribe or unsubscribe
// (themselves included) while being called; the change applies from the next key.
//
// The keyboard knows nothing of the scene tree; it depends on the platform layer only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "engine/platform/CallbackList.h"

namespace engine {

enum class Key {
  Unknown,
  Escape, Space, Enter, Tab, Backspace, Delete,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// The lower-case name of a key ("escape", "space", "f11", "enter", "left", "a", "0"); "unknown"
// for Key::Unknown.
std::string_view KeyName(Key key);
// The key of a name, ignoring case ("Escape", "SPACE"); also "esc" and "return". Nothing for an
// unknown name (and for "unknown").
std::optional<Key> KeyFromName(std::string_view name);

class KeySubscription {
 public:
  KeySubscription() = default;
  KeySubscription(std::weak_ptr<CallbackList<Key>> list, int id) : list_(std::move(list)), id_(id) {}
  ~KeySubscription() { Reset(); }
  KeySubscription(KeySubscription&& other) noexcept { *this = std::move(other); }
  KeySubscription& operator=(KeySubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      list_ = std::move(other.list_);
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  KeySubscription(const KeySubscription&) = delete;
  KeySubscription& operator=(const KeySubscription&) = delete;

  // Unsubscribes now (nothing when already done or when the keyboard is gone).
  void Reset() {
    if (auto list = list_.lock(); list && id_ != 0) list->Remove(id_);
    list_.reset();
    id_ = 0;
  }
  bool Active() const { return id_ != 0 && !list_.expired(); }

 private:
  std::weak_ptr<CallbackList<Key>> list_;
  int id_ = 0;
};

class Keyboard {
 public:
  using Callback = CallbackList<Key>::Callback;

  [[nodiscard]] KeySubscription OnKeyDown(Callback callback);
  [[nodiscard]] KeySubscription OnKeyUp(Callback callback);

  // A key went down; ignored while it is held already (repeat) and for Key::Unknown.
  void KeyDown(Key key);
  // A key went up; ignored when it was not held.
  void KeyUp(Key key);
  // Lifts every held key, sending OnKeyUp for each (while IsCancelling says so).
  void ReleaseAll();
  bool IsDown(Key key) const { return held_.contains(key); }
  // True while ReleaseAll lifts the keys: a key-up the player did not make (the window lost
  // focus), to be taken as a cancel of what the key was doing, not as its release.
  bool IsCancelling() const { return cancelling_; }

 private:
  std::shared_ptr<CallbackList<Key>> down_ = std::make_shared<CallbackList<Key>>();
  std::shared_ptr<CallbackList<Key>> up_ = std::make_shared<CallbackList<Key>>();
  std::set<Key> held_;
  bool cancelling_ = false;
};

}  // namespace engine
