// Clips a node's subtree to the node's rectangle: the renderer draws the node and its
// descendants only inside the rectangle's canvas bounds (a rotated node clips to its bounding
// box), and pointer hits outside the rectangle do not reach anything below the node. Masks nest:
// a masked subtree inside another is clipped to both. Only an enabled mask on an active node
// counts, so a scroll list can switch its clipping off by disabling the component.
//
//   Node* viewport = panel->AddChild("Viewport");
//   viewport->Transform().Stretch();
//   viewport->AddComponent<RectMask>();
//   Node* content = viewport->AddChild("Content");   // scrolled; drawn only inside the viewport
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Node;

class RectMask : public Component {};

// Whether `node` carries an enabled RectMask.
bool HasRectMask(const Node& node);
// Whether a canvas point passes every enabled mask on `node` and its ancestors.
bool PassesRectMasks(const Node& node, Vec2 canvasPoint);

}  // namespace engine
