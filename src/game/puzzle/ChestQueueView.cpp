/*
 * Builds the chest queue's nodes and collects them in one ChestQueue::View, which the ChestQueue
 * component takes over at the end. Behaviour is handed on as functions: the effect the carousel
 * applies to its items, the template that makes an element, and the burst that covers an opened
 * chest. The carousel, the burst and the start marker share kStripY, so smoke and flying pieces
 * come from the height of the chests. The button containers and the no-chests notice begin hidden.
 */
#include "game/puzzle/ChestQueueView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Carousel.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Text.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/puzzle/ChestQueueElementView.h"
#include "game/puzzle/ChestRewardsView.h"
#include "game/storage/ItemPopupView.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

// Layout inside the queue area (about 1000 x 420): the carousel strip on top, the buttons under it.
constexpr Vec2 kStripSize{1000.0f, 290.0f};
constexpr float kStripY = 62.0f;
constexpr Vec2 kElementSize{250.0f, 250.0f};
constexpr float kElementSpacing = 290.0f;
constexpr float kButtonsY = -150.0f;
constexpr float kOpenButtonWidth = 380.0f;
constexpr float kInfoButtonWidth = 200.0f;
// Leaves a gap of 40 beside the centred open button: that one ends at 380 / 2 = 190, and this one
// begins at 330 - 200 / 2 = 230.
constexpr float kInfoButtonX = 330.0f;
// The side chests: smaller, lower and dimmer the further they are from the centre.
constexpr float kSideScale = 0.62f;
constexpr float kSideDrop = 26.0f;
constexpr float kSideAlpha = 0.55f;
constexpr Vec2 kInfoSize{900.0f, 380.0f};

constexpr int kPuffBurst = 28;
constexpr int kSparkBurst = 24;
const char* kPuff = "art/storage/puff.svg";
const char* kSparkle = "art/storage/sparkle.svg";

void SideEffect(engine::Node* view, float displacement) {
  // The sign is dropped, so both sides look alike, and the cap at 1 keeps chests further out from
  // shrinking or fading beyond the side values.
  const float away = std::min(std::fabs(displacement), 1.0f);
  // Blends from 1 at the centre to kSideScale at a distance of 1. Halfway, at 0.5, the scale is
  // 0.81, the drop 13 and the alpha 0.775.
  const float scale = 1.0f - (1.0f - kSideScale) * away;
  view->Transform().localScale = {scale, scale};
  // Only y is changed; x is written back as it was, because the carousel places the items along
  // the strip.
  Vec2 position = view->Transform().anchoredPosition;
  position.y = -kSideDrop * away;
  view->Transform().anchoredPosition = position;
  if (auto* group = view->GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f - (1.0f - kSideAlpha) * away;
}

// The puff that takes the opened chest's place: lavender smoke and gold sparks in one burst.
std::function<void()> AddPuff(engine::Node& parent) {
  engine::Node* node = view::AddNode(parent, "DisappearParticle", {10.0f, 10.0f}, {0.0f, kStripY});
  engine::ParticleEmitter* puff = view::AddBurst(*node, "Puff", kPuff, theme::kLavender, 360.0f, 90.0f, 0.75f);
  puff->endSize = 30.0f;
  puff->spawnRadius = 40.0f;
  engine::ParticleEmitter* sparkles = view::AddBurst(*node, "Sparkles", kSparkle, theme::kGold, 520.0f, 34.0f, 0.75f);
  // The function holds raw emitter pointers, so it may be called only while the queue's nodes
  // exist.
  return [puff, sparkles] {
    puff->Emit(kPuffBurst);
    sparkles->Emit(kSparkBurst);
  };
}

engine::Node* AddButtonContainer(engine::Node& parent, const char* name, float x, float width) {
  return view::AddNode(parent, name, {width, theme::kButtonHeight}, {x, kButtonsY});
}

// The notice shown when the part still has pieces to find but no chest is left.
engine::Node* BuildNoMoreChestsInfo(engine::Node& parent, engine::Button*& goButton) {
  engine::Node* info = view::AddNode(parent, "NoMoreChestsInfo", kInfoSize);
  engine::Image* card = view::AddBox(*info, "Card", kInfoSize, {}, theme::kPanel, theme::kPanelRadius);
  card->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
  card->outlineWidth = 3.0f;
  // The card takes the taps that fall on it, so they do not reach the carousel underneath.
  card->raycastTarget = true;
  view::AddSprite(*info, "Icon", "art/items/basic_chest_2.svg", {130.0f, 130.0f}, {-330.0f, 70.0f});
  view::AddText(*info, "Title", "No chests left", theme::kHeadingSize, theme::kGold, {600.0f, 70.0f}, {70.0f, 110.0f},
                true);
  engine::Text* body = view::AddText(*info, "Body", "Spin the reels and merge chests in the storage to find more pieces.",
                                     theme::kCaptionSize, theme::kLavender, {620.0f, 100.0f}, {70.0f, 30.0f});
  body->wrap = true;
  goButton = AddPrimaryButton(*info, "GoButton", "To the storage", {0.0f, -100.0f}, 520.0f);
  info->SetActive(false);
  return info;
}

}  // namespace

ChestQueue* BuildChestQueue(engine::Node& queueArea, engine::Node& rewardsLayer) {
  engine::Node* root = view::AddStretched(queueArea, "ChestQueue");
  ChestQueue::View view;
  view.canvasGroup = root->AddComponent<engine::CanvasGroup>();

  engine::Node* strip = view::AddNode(*root, "Carousel", kStripSize, {0.0f, kStripY});
  auto* stripHit = strip->AddComponent<engine::Image>();
  // Invisible, yet it still gives the strip a surface to touch, so a drag can also begin between
  // two chests.
  stripHit->color = engine::Color::Clear();
  view.carousel = strip->AddComponent<engine::Carousel>();
  view.carousel->spacing = kElementSpacing;
  view.carousel->SetItemEffect(SideEffect);
  view.chestQueueElementTemplate = [](engine::Node& content) {
    ChestQueueElement* element = BuildChestQueueElement(content, kElementSize);
    // SideEffect dims an element through this group and skips the fade when there is none.
    element->GetNode()->AddComponent<engine::CanvasGroup>();
    return element;
  };

  // Draws nothing; it marks where reward pieces start. The rewards sit in another layer, so
  // ChestRewards reads this node's world position and not its local one.
  engine::Node* start = view::AddNode(*root, "StartPiecesPosition", {10.0f, 10.0f}, {0.0f, kStripY});
  view.disappearParticle = AddPuff(*root);

  view.openButtonContainer = AddButtonContainer(*root, "OpenButtonContainer", 0.0f, kOpenButtonWidth);
  view.openButton = AddPrimaryButton(*view.openButtonContainer, "OpenButton", "Open", {}, kOpenButtonWidth);
  view.chestInfoButtonContainer = AddButtonContainer(*root, "ChestInfoButtonContainer", kInfoButtonX, kInfoButtonWidth);
  view.chestInfoButton = AddSecondaryButton(*view.chestInfoButtonContainer, "ChestInfoButton", "Info", {}, kInfoButtonWidth);
  view.openButtonContainer->SetActive(false);
  view.chestInfoButtonContainer->SetActive(false);

  // Fills both noMoreChestsInfo and, through the reference, view.goButton.
  view.noMoreChestsInfo = BuildNoMoreChestsInfo(*root, view.goButton);
  view.chestInfoPopup = ChestsItemPopupTemplate();
  view.chestRewards = BuildChestRewards(rewardsLayer, start);
  // Comes last because the view is moved into the component and must be complete by then.
  return root->AddComponent<ChestQueue>(std::move(view));
}

}  // namespace game
