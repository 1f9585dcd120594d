// What one frame drew (or, for the null renderer, would have drawn).
#pragma once

#include <cstddef>

namespace engine {

struct RenderStats {
  std::size_t nodesVisited = 0;  // active nodes walked in draw order
  std::size_t images = 0;        // sprites and colour rectangles
  std::size_t texts = 0;
  std::size_t particles = 0;
  std::size_t missingSprites = 0;  // sprites drawn as placeholders
  std::size_t turnedCopies = 0;    // turned sprites copied from a copy turned once
};

}  // namespace engine
