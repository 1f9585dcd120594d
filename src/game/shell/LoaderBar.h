// The loading bar (a scene component): the filled part is as wide as the full bar times the fill.
// No animation; the bar jumps to each new value.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class LoaderBar final : public engine::Component {
 public:
  // `mainImage`: the filled part, anchored at the bar's left edge; `loaderSize`: the full bar.
  LoaderBar(engine::RectTransform* mainImage, engine::RectTransform* loaderSize)
      : _mainImage(mainImage), _loaderSize(loaderSize) {}

  // Fill 0.
  void Init();
  // The filled part's width <- the bar's width x percentageFill (0..1), its height <- the bar's.
  void SetFill(float percentageFill);
  // SetFill(stepNumber / maxSteps); a count of steps below 1 is ignored with a warning.
  void SetStep(int stepNumber, int maxSteps);
  void Show();
  void Hide();

  float Fill() const { return fill_; }

 private:
  engine::RectTransform* _mainImage;
  engine::RectTransform* _loaderSize;
  float fill_ = 0.0f;
};

}  // namespace game
