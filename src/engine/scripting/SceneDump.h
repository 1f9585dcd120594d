// The scene as JSON: every node with its name, its components' type names, active/visible, its
// rectangle in screen coordinates (canvas units, top-left origin, y down), its text where it has
// one, its sprite id where it has one, and its children in order. Nodes already being destroyed
// are left out. For `--dump FILE`, the input script's `dump` and screen tests.
//
//   {"name": "Canvas", "components": [], "active": true, "visible": true,
//    "rect": {"x": 0, "y": 0, "width": 1080, "height": 1920},
//    "children": [{"name": "PlayButton", "components": ["Image", "Button"], ...,
//                  "sprite": "art/ui/play.svg", "children": [...]}]}
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Node;
class Scene;

nlohmann::ordered_json DumpNode(const Node& node);
nlohmann::ordered_json DumpScene(const Scene& scene);
// Indented JSON; false (and a log line) when the file cannot be written.
bool WriteSceneDump(const Scene& scene, const std::filesystem::path& path);

}  // namespace engine
