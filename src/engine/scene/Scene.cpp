/*
 * Drives a tree of nodes from three scheduler tickers: update, late update and destruction. Both
 * component passes walk a snapshot from CollectActiveComponents, so callbacks may change the tree
 * meanwhile. Destruction goes through a queue: QueueDestroy stores weak pointers, FlushDestroyed
 * drains them, and DestroyNow takes one subtree through its callbacks before detaching it. A
 * node's destroyed_ flag keeps it from being processed twice.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Log.h"
#include "engine/scene/LifecycleCalls.h"

namespace engine {

using scene_detail::CallSafely;

Scene::Scene(Scheduler& scheduler, Vec2 canvasSize)
    : scheduler_(scheduler), canvasSize_(canvasSize) {
  root_ = std::make_shared<Node>(*this, "Canvas");
  // Must follow the creation of root_, whose transform it writes.
  SetCanvasSize(canvasSize);
  tickerIds_.push_back(scheduler_.AddTicker(
      tick_order::kUpdate, [this](const FrameInfo& frame) { RunUpdate(frame); }));
  tickerIds_.push_back(scheduler_.AddTicker(
      tick_order::kLateUpdate, [this](const FrameInfo& frame) { RunLateUpdate(frame); }));
  tickerIds_.push_back(
      scheduler_.AddTicker(tick_order::kDestroy, [this](const FrameInfo&) { FlushDestroyed(); }));
}

Scene::~Scene() {
  // Set first, so that callbacks run by DestroyNow below cannot queue more work.
  tearingDown_ = true;
  // The tickers capture this, and the scheduler outlives the scene, so they must go before the
  // members do.
  for (int id : tickerIds_) scheduler_.RemoveTicker(id);
  pendingDestroy_.clear();
  DestroyNow(root_);
  root_.reset();
}

void Scene::SetCanvasSize(Vec2 size) {
  // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
    Log::Warning("[Scene] Ignoring a canvas size that is not positive");
    return;
  }
  canvasSize_ = size;
  RectTransform& canvas = root_->Transform();
  canvas.anchorMin = {0.0f, 0.0f};
  canvas.anchorMax = {0.0f, 0.0f};
  canvas.pivot = {0.0f, 0.0f};
  canvas.anchoredPosition = {0.0f, 0.0f};
  canvas.sizeDelta = size;
  canvas.localScale = {1.0f, 1.0f};
  canvas.localRotation = 0.0f;
}

void Scene::QueueDestroy(Node& node) {
  if (tearingDown_) return;
  // The queue does not keep the node alive, and it may hold the same node twice.
  pendingDestroy_.push_back(node.weak_from_this());
  scheduler_.RequestFrame();  // the flush runs at the end of a frame
}

std::vector<Scene::LiveComponent> Scene::CollectActiveComponents() const {
  std::vector<LiveComponent> result;
  struct Walker {
    std::vector<LiveComponent>& out;
    void Visit(const std::shared_ptr<Node>& node) {
      // An inactive node cuts off its whole subtree.
      if (!node->ActiveSelf()) return;
      for (Component* component : node->Components()) {
        if (component->IsActiveAndEnabled()) out.push_back({node, component});
      }
      for (std::size_t i = 0; i < node->ChildCount(); ++i) Visit(node->children_[i]);
    }
  };
  Walker{result}.Visit(root_);
  return result;
}

void Scene::RunUpdate(const FrameInfo& frame) {
  const auto live = CollectActiveComponents();
  // Plain pointers, not structured bindings: the lambdas below capture them.
  for (const LiveComponent& entry : live) {
    Component* component = entry.component;
    // Checked again because a callback earlier in this pass may have disabled the component.
    if (component->started_ || !component->IsActiveAndEnabled()) continue;
    // Set before the call, so Start is attempted once per component.
    component->started_ = true;
    CallSafely(*component, "Start", [component] { component->Start(); });
  }
  // A separate loop, so the Start calls of this snapshot are over before its first Update. A
  // component disabled during the first loop and enabled again by a later Start arrives here
  // unstarted and waits for the next frame.
  for (const LiveComponent& entry : live) {
    Component* component = entry.component;
    if (!component->started_ || !component->IsActiveAndEnabled()) continue;
    CallSafely(*component, "Update", [component, &frame] { component->Update(frame); });
  }
}

void Scene::RunLateUpdate(const FrameInfo& frame) {
  const auto live = CollectActiveComponents();
  for (const LiveComponent& entry : live) {
    Component* component = entry.component;
    if (!component->started_ || !component->IsActiveAndEnabled()) continue;
    CallSafely(*component, "LateUpdate", [component, &frame] { component->LateUpdate(frame); });
  }
}

void Scene::FlushDestroyed() {
  while (!pendingDestroy_.empty()) {
    // Callbacks may queue more nodes while the batch is walked. Taking the batch out keeps the
    // iteration valid, and the outer loop picks up the additions.
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const auto& weak : batch) {
      // Skips nodes already gone, queued twice, or destroyed along with an ancestor earlier on.
      if (auto node = weak.lock(); node && !node->destroyed_) DestroyNow(node);
    }
  }
}

void Scene::DestroyNow(const std::shared_ptr<Node>& top) {
  std::vector<std::shared_ptr<Node>> done;
  // Callbacks may add children to the dying subtree; they are swept up by the next round.
  for (;;) {
    std::vector<std::shared_ptr<Node>> fresh;
    struct Collector {
      std::vector<std::shared_ptr<Node>>& out;
      void Visit(const std::shared_ptr<Node>& node) {
        // The walk also descends through destroyed nodes, because a callback may have hung a new
        // child under one.
        if (!node->destroyed_) out.push_back(node);
        for (const auto& child : node->children_) Visit(child);
      }
    };
    Collector{fresh}.Visit(top);
    if (fresh.empty()) break;
    // The whole round is marked before any callback runs, so the next round collects only
    // newcomers.
    for (const auto& node : fresh) node->destroyed_ = true;
    for (const auto& node : fresh) {
      // Indexed, with the size read again each time, so components added by a callback do not
      // break the loop.
      for (std::size_t i = 0; i < node->components_.size(); ++i) {
        Node::SyncEnabledState(*node->components_[i]);
      }
    }
    for (const auto& node : fresh) {
      for (std::size_t i = 0; i < node->components_.size(); ++i) {
        Component* component = node->components_[i].get();
        CallSafely(*component, "OnDestroy", [component] { component->OnDestroy(); });
      }
    }
    for (const auto& node : fresh) node->destroySource_.Cancel();
    done.insert(done.end(), fresh.begin(), fresh.end());
  }
  // The subtree stays attached to its parent until its callbacks and cancellations are done.
  top->DetachFromParent();
}

}  // namespace engine
