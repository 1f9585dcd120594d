// Per-frame behaviour attached to a Node. The scene calls, in this order:
//   Awake      once, when the component is added
//   OnEnable   each time it becomes active and enabled (node active in hierarchy, component enabled)
//   Start      once, before its first Update (a component added during an update starts next frame)
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when its node is actually destroyed (end of the frame, or with the scene)
#pragma once

#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

class Node;
class RectTransform;
class Scene;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(const FrameInfo& /*frame*/) {}
  virtual void LateUpdate(const FrameInfo& /*frame*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Whether pointer hit testing may stop at this component's node (images, and any component
  // that wants taps on its rectangle).
  virtual bool IsRaycastTarget() const { return false; }
  // Whether a raycast target takes the pointer at that canvas point of its rectangle (false lets
  // it through to what lies below, as through a hole).
  virtual bool AcceptsRaycastAt(Vec2 /*canvasPoint*/) const { return true; }

  Node* GetNode() const { return node_; }
  RectTransform& Transform() const;
  Scene* GetScene() const;
  // Cancelled when the node is destroyed.
  CancellationToken DestroyToken() const;
  // Asks the frame loop for the next frame / a frame at the scheduler's clock time `micros` (see
  // Scheduler::RequestFrame). An Update that still has something moving asks on every frame; a
  // component is given a frame whenever it becomes active and enabled.
  void RequestFrame() const;
  void RequestFrameAt(std::int64_t micros) const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on a node that is active in hierarchy and not yet destroyed.
  bool IsActiveAndEnabled() const;

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool enableNotified_ = false;  // OnEnable called without a matching OnDisable yet
  bool started_ = false;
};

}  // namespace engine
