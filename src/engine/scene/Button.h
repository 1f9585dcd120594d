// A clickable control. The input router calls Click() when a press is released over the button;
// listeners run in the order they were added and may add or remove listeners or destroy the
// button's node while being called (changes apply from the next click).
//
// Looks. The router tells the button when it is pressed (SetPressed) and when a mouse hovers it
// (SetHovered). The button then tints its target graphic (the Image on its own node unless
// SetTargetGraphic names another) with the colour of its state, through Image::tint so the
// designed colour stays: disabled (not interactable) before pressed before hovered before
// normal; the tint eases into a new state's colour over fadeSeconds (frame by frame, in
// LateUpdate). While held the node is also scaled by pressedScale, at once. Both looks can be
// switched off
// (tintFeedback, pressedFeedback) and the colours changed per button:
//   button->colors.hovered = {1.15f, 1.15f, 1.15f, 1.0f};   // brighter on hover
//   button->pressedScale = 0.9f;
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"

namespace engine {

class Image;

// Tints of a button's states, multiplied into the target graphic's colour.
struct ButtonColors {
  Color normal = Color::White();
  Color hovered{1.1f, 1.1f, 1.1f, 1.0f};
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.55f, 0.55f, 0.6f, 0.8f};
};

class Button : public Component {
 public:
  using Listener = std::function<void()>;
  static constexpr float kPressedScale = 0.95f;

  enum class State { Normal, Hovered, Pressed, Disabled };

  bool interactable = true;
  // Show the pressed scale while held.
  bool pressedFeedback = true;
  float pressedScale = kPressedScale;
  // Tint the target graphic by state.
  bool tintFeedback = true;
  ButtonColors colors;
  float fadeSeconds = 0.08f;  // 0: the tint changes at once

  // Replaces every listener with `listener`.
  void SetListener(Listener listener);
  // Runs when a click reaches the button while it is switched off (interactable false) but shown
  // and not held off by a canvas group: the press was refused, and the button may answer it (a
  // shake) rather than swallow it. Empty: a refused press does nothing.
  void SetRefusedListener(Listener listener) { refusedListener_ = std::move(listener); }
  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveListeners();
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Interactable, active and enabled, and allowed by the canvas groups above.
  bool IsInteractable() const;
  // Runs the listeners and completes NextClick tasks; does nothing when not interactable (but
  // the refused listener, see SetRefusedListener). Returns whether the click happened.
  bool Click();
  // Completes on the next click; ends with OperationCanceled when `ct` is cancelled or the button
  // is destroyed first.
  Task<> NextClick(CancellationToken ct = {});

  // Pressed and hover feedback, driven by the input router.
  void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }
  void SetHovered(bool hovered);
  bool IsHovered() const { return hovered_; }
  State CurrentState() const;

  // The image tinted by state; nullptr goes back to the Image on the button's node.
  void SetTargetGraphic(Image* image);
  Image* TargetGraphic() const;
  // Puts the current state's tint on the target now, without easing.
  void ApplyLook();
  // The tint of the current state.
  Color StateColor() const;

  void OnEnable() override;
  void LateUpdate(const FrameInfo& frame) override;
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
  Listener refusedListener_;
  int nextListenerId_ = 1;
  std::vector<std::shared_ptr<PendingClick>> pendingClicks_;
  bool pressed_ = false;
  bool hovered_ = false;
  Vec2 scaleBeforePress_{1.0f, 1.0f};
  std::weak_ptr<Node> targetNode_;  // node of an explicit target graphic
  Image* target_ = nullptr;
  bool hasExplicitTarget_ = false;
  // The tint easing under way: from, to, and the seconds since it began.
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeElapsed_ = 0.0f;
};

}  // namespace engine
