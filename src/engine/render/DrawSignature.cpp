#include "engine/render/DrawSignature.h"

#include <cstring>
#include <type_traits>

#include "engine/render/DrawOrder.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Scene.h"

namespace engine {

class SignatureWriter {
 public:
  explicit SignatureWriter(std::vector<std::byte>& out) : out_(out) {}

  template <class T>
  void Put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    out_.insert(out_.end(), bytes, bytes + sizeof(T));
  }
  void Put(std::string_view text) {
    Put(text.size());
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    out_.insert(out_.end(), bytes, bytes + text.size());
  }

  // The node, then its children, in draw order; `parentToWorld` is the parent's world transform.
  void PutNode(const Node& node, const Affine& parentToWorld, float inheritedAlpha, int depth) {
    if (!node.ActiveSelf()) return;
    const float alpha = CombineGroupAlpha(node, inheritedAlpha);
    const Affine world = parentToWorld * node.Transform().LocalToParentMatrix();
    Put(&node);
    Put(depth);
    Put(world);
    Put(node.Transform().Rect());
    Put(alpha);
    Put(HasRectMask(node));
    if (const Image* image = node.GetComponent<Image>()) PutImage(*image);
    if (const Text* text = node.GetComponent<Text>()) PutText(*text);
    if (const ParticleEmitter* emitter = node.GetComponent<ParticleEmitter>()) PutParticles(*emitter);
    const std::size_t count = node.ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
      if (const Node* child = node.Child(i)) PutNode(*child, world, alpha, depth + 1);
    }
  }

 private:
  void PutImage(const Image& image) {
    Put('I');
    Put(image.IsEnabled());
    Put(std::string_view(image.sprite));
    Put(image.color);
    Put(image.tint);
    Put(image.preserveAspect);
    Put(image.fillAmount);
    Put(image.cornerRadius);
    Put(image.outlineColor);
    Put(image.outlineWidth);
    Put(image.type);
    Put(image.sliceBorder);
    Put(image.sliceScale);
  }

  void PutText(const Text& text) {
    Put('T');
    Put(text.IsEnabled());
    Put(std::string_view(text.text));
    Put(text.fontSize);
    Put(text.color);
    Put(text.bold);
    Put(text.horizontalAlign);
    Put(text.verticalAlign);
    Put(text.wrap);
    Put(text.outlineColor);
    Put(text.outlineWidth);
    Put(text.shadowColor);
    Put(text.shadowOffset);
  }

  void PutParticles(const ParticleEmitter& emitter) {
    Put('P');
    Put(emitter.IsEnabled());
    Put(std::string_view(emitter.sprite));
    const std::vector<ParticleView> particles = emitter.Particles();
    Put(particles.size());
    for (const ParticleView& particle : particles) {
      Put(particle.position);
      Put(particle.size);
      Put(particle.color);
      Put(particle.rotation);
    }
  }

  std::vector<std::byte>& out_;
};

bool DrawSignature::Update(const Scene& scene) {
  previous_.swap(current_);
  current_.clear();
  SignatureWriter writer(current_);
  writer.Put(scene.Canvas());
  writer.PutNode(*scene.Root(), Affine::Identity(), 1.0f, 0);
  const bool changed = !valid_ || current_.size() != previous_.size() ||
                       std::memcmp(current_.data(), previous_.data(), current_.size()) != 0;
  valid_ = true;
  return changed;
}

}  // namespace engine
