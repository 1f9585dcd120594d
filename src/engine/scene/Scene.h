// The scene: a tree of nodes under one root whose rectangle is the canvas (a portrait reference
// surface, 1080 x 1920 by default, origin bottom-left, y up), driven by the scheduler's frame:
// component Update at tick_order::kUpdate, LateUpdate at kLateUpdate and the deferred destruction
// at kDestroy. Destroying the scene destroys every node (OnDisable, OnDestroy, DestroyTokens);
// the scheduler must outlive the scene. The scene also owns the keyboard router (Keys()) through
// which components hear key presses.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/scene/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/WarmRequests.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

class Scene {
 public:
  static constexpr Vec2 kDefaultCanvasSize{1080.0f, 1920.0f};

  explicit Scene(Scheduler& scheduler, Vec2 canvasSize = kDefaultCanvasSize);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node* Root() const { return root_.get(); }
  Vec2 Canvas() const { return canvasSize_; }
  void SetCanvasSize(Vec2 size);
  Scheduler& GetScheduler() const { return scheduler_; }
  // The keyboard of this scene: the window and input scripts report keys to it, components
  // subscribe to it.
  Keyboard& Keys() { return keys_; }
  // Subtrees whose sprites the renderer should rasterise before they show. The renderer takes the
  // requests while it draws the (const) scene, so they are reachable from a const scene.
  WarmRequests& Warmup() const { return warmup_; }
  // A node by path below the root ("Panel/Button").
  Node* Find(std::string_view path) const { return root_->Find(path); }

  // Runs the pending destructions now (the kDestroy ticker does this every frame).
  void FlushDestroyed();
  std::size_t PendingDestroyCount() const { return pendingDestroy_.size(); }

 private:
  friend class Node;
  void QueueDestroy(Node& node);
  void RunUpdate(const FrameInfo& frame);
  void RunLateUpdate(const FrameInfo& frame);
  struct LiveComponent {
    std::shared_ptr<Node> node;  // keeps the component alive while it is called
    Component* component;
  };
  std::vector<LiveComponent> CollectActiveComponents() const;
  // Runs the destruction of a subtree now: OnDisable, OnDestroy, tokens, then out of the tree.
  void DestroyNow(const std::shared_ptr<Node>& node);

  Scheduler& scheduler_;
  Vec2 canvasSize_;
  Keyboard keys_;
  mutable WarmRequests warmup_;
  std::shared_ptr<Node> root_;
  std::vector<std::weak_ptr<Node>> pendingDestroy_;
  std::vector<int> tickerIds_;
  bool tearingDown_ = false;
};

}  // namespace engine
