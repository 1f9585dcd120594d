// Looking at the scene as a player sees it, for scene dumps, input scripts and screen tests.
//
// Screen coordinates: canvas units with the origin at the top-left and y pointing down (1080 x
// 1920 on the default canvas), the way a person reads a screenshot. The scene itself keeps y up;
// ToScreen/FromScreen convert points and rectangles.
//
// Visible: active in hierarchy, not being destroyed, not fully transparent through its canvas
// groups' alpha, and with a rectangle that overlaps the canvas. A node is found by its name or by
// the type name of one of its components (engine::Button: "Button"; see TypeName.h), in draw
// order (a parent before its children), counting only the visible ones.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Node;
class Scene;

// Canvas (y up) to screen (y down) and back, on a canvas of the given size.
Vec2 ToScreen(Vec2 canvasPoint, Vec2 canvasSize);
Vec2 FromScreen(Vec2 screenPoint, Vec2 canvasSize);
// A canvas rectangle as x, y of its top-left corner, y down.
Rect ToScreen(const Rect& canvasRect, Vec2 canvasSize);

// The size of the canvas the node is on (the default canvas for a node without a scene).
Vec2 CanvasSizeOf(const Node& node);

bool IsVisible(const Node& node);
// The part of the node's bounds that lies on the canvas, in canvas coordinates (y up); nothing
// when the node is not visible.
std::optional<Rect> VisibleRect(const Node& node);

// Whether the node has this name or a component of this type name.
bool MatchesName(const Node& node, std::string_view name);
// The visible nodes matching `name`, in draw order.
std::vector<Node*> FindVisible(const Scene& scene, std::string_view name);
// The index-th of them (0 first); nullptr when there are not that many.
Node* FindVisible(const Scene& scene, std::string_view name, int index);
// Where a click on the index-th visible match lands: the centre of its visible rectangle, in
// canvas coordinates (y up); nothing when there is no such match. For screen tests:
//   pointer.Click(*VisibleCentre(scene, "SpinButton"));
std::optional<Vec2> VisibleCentre(const Scene& scene, std::string_view name, int index = 0);

}  // namespace engine
