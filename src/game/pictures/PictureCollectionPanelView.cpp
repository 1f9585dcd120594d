/*
 * Builds the node tree of the collection tab and wires it to its components. The grid view and the
 * picture view are both stretched over one root, so they overlap and sit under the same
 * CanvasGroup. The builders create nodes, store pointers to them in a References struct and hand
 * that struct to the component's constructor, so the references must be filled in before
 * AddComponent. No grid cell is made here: the grid's references carry one function that makes and
 * places the cell for an index, and another that sizes the scrolled content once the number of
 * cells is known.
 */
#include "game/pictures/PictureCollectionPanelView.h"

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollList.h"
#include "engine/scene/Text.h"
#include "game/pictures/PictureCollectionPanel.h"
#include "game/pictures/PictureCollectionView.h"
#include "game/pictures/PictureCollectionViewElementView.h"
#include "game/pictures/PicturePartElementView.h"
#include "game/pictures/PictureView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

// The grid: three columns under the title, scrolled when there are more than four rows.
constexpr int kColumns = 3;
// Steps run from centre to centre: with cells 256 units square they leave gaps of 44 between
// columns and 22 between rows.
constexpr float kColumnStep = 300.0f;
constexpr float kRowStep = 278.0f;
constexpr float kGridTopPadding = 20.0f;
constexpr float kTitleY = 600.0f;
constexpr float kSubtitleY = 535.0f;
// Centred at kGridY, the viewport spans y from 500 down to -670, which starts 10 units under the
// subtitle's box (535 - 25 = 510).
constexpr engine::Vec2 kGridSize{1080.0f, 1170.0f};
constexpr float kGridY = -85.0f;

// The picture view.
constexpr engine::Vec2 kBackButtonSize{120.0f, 120.0f};
constexpr engine::Vec2 kBackButtonAt{-440.0f, 590.0f};
constexpr float kPictureTitleY = 590.0f;
constexpr float kPictureSide = 900.0f;
constexpr float kPictureY = -20.0f;
constexpr float kFrameBorder = 22.0f;
constexpr float kCheckMarkSize = 170.0f;
constexpr float kSummaryY = -535.0f;

engine::Node* BuildGrid(engine::Node& collection, PictureCollectionView::References& refs) {
  engine::Node* viewport = view::AddNode(collection, "ElementsParent", kGridSize, {0.0f, kGridY});
  // The clear image draws nothing but takes raycasts, so a touch in the gap between two cells
  // still lands on the viewport.
  viewport->AddComponent<engine::Image>("", engine::Color::Clear())->raycastTarget = true;
  auto* list = viewport->AddComponent<engine::ScrollList>();
  engine::Node* content = list->Content();
  refs.elementsParent = content;
  // Runs later, when the collection view makes its cells. Indices fill the rows from the left:
  // index 7 is column 1 of row 2. The empty position passed to the builder is overwritten below.
  refs.elementTemplate = [](engine::Node& parent, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    PictureCollectionViewElement* element = BuildPictureCollectionViewElement(parent, {});
    engine::RectTransform& rect = element->GetNode()->Transform();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Measured from the content's top centre, so y goes negative downwards: row 0 is at -20 - 128
    // = -148 and row 2 at -704. Taking 1 from the column gives x of -300, 0 and 300; this centring
    // holds for three columns, so it must change along with kColumns.
    rect.anchoredPosition = {kColumnStep * static_cast<float>(column - 1),
                             -kGridTopPadding - kCollectionCellSize.y / 2.0f - kRowStep * static_cast<float>(row)};
    return element;
  };
  // Rounds the row count up. 12 cells give 4 rows and a height of 40 + 4 * 278 = 1152, which fits
  // the 1170 viewport; 13 cells give 5 rows and 1430, which scrolls.
  refs.onCellsMade = [content](int cellCount) {
    const int rows = (cellCount + kColumns - 1) / kColumns;
    content->Transform().sizeDelta.y = 2.0f * kGridTopPadding + kRowStep * static_cast<float>(rows);
  };
  return viewport;
}

PictureCollectionView* BuildCollectionView(engine::Node& root) {
  engine::Node* node = view::AddStretched(root, "PictureCollectionView");
  view::AddText(*node, "Title", "Collection", theme::kTitleSize, theme::kGold, {1000.0f, 100.0f}, {0.0f, kTitleY}, true);
  view::AddText(*node, "Subtitle", "Finish every part of a picture to light up its sign", theme::kCaptionSize,
                theme::kLavenderDim, {1000.0f, 50.0f}, {0.0f, kSubtitleY});
  PictureCollectionView::References refs;
  BuildGrid(*node, refs);
  return node->AddComponent<PictureCollectionView>(std::move(refs));
}

// Brings the check mark and the frame shine out beside the view, because they go into the panel's
// references and not into the picture view's.
struct PictureViewParts {
  PictureView* view = nullptr;
  engine::Image* checkMark = nullptr;
  engine::Image* frameShine = nullptr;
};

PictureViewParts BuildPictureView(engine::Node& root) {
  engine::Node* node = view::AddStretched(root, "PictureView");
  PictureView::References refs;

  engine::Node* back = view::AddNode(*node, "BackButton", kBackButtonSize, kBackButtonAt);
  auto* backFace = back->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanelRaised));
  backFace->cornerRadius = kBackButtonSize.x / 2.0f;
  backFace->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
  backFace->outlineWidth = 4.0f;
  view::AddSprite(*back, "Arrow", "art/collection/back_arrow.svg", kBackButtonSize * 0.6f);
  refs.backButton = back->AddComponent<engine::Button>();
  // The 700-wide title ends at x = -350, 30 units clear of the back button's right edge at -380.
  refs.title = view::AddText(*node, "Title", "", theme::kTitleSize, theme::kGold, {700.0f, 100.0f},
                             {0.0f, kPictureTitleY}, true);

  refs.summary = view::AddText(*node, "Summary", "", theme::kBodySize, theme::kLavender, {900.0f, 60.0f},
                               {0.0f, kSummaryY});
  PictureViewParts parts;
  const engine::Vec2 side{kPictureSide, kPictureSide};
  // The frame is 900 + 2 * 22 = 944 units square, so a 22-unit border shows around the picture's
  // rectangle.
  engine::Image* frame = view::AddBox(*node, "Frame", side + engine::Vec2{kFrameBorder, kFrameBorder} * 2.0f,
                                      {0.0f, kPictureY}, theme::kPanel, theme::kPanelRadius);
  frame->outlineColor = engine::Color::FromHex(theme::kGold);
  frame->outlineWidth = 5.0f;
  // The glow hugs the gold frame line: the artwork's line sits a twentieth in from its edge.
  parts.frameShine = view::AddSprite(*node, "FrameShine", "art/collection/frame_glow.svg",
                                     (side + engine::Vec2{kFrameBorder, kFrameBorder} * 2.0f) * (1.0f / 0.9f),
                                     {0.0f, kPictureY});
  // The glow has to fill its computed square of 944 / 0.9, about 1049 units; then its line, at
  // nine tenths of that, falls on the frame's edge.
  parts.frameShine->preserveAspect = false;
  refs.pictureParent = view::AddNode(*node, "PictureParent", side, {0.0f, kPictureY});
  refs.partElementTemplate = [](engine::Node& parent) { return BuildPicturePartElement(parent); };
  // Straddles the picture's top-right corner: the corner is at (450, 430) and the mark's centre at
  // (440, 420). It is added after PictureParent so that it draws over the parts.
  parts.checkMark = view::AddSprite(*node, "CheckMark", "art/collection/check_mark.svg", {kCheckMarkSize, kCheckMarkSize},
                                    {kPictureSide / 2.0f - 10.0f, kPictureY + kPictureSide / 2.0f - 10.0f});
  // Both stay active in the scene but fully transparent; showing them is left to the holder of the
  // returned pointers.
  parts.frameShine->SetAlpha(0.0f);
  parts.checkMark->SetAlpha(0.0f);
  parts.view = node->AddComponent<PictureView>(std::move(refs));
  return parts;
}

}  // namespace

PictureCollectionPanel* BuildPictureCollectionPanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "PictureCollectionPanel");
  PictureCollectionPanel::References refs;
  refs.canvasGroup = root->AddComponent<engine::CanvasGroup>();
  refs.pictureCollectionView = BuildCollectionView(*root);
  const PictureViewParts picture = BuildPictureView(*root);
  refs.pictureView = picture.view;
  refs.checkMark = picture.checkMark;
  refs.frameShine = picture.frameShine;
  // Added last, since the panel takes pointers to components that the two builders above must have
  // made already.
  return root->AddComponent<PictureCollectionPanel>(refs);
}

}  // namespace game
