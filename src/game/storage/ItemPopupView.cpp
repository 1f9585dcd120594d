/*
 * Builds the node trees of the coin and chest popups and hands them to their components. Each
 * template creates the shared body first: frame, texts, empty ladder and button. The ladder's
 * rows, levels and arrows are not made here but given to the view as factories, which
 * AItemStoragePopup calls from Show once the item's levels are known. These factories place each
 * new child by counting those already present, so the order of calls decides the layout.
 */
#include "game/storage/ItemPopupView.h"

#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/storage/ChestsItemPopup.h"
#include "game/storage/CoinItemPopup.h"
#include "game/storage/ItemPopupParts.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float kPanelWidth = 920.0f;
constexpr float kCoinsPanelHeight = 1100.0f;
constexpr float kChestPanelHeight = 1400.0f;
constexpr float kMayContainPitch = 168.0f;
constexpr int kElementsCountInLine = 4;
constexpr float kLevelSize = 130.0f;
constexpr float kArrowSize = 44.0f;
// 130 + 44 + 16 = 190: one level, one arrow and a gap of 8 on either side of the arrow.
constexpr float kLevelPitch = kLevelSize + kArrowSize + 16.0f;
constexpr float kRowPitch = 160.0f;
// Three pitches and one more level, 570 + 130 = 700, so the outer levels end flush with the row.
constexpr float kLadderWidth = kLevelPitch * (kElementsCountInLine - 1) + kLevelSize;

// A row places itself below the rows already made; a row's children (levels and the arrows
// between them) line up from its left.
engine::Node* MakeRow(engine::Node& ladder) {
  // Counted before the new row is added: the first row gets 0, the second -160.
  const float y = -static_cast<float>(ladder.ChildCount()) * kRowPitch;
  engine::Node* row = view::AddNode(ladder, "ListLine", {kLadderWidth, kLevelSize}, {0.0f, y});
  row->Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  // Replaces the position given to AddNode, now that the row is anchored to the ladder's top
  // centre. Half a level is taken off so the row hangs below that edge: -65 for the first row,
  // -225 for the second.
  row->Transform().anchoredPosition = {0.0f, y - kLevelSize * 0.5f};
  return row;
}

// Levels and arrows alternate, so each child counts for half a pitch. With 0, 2, 4 and 6 children
// present, the level centres are -285, -95, 95 and 285. A row filled without arrows would set its
// levels only 95 apart.
float SlotX(const engine::Node& row) {
  return -kLadderWidth * 0.5f + kLevelSize * 0.5f + static_cast<float>(row.ChildCount()) * kLevelPitch * 0.5f;
}

engine::Node* MakeArrow(engine::Node& row) {
  // SlotX already includes the level before the arrow, so half a pitch is taken back to reach that
  // level's centre. After the first level this gives -190, midway between the centres -285 and
  // -95.
  const float x = SlotX(row) - kLevelPitch * 0.5f + kLevelSize * 0.5f + kArrowSize * 0.5f + 8.0f;
  engine::Node* arrow = view::AddNode(row, "LevelArrow", {kArrowSize, kArrowSize}, {x, 0.0f});
  auto* image = arrow->AddComponent<engine::Image>("art/storage/level_arrow.svg");
  image->raycastTarget = false;
  return arrow;
}

ItemPopupLevelElement* MakeLevel(engine::Node& row) {
  engine::Node* node = view::AddNode(row, "ItemPopupLevelElement", {kLevelSize, kLevelSize}, {SlotX(row), 0.0f});
  view::AddBox(*node, "Card", {kLevelSize, kLevelSize}, {}, theme::kPanelRaised, 20.0f);
  ItemPopupLevelElement::View view;
  view.itemObject = view::AddStretched(*node, "ItemObject");
  view.itemImage = view::AddSprite(*view.itemObject, "ItemImage", "", {kLevelSize * 0.8f, kLevelSize * 0.8f});
  // Cover and mark share this parent, so ItemPopupLevelElement::Init switches both with one call.
  view.questionMark = view::AddStretched(*node, "QuestionMark");
  view::AddBox(*view.questionMark, "Cover", {kLevelSize, kLevelSize}, {}, theme::kNightDeep, 20.0f, 0.82f);
  view::AddSprite(*view.questionMark, "Mark", "art/storage/question_mark.svg", {kLevelSize * 0.6f, kLevelSize * 0.6f});
  view.currentFrame = view::AddStretched(*node, "CurrentFrame");
  view::AddSprite(*view.currentFrame, "Frame", "art/storage/level_frame.svg", {kLevelSize + 10.0f, kLevelSize + 10.0f});
  return node->AddComponent<ItemPopupLevelElement>(view);
}

// The chances a chest offers stand in one centred row, whichever rarities it can give.
class CentreShownChildren final : public engine::Component {
 public:
  explicit CentreShownChildren(float pitch) : pitch_(pitch) {}
  // Gathers the active children anew on each call, so the row follows whatever SetupSpecific has
  // shown or hidden. With a pitch of 168, two children stand at -84 and 84, three at -168, 0 and
  // 168.
  void LateUpdate(const engine::FrameInfo&) override {
    std::vector<engine::Node*> shown;
    for (engine::Node* child : GetNode()->Children())
      if (child->ActiveSelf()) shown.push_back(child);
    // The size() - 1 inside is unsigned but is reached only when at least one child is shown.
    for (std::size_t i = 0; i < shown.size(); ++i)
      shown[i]->Transform().anchoredPosition = {
          (static_cast<float>(i) - static_cast<float>(shown.size() - 1) * 0.5f) * pitch_, 0.0f};
  }

 private:
  float pitch_;
};

// What BuildItemPopupBody returns: the view is moved into the popup component, while the frame is
// still needed for PlayPopupAppear and the panel for further widgets.
struct ItemPopupLayout {
  PopupFrame frame;
  AItemStoragePopup::View view;
  float bottomOfLadder = 0.0f;  // panel y below the ladder
};

// Positions are measured down from the panel's upper edge, so both popup heights share one
// arrangement at the top. ladderRows only reserves space: two rows of four hold eight levels, and
// MakeRow itself sets no limit.
ItemPopupLayout BuildItemPopupBody(engine::Node& parent, const char* name, float height, int ladderRows) {
  PopupFrameLook look;
  look.name = name;
  look.panelSize = {kPanelWidth, height};
  ItemPopupLayout layout;
  layout.frame = BuildPopupFrame(parent, look);
  engine::Node& panel = *layout.frame.panel;
  // The frame's body is switched off because the popup brings its own description text; the
  // frame's title is reused for the family name.
  if (layout.frame.body) layout.frame.body->GetNode()->SetActive(false);
  const float top = height * 0.5f;
  AItemStoragePopup::View& view = layout.view;
  view.closeButton = layout.frame.closeButton;
  view.familyNameText = layout.frame.title;
  view.itemImage = view::AddSprite(panel, "ItemImage", "", {220.0f, 220.0f}, {-270.0f, top - 300.0f});
  view.levelText = view::AddText(panel, "LevelText", "Lvl.1", theme::kHeadingSize, theme::kGold, {480.0f, 70.0f},
                                 {110.0f, top - 215.0f}, true);
  view.levelText->horizontalAlign = engine::HorizontalAlign::Left;
  view.itemNameText = view::AddText(panel, "ItemNameText", "", theme::kBodySize, theme::kWhite, {480.0f, 60.0f},
                                    {110.0f, top - 280.0f}, true);
  view.itemNameText->horizontalAlign = engine::HorizontalAlign::Left;
  // Four lines of the longest description fit between the item's name and the ladder.
  view.descriptionText = view::AddText(panel, "DescriptionText", "", theme::kCaptionSize, theme::kLavender,
                                       {560.0f, 160.0f}, {140.0f, top - 395.0f});
  view.descriptionText->horizontalAlign = engine::HorizontalAlign::Left;
  view.descriptionText->verticalAlign = engine::VerticalAlign::Top;
  view.descriptionText->wrap = true;
  const float ladderTop = top - 480.0f;
  // Centred half its height below ladderTop, so its upper edge lies there. In the coin popup top
  // is 550, ladderTop 70 and the centre -90.
  view.mainItemsObject = view::AddNode(panel, "MainItemsObject", {kLadderWidth, kRowPitch * ladderRows},
                                       {0.0f, ladderTop - kRowPitch * ladderRows * 0.5f});
  view.listLine = MakeRow;
  view.levelArrow = MakeArrow;
  view.itemPopupLevelElement = MakeLevel;
  view.elementsCountInLine = kElementsCountInLine;
  view.button = AddPrimaryButton(panel, "Button", "", {0.0f, PopupButtonRowY(layout.frame)});
  view.buttonText = view.button->GetNode()->GetComponentInChildren<engine::Text>(true);
  // The chest popup places its chances from here: 700 - 480 - 320 = -100.
  layout.bottomOfLadder = ladderTop - kRowPitch * ladderRows;
  return layout;
}

std::string Stars(int count) {
  std::string stars;
  for (int i = 0; i < count; ++i) stars += "\u2605";
  return stars;
}

CoinItemPopup* BuildCoinItemPopup(engine::Node& parent) {
  ItemPopupLayout layout = BuildItemPopupBody(parent, "CoinItemPopup", kCoinsPanelHeight, 2);
  // The component sits on the frame's root, so Show activates the whole popup through its own
  // node.
  auto* popup = layout.frame.root->AddComponent<CoinItemPopup>(std::move(layout.view));
  PlayPopupAppear(layout.frame);
  return popup;
}

ChestsItemPopup* BuildChestsItemPopup(engine::Node& parent) {
  ItemPopupLayout layout = BuildItemPopupBody(parent, "ChestsItemPopup", kChestPanelHeight, 2);
  engine::Node& panel = *layout.frame.panel;
  view::AddText(panel, "MayContainTitle", "May contain", theme::kBodySize, theme::kGold, {700.0f, 60.0f},
                {0.0f, layout.bottomOfLadder - 20.0f}, true);
  engine::Node* list = view::AddNode(panel, "MayContain", {700.0f, 170.0f}, {0.0f, layout.bottomOfLadder - 160.0f});
  list->AddComponent<CentreShownChildren>(kMayContainPitch);
  std::vector<MayContainElement*> elements;
  // The index serves as rarity, colour index and star count less one, so PieceRarity values must
  // run from 0 in the same order as theme::kRarity.
  for (int i = 0; i < kPieceRarityCount; ++i) {
    // Only a starting place, with index 2 at the centre; CentreShownChildren moves the lines that
    // are shown.
    const float x = (static_cast<float>(i) - 2.0f) * kMayContainPitch;
    engine::Node* node = view::AddNode(*list, "MayContainElement", {156.0f, 170.0f}, {x, 0.0f});
    view::AddBox(*node, "Card", {156.0f, 170.0f}, {}, theme::kPanelRaised, 20.0f);
    view::AddBox(*node, "Band", {156.0f, 12.0f}, {0.0f, 79.0f}, theme::kRarity[i], 6.0f);
    engine::Text* stars = view::AddText(*node, "Stars", Stars(i + 1), 26.0f, theme::kRarity[i], {150.0f, 60.0f},
                                        {0.0f, 35.0f}, true);
    stars->wrap = true;
    engine::Text* percent = view::AddText(*node, "Percent", "", theme::kCaptionSize, theme::kWhite, {150.0f, 50.0f},
                                          {0.0f, -40.0f}, true);
    elements.push_back(node->AddComponent<MayContainElement>(static_cast<PieceRarity>(i), percent));
  }
  auto* popup = layout.frame.root->AddComponent<ChestsItemPopup>(std::move(layout.view), elements);
  PlayPopupAppear(layout.frame);
  return popup;
}

}  // namespace

// Each call of the returned function builds a new popup under the given parent. It captures
// nothing, so it can be kept and called at any time.
PopupTemplate CoinItemPopupTemplate() {
  return [](engine::Node& parent) -> IPopup* { return BuildCoinItemPopup(parent); };
}

PopupTemplate ChestsItemPopupTemplate() {
  return [](engine::Node& parent) -> IPopup* { return BuildChestsItemPopup(parent); };
}

}  // namespace game
