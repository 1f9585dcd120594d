#include "engine/input/Keyboard.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct KeyNameRow {
  Key key;
  std::string_view name;
};

// Every key once, by its canonical name; then the accepted alternative spellings.
constexpr std::array kNames = {
    KeyNameRow{Key::Unknown, "unknown"},  KeyNameRow{Key::Escape, "escape"},
    KeyNameRow{Key::Space, "space"},      KeyNameRow{Key::Enter, "enter"},
    KeyNameRow{Key::Tab, "tab"},          KeyNameRow{Key::Backspace, "backspace"},
    KeyNameRow{Key::Delete, "delete"},    KeyNameRow{Key::Left, "left"},
    KeyNameRow{Key::Right, "right"},      KeyNameRow{Key::Up, "up"},
    KeyNameRow{Key::Down, "down"},        KeyNameRow{Key::Home, "home"},
    KeyNameRow{Key::End, "end"},          KeyNameRow{Key::PageUp, "pageup"},
    KeyNameRow{Key::PageDown, "pagedown"}, KeyNameRow{Key::F1, "f1"},
    KeyNameRow{Key::F2, "f2"},            KeyNameRow{Key::F3, "f3"},
    KeyNameRow{Key::F4, "f4"},            KeyNameRow{Key::F5, "f5"},
    KeyNameRow{Key::F6, "f6"},            KeyNameRow{Key::F7, "f7"},
    KeyNameRow{Key::F8, "f8"},            KeyNameRow{Key::F9, "f9"},
    KeyNameRow{Key::F10, "f10"},          KeyNameRow{Key::F11, "f11"},
    KeyNameRow{Key::F12, "f12"},
};

constexpr std::array kAliases = {
    KeyNameRow{Key::Escape, "esc"},
    KeyNameRow{Key::Enter, "return"},
};

std::string Lower(std::string_view text) {
  std::string result(text);
  // std::tolower requires a value that fits unsigned char; a negative char passed directly would
  // be undefined behaviour.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Letters and digits are contiguous in the enumeration.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

}  // namespace

std::string_view KeyName(Key key) {
  for (const KeyNameRow& row : kNames) {
    if (row.key == key) return row.name;
  }
  const int value = static_cast<int>(key);
  // Key::C lies two past Key::A, so it yields the one-character view at offset 2, "c".
  if (key >= Key::A && key <= Key::Z) return kLetters.substr(value - static_cast<int>(Key::A), 1);
  if (key >= Key::Digit0 && key <= Key::Digit9) {
    return kDigits.substr(value - static_cast<int>(Key::Digit0), 1);
  }
  return "unknown";
}

std::optional<Key> KeyFromName(std::string_view name) {
  const std::string lower = Lower(name);
  // Only one-character names can be a letter or a digit; "f1" goes on to the table.
  if (lower.size() == 1) {
    if (const auto letter = kLetters.find(lower[0]); letter != std::string_view::npos) {
      return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(letter));
    }
    if (const auto digit = kDigits.find(lower[0]); digit != std::string_view::npos) {
      return static_cast<Key>(static_cast<int>(Key::Digit0) + static_cast<int>(digit));
    }
  }
  for (const KeyNameRow& row : kNames) {
    // Unknown is skipped so that the text "unknown" yields no key, although KeyName returns it.
    if (row.name == lower && row.key != Key::Unknown) return row.key;
  }
  for (const KeyNameRow& row : kAliases) {
    if (row.name == lower) return row.key;
  }
  return std::nullopt;
}

KeySubscription Keyboard::OnKeyDown(Callback callback) {
  return KeySubscription(down_, down_->Add(std::move(callback)));
}

KeySubscription Keyboard::OnKeyUp(Callback callback) {
  return KeySubscription(up_, up_->Add(std::move(callback)));
}

void Keyboard::KeyDown(Key key) {
  // insert reports false in `second` for a key already in the set, which is how a repeat is
  // dropped.
  if (key == Key::Unknown || !held_.insert(key).second) return;
  auto list = down_;  // a callback may destroy the keyboard's owner's subscriptions
  list->Invoke(key);
}

void Keyboard::KeyUp(Key key) {
  if (held_.erase(key) == 0) return;
  // The local shared_ptr keeps the list alive even if a callback destroys the keyboard.
  auto list = up_;
  list->Invoke(key);
}

void Keyboard::ReleaseAll() {
  const std::set<Key> held = std::move(held_);
  held_.clear();
  auto list = up_;
  cancelling_ = true;
  struct EndCancelling {
    bool& flag;
    ~EndCancelling() { flag = false; }
  } end{cancelling_};
  for (Key key : held) list->Invoke(key);
}

}  // namespace engine
