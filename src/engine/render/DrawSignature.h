// What a frame would draw, in a form cheap to compare: one pass over the nodes the renderers walk
// (active nodes in tree order, with the canvas-group alpha above each), writing every value that
// decides pixels: each node's place in the tree and its world transform and rectangle, its masks,
// and the drawn properties of its Image, Text, Shade and ParticleEmitter (live particles
// included), and the peak size a running tween takes it to (which picks its rasters). Two
// equal signatures draw the same picture, so a window's loop redraws only when the signature of
// the new frame differs from that of the last frame it drew, and then only the damaged part: the
// canvas area covered, before or after, by the nodes whose part of the signature changed.
//
// A property that changes what the renderer draws belongs here too: a renderer reading a value
// this file does not write would leave the window showing an old picture.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Scene;

class DrawSignature {
 public:
  // Takes the scene's signature; true when it differs from the one taken before (the first one
  // always differs).
  bool Update(const Scene& scene);
  // After a change: the canvas rectangle that holds every changed pixel, or nothing when the
  // whole picture must be drawn (the first signature, one after Invalidate, a node added, removed
  // or moved in the tree, a mask changed).
  const std::optional<Rect>& Damage() const { return damage_; }
  // Forgets the last signature, so that the next Update reports a change of the whole picture (a
  // window exposed, resized or shown again needs it drawn whatever the scene did).
  void Invalidate() { valid_ = false; }
  std::size_t Bytes() const { return current_.bytes.size(); }

  // One node's part of the signature and the canvas area it may draw on.
  struct Entry {
    const void* node = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    Rect bounds;  // zero size: draws nothing of its own
    bool masks = false;
    Rect peak;  // the tween peak of its transform (scale x, y, size x, y)
  };
  struct Signature {
    Vec2 canvas;
    std::vector<std::byte> bytes;
    std::vector<Entry> entries;
  };

 private:
  std::optional<Rect> FindDamage(Vec2 canvas) const;

  Signature current_;
  Signature previous_;
  std::optional<Rect> damage_;
  bool valid_ = false;
};

}  // namespace engine
