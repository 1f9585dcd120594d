#include "game/pictures/FinishPartPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/pictures/FinishPartPanel.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kShownSize{720.0f, 720.0f};
constexpr double kMoveSeconds = 0.8;
constexpr float kDimAlpha = 0.55f;

}  // namespace

FinishPartPanel* BuildFinishPartPanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "FinishPartPanel");
  FinishPartPanel::References refs;
  refs.dim = view::AddStretched(*root, "Dim");
  auto* dim = refs.dim->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kBackdrop, kDimAlpha));
  dim->raycastTarget = false;
  refs.partImage = view::AddSprite(*root, "PartImage", "", kShownSize);
  refs.shownSize = kShownSize;
  refs.moveSeconds = kMoveSeconds;
  auto* panel = root->AddComponent<FinishPartPanel>(refs);
  root->SetActive(false);
  return panel;
}

}  // namespace game
