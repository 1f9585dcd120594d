/*
 * Walks from a node up to the root, folding each enabled group into one state, so alphas of 0.5
 * and 0.5 give 0.25.
 */
#include "engine/scene/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

CanvasGroupState EffectiveCanvasGroupState(const Node* node) {
  CanvasGroupState state;
  for (; node; node = node->Parent()) {
    bool stopHere = false;
    for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      // The flag stops the walk above this node; its other groups still count.
      stopHere = stopHere || group->ignoreParentGroups;
    }
    if (stopHere) break;
  }
  return state;
}

}  // namespace engine
