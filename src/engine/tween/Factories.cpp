/*
 * Turns properties of nodes and their components into registered tweens. Each factory wraps one
 * property in a getter and a setter, and a shared helper builds the tween, binds it to the node
 * and hands it to Run, which adds it to the current manager. A missing node or component takes the
 * Inert path instead. Scale and size tweens, punches of the scale included, use PeakTracked, which
 * also keeps the transform's tweenPeak record up to date from the first captured start value until
 * the tween ends or is released.
 */
#include "engine/tween/Factories.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

// The target is set before Run because, with no manager, Run completes the tween on the spot, and
// that step already checks whether the target is alive.
template <class T>
std::shared_ptr<ValueTween<T>> Bind(std::shared_ptr<ValueTween<T>> made, Node* node) {
  made->SetTarget(node);
  Run(made);
  return made;
}

// Goes through To, so the tween is registered like the others and callers can chain settings,
// await it or place it in a sequence without checking for null.
template <class T>
std::shared_ptr<ValueTween<T>> Inert(const char* what, T endValue, double durationSeconds) {
  Log::Warning(std::string("[Tween] ") + what + " was given no target; the tween changes nothing");
  return To<T>(nullptr, nullptr, endValue, durationSeconds);
}

// Callers name T explicitly, since it cannot be deduced from a lambda passed as a std::function.
// `what` is used only in the warning.
template <class T>
std::shared_ptr<ValueTween<T>> OnNode(Node* node, const char* what, std::function<T()> getter,
                                      std::function<void(T)> setter, T endValue,
                                      double durationSeconds) {
  if (!node) return Inert<T>(what, endValue, durationSeconds);
  return Bind(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                              durationSeconds),
              node);
}

// The lambdas hold the raw component pointer. They rely on Tween::GotoPosition, which kills the
// tween instead of rendering once the node is destroyed. Only alpha is written, so other code may
// change the colour channels meanwhile.
template <class C>
FloatTweenPtr FadeColorOf(C* component, const char* what, float alpha, double durationSeconds) {
  Node* node = component ? component->GetNode() : nullptr;
  if (!node) return Inert<float>(what, alpha, durationSeconds);
  return OnNode<float>(
      node, what, [component] { return component->color.a; },
      [component](float value) { component->color.a = value; }, alpha, durationSeconds);
}

// Writes the whole colour at each step, so a Fade running on the same component competes with it
// for alpha and the one rendered last wins.
template <class C>
ColorTweenPtr TintOf(C* component, const char* what, Color color, double durationSeconds) {
  Node* node = component ? component->GetNode() : nullptr;
  if (!node) return Inert<Color>(what, color, durationSeconds);
  return OnNode<Color>(
      node, what, [component] { return component->color; },
      [component](Color value) { component->color = value; }, color, durationSeconds);
}

// Which of a transform's tweened values a tween of its scale or size changes.
enum class Extent { Scale, Size };

// A tween of a node's scale or size that tells the node's transform, while it runs, the largest
// value it reaches on each axis (RectTransform::tweenPeak), eases and punches included.
template <class Base>
class PeakTracked final : public Base {
 public:
  template <class... Args>
  explicit PeakTracked(Extent extent, Args&&... args) : Base(std::forward<Args>(args)...), extent_(extent) {}

 protected:
  // The base captures first because Peak() evaluates the tween from its start values. This runs
  // before the first render, so the peak is known before any value is applied.
  void CaptureStartValues() override {
    Base::CaptureStartValues();
    Publish();
  }
  // A finished pass has withdrawn its peak, so a replay has to publish it again. Before the first
  // capture there are no start values to sample.
  void RewindToStart() override {
    Base::RewindToStart();
    if (this->StartValuesCaptured()) Publish();
  }
  void RenderLocal(std::int64_t local) override {
    Base::RenderLocal(local);
    // `local` counts from the end of the delay, so the delay is taken off the total. With a 0.2 s
    // delay and two loops of 0.5 s, the total is 1,200,000 and the peak is withdrawn at local
    // 1,000,000.
    if (local >= this->TotalMicros() - this->DelayMicros()) Withdraw();
  }
  // Covers a tween killed before its end, which never reached the withdrawal in RenderLocal.
  void ReleaseOwned() override {
    Withdraw();
    Base::ReleaseOwned();
  }

 private:
  // Steps, not points: the loop in Peak() includes both ends and takes 65 samples. Sampling works
  // for any ease or custom curve without solving for its maximum.
  static constexpr int kSamples = 64;

  // The largest scale by magnitude (a flip draws as large), the largest size as it is.
  Vec2 Peak() const {
    const bool scale = extent_ == Extent::Scale;
    auto measure = [scale](float value) { return scale ? std::fabs(value) : value; };
    // Starting at minus infinity lets the first sample replace it even when a size delta is
    // negative. The axes are tracked separately, so the resulting pair need not occur at one
    // moment. A linear scale from 1 to -1.5 gives 1.5.
    Vec2 peak{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (int i = 0; i <= kSamples; ++i) {
      const Vec2 value = this->ValueAt(this->EaseValue(static_cast<double>(i) / kSamples));
      peak = {std::max(peak.x, measure(value.x)), std::max(peak.y, measure(value.y))};
    }
    return peak;
  }
  // Stores the peak together with `this` as its owner. A later tween of the same extent on this
  // node simply takes the record over.
  void Publish() {
    Node* node = this->Target();
    if (!node) return;
    RectTransform::TweenPeak& peak = node->Transform().tweenPeak;
    (extent_ == Extent::Scale ? peak.scale : peak.sizeDelta) = Peak();
    (extent_ == Extent::Scale ? peak.scaleTween : peak.sizeTween) = this;
  }
  void Withdraw() {
    Node* node = this->Target();
    if (!node) return;
    RectTransform::TweenPeak& peak = node->Transform().tweenPeak;
    const void*& owner = extent_ == Extent::Scale ? peak.scaleTween : peak.sizeTween;
    // Clears the record only while this tween still owns it, so an older tween that ends late does
    // not wipe the peak of a newer one. It also makes a second withdrawal harmless.
    if (owner != this) return;
    owner = nullptr;
    (extent_ == Extent::Scale ? peak.scale : peak.sizeDelta) = {0.0f, 0.0f};
  }

  Extent extent_;
};

Vec2TweenPtr OnExtent(Node* node, Extent extent, const char* what, std::function<Vec2()> getter,
                      std::function<void(Vec2)> setter, Vec2 endValue, double durationSeconds) {
  if (!node) return Inert<Vec2>(what, endValue, durationSeconds);
  // Bind needs its type spelled out, because a pointer to the derived PeakTracked does not deduce
  // as a pointer to ValueTween.
  return Bind<Vec2>(std::make_shared<PeakTracked<ValueTween<Vec2>>>(extent, std::move(getter), std::move(setter),
                                                                    endValue, durationSeconds),
                    node);
}

// Without an extent a plain PunchTween is made and no peak is published.
Vec2TweenPtr Punch(Node* node, const char* what, std::function<Vec2()> getter,
                   std::function<void(Vec2)> setter, Vec2 punch, double durationSeconds,
                   int vibrato, float elasticity, std::optional<Extent> extent = std::nullopt) {
  if (!node) return Inert<Vec2>(what, punch, durationSeconds);
  Vec2TweenPtr made =
      extent ? Vec2TweenPtr(std::make_shared<PeakTracked<PunchTween<Vec2>>>(*extent, std::move(getter), std::move(setter),
                                                                            punch, durationSeconds, vibrato, elasticity))
             : Vec2TweenPtr(std::make_shared<PunchTween<Vec2>>(std::move(getter), std::move(setter), punch,
                                                               durationSeconds, vibrato, elasticity));
  // Replaces the default OutQuad so that the swing is not eased a second time. It comes before
  // Bind, which may complete the tween at once.
  made->SetEase(Ease::Linear);
  return Bind(std::move(made), node);
}

}  // namespace

void Run(const TweenPtr& tween) {
  if (!tween) return;
  if (TweenManager* manager = TweenManager::Current()) {
    manager->Add(tween);
    return;
  }
  Log::Error("[TweenManager] No tween manager is running; the tween is completed at once");
  // Complete() works synchronously: the end value is applied and the tween is killed before the
  // factory returns it.
  tween->Complete();
}

SequencePtr NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  Run(sequence);
  return sequence;
}

Vec2TweenPtr Move(Node* node, Vec2 worldPosition, double durationSeconds) {
  return OnNode<Vec2>(
      node, "Move", [node] { return node->Transform().WorldPosition(); },
      [node](Vec2 value) { node->Transform().SetWorldPosition(value); }, worldPosition,
      durationSeconds);
}

FloatTweenPtr MoveX(Node* node, float worldX, double durationSeconds) {
  return OnNode<float>(
      node, "MoveX", [node] { return node->Transform().WorldPosition().x; },
      [node](float value) {
        // Reads the position afresh at each step and replaces only x, so something else may move y
        // meanwhile. A node at (10, 40) heading for x = 30 ends at (30, 40) if nothing else moves
        // it.
        Vec2 position = node->Transform().WorldPosition();
        position.x = value;
        node->Transform().SetWorldPosition(position);
      },
      worldX, durationSeconds);
}

FloatTweenPtr MoveY(Node* node, float worldY, double durationSeconds) {
  return OnNode<float>(
      node, "MoveY", [node] { return node->Transform().WorldPosition().y; },
      [node](float value) {
        // The counterpart of MoveX: x is kept as it is now, so both can run on one node with
        // different eases.
        Vec2 position = node->Transform().WorldPosition();
        position.y = value;
        node->Transform().SetWorldPosition(position);
      },
      worldY, durationSeconds);
}

Vec2TweenPtr MoveLocal(Node* node, Vec2 localPosition, double durationSeconds) {
  return OnNode<Vec2>(
      node, "MoveLocal", [node] { return node->Transform().LocalPosition(); },
      [node](Vec2 value) { node->Transform().SetLocalPosition(value); }, localPosition,
      durationSeconds);
}

Vec2TweenPtr MoveAnchored(Node* node, Vec2 anchoredPosition, double durationSeconds) {
  return OnNode<Vec2>(
      node, "MoveAnchored", [node] { return node->Transform().anchoredPosition; },
      [node](Vec2 value) { node->Transform().anchoredPosition = value; }, anchoredPosition,
      durationSeconds);
}

Vec2TweenPtr Scale(Node* node, Vec2 scale, double durationSeconds) {
  return OnExtent(
      node, Extent::Scale, "Scale", [node] { return node->Transform().localScale; },
      [node](Vec2 value) { node->Transform().localScale = value; }, scale, durationSeconds);
}

Vec2TweenPtr Scale(Node* node, float uniformScale, double durationSeconds) {
  return Scale(node, Vec2{uniformScale, uniformScale}, durationSeconds);
}

Vec2TweenPtr Size(Node* node, Vec2 sizeDelta, double durationSeconds) {
  return OnExtent(
      node, Extent::Size, "Size", [node] { return node->Transform().sizeDelta; },
      [node](Vec2 value) { node->Transform().sizeDelta = value; }, sizeDelta, durationSeconds);
}

// The angle is treated as a plain number, with no search for the shorter way round: from 350 to 10
// the node turns back through 340 degrees.
FloatTweenPtr Rotate(Node* node, float degrees, double durationSeconds) {
  return OnNode<float>(
      node, "Rotate", [node] { return node->Transform().localRotation; },
      [node](float value) { node->Transform().localRotation = value; }, degrees, durationSeconds);
}

// A group keeps its alpha in a field of its own rather than in a colour, so it cannot share
// FadeColorOf.
FloatTweenPtr Fade(CanvasGroup* group, float alpha, double durationSeconds) {
  Node* node = group ? group->GetNode() : nullptr;
  if (!node) return Inert<float>("Fade", alpha, durationSeconds);
  return OnNode<float>(
      node, "Fade", [group] { return group->alpha; }, [group](float value) { group->alpha = value; },
      alpha, durationSeconds);
}

FloatTweenPtr Fade(Image* image, float alpha, double durationSeconds) {
  return FadeColorOf(image, "Fade", alpha, durationSeconds);
}

FloatTweenPtr Fade(Text* text, float alpha, double durationSeconds) {
  return FadeColorOf(text, "Fade", alpha, durationSeconds);
}

ColorTweenPtr Tint(Image* image, Color color, double durationSeconds) {
  return TintOf(image, "Tint", color, durationSeconds);
}

ColorTweenPtr Tint(Text* text, Color color, double durationSeconds) {
  return TintOf(text, "Tint", color, durationSeconds);
}

// `punch` is an offset, not an end value: at scale 1, a punch of 0.2 swings within 0.8 to 1.2. The
// extent makes the published peak include that swing.
Vec2TweenPtr PunchScale(Node* node, Vec2 punch, double durationSeconds, int vibrato,
                        float elasticity) {
  return Punch(
      node, "PunchScale", [node] { return node->Transform().localScale; },
      [node](Vec2 value) { node->Transform().localScale = value; }, punch, durationSeconds, vibrato,
      elasticity, Extent::Scale);
}

// Passes no extent, since tweenPeak is used here only for scale and size.
Vec2TweenPtr PunchAnchored(Node* node, Vec2 punch, double durationSeconds, int vibrato,
                           float elasticity) {
  return Punch(
      node, "PunchAnchored", [node] { return node->Transform().anchoredPosition; },
      [node](Vec2 value) { node->Transform().anchoredPosition = value; }, punch, durationSeconds,
      vibrato, elasticity);
}

}  // namespace engine::tween
