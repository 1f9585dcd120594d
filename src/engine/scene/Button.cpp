/*
 * Handles a button's clicks and its look. A click runs the listeners first and then completes the
 * tasks waiting for one; a refused click does neither. The pressed and hovered flags, together
 * with whether the button is interactable, give one state, whose colour LateUpdate fades into the
 * target image. Disabling lets go of press and hover, and destruction cancels the waiting tasks.
 */
#include "engine/scene/Button.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"

namespace engine {

void Button::SetListener(Listener listener) {
  listeners_.clear();
  AddListener(std::move(listener));
}

int Button::AddListener(Listener listener) {
  // An empty listener uses up an id too, so the id returned for it matches no entry and removing
  // it does nothing.
  const int id = nextListenerId_++;
  if (listener) listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

void Button::RemoveListeners() { listeners_.clear(); }

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && !GetNode()->IsDestroyed() &&
         EffectiveInteractable(GetNode());
}

bool Button::Click() {
  if (!IsInteractable()) {
    // The refused listener runs only when the button's own flag is the reason; a disabled node or
    // a group that blocks input stays silent.
    if (!interactable && refusedListener_ && IsActiveAndEnabled() && !GetNode()->IsDestroyed() &&
        EffectiveInteractable(GetNode())) {
      const Listener refused = refusedListener_;  // it may replace itself or destroy the button
      refused();
    }
    return false;
  }
  // Listeners may change the list or destroy the node while they run: call a snapshot, and
  // keep each listener alive by its own handle.
  const auto snapshot = listeners_;
  // A listener added during the click first runs at the next one, and one removed meanwhile still
  // runs this time. A standard exception from one does not stop the others.
  for (const Entry& entry : snapshot) {
    try {
      (*entry.listener)();
    } catch (const std::exception& error) {
      Log::Error("[Button] Click listener failed on '" + GetNode()->Path() + "': " + error.what());
    }
  }
  // The list is emptied before the tasks complete, so a NextClick made while they do waits for the
  // next click.
  auto waiting = std::move(pendingClicks_);
  pendingClicks_.clear();
  for (auto& pending : waiting) {
    pending->registration.Dispose();
    pending->source.TrySetResult();
  }
  return true;
}

Task<> Button::NextClick(CancellationToken ct) {
  if (ct.IsCancellationRequested() || !GetNode() || GetNode()->IsDestroyed()) {
    return Task<>::FromException(std::make_exception_ptr(OperationCanceled()));
  }
  auto pending = std::make_shared<PendingClick>();
  // The registration belongs to the pending click, so a strong handle in its callback could make
  // the click keep itself alive.
  std::weak_ptr<PendingClick> weak = pending;
  pending->registration = ct.Register([this, weak] {
    auto cancelled = weak.lock();
    if (!cancelled) return;
    std::erase(pendingClicks_, cancelled);
    cancelled->source.TrySetCanceled();
  });
  pendingClicks_.push_back(pending);
  return pending->source.GetTask();
}

void Button::SetPressed(bool pressed) {
  // A repeated press must stop here, or the already scaled size would be saved as the one to
  // restore.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  if (pressedFeedback) {
    RectTransform& transform = Transform();
    if (pressed) {
      scaleBeforePress_ = transform.localScale;
      transform.localScale = scaleBeforePress_ * pressedScale;
    } else {
      transform.localScale = scaleBeforePress_;
    }
  }
}

void Button::SetHovered(bool hovered) { hovered_ = hovered; }

Button::State Button::CurrentState() const {
  // The order sets the priority: disabled wins over pressed, and pressed over hovered.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Hovered;
  return State::Normal;
}

void Button::SetTargetGraphic(Image* image) {
  // The image being let go returns to white, so it does not keep the colour of the button's last
  // state.
  if (Image* previous = TargetGraphic(); previous && previous != image) previous->tint = Color::White();
  hasExplicitTarget_ = image != nullptr;
  target_ = image;
  targetNode_ = image ? image->GetNode()->Weak() : std::weak_ptr<Node>{};
  ApplyLook();
}

Image* Button::TargetGraphic() const {
  // When a chosen target is gone the result is null, with no fallback to the node's own image. The
  // weak node handle is checked before the plain image pointer is given out.
  if (hasExplicitTarget_) {
    auto node = targetNode_.lock();
    return node && !node->IsDestroyed() ? target_ : nullptr;
  }
  return GetNode() ? GetNode()->GetComponent<Image>() : nullptr;
}

Color Button::StateColor() const {
  switch (CurrentState()) {
    case State::Hovered: return colors.hovered;
    case State::Pressed: return colors.pressed;
    case State::Disabled: return colors.disabled;
    case State::Normal: break;
  }
  return colors.normal;
}

void Button::ApplyLook() {
  if (!tintFeedback || !GetNode()) return;
  Image* image = TargetGraphic();
  if (!image) return;
  // Both ends of the fade get the same colour and its time counts as used up, so the look changes
  // at once.
  fadeFrom_ = fadeTo_ = image->tint = StateColor();
  fadeElapsed_ = fadeSeconds;
}

void Button::OnEnable() { ApplyLook(); }

void Button::LateUpdate(const FrameInfo& frame) {
  if (!tintFeedback) return;
  Image* image = TargetGraphic();
  if (!image) return;
  const Color target = StateColor();
  // A change in mid-fade starts from the tint now shown, so the colour does not jump. With
  // fadeSeconds 0.2, a frame of 0.05 s brings it a quarter of the way.
  if (target != fadeTo_) {
    fadeFrom_ = image->tint;
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
  }
  fadeElapsed_ += static_cast<float>(frame.DeltaSeconds());
  const float progress = fadeSeconds > 0.0f ? std::min(1.0f, fadeElapsed_ / fadeSeconds) : 1.0f;
  image->tint = progress >= 1.0f ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, progress);
  // Another frame is requested only while the fade is unfinished.
  if (progress < 1.0f) RequestFrame();
}

void Button::OnDisable() {
  // Going through SetPressed also restores the scale saved at the press.
  SetPressed(false);
  SetHovered(false);
}

void Button::OnDestroy() {
  // Waiting tasks end as cancelled here, since no click can complete them any more.
  auto waiting = std::move(pendingClicks_);
  pendingClicks_.clear();
  for (auto& pending : waiting) {
    pending->registration.Dispose();
    pending->source.TrySetCanceled();
  }
}

}  // namespace engine
