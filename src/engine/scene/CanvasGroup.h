// Group settings for a subtree: an alpha multiplied into everything below, and switches that make
// the subtree non-interactable or transparent to pointer hits. Groups combine down the hierarchy
// (alpha multiplies, the switches must all be on) up to a group that ignores its parents.
// Only enabled groups count.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

struct CanvasGroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The combined state of the groups on `node` and its ancestors (the defaults for nullptr).
CanvasGroupState EffectiveCanvasGroupState(const Node* node);
inline float EffectiveAlpha(const Node* node) { return EffectiveCanvasGroupState(node).alpha; }
inline bool EffectiveInteractable(const Node* node) {
  return EffectiveCanvasGroupState(node).interactable;
}
inline bool EffectiveBlocksRaycasts(const Node* node) {
  return EffectiveCanvasGroupState(node).blocksRaycasts;
}

}  // namespace engine
