/*
 * Finds enabled masks on a node and its ancestors and tests points against them.
 */
#include "engine/scene/RectMask.h"

#include "engine/scene/Node.h"

namespace engine {

bool HasRectMask(const Node& node) {
  for (const RectMask* mask : node.GetComponents<RectMask>()) {
    if (mask->IsEnabled()) return true;
  }
  return false;
}

bool PassesRectMasks(const Node& node, Vec2 canvasPoint) {
  for (const Node* current = &node; current; current = current->Parent()) {
    // Checking for a mask first spares unmasked nodes the matrix inversion inside
    // ContainsWorldPoint.
    if (HasRectMask(*current) && !current->Transform().ContainsWorldPoint(canvasPoint)) return false;
  }
  return true;
}

}  // namespace engine
