// Easing curves: map the linear progress of a tween (0..1) to the progress of its value.
// Every curve starts at exactly 0 and ends at exactly 1; the Back and Elastic curves overshoot
// in between. A tween may also use its own curve (EaseFunction).
#pragma once

#include <functional>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InSine,
  OutSine,
  InOutSine,
  OutBounce,
  OutElastic,
};

// A custom curve: progress 0..1 in, eased progress out.
using EaseFunction = std::function<float(float)>;

// The ease tweens use unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress of `t`; `t` is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace engine
