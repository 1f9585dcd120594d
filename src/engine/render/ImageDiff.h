// Pixel-by-pixel comparison of two frames (PNG files or surfaces), to check that a change to the
// drawing leaves what the player sees alone: how many pixels differ at all, the largest channel
// difference, and how many differ by more than a tolerance (small anti-aliasing shifts stay
// under it).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace engine {

struct ImageDiff {
  static constexpr int kDefaultTolerance = 8;  // of 255, per channel

  bool compared = false;  // false: a file was unreadable or the sizes differ (see `problem`)
  std::string problem;
  int width = 0;
  int height = 0;
  int tolerance = kDefaultTolerance;
  std::size_t differing = 0;        // pixels with any channel different
  std::size_t beyondTolerance = 0;  // pixels with a channel more than `tolerance` off
  int maxDelta = 0;                 // largest channel difference, 0..255

  double Pixels() const { return static_cast<double>(width) * static_cast<double>(height); }
  bool Matches() const { return compared && beyondTolerance == 0; }
};

// Compares red, green, blue and alpha.
ImageDiff DiffSurfaces(SDL_Surface* a, SDL_Surface* b, int tolerance = ImageDiff::kDefaultTolerance);
ImageDiff DiffPngFiles(const std::string& a, const std::string& b,
                       int tolerance = ImageDiff::kDefaultTolerance);

}  // namespace engine
