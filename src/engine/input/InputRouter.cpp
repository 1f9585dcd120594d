/*
 * Turns pointer presses, moves, releases and wheel steps into handler calls on scene nodes. A
 * press hit-tests the tree, walks up from the hit to pick the target for each kind of event, and
 * stores them in `gestures_` under the pointer id; later moves and the release reuse those targets
 * instead of searching again. Hovers are kept apart in `hovers_` and re-tested by a scheduler
 * ticker. Handlers may call back into the router or destroy nodes, so state is stored or erased
 * before events go out, and nodes are held weakly between events.
 */
#include "engine/input/InputRouter.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectMask.h"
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

// One of the three interfaces is enough to become the drag target. Begin, move and end all go to
// that one node, and DispatchTo skips those it does not implement.
bool HasDragHandler(const Node& node) {
  return HasHandler<IBeginDragHandler>(node) || HasHandler<IDragHandler>(node) ||
         HasHandler<IEndDragHandler>(node);
}

bool TakesClicks(const Node& node) {
  return HasHandler<IPointerClickHandler>(node) || HasActiveButton(node);
}

// Up and drag handlers do not count here, so a node with only those can be a gesture's up or drag
// target while the gesture has no pressed node.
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

// The caller's shared_ptr keeps the node alive while its handlers run. A std::exception from one
// handler is logged and the remaining components still get the event.
template <class Interface, class Call>
void DispatchTo(const std::shared_ptr<Node>& node, const char* eventName, Call&& call) {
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

// Reachability is tested when the event is sent, not when the target was chosen, so a group made
// non-interactable in mid-press silences the events that follow.
template <class Interface, class Call>
void Dispatch(const std::weak_ptr<Node>& target, const char* eventName, Call&& call) {
  DispatchTo<Interface>(Reachable(target), eventName, call);
}

// `node` must not be null: an expired entry locks to null and would match it.
bool Contains(const std::vector<std::weak_ptr<Node>>& nodes, const Node* node) {
  for (const auto& weak : nodes) {
    if (weak.lock().get() == node) return true;
  }
  return false;
}

Node* HitRecursive(Node& node, Vec2 point) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
  // Only a RectMask prunes by rectangle. Without one, children that stick out of their parent can
  // still be hit.
  if (HasRectMask(node) && !node.Transform().ContainsWorldPoint(point)) return nullptr;
  // The last child is drawn on top, so it is asked first, and children come before the node
  // itself. With children 0, 1 and 2, the order is 2, 1, 0, then the parent.
  for (std::size_t i = node.ChildCount(); i-- > 0;) {
    if (Node* child = node.Child(i)) {
      if (Node* hit = HitRecursive(*child, point)) return hit;
    }
  }
  bool isTarget = false;
  for (Component* component : node.Components()) {
    if (component->IsActiveAndEnabled() && component->IsRaycastTarget() && component->AcceptsRaycastAt(point)) {
      isTarget = true;
      break;
    }
  }
  if (!isTarget || !node.Transform().ContainsWorldPoint(point)) return nullptr;
  // A target that does not block raycasts returns null like a miss, so the search goes on to
  // whatever lies behind it.
  return EffectiveBlocksRaycasts(&node) ? &node : nullptr;
}

}  // namespace

InputRouter::InputRouter(Scene& scene) : scene_(scene), scheduler_(scene.GetScheduler()) {
  // Runs just past the late-update order, so that the hover test sees where nodes ended up this
  // frame. The ticker captures `this`, which is why the destructor must remove it.
  tickerId_ = scheduler_.AddTicker(tick_order::kLateUpdate + 1, [this](const FrameInfo&) { RefreshHover(); });
}

InputRouter::~InputRouter() { scheduler_.RemoveTicker(tickerId_); }

Node* InputRouter::HoveredNode(int id) const {
  auto it = hovers_.find(id);
  if (it == hovers_.end()) return nullptr;
  auto node = it->second.hit.lock();
  return node && !node->IsDestroyed() ? node.get() : nullptr;
}

void InputRouter::UpdateHover(int id, Vec2 canvasPos, bool create) {
  auto it = hovers_.find(id);
  if (it == hovers_.end()) {
    if (!create || !std::isfinite(canvasPos.x) || !std::isfinite(canvasPos.y)) return;
    it = hovers_.emplace(id, Hover{}).first;
  }
  const bool leaving = !std::isfinite(canvasPos.x) || !std::isfinite(canvasPos.y);
  Node* hit = leaving ? nullptr : HitTest(canvasPos);
  std::vector<std::weak_ptr<Node>> chain;
  for (Node* node = hit; node; node = node->Parent()) chain.push_back(node->Weak());
  Node* buttonNode = nullptr;
  // The nearest click taker wins even when it is not a Button: a plain click handler inside a
  // Button leaves that Button unhighlighted, as it would take the click.
  if (Node* clickNode = NearestUp(hit, TakesClicks)) {
    if (clickNode->GetComponent<Button>()) buttonNode = clickNode;
  }

  // The new hover is stored, or the old one erased, before any handler runs, so a nested call sees
  // the current state. `it` must not be used after the events start.
  Hover previous = std::move(it->second);
  if (leaving) {
    hovers_.erase(it);
  } else {
    it->second = Hover{canvasPos, WeakOf(hit), chain, WeakOf(buttonNode)};
  }

  PointerEventData data;
  data.pointerId = id;
  data.position = canvasPos;
  data.hitNode = hit;
  // Handlers may change the tree: work from the lists taken above.
  for (const auto& weak : previous.entered) {
    auto node = weak.lock();
    if (!node || Contains(chain, node.get())) continue;
    // Exits skip the Reachable test that enters go through, so a node whose group has become
    // non-interactable can still undo its hover state. They run from the inner node outwards.
    DispatchTo<IPointerExitHandler>(node, "OnPointerExit",
                                    [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Enters run from the root side down to the hit node. Moving between two siblings sends their
  // shared ancestors nothing, since those are in both lists.
  for (auto weak = chain.rbegin(); weak != chain.rend(); ++weak) {
    auto node = weak->lock();
    if (!node || Contains(previous.entered, node.get())) continue;
    Dispatch<IPointerEnterHandler>(node, "OnPointerEnter",
                                   [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
  auto oldButton = previous.button.lock();
  if (oldButton.get() != buttonNode) {
    if (oldButton) {
      if (auto* button = oldButton->GetComponent<Button>()) button->SetHovered(false);
    }
    if (buttonNode) {
      if (auto* button = buttonNode->GetComponent<Button>()) button->SetHovered(true);
    }
  }
}

void InputRouter::RefreshHover() {
  // Works on a copy because handlers may add or remove hovers. Passing false for `create` keeps a
  // hover that ended during the loop from coming back.
  std::vector<std::pair<int, Vec2>> pointers;
  for (const auto& [id, hover] : hovers_) pointers.emplace_back(id, hover.position);
  for (const auto& [id, position] : pointers) UpdateHover(id, position, false);
}

void InputRouter::Scroll(Vec2 canvasPos, Vec2 delta) {
  Node* hit = HitTest(canvasPos);
  if (!hit) return;
  PointerEventData data;
  data.position = canvasPos;
  data.pressPosition = canvasPos;
  data.hitNode = hit;
  data.scrollDelta = delta;
  Dispatch<IScrollHandler>(WeakOf(NearestUp(hit, HasHandler<IScrollHandler>)), "OnScroll",
                           [&data](IScrollHandler& h) { h.OnScroll(data); });
}

Node* HitTestScene(const Scene& scene, Vec2 canvasPos) {
  if (!std::isfinite(canvasPos.x) || !std::isfinite(canvasPos.y)) return nullptr;
  return HitRecursive(*scene.Root(), canvasPos);
}

bool PointerReaches(const Scene& scene, const Node& node) {
  // Walking up from the hit lets a node's own children cover it: a label over a button's centre
  // still counts as reaching the button, while a popup outside its subtree does not.
  for (const Node* hit = HitTestScene(scene, node.Transform().WorldCenter()); hit; hit = hit->Parent()) {
    if (hit == &node) return true;
  }
  return false;
}

Node* InputRouter::HitTest(Vec2 canvasPos) const { return HitTestScene(scene_, canvasPos); }

void InputRouter::SetDragThreshold(float canvasPixels) {
  // The negated comparison also catches not-a-number, which would otherwise make every distance
  // test false and stop drags from starting.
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

// `hadPressed` separates a press that no node took from one whose node has since expired, as both
// leave `pressed` locking to null. Only the second ends the gesture early.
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
  UpdateHover(id, canvasPos, false);
  if (auto previous = gestures_.find(id); previous != gestures_.end()) {
    Log::Warning("[InputRouter] Pointer " + std::to_string(id) +
                 " pressed again without a release; cancelling its previous press");
    // Taken out of the map first, so handlers of the cancelled press already see this pointer as
    // up.
    Gesture stale = std::move(previous->second);
    gestures_.erase(previous);
    if (!PressedNodeGone(stale)) EndGesture(stale, true);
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
  // Stored before OnPointerDown goes out, so that a handler can query or cancel this press. The
  // event uses its own copy of the data.
  gestures_[id] = std::move(gesture);
  Dispatch<IPointerDownHandler>(downTarget, "OnPointerDown",
                                [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void InputRouter::PointerMove(int id, Vec2 canvasPos) {
  // A pressed pointer that was not hovering does not start to hover by moving. The gesture is
  // looked up only afterwards, since hover handlers may end it.
  UpdateHover(id, canvasPos, !gestures_.contains(id));
  auto it = gestures_.find(id);
  if (it == gestures_.end()) return;
  if (PressedNodeGone(it->second)) {
    ReleaseButton(it->second);
    gestures_.erase(it);
    return;
  }
  Gesture& gesture = it->second;
  // The delta is taken from the last position, so it must be computed before that is overwritten.
  gesture.data.delta = canvasPos - gesture.data.position;
  gesture.data.position = canvasPos;
  gesture.data.hitNode = HitTest(canvasPos);
  gesture.data.pressedNode = gesture.pressed.lock().get();

  bool beginDrag = false;
  // Distance is measured from the press, so slow moves add up. With the default threshold of 10, a
  // press at (100, 100) moved to (106, 108) is exactly 10 away and stays a press; (107, 108) is
  // about 10.6 away and starts the drag, with a delta of only (1, 0). The button is let go at that
  // moment because a drag never clicks.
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
  // Hover is refreshed after the handlers, so it reflects changes they made to the tree. The
  // release itself never starts a drag; only PointerMove does.
  EndGesture(gesture, false);
  UpdateHover(id, canvasPos, false);
}

void InputRouter::CancelAll() {
  // Handlers run against an empty map, so a press they start is kept and not cancelled by this
  // loop.
  auto gestures = std::move(gestures_);
  gestures_.clear();
  for (auto& [id, gesture] : gestures) {
    if (PressedNodeGone(gesture)) {
      ReleaseButton(gesture);
      continue;
    }
    EndGesture(gesture, true);
  }
  std::vector<int> hovering;
  for (const auto& [id, hover] : hovers_) hovering.push_back(id);
  const float away = std::numeric_limits<float>::quiet_NaN();
  // A not-a-number position takes UpdateHover's leaving path: exits go out, the hovered button is
  // reset and the entry is erased.
  for (int id : hovering) UpdateHover(id, {away, away}, false);
}

void InputRouter::EndGesture(Gesture& gesture, bool cancelled) {
  ReleaseButton(gesture);
  auto pressed = gesture.pressed.lock();
  PointerEventData data = gesture.data;
  data.pressedNode = pressed.get();
  data.cancelled = cancelled;
  Dispatch<IPointerUpHandler>(gesture.upTarget, "OnPointerUp",
                              [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (data.dragging) {
    Dispatch<IEndDragHandler>(gesture.dragTarget, "OnEndDrag",
                              [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    return;
  }
  // The up handler may have destroyed the pressed node, hence the check here. The release must
  // land in the pressed node's subtree, which can be smaller than the click target: with a down
  // handler on a label inside a Button, releasing on the Button beside the label gives no click.
  if (cancelled || !pressed || pressed->IsDestroyed() || !data.hitNode ||
      !data.hitNode->IsInSubtreeOf(pressed.get())) {
    return;
  }
  Dispatch<IPointerClickHandler>(gesture.clickTarget, "OnPointerClick",
                                 [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
  // Looked up again because a click handler may have destroyed the node or made it
  // non-interactable, in which case the Button does not fire.
  if (auto clickNode = Reachable(gesture.clickTarget)) {
    if (auto* button = clickNode->GetComponent<Button>()) button->Click();
  }
}

}  // namespace engine
