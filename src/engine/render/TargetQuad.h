// Where a node-local rectangle lands in target pixels, in the form SDL_RenderCopyEx takes: a
// centre, a size, a clockwise angle and a mirror flag. The full transform (node to canvas to
// target) is an affine map; skew from non-uniform scale under rotation is approximated away.
#pragma once

#include "engine/render/Letterbox.h"
#include "engine/scene/Math.h"

namespace engine {

struct TargetQuad {
  Vec2 center;
  Vec2 size;               // pixels, never negative
  float angleDegrees = 0;  // clockwise on screen (SDL's convention)
  bool mirrored = false;   // the node's transform flips it (one negative scale)
};

// Canvas (y up) to target (y down) as an affine map.
Affine CanvasToTargetMatrix(const Letterbox& letterbox);

// `localToTarget` maps the node's local space (relative to its pivot) to target pixels.
TargetQuad QuadFor(const Affine& localToTarget, const Rect& localRect);

}  // namespace engine
