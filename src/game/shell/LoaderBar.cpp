/*
 * Sizes the filled part of the loading bar from a fraction or a step count.
 */
#include "game/shell/LoaderBar.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace game {

void LoaderBar::Init() { SetFill(0.0f); }

void LoaderBar::SetFill(float percentageFill) {
  // The clamped value is stored even when a rectangle is missing, so Fill() stays correct without
  // visuals.
  fill_ = std::clamp(percentageFill, 0.0f, 1.0f);
  if (!_mainImage || !_loaderSize) return;
  const engine::Vec2 full = _loaderSize->Size();
  _mainImage->SetSize({full.x * fill_, full.y});
}

void LoaderBar::SetStep(int stepNumber, int maxSteps) {
  if (maxSteps <= 0) {
    engine::Log::Warning("[LoaderBar] Loading step " + std::to_string(stepNumber) + " of " +
                         std::to_string(maxSteps) + " ignored");
    return;
  }
  // The casts avoid integer division: step 3 of 4 gives 0.75, and step 5 of 4 is clamped to full.
  SetFill(static_cast<float>(stepNumber) / static_cast<float>(maxSteps));
}

void LoaderBar::Show() { GetNode()->SetActive(true); }

void LoaderBar::Hide() { GetNode()->SetActive(false); }

}  // namespace game
