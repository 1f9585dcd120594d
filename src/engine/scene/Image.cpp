/*
 * Keeps the fill amount and the drawn colours within 0 to 1.
 */
#include "engine/scene/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Color Image::Tinted(Color base) const {
  auto mix = [](float a, float b) {
    const float product = a * b;
    // NaN is tested first because clamp would let it through. A tint of 1.1 turns 0.8 into 0.88.
    return std::isnan(product) ? 0.0f : std::clamp(product, 0.0f, 1.0f);
  };
  return {mix(base.r, tint.r), mix(base.g, tint.g), mix(base.b, tint.b), mix(base.a, tint.a)};
}

}  // namespace engine
