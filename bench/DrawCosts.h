// A profiling aid for the tab benches: what each kind of image of a frame costs the SDL draw,
// found by drawing the same frame without them (their components switched off for the
// measurement and back on after). Images are grouped by sprite (plain rectangles by their node's
// name), turned ones apart from upright ones, and printed dearest first. Times are the
// fastest of several draws, which is the steadiest figure on a shared machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bench_game {

// Fastest of `repeats` draws of the scene as it stands, in milliseconds.
inline double FastestDrawMs(engine::SdlRenderer& renderer, const engine::Scene& scene, int repeats) {
  double best = 1e9;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    renderer.Render(scene);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

inline void PrintDrawCosts(engine::SdlRenderer& renderer, const engine::Scene& scene, std::size_t top,
                           int repeats = 30) {
  std::map<std::string, std::vector<engine::Image*>> groups;
  for (engine::Image* image : scene.Root()->GetComponentsInChildren<engine::Image>()) {
    if (!image->IsActiveAndEnabled()) continue;
    const bool turned = std::fmod(std::fabs(image->Transform().localRotation), 360.0f) > 0.01f;
    const std::string kind = image->sprite.empty() ? "colour " + image->GetNode()->Name() : image->sprite;
    groups[kind + (turned ? " (turned)" : "")].push_back(image);
  }
  for (int i = 0; i < 3; ++i) renderer.Render(scene);  // the art rasterised
  const double whole = FastestDrawMs(renderer, scene, repeats * 2);
  struct Cost {
    double ms;
    std::string key;
    std::size_t count;
  };
  std::vector<Cost> costs;
  for (auto& [key, images] : groups) {
    for (engine::Image* image : images) image->SetEnabled(false);
    costs.push_back({whole - FastestDrawMs(renderer, scene, repeats), key, images.size()});
    for (engine::Image* image : images) image->SetEnabled(true);
  }
  std::sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
  std::printf("frame %.3f ms (fastest of %d), %zu kinds of image; dearest:\n", whole, repeats * 2, costs.size());
  for (std::size_t i = 0; i < std::min(top, costs.size()); ++i)
    std::printf("  %6.3f ms  %3zu x %s\n", costs[i].ms, costs[i].count, costs[i].key.c_str());
}

// The costs of the state `reach` brings a fresh game to; 0 on success.
inline int PrintStateCosts(const Reach& reach, std::size_t top = 25) {
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<BootedGame> game;
  if (!ReachWithRenderer(reach, game, renderer)) return 1;
  PrintDrawCosts(*renderer, game->scene, top);
  return 0;
}

}  // namespace bench_game
