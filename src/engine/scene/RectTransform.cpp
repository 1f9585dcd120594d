/*
 * Derives a node's rectangle and matrices from its layout values and its ancestors, storing no
 * results. Sizes and matrices recurse up the parent chain, so a change to an ancestor shows in the
 * next call, and the cost grows with depth. Setters solve the same equations backwards for
 * sizeDelta or anchoredPosition. The tween part compares present values with recorded peaks along
 * that same chain.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
const RectTransform* ParentTransform(const Node& node) {
  const Node* parent = node.Parent();
  return parent ? &parent->Transform() : nullptr;
}
}  // namespace

// Leaves pivot, scale and rotation alone, so a scaled or rotated node does not cover its parent
// exactly.
void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  anchoredPosition = {0.0f, 0.0f};
}

// With a parent width of 400 and anchors at 0.25 and 0.75, a width of 300 gives a sizeDelta of
// 100. The result holds for the present parent size; a later resize of the parent changes Size()
// again.
void RectTransform::SetSize(Vec2 size) { sizeDelta = size - (anchorMax - anchorMin) * ParentSize(); }

Vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentTransform(*owner_);
  return parent ? parent->Size() : Vec2{};
}

Vec2 RectTransform::Size() const { return (anchorMax - anchorMin) * ParentSize() + sizeDelta; }

namespace {

// How much larger (per axis, in its own units) a transform's rectangle gets at the peaks of the
// size tweens running on it, and on its ancestors along the axes it stretches with them.
Vec2 PeakSizeGain(const RectTransform& transform) {
  Vec2 gain{0.0f, 0.0f};
  if (const RectTransform* parent = ParentTransform(transform.GetNode())) {
    const Vec2 inherited = PeakSizeGain(*parent);
    // A parent about to grow by 100 passes on 50 to a child whose anchors span half of it, and
    // nothing to one whose anchors coincide.
    gain = {(transform.anchorMax.x - transform.anchorMin.x) * inherited.x,
            (transform.anchorMax.y - transform.anchorMin.y) * inherited.y};
  }
  const RectTransform::TweenPeak& peak = transform.tweenPeak;
  if (peak.sizeTween) {
    // A peak below the present value counts as no growth, so a shrinking tween does not cancel
    // gain inherited from the parent.
    gain.x += std::max(0.0f, peak.sizeDelta.x - transform.sizeDelta.x);
    gain.y += std::max(0.0f, peak.sizeDelta.y - transform.sizeDelta.y);
  }
  return gain;
}

}  // namespace

Vec2 RectTransform::TweenGrowth() const {
  // A value of (almost) 0 now draws nothing, so whatever large ratio comes of it is never used
  // for a drawing of its size.
  static constexpr float kTiny = 1e-6f;
  auto ratio = [](float peak, float now) { return std::max(1.0f, std::fabs(peak) / std::max(std::fabs(now), kTiny)); };
  const Vec2 gain = PeakSizeGain(*this);
  Vec2 growth{1.0f, 1.0f};
  if (gain.x > 0.0f || gain.y > 0.0f) {
    const Vec2 now = Size();
    // A width of 100 with a gain of 50 gives 1.5.
    growth = {ratio(now.x + gain.x, now.x), ratio(now.y + gain.y, now.y)};
  }
  for (const RectTransform* transform = this; transform; transform = ParentTransform(transform->GetNode())) {
    const TweenPeak& peak = transform->tweenPeak;
    if (!peak.scaleTween) continue;
    // Scales multiply down the tree, so their ratios do too: a node going from 1 to 2 under a
    // parent going from 1 to 1.5 grows 3 times.
    growth.x *= ratio(peak.scale.x, transform->localScale.x);
    growth.y *= ratio(peak.scale.y, transform->localScale.y);
  }
  return growth;
}

engine::Rect RectTransform::Rect() const {
  const Vec2 size = Size();
  // Puts the pivot at the local origin: a 200 by 100 rectangle with pivot (0.5, 0) starts at
  // (-100, 0).
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReferencePoint() const {
  const RectTransform* parent = ParentTransform(*owner_);
  if (!parent) return {};
  const engine::Rect parentRect = parent->Rect();
  const Vec2 min = parentRect.Min() + anchorMin * parentRect.Size();
  const Vec2 max = parentRect.Min() + anchorMax * parentRect.Size();
  // For a parent spanning -200 to 200, anchors 0.5 and 1 lie at 0 and 200, and a pivot of 0.5
  // gives 100. When the anchors coincide, the pivot has no effect here.
  return min + (max - min) * pivot;
}

Vec2 RectTransform::LocalPosition() const { return AnchorReferencePoint() + anchoredPosition; }

void RectTransform::SetLocalPosition(Vec2 position) {
  anchoredPosition = position - AnchorReferencePoint();
}

Affine RectTransform::LocalToParentMatrix() const {
  return Affine::FromTrs(LocalPosition(), localRotation, localScale);
}

Affine RectTransform::LocalToWorldMatrix() const {
  const RectTransform* parent = ParentTransform(*owner_);
  // The node's own matrix applies first and its parent's after it; swapping the factors would
  // misplace nodes under a rotated or scaled parent.
  return parent ? parent->LocalToWorldMatrix() * LocalToParentMatrix() : LocalToParentMatrix();
}

Affine RectTransform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vec2 RectTransform::WorldPosition() const {
  const RectTransform* parent = ParentTransform(*owner_);
  // The node's own scale and rotation turn around the pivot and so do not move it; the parent's
  // matrix is enough.
  return parent ? parent->LocalToWorldMatrix().Apply(LocalPosition()) : LocalPosition();
}

void RectTransform::SetWorldPosition(Vec2 position) {
  const RectTransform* parent = ParentTransform(*owner_);
  if (!parent) {
    SetLocalPosition(position);
    return;
  }
  bool invertible = false;
  const Affine toParent = parent->LocalToWorldMatrix().Inverse(&invertible);
  if (!invertible) return;  // a zero-scaled parent maps every point to one place
  SetLocalPosition(toParent.Apply(position));
}

Vec2 RectTransform::WorldScale() const {
  Vec2 scale = localScale;
  for (const RectTransform* t = ParentTransform(*owner_); t; t = ParentTransform(t->GetNode())) {
    scale = scale * t->localScale;
  }
  return scale;
}

float RectTransform::WorldRotation() const {
  float rotation = localRotation;
  for (const RectTransform* t = ParentTransform(*owner_); t; t = ParentTransform(t->GetNode())) {
    // The sum is not wrapped: 200 under 200 gives 400.
    rotation += t->localRotation;
  }
  return rotation;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const engine::Rect local = Rect();
  const Affine toWorld = LocalToWorldMatrix();
  const Vec2 min = local.Min();
  const Vec2 max = local.Max();
  return {toWorld.Apply(min), toWorld.Apply({min.x, max.y}), toWorld.Apply(max),
          toWorld.Apply({max.x, min.y})};
}

engine::Rect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  // Starts from a real corner, as starting from zero would stretch the bounds to the canvas
  // origin.
  Vec2 min = corners[0];
  Vec2 max = corners[0];
  for (const Vec2& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 RectTransform::WorldCenter() const { return LocalToWorldMatrix().Apply(Rect().Center()); }

bool RectTransform::ContainsWorldPoint(Vec2 canvasPoint) const {
  bool invertible = false;
  // Testing in local space keeps the answer exact for a rotated rectangle, where WorldRect() would
  // also accept points in its empty corners.
  const Affine toLocal = LocalToWorldMatrix().Inverse(&invertible);
  // A rectangle collapsed by a zero scale contains no point; the identity fallback would otherwise
  // compare canvas coordinates with the local rectangle.
  if (!invertible) return false;
  return Rect().Contains(toLocal.Apply(canvasPoint));
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
  // There is no such check here: under a zero scale the point comes back unchanged.
  return WorldToLocalMatrix().Apply(canvasPoint);
}

Vec2 RectTransform::LocalToCanvas(Vec2 localPoint) const {
  return LocalToWorldMatrix().Apply(localPoint);
}

}  // namespace engine
