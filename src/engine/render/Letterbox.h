// Maps the canvas (origin bottom-left, y up) onto a window or target of another size (origin
// top-left, y down): the canvas is scaled uniformly to fit and centred, leaving bars on the two
// sides that do not fit. Pure value maths, shared by drawing and pointer input.
#pragma once

#include "engine/scene/Math.h"

namespace engine {

struct Letterbox {
  Vec2 canvasSize{1080.0f, 1920.0f};
  Vec2 targetSize{1080.0f, 1920.0f};
  float scale = 1.0f;       // target pixels per canvas unit
  Vec2 offset{0.0f, 0.0f};  // top-left corner of the canvas area in the target

  // Fits `canvas` into `target`. A degenerate size on either side gives scale 0 and maps
  // everything to the target's origin rather than dividing by zero.
  static Letterbox Fit(Vec2 canvas, Vec2 target);

  // The canvas area in target pixels (x, y of its top-left corner, y down).
  Rect Viewport() const { return {offset.x, offset.y, canvasSize.x * scale, canvasSize.y * scale}; }

  Vec2 CanvasToTarget(Vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale, offset.y + (canvasSize.y - canvasPoint.y) * scale};
  }
  // Points in the bars map outside the canvas; callers decide whether to ignore them.
  Vec2 TargetToCanvas(Vec2 targetPoint) const;
  bool IsInsideCanvas(Vec2 targetPoint) const;
};

}  // namespace engine
