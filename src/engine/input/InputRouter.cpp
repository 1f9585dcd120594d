#include "engine/input/InputRouter.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

template <class Interface>
bool HasHandler(const Node& node) {
  for (Component* component : node.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Interface*>(component)) return true;
  }
  return false;
}

bool HasActiveButton(const Node& node) {
  const Button* button = node.GetComponent<Button>();
  return button && button->IsActiveAndEnabled();
}

bool HasDragHandler(const Node& node) {
  return HasHandler<IBeginDragHandler>(node) || HasHandler<IDragHandler>(node) ||
         HasHandler<IEndDragHandler>(node);
}

bool TakesClicks(const Node& node) {
  return HasHandler<IPointerClickHandler>(node) || HasActiveButton(node);
}

bool TakesPress(const Node& node) {
  return TakesClicks(node) || HasHandler<IPointerDownHandler>(node);
}

template <class Predicate>
Node* NearestUp(Node* from, Predicate&& matches) {
  for (Node* node = from; node; node = node->Parent()) {
    if (matches(*node)) return node;
  }
  return nullptr;
}

std::weak_ptr<Node> WeakOf(Node* node) { return node ? node->Weak() : std::weak_ptr<Node>{}; }

// The target's node when it can still take events: alive, not destroyed, interactable.
std::shared_ptr<Node> Reachable(const std::weak_ptr<Node>& target) {
  auto node = target.lock();
  if (!node || node->IsDestroyed() || !EffectiveInteractable(node.get())) return nullptr;
  return node;
}

template <class Interface, class Call>
void Dispatch(const std::weak_ptr<Node>& target, const char* eventName, Call&& call) {
  auto node = Reachable(target);
  if (!node) return;
  for (Component* component : node->Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<Interface*>(component);
    if (!handler) continue;
    try {
      call(*handler);
    } catch (const std::exception& error) {
      Log::Error(std::string("[InputRouter] ") + eventName + " handler failed on '" + node->Path() +
                 "': " + error.what());
    }
  }
}

Node* HitRecursive(Node& node, Vec2 point) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
  for (std::size_t i = node.ChildCount(); i-- > 0;) {
    if (Node* child = node.Child(i)) {
      if (Node* hit = HitRecursive(*child, point)) return hit;
    }
  }
  bool isTarget = false;
  for (Component* component : node.Components()) {
    if (component->IsActiveAndEnabled() && component->IsRaycastTarget()) {
      isTarget = true;
      break;
    }
  }
  if (!isTarget || !node.Transform().ContainsWorldPoint(point)) return nullptr;
  return EffectiveBlocksRaycasts(&node) ? &node : nullptr;
}

}  // namespace

InputRouter::InputRouter(Scene& scene) : scene_(scene) {}

Node* InputRouter::HitTest(Vec2 canvasPos) const {
  if (!std::isfinite(canvasPos.x) || !std::isfinite(canvasPos.y)) return nullptr;
  return HitRecursive(*scene_.Root(), canvasPos);
}

void InputRouter::SetDragThreshold(float canvasPixels) {
  if (!(canvasPixels >= 0.0f)) {
    Log::Warning("[InputRouter] Drag threshold must be zero or more; using 0");
    canvasPixels = 0.0f;
  }
  dragThreshold_ = canvasPixels;
}

bool InputRouter::IsPointerDown(int id) const { return gestures_.contains(id); }

bool InputRouter::IsDragging(int id) const {
  auto it = gestures_.find(id);
  return it != gestures_.end() && it->second.data.dragging;
}

bool InputRouter::PressedNodeGone(const Gesture& gesture) {
  if (!gesture.hadPressed) return false;
  auto node = gesture.pressed.lock();
  return !node || node->IsDestroyed();
}

void InputRouter::ReleaseButton(const Gesture& gesture) {
  if (auto node = gesture.button.lock()) {
    if (auto* button = node->GetComponent<Button>()) button->SetPressed(false);
  }
}

void InputRouter::PointerDown(int id, Vec2 canvasPos) {
  if (auto previous = gestures_.find(id); previous != gestures_.end()) {
    Log::Warning("[InputRouter] Pointer " + std::to_string(id) +
                 " pressed again without a release; cancelling its previous press");
    Gesture stale = std::move(previous->second);
    gestures_.erase(previous);
    if (!PressedNodeGone(stale)) EndGesture(stale, false);
  }

  Gesture gesture;
  gesture.data.pointerId = id;
  gesture.data.position = canvasPos;
  gesture.data.pressPosition = canvasPos;
  Node* hit = HitTest(canvasPos);
  gesture.data.hitNode = hit;
  std::weak_ptr<Node> downTarget;
  if (hit) {
    Node* pressed = NearestUp(hit, TakesPress);
    Node* clickTarget = NearestUp(hit, TakesClicks);
    gesture.pressed = WeakOf(pressed);
    gesture.hadPressed = pressed != nullptr;
    gesture.data.pressedNode = pressed;
    downTarget = WeakOf(NearestUp(hit, HasHandler<IPointerDownHandler>));
    gesture.upTarget = WeakOf(NearestUp(hit, HasHandler<IPointerUpHandler>));
    gesture.clickTarget = WeakOf(clickTarget);
    gesture.dragTarget = WeakOf(NearestUp(hit, HasDragHandler));
    if (clickTarget) {
      if (auto* button = clickTarget->GetComponent<Button>(); button && button->IsInteractable()) {
        button->SetPressed(true);
        gesture.button = WeakOf(clickTarget);
      }
    }
  }
  PointerEventData data = gesture.data;
  gestures_[id] = std::move(gesture);
  Dispatch<IPointerDownHandler>(downTarget, "OnPointerDown",
                                [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void InputRouter::PointerMove(int id, Vec2 canvasPos) {
  auto it = gestures_.find(id);
  if (it == gestures_.end()) return;  // no hover events
  if (PressedNodeGone(it->second)) {
    ReleaseButton(it->second);
    gestures_.erase(it);
    return;
  }
  Gesture& gesture = it->second;
  gesture.data.delta = canvasPos - gesture.data.position;
  gesture.data.position = canvasPos;
  gesture.data.hitNode = HitTest(canvasPos);
  gesture.data.pressedNode = gesture.pressed.lock().get();

  bool beginDrag = false;
  if (!gesture.data.dragging && !gesture.dragTarget.expired() &&
      (canvasPos - gesture.data.pressPosition).Length() > dragThreshold_) {
    gesture.data.dragging = true;
    beginDrag = true;
    ReleaseButton(gesture);
  }
  if (!gesture.data.dragging) return;
  PointerEventData data = gesture.data;
  const std::weak_ptr<Node> dragTarget = gesture.dragTarget;
  // `gesture` may be gone after a handler runs (a handler may release or re-press the pointer).
  if (beginDrag) {
    Dispatch<IBeginDragHandler>(dragTarget, "OnBeginDrag",
                                [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  Dispatch<IDragHandler>(dragTarget, "OnDrag", [&data](IDragHandler& h) { h.OnDrag(data); });
}

void InputRouter::PointerUp(int id, Vec2 canvasPos) {
  auto it = gestures_.find(id);
  if (it == gestures_.end()) return;
  Gesture gesture = std::move(it->second);
  gestures_.erase(it);
  if (PressedNodeGone(gesture)) {
    ReleaseButton(gesture);
    return;
  }
  gesture.data.delta = canvasPos - gesture.data.position;
  gesture.data.position = canvasPos;
  gesture.data.hitNode = HitTest(canvasPos);
  EndGesture(gesture, true);
}

void InputRouter::CancelAll() {
  auto gestures = std::move(gestures_);
  gestures_.clear();
  for (auto& [id, gesture] : gestures) {
    if (PressedNodeGone(gesture)) {
      ReleaseButton(gesture);
      continue;
    }
    EndGesture(gesture, false);
  }
}

void InputRouter::EndGesture(Gesture& gesture, bool allowClick) {
  ReleaseButton(gesture);
  auto pressed = gesture.pressed.lock();
  PointerEventData data = gesture.data;
  data.pressedNode = pressed.get();
  Dispatch<IPointerUpHandler>(gesture.upTarget, "OnPointerUp",
                              [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (data.dragging) {
    Dispatch<IEndDragHandler>(gesture.dragTarget, "OnEndDrag",
                              [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    return;
  }
  if (!allowClick || !pressed || pressed->IsDestroyed() || !data.hitNode ||
      !data.hitNode->IsInSubtreeOf(pressed.get())) {
    return;
  }
  Dispatch<IPointerClickHandler>(gesture.clickTarget, "OnPointerClick",
                                 [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (auto clickNode = Reachable(gesture.clickTarget)) {
    if (auto* button = clickNode->GetComponent<Button>()) button->Click();
  }
}

}  // namespace engine
