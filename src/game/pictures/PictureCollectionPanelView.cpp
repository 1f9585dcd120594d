#include "game/pictures/PictureCollectionPanelView.h"

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/pictures/PictureCollectionPanel.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kCardSize{980.0f, 360.0f};
constexpr float kFirstCardY = 380.0f;
constexpr float kCardStep = 390.0f;
constexpr float kThumbnailSize = 280.0f;
constexpr float kPartSize = 120.0f;
constexpr float kPartGap = 14.0f;

PictureCollectionPanel::Card MakeCard(engine::Node& list, int index, int partCount) {
  PictureCollectionPanel::Card card;
  card.root = view::AddNode(list, "PictureCard", kCardSize, {0.0f, kFirstCardY - kCardStep * static_cast<float>(index)});
  auto* body = card.root->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanel));
  body->cornerRadius = theme::kPanelRadius;
  body->raycastTarget = false;

  const float left = -kCardSize.x / 2.0f;
  view::AddBox(*card.root, "ThumbnailWell", {kThumbnailSize + 16.0f, kThumbnailSize + 16.0f},
               {left + 40.0f + kThumbnailSize / 2.0f, 0.0f}, theme::kNightDeep, 24.0f);
  card.thumbnail = view::AddSprite(*card.root, "Thumbnail", "", {kThumbnailSize, kThumbnailSize},
                                   {left + 40.0f + kThumbnailSize / 2.0f, 0.0f});
  const float textX = left + 40.0f + kThumbnailSize + 40.0f;
  const float textWidth = kCardSize.x - (textX - left) - 40.0f;
  card.name = view::AddText(*card.root, "Name", "", theme::kHeadingSize, theme::kGold, {textWidth, 70.0f},
                            {textX + textWidth / 2.0f, 120.0f}, true);
  card.name->horizontalAlign = engine::HorizontalAlign::Left;
  card.progress = view::AddText(*card.root, "Progress", "", theme::kCaptionSize, theme::kLavender,
                                {textWidth, 50.0f}, {textX + textWidth / 2.0f, 60.0f});
  card.progress->horizontalAlign = engine::HorizontalAlign::Left;

  for (int p = 0; p < partCount; ++p) {
    const engine::Vec2 at{textX + kPartSize / 2.0f + static_cast<float>(p) * (kPartSize + kPartGap), -30.0f};
    engine::Image* slot = view::AddBox(*card.root, "PartElement", {kPartSize, kPartSize}, at, theme::kPanelRaised, 16.0f);
    view::AddBox(*slot->GetNode(), "Edge", {kPartSize - 8.0f, kPartSize - 8.0f}, {}, theme::kPanelEdge, 14.0f, 0.5f);
    card.parts.push_back(slot->GetNode());
    card.partImages.push_back(view::AddSprite(*slot->GetNode(), "PartImage", "", {kPartSize - 12.0f, kPartSize - 12.0f}));
  }

  engine::Node* play = view::AddNode(*card.root, "PartPlayButton", {200.0f, 90.0f},
                                     {kCardSize.x / 2.0f - 140.0f, -135.0f});
  auto* face = play->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kGold));
  face->cornerRadius = 45.0f;
  view::AddText(*play, "Label", "Play", theme::kCaptionSize, theme::kInk, {200.0f, 90.0f}, {}, true);
  card.playButton = play->AddComponent<engine::Button>();
  return card;
}

}  // namespace

PictureCollectionPanel* BuildPictureCollectionPanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "PictureCollectionPanel");
  PictureCollectionPanel::References refs;
  engine::Node* content = view::AddStretched(*root, "Content");
  refs.content = content->AddComponent<engine::CanvasGroup>();
  view::AddText(*content, "Title", "Collection", theme::kTitleSize, theme::kGold, {1000.0f, 100.0f},
                {0.0f, 610.0f}, true);
  refs.list = view::AddStretched(*content, "Cards");
  refs.cardTemplate = MakeCard;
  return root->AddComponent<PictureCollectionPanel>(std::move(refs));
}

}  // namespace game
