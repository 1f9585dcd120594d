// The layout of a node, in the usual UI model (y up):
//   - the anchors (anchorMin, anchorMax) are fractions of the parent's rectangle;
//   - Size() = (anchorMax - anchorMin) * parentSize + sizeDelta;
//   - the pivot is a fraction of the node's own rectangle; anchoredPosition is the pivot's offset
//     from the anchor reference point (the anchor rectangle interpolated by the pivot);
//   - localScale and localRotation (degrees, counter-clockwise) apply around the pivot.
// The root node's rectangle is the canvas: pivot (0, 0) at the canvas origin (bottom-left), so
// canvas space and world space are the same thing. World values are computed on demand.
#pragma once

#include <array>

#include "engine/scene/Math.h"

namespace engine {

class Node;

class RectTransform {
 public:
  explicit RectTransform(Node& owner) : owner_(&owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};
  Vec2 localScale{1.0f, 1.0f};
  float localRotation = 0.0f;

  // While a tween changes localScale or sizeDelta: the largest value it reaches on each axis (the
  // scale by magnitude) and the tween that set it (nullptr: none runs). The renderer draws a drawing whose
  // size is being tweened from one raster made at the largest size it reaches, instead of making
  // a new raster at every step.
  struct TweenPeak {
    Vec2 scale{0.0f, 0.0f};
    Vec2 sizeDelta{0.0f, 0.0f};
    const void* scaleTween = nullptr;
    const void* sizeTween = nullptr;
  };
  TweenPeak tweenPeak;

  Node& GetNode() const { return *owner_; }

  // Convenience setters.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  // Anchors at both corners of the parent and no size delta: fills the parent.
  void Stretch();
  // Sets sizeDelta so that Size() becomes `size` with the current anchors.
  void SetSize(Vec2 size);
  // How many times larger than now (per axis, at least 1) this node's drawing gets while the
  // scale and size tweens running on it and on its ancestors play (tweenPeak).
  Vec2 TweenGrowth() const;

  // Size of the parent's rectangle (zero for the root, whose size is its sizeDelta).
  Vec2 ParentSize() const;
  // Actual size after anchors.
  Vec2 Size() const;
  // The local rectangle, relative to the pivot.
  engine::Rect Rect() const;

  // The pivot's position in the parent's space, relative to the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  Affine LocalToParentMatrix() const;
  Affine LocalToWorldMatrix() const;
  // Identity when the node or an ancestor has a zero scale.
  Affine WorldToLocalMatrix() const;

  // The pivot's position in canvas space.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  // Product of the local scales up to the root (rotation ignored).
  Vec2 WorldScale() const;
  // Sum of the local rotations up to the root, degrees.
  float WorldRotation() const;
  // The rectangle's corners in canvas space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> WorldCorners() const;
  // The canvas-space axis-aligned bounds of the corners.
  engine::Rect WorldRect() const;
  // Canvas position of the rectangle's centre.
  Vec2 WorldCenter() const;
  // Whether a canvas point lies inside the (possibly rotated) rectangle.
  bool ContainsWorldPoint(Vec2 canvasPoint) const;
  // Canvas point to this node's local space (relative to the pivot), and back.
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;
  Vec2 LocalToCanvas(Vec2 localPoint) const;

 private:
  Vec2 AnchorReferencePoint() const;
  Node* owner_;
};

}  // namespace engine
