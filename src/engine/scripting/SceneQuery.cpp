/*
 * Answers which nodes can be seen on the canvas and where, and finds them by name. VisibleRect is
 * the base: a node is visible when its bounds, clipped to the canvas, leave some area. The lookups
 * walk the tree parent first and keep visible matches, so an index counts in that order.
 */
#include "engine/scripting/SceneQuery.h"

#include <algorithm>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scripting/TypeName.h"

namespace engine {
namespace {

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch do not intersect. On a 1080 wide canvas, a node at x 1000 with
  // width 200 keeps 80, while one at x 1080 gives nothing.
  if (!(right > left) || !(top > bottom)) return std::nullopt;
  return Rect{left, bottom, right - left, top - bottom};
}

void CollectVisible(Node& node, std::string_view name, std::vector<Node*>& out) {
  // Only inactive or destroyed nodes end the descent. A parent outside the canvas is still
  // searched, as its children may lie inside.
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  if (MatchesName(node, name) && IsVisible(node)) out.push_back(&node);
  for (Node* child : node.Children()) CollectVisible(*child, name, out);
}

}  // namespace

Vec2 ToScreen(Vec2 canvasPoint, Vec2 canvasSize) { return {canvasPoint.x, canvasSize.y - canvasPoint.y}; }

Vec2 FromScreen(Vec2 screenPoint, Vec2 canvasSize) { return {screenPoint.x, canvasSize.y - screenPoint.y}; }

Rect ToScreen(const Rect& canvasRect, Vec2 canvasSize) {
  // The rectangle's top edge becomes its y: with a canvas height of 1920, y 100 and height 200
  // turn into y 1620.
  return {canvasRect.x, canvasSize.y - (canvasRect.y + canvasRect.height), canvasRect.width,
          canvasRect.height};
}

Vec2 CanvasSizeOf(const Node& node) {
  const Scene* scene = node.GetScene();
  return scene ? scene->Canvas() : Scene::kDefaultCanvasSize;
}

std::optional<Rect> VisibleRect(const Node& node) {
  if (!node.ActiveInHierarchy() || node.IsDestroyed()) return std::nullopt;
  if (!(EffectiveAlpha(&node) > 0.0f)) return std::nullopt;
  const Vec2 canvas = CanvasSizeOf(node);
  // WorldRect is axis-aligned, so a rotated node is judged by its bounds.
  return Intersect(node.Transform().WorldRect(), Rect{0.0f, 0.0f, canvas.x, canvas.y});
}

bool IsVisible(const Node& node) { return VisibleRect(node).has_value(); }

bool MatchesName(const Node& node, std::string_view name) {
  if (node.Name() == name) return true;
  for (const Component* component : node.Components()) {
    // A component's type name matches too, so "Button" finds nodes carrying that component
    // whatever they are called.
    if (ShortTypeNameOf(*component) == name) return true;
  }
  return false;
}

std::vector<Node*> FindVisible(const Scene& scene, std::string_view name) {
  std::vector<Node*> found;
  CollectVisible(*scene.Root(), name, found);
  return found;
}

Node* FindVisible(const Scene& scene, std::string_view name, int index) {
  // Checked before the cast below, which would turn a negative index into a huge one.
  if (index < 0) return nullptr;
  const std::vector<Node*> found = FindVisible(scene, name);
  return static_cast<std::size_t>(index) < found.size() ? found[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<Vec2> VisibleCentre(const Scene& scene, std::string_view name, int index) {
  const Node* node = FindVisible(scene, name, index);
  if (!node) return std::nullopt;
  // Safe to dereference, since FindVisible returns only nodes that have a visible rectangle. The
  // centre is that of the clipped part: x 1000 with width 200 on a 1080 canvas gives 1040, not
  // 1100.
  return VisibleRect(*node)->Center();
}

}  // namespace engine
