/*
 * Serialises a node tree to JSON by recursion, each node embedding its children's objects in tree
 * order. Visibility and screen coordinates come from the scene queries, so dumps agree with what
 * name lookups find. Writing to a file wraps the same dump and reports the outcome as a bool and a
 * log line.
 */
#include "engine/scripting/SceneDump.h"

#include <cmath>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/scripting/TypeName.h"

namespace engine {
namespace {

// Hundredths are enough to read a layout and keep float noise out of the file.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

}  // namespace

nlohmann::ordered_json DumpNode(const Node& node) {
  nlohmann::ordered_json out;
  out["name"] = node.Name();
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (const Component* component : node.Components()) components.push_back(ShortTypeNameOf(*component));
  out["components"] = std::move(components);
  out["active"] = node.ActiveSelf();
  out["visible"] = IsVisible(node);
  // The full bounds, not clipped to the canvas, so a node partly or wholly outside it keeps its
  // real position.
  const Rect rect = ToScreen(node.Transform().WorldRect(), CanvasSizeOf(node));
  out["rect"] = {{"x", Rounded(rect.x)},
                 {"y", Rounded(rect.y)},
                 {"width", Rounded(rect.width)},
                 {"height", Rounded(rect.height)}};
  if (const Text* text = node.GetComponent<Text>()) out["text"] = text->text;
  // The first image with a sprite wins; without one the key is absent. The text key, in contrast,
  // appears even for an empty string.
  for (const Image* image : node.GetComponents<Image>()) {
    if (image->sprite.empty()) continue;
    out["sprite"] = image->sprite;
    break;
  }
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const Node* child : node.Children()) {
    // Inactive children are kept and told apart by their flags; only destroyed ones are dropped.
    if (!child->IsDestroyed()) children.push_back(DumpNode(*child));
  }
  out["children"] = std::move(children);
  return out;
}

nlohmann::ordered_json DumpScene(const Scene& scene) { return DumpNode(*scene.Root()); }

bool WriteSceneDump(const Scene& scene, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Invalid UTF-8 in names or texts is replaced; the default handler would throw.
  if (file) file << DumpScene(scene).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Catches both a failed open and an error raised while writing.
  if (!file) {
    Log::Error("[SceneDump] Cannot write " + path.string());
    return false;
  }
  Log::Info("[SceneDump] Scene written to " + path.string());
  return true;
}

}  // namespace engine
