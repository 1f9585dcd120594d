#include "engine/scene/Button.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"

namespace engine {

void Button::SetListener(Listener listener) {
  listeners_.clear();
  AddListener(std::move(listener));
}

int Button::AddListener(Listener listener) {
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
  if (!IsInteractable()) return false;
  // Listeners may change the list or destroy the node while they run: call a snapshot, and
  // keep each listener alive by its own handle.
  const auto snapshot = listeners_;
  for (const Entry& entry : snapshot) {
    try {
      (*entry.listener)();
    } catch (const std::exception& error) {
      Log::Error("[Button] Click listener failed on '" + GetNode()->Path() + "': " + error.what());
    }
  }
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
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  if (!pressedFeedback) return;
  RectTransform& transform = Transform();
  if (pressed) {
    scaleBeforePress_ = transform.localScale;
    transform.localScale = scaleBeforePress_ * kPressedScale;
  } else {
    transform.localScale = scaleBeforePress_;
  }
}

void Button::OnDisable() { SetPressed(false); }

void Button::OnDestroy() {
  auto waiting = std::move(pendingClicks_);
  pendingClicks_.clear();
  for (auto& pending : waiting) {
    pending->registration.Dispose();
    pending->source.TrySetCanceled();
  }
}

}  // namespace engine
