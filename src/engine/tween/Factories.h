// The factories: each makes a tween, registers it with TweenManager::Current() and returns it, so
// that it plays from the next frame on. Node tweens take the node (or component) first and are
// bound to the node: they end quietly when it is destroyed. The ease is OutQuad unless set.
//
//   tween::Move(coin, target, 0.5)->SetEase(Ease::InQuad);
//   auto seq = tween::NewSequence();
//   seq->Append(tween::MoveLocal(piece, slot, 1.0))->Join(tween::Scale(piece, 1.0f, 0.4));
//   co_await AwaitCompletion(seq, ct);
//
// A missing node or component is logged and gives an inert tween of the same length (it changes
// nothing but still starts, completes and can be awaited).
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class CanvasGroup;
class Image;
class Node;
class Text;

namespace tween {

using FloatTweenPtr = std::shared_ptr<ValueTween<float>>;
using Vec2TweenPtr = std::shared_ptr<ValueTween<Vec2>>;
using ColorTweenPtr = std::shared_ptr<ValueTween<Color>>;

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                    std::is_same_v<T, int> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

// Registers `tween` with the current manager. Without a manager the tween cannot play: this is
// logged and the tween is completed at once, so that nobody waits for it forever.
void Run(const TweenPtr& tween);

// A new, empty sequence, registered.
SequencePtr NewSequence();

// A value tween through a getter and a setter (float, double, int, Vec2 or Color; the type
// comes from the end value). Int values are rounded at each step.
template <Tweenable T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(T)> setter,
                                  std::type_identity_t<T> endValue, double durationSeconds) {
  auto made = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                              durationSeconds);
  Run(made);
  return made;
}

// World position of the pivot (canvas space), and one axis of it.
Vec2TweenPtr Move(Node* node, Vec2 worldPosition, double durationSeconds);
FloatTweenPtr MoveX(Node* node, float worldX, double durationSeconds);
FloatTweenPtr MoveY(Node* node, float worldY, double durationSeconds);
// The pivot's position in the parent's space (RectTransform::LocalPosition).
Vec2TweenPtr MoveLocal(Node* node, Vec2 localPosition, double durationSeconds);
// RectTransform::anchoredPosition.
Vec2TweenPtr MoveAnchored(Node* node, Vec2 anchoredPosition, double durationSeconds);
// localScale.
Vec2TweenPtr Scale(Node* node, Vec2 scale, double durationSeconds);
Vec2TweenPtr Scale(Node* node, float uniformScale, double durationSeconds);
// sizeDelta.
Vec2TweenPtr Size(Node* node, Vec2 sizeDelta, double durationSeconds);
// localRotation, degrees counter-clockwise.
FloatTweenPtr Rotate(Node* node, float degrees, double durationSeconds);
// Alpha.
FloatTweenPtr Fade(CanvasGroup* group, float alpha, double durationSeconds);
FloatTweenPtr Fade(Image* image, float alpha, double durationSeconds);
FloatTweenPtr Fade(Text* text, float alpha, double durationSeconds);
// Colour, alpha included.
ColorTweenPtr Tint(Image* image, Color color, double durationSeconds);
ColorTweenPtr Tint(Text* text, Color color, double durationSeconds);
// Punches: the value swings by up to `punch` around its start and settles back on it (Linear).
Vec2TweenPtr PunchScale(Node* node, Vec2 punch, double durationSeconds, int vibrato = 10,
                        float elasticity = 1.0f);
Vec2TweenPtr PunchAnchored(Node* node, Vec2 punch, double durationSeconds, int vibrato = 10,
                           float elasticity = 1.0f);

}  // namespace tween
}  // namespace engine
