/*
 * Forwards a component's requests to its node and, through the node's scene, to the scheduler.
 * Transform() requires an attached node; the other calls tolerate its absence.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

RectTransform& Component::Transform() const { return node_->Transform(); }

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

CancellationToken Component::DestroyToken() const {
  return node_ ? node_->DestroyToken() : CancellationToken{};
}

void Component::RequestFrame() const {
  if (Scene* scene = GetScene()) scene->GetScheduler().RequestFrame();
}

void Component::RequestFrameAt(std::int64_t micros) const {
  if (Scene* scene = GetScene()) scene->GetScheduler().RequestFrameAt(micros);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // enabled_ already holds the new value here, so the node syncs against it; repeated calls with
  // the same value never arrive.
  if (node_) Node::SyncEnabledState(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && node_ && !node_->destroyed_ && node_->ActiveInHierarchy();
}

}  // namespace engine
