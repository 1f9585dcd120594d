#include "game/puzzle/JigsawPuzzlePanelView.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kBoardSize{780.0f, 780.0f};
constexpr float kBoardY = 40.0f;
constexpr float kPartImageAlpha = 0.35f;

}  // namespace

JigsawPuzzlePanel* BuildJigsawPuzzlePanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "JigsawPuzzlePanel");
  JigsawPuzzlePanel::References refs;
  refs.title = view::AddText(*root, "Title", "", theme::kHeadingSize, theme::kGold, {1000.0f, 80.0f},
                             {0.0f, 590.0f}, true);
  refs.subtitle = view::AddText(*root, "Subtitle", "", theme::kBodySize, theme::kLavender, {1000.0f, 60.0f},
                                {0.0f, 520.0f});

  engine::Node* board = view::AddNode(*root, "Board", kBoardSize, {0.0f, kBoardY});
  refs.board = board->AddComponent<engine::CanvasGroup>();
  auto* frame = board->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanel));
  frame->cornerRadius = theme::kPanelRadius;
  frame->raycastTarget = false;
  view::AddBox(*board, "Edge", kBoardSize - engine::Vec2{24.0f, 24.0f}, {}, theme::kPanelEdge,
               theme::kPanelRadius - 8.0f, 0.35f);
  refs.partImage = view::AddSprite(*board, "PartImage", "", kBoardSize - engine::Vec2{60.0f, 60.0f});
  refs.partImage->SetAlpha(kPartImageAlpha);
  refs.progress = view::AddText(*board, "Progress", "", theme::kBodySize, theme::kLavender, {740.0f, 70.0f},
                                {0.0f, -kBoardSize.y / 2.0f + 60.0f}, true);

  refs.hint = view::AddText(*root, "Hint", "", theme::kBodySize, theme::kLavenderDim, {900.0f, 140.0f},
                            {0.0f, -500.0f});
  refs.hint->wrap = true;
  return root->AddComponent<JigsawPuzzlePanel>(refs);
}

}  // namespace game
