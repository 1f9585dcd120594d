// The walk every renderer shares: active nodes in tree order (a parent before its children), each
// with the alpha of the enabled canvas groups above it. Inactive nodes hide their whole subtree.
#pragma once

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace engine {

// Alpha of the node's canvas group (when enabled) combined with `inheritedAlpha`.
inline float CombineGroupAlpha(const Node& node, float inheritedAlpha) {
  const CanvasGroup* group = node.GetComponent<CanvasGroup>();
  if (!group || !group->IsEnabled()) return inheritedAlpha;
  return group->ignoreParentGroups ? group->alpha : inheritedAlpha * group->alpha;
}

// Whether a component contributes pixels at the given group alpha.
inline bool IsImageVisible(const Image& image, float groupAlpha) {
  if (!image.IsEnabled() || !(groupAlpha > 0.0f) || !(image.fillAmount > 0.0f)) return false;
  return image.DrawColor().a > 0.0f || (image.HasOutline() && image.DrawOutlineColor().a > 0.0f);
}
inline bool IsTextVisible(const Text& text, float groupAlpha) {
  return text.IsEnabled() && !text.text.empty() && text.color.a * groupAlpha > 0.0f &&
         text.fontSize > 0.0f;
}

// Calls visit(node, alpha) for every node drawn, in draw order.
template <class Visit>
void WalkDrawOrder(const Node& node, Visit&& visit, float inheritedAlpha = 1.0f) {
  if (!node.ActiveSelf()) return;
  const float alpha = CombineGroupAlpha(node, inheritedAlpha);
  visit(node, alpha);
  const std::size_t count = node.ChildCount();
  for (std::size_t i = 0; i < count; ++i) {
    if (const Node* child = node.Child(i)) WalkDrawOrder(*child, visit, alpha);
  }
}

// The same walk with a second call after a node's subtree: enter(node, alpha) returns whether
// to go into the node's children (a renderer skips a subtree clipped away entirely), and
// leave(node) follows the children of every entered node.
template <class Enter, class Leave>
void WalkDrawTree(const Node& node, Enter&& enter, Leave&& leave, float inheritedAlpha = 1.0f) {
  if (!node.ActiveSelf()) return;
  const float alpha = CombineGroupAlpha(node, inheritedAlpha);
  if (!enter(node, alpha)) return;
  const std::size_t count = node.ChildCount();
  for (std::size_t i = 0; i < count; ++i) {
    if (const Node* child = node.Child(i)) WalkDrawTree(*child, enter, leave, alpha);
  }
  leave(node);
}

}  // namespace engine
