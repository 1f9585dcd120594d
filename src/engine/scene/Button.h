// A clickable control. The input router calls Click() when a press is released over the button;
// listeners run in the order they were added and may add or remove listeners or destroy the
// button's node while being called (changes apply from the next click). While held, the node is
// shown pressed (scaled by kPressedScale).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"

namespace engine {

class Button : public Component {
 public:
  using Listener = std::function<void()>;
  static constexpr float kPressedScale = 0.95f;

  bool interactable = true;
  // Show the pressed scale while held.
  bool pressedFeedback = true;

  // Replaces every listener with `listener`.
  void SetListener(Listener listener);
  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveListeners();
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Interactable, active and enabled, and allowed by the canvas groups above.
  bool IsInteractable() const;
  // Runs the listeners and completes NextClick tasks; does nothing when not interactable.
  // Returns whether the click happened.
  bool Click();
  // Completes on the next click; ends with OperationCanceled when `ct` is cancelled or the button
  // is destroyed first.
  Task<> NextClick(CancellationToken ct = {});

  // Pressed feedback, driven by the input router.
  void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> listener;
  };
  struct PendingClick {
    TaskCompletionSource<> source;
    CancellationRegistration registration;
  };

  std::vector<Entry> listeners_;
  int nextListenerId_ = 1;
  std::vector<std::shared_ptr<PendingClick>> pendingClicks_;
  bool pressed_ = false;
  Vec2 scaleBeforePress_{1.0f, 1.0f};
};

}  // namespace engine
