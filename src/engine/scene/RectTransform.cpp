/*
 * Computes a node's size, position and matrices from its anchors, pivot, sizeDelta and
 * anchoredPosition. Nothing is cached: each query walks up the parents again, so a changed layout
 * value takes effect at once, and the cost grows with depth. Size feeds Rect, the parent's Rect
 * gives the anchor reference point, and that plus anchoredPosition gives the local position used
 * in the matrices. The setters solve the same formulas backwards for the stored values.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
const RectTransform* ParentTransform(const Node& node) {
  const Node* parent = node.Parent();
  return parent ? &parent->Transform() : nullptr;
}
}  // namespace

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  anchoredPosition = {0.0f, 0.0f};
}

// Inverts Size(): in a parent 400 wide with anchors 0 to 1, a width of 300 stores a sizeDelta of
// -100. The anchors stay, so a stretched node still follows later changes of its parent's size.
void RectTransform::SetSize(Vec2 size) { sizeDelta = size - (anchorMax - anchorMin) * ParentSize(); }

// The root has no parent and gets zero here, so its size is its sizeDelta alone.
Vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentTransform(*owner_);
  return parent ? parent->Size() : Vec2{};
}

Vec2 RectTransform::Size() const { return (anchorMax - anchorMin) * ParentSize() + sizeDelta; }

// In local space the pivot is the origin: a width of 200 with pivot 0.5 spans -100 to 100.
engine::Rect RectTransform::Rect() const {
  const Vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's local space that anchoredPosition is measured from. In a parent
// spanning -200 to 200, anchors 0.25 and 0.75 give -100 and 100, and a pivot of 0.25 between them
// gives -50.
Vec2 RectTransform::AnchorReferencePoint() const {
  const RectTransform* parent = ParentTransform(*owner_);
  if (!parent) return {};
  const engine::Rect parentRect = parent->Rect();
  const Vec2 min = parentRect.Min() + anchorMin * parentRect.Size();
  const Vec2 max = parentRect.Min() + anchorMax * parentRect.Size();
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
  // The right-hand matrix applies first, so a point goes to the parent's space and from there up
  // to the canvas.
  return parent ? parent->LocalToWorldMatrix() * LocalToParentMatrix() : LocalToParentMatrix();
}

// A transform that cannot be inverted yields the identity, so CanvasToLocal then returns its point
// unchanged.
Affine RectTransform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

// This is where the pivot lies, so the node's own rotation and scale do not affect it.
Vec2 RectTransform::WorldPosition() const {
  const RectTransform* parent = ParentTransform(*owner_);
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

// Multiplies the local scales axis by axis up to the root and leaves rotations out. SetParent
// relies on this plain product when it divides by the parent's scale.
Vec2 RectTransform::WorldScale() const {
  Vec2 scale = localScale;
  for (const RectTransform* t = ParentTransform(*owner_); t; t = ParentTransform(t->GetNode())) {
    scale = scale * t->localScale;
  }
  return scale;
}

// A plain sum in degrees, not wrapped to one turn: 270 under 180 gives 450.
float RectTransform::WorldRotation() const {
  float rotation = localRotation;
  for (const RectTransform* t = ParentTransform(*owner_); t; t = ParentTransform(t->GetNode())) {
    rotation += t->localRotation;
  }
  return rotation;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const engine::Rect local = Rect();
  const Affine toWorld = LocalToWorldMatrix();
  const Vec2 min = local.Min();
  const Vec2 max = local.Max();
  // The order is bottom-left, top-left, top-right, bottom-right as seen in local space; rotation
  // or mirroring can place them differently on the canvas.
  return {toWorld.Apply(min), toWorld.Apply({min.x, max.y}), toWorld.Apply(max),
          toWorld.Apply({max.x, min.y})};
}

// The axis-aligned box around the four corners, which is larger than the node's own rectangle when
// it is rotated by, say, 45 degrees.
engine::Rect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  Vec2 min = corners[0];
  Vec2 max = corners[0];
  for (const Vec2& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 RectTransform::WorldCenter() const { return LocalToWorldMatrix().Apply(Rect().Center()); }

// Moves the point into local space, where the rectangle is axis-aligned, so rotated nodes are
// tested by their true shape and not by their bounding box. A node scaled to zero contains no
// point.
bool RectTransform::ContainsWorldPoint(Vec2 canvasPoint) const {
  bool invertible = false;
  const Affine toLocal = LocalToWorldMatrix().Inverse(&invertible);
  if (!invertible) return false;
  return Rect().Contains(toLocal.Apply(canvasPoint));
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
  return WorldToLocalMatrix().Apply(canvasPoint);
}

Vec2 RectTransform::LocalToCanvas(Vec2 localPoint) const {
  return LocalToWorldMatrix().Apply(localPoint);
}

}  // namespace engine
