// What a frame would draw, in a form cheap to compare: one pass over the nodes the renderers walk
// (active nodes in tree order, with the canvas-group alpha above each), writing every value that
// decides pixels: each node's place in the tree and its world transform and rectangle, its masks,
// and the drawn properties of its Image, Text and ParticleEmitter (live particles included). Two
// equal signatures draw the same picture, so a window's loop redraws only when the signature of
// the new frame differs from that of the last frame it drew.
//
// A property that changes what the renderer draws belongs here too: a renderer reading a value
// this file does not write would leave the window showing an old picture.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class DrawSignature {
 public:
  // Takes the scene's signature; true when it differs from the one taken before (the first one
  // always differs).
  bool Update(const Scene& scene);
  // Forgets the last signature, so that the next Update reports a change (a window exposed, resized
  // or shown again needs its picture drawn whatever the scene did).
  void Invalidate() { valid_ = false; }
  std::size_t Bytes() const { return current_.size(); }

 private:
  friend class SignatureWriter;
  std::vector<std::byte> current_;
  std::vector<std::byte> previous_;
  bool valid_ = false;
};

}  // namespace engine
