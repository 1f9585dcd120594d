/*
 * Tells whether a scene would draw differently from the last time, and where. Update walks the
 * active nodes and writes what their drawing depends on into one run of bytes, with an entry per
 * node marking its own stretch and canvas bounds. Comparing the runs of two frames answers the
 * first question; FindDamage then pairs up the entries and joins the old and new bounds of those
 * that differ. A drawing property left out of the bytes can change without being noticed.
 */
#include "engine/render/DrawSignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/render/DrawOrder.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Written with negated comparisons so that a NaN size counts as empty too.
bool IsEmpty(const Rect& rect) { return !(rect.width > 0.0f) || !(rect.height > 0.0f); }

// An empty side is dropped rather than joined, or its position would stretch the result towards
// it.
Rect UnionOf(const Rect& a, const Rect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const float x0 = std::min(a.x, b.x);
  const float y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width);
  const float y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Grown(const Rect& rect, float x, float y) {
  return {rect.x - x, rect.y - y, rect.width + 2.0f * x, rect.height + 2.0f * y};
}

// The canvas bounds of a local rectangle under `world`.
Rect BoundsOf(const Affine& world, const Rect& local) {
  // All four corners are needed because `world` may turn the rectangle: 100 by 20 turned a quarter
  // is 20 by 100.
  const Vec2 corners[4] = {world.Apply(local.Min()), world.Apply({local.x + local.width, local.y}),
                           world.Apply(local.Max()), world.Apply({local.x, local.y + local.height})};
  float x0 = corners[0].x, y0 = corners[0].y, x1 = corners[0].x, y1 = corners[0].y;
  for (const Vec2& corner : corners) {
    x0 = std::min(x0, corner.x);
    y0 = std::min(y0, corner.y);
    x1 = std::max(x1, corner.x);
    y1 = std::max(y1, corner.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

class Writer {
 public:
  Writer(DrawSignature::Signature& out, Vec2 canvas) : out_(out), canvas_(canvas) {}

  template <class T>
  void Put(const T& value) {
    // Rejects types that own memory. A std::string would land in this overload and fail to
    // compile, which is why callers wrap it in a string_view.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    out_.bytes.insert(out_.bytes.end(), bytes, bytes + sizeof(T));
  }
  void Put(std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" would
    // otherwise give the same bytes as "a" then "bc".
    Put(text.size());
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    out_.bytes.insert(out_.bytes.end(), bytes, bytes + text.size());
  }

  // The node, then its children, in draw order; `parentToWorld` is the parent's world transform.
  void PutNode(const Node& node, const Affine& parentToWorld, float inheritedAlpha, int depth) {
    if (!node.ActiveSelf()) return;
    const float alpha = CombineGroupAlpha(node, inheritedAlpha);
    const Affine world = parentToWorld * node.Transform().LocalToParentMatrix();
    const Rect local = node.Transform().Rect();
    DrawSignature::Entry entry;
    entry.node = &node;
    entry.begin = out_.bytes.size();
    entry.masks = HasRectMask(node);
    // Depth tells apart trees with the same nodes in the same order, such as C as a child of B and
    // C as its sibling.
    Put(depth);
    // The full transform, not the local one, so moving a parent changes the bytes of its active
    // descendants and their bounds join the damage as well.
    Put(world);
    Put(local);
    Put(alpha);
    Put(entry.masks);
    const Rect area = BoundsOf(world, local);
    if (const Image* image = node.GetComponent<Image>()) {
      PutImage(*image);
      entry.bounds = UnionOf(entry.bounds, area);
    }
    if (const Text* text = node.GetComponent<Text>()) {
      PutText(*text);
      entry.bounds = UnionOf(entry.bounds, TextBounds(*text, area));
    }
    if (const ParticleEmitter* emitter = node.GetComponent<ParticleEmitter>()) {
      entry.bounds = UnionOf(entry.bounds, PutParticles(*emitter));
    }
    if (const Shade* shade = node.GetComponent<Shade>()) {
      PutShade(*shade);
      entry.bounds = UnionOf(entry.bounds, area);
    }
    // The size a tween takes the drawing to picks the rasters of the node and all below it.
    const RectTransform::TweenPeak& peak = node.Transform().tweenPeak;
    entry.peak = {peak.scale.x, peak.scale.y, peak.sizeDelta.x, peak.sizeDelta.y};
    Put(entry.peak);
    // Closed before the children are written: an entry covers its own node only, and a changed
    // child leaves its parent's stretch as it was.
    entry.end = out_.bytes.size();
    out_.entries.push_back(entry);
    const std::size_t count = node.ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
      if (const Node* child = node.Child(i)) PutNode(*child, world, alpha, depth + 1);
    }
  }

 private:
  void PutImage(const Image& image) {
    // The letter marks which component the following bytes belong to. A disabled component is
    // still written, so switching it on or off shows up as a change.
    Put('I');
    Put(image.IsEnabled());
    // The sprite goes in by name; new pixels under the same name do not change the signature.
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

  void PutShade(const Shade& shade) {
    Put('S');
    Put(shade.IsEnabled());
    Put(shade.color);
    Put(shade.holes.size());
    for (const ShadeHole& hole : shade.holes) Put(hole);
  }

  // Glyphs are laid out by their own size, so a line may run past its rectangle: the whole width
  // of the canvas, and the rectangle's height grown by a line, the outline and the shadow.
  Rect TextBounds(const Text& text, const Rect& area) const {
    const float scale = std::max(1.0f, std::fabs(text.Transform().localScale.y));
    // With font size 20, outline 2, shadow offset -3 and scale 1 this is 25, so an area 40 high
    // becomes 90 high.
    const float grow = (std::fabs(text.fontSize) + text.outlineWidth + std::fabs(text.shadowOffset.y)) * scale;
    return {0.0f, area.y - grow, canvas_.x, area.height + 2.0f * grow};
  }

  Rect PutParticles(const ParticleEmitter& emitter) {
    Put('P');
    Put(emitter.IsEnabled());
    Put(std::string_view(emitter.sprite));
    const std::vector<ParticleView> particles = emitter.Particles();
    // The count keeps the list's extent unambiguous in the byte run, as the length does for text.
    Put(particles.size());
    Rect bounds;
    for (const ParticleView& particle : particles) {
      Put(particle.position);
      Put(particle.size);
      Put(particle.color);
      Put(particle.rotation);
      const float reach = std::fabs(particle.size);  // a turned square reaches 0.71 of its side
      // A particle of size 10 gets a box of 20 by 20 around its position, which is used as a
      // canvas coordinate.
      bounds = UnionOf(bounds, {particle.position.x - reach, particle.position.y - reach, 2.0f * reach, 2.0f * reach});
    }
    return bounds;
  }

  DrawSignature::Signature& out_;
  Vec2 canvas_;
};

}  // namespace

bool DrawSignature::Update(const Scene& scene) {
  // The last frame becomes `previous_`, and the one before it is cleared and refilled, since the
  // writer only appends.
  std::swap(previous_, current_);
  current_.bytes.clear();
  current_.entries.clear();
  current_.canvas = scene.Canvas();
  Writer writer(current_, scene.Canvas());
  writer.PutNode(*scene.Root(), Affine::Identity(), 1.0f, 0);
  // Sizes are compared before memcmp, which would otherwise read past the shorter run. Bits are
  // compared, not numbers, so an unchanged NaN is no change, while 0.0 turning into -0.0 is.
  const bool changed = !valid_ || current_.canvas != previous_.canvas || current_.bytes.size() != previous_.bytes.size() ||
                       std::memcmp(current_.bytes.data(), previous_.bytes.data(), current_.bytes.size()) != 0;
  // No damage is set both when nothing changed and when the change cannot be confined to an area;
  // the returned flag tells the two apart.
  damage_ = changed && valid_ ? FindDamage(scene.Canvas()) : std::nullopt;
  valid_ = true;
  return changed;
}

// Gives up with nullopt whenever the two entry lists cannot be matched one to one.
std::optional<Rect> DrawSignature::FindDamage(Vec2 canvas) const {
  if (current_.canvas != previous_.canvas || current_.entries.size() != previous_.entries.size()) {
    return std::nullopt;
  }
  Rect damage;
  for (std::size_t i = 0; i < current_.entries.size(); ++i) {
    const Entry& now = current_.entries[i];
    const Entry& before = previous_.entries[i];
    // Compares addresses only and must not follow `before.node`, as that node may have been
    // destroyed since.
    if (now.node != before.node) return std::nullopt;
    // Offsets are taken per frame, because a longer text earlier in the tree shifts all the bytes
    // after it.
    const std::size_t size = now.end - now.begin;
    if (size == before.end - before.begin &&
        std::memcmp(current_.bytes.data() + now.begin, previous_.bytes.data() + before.begin, size) == 0) {
      continue;
    }
    // What a mask lets through below it, or the rasters a tween's peak picks below it, may change.
    if (now.masks || before.masks || now.peak != before.peak) return std::nullopt;
    // Both bounds count: the old area has to be cleared and the new one drawn. A node moved from x
    // 0..10 to 50..60 damages 0..60.
    damage = UnionOf(damage, UnionOf(now.bounds, before.bounds));
  }
  // Edges of antialiased and rounded drawing spill a pixel or two.
  damage = Grown(damage, 2.0f, 2.0f);
  // Clipped to the canvas: a span of 1..11 grows to -1..13 and becomes 0..13. Damage wholly
  // outside ends with a width or height of 0, not a negative one.
  const float x0 = std::max(0.0f, damage.x);
  const float y0 = std::max(0.0f, damage.y);
  const float x1 = std::min(canvas.x, damage.x + damage.width);
  const float y1 = std::min(canvas.y, damage.y + damage.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
