#include "game/pictures/PictureCollectionPanel.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureDisplayName.h"

namespace game {
namespace {

constexpr float kLockedAlpha = 0.0f;
constexpr float kPlayableAlpha = 0.35f;
constexpr double kCompletePunchSeconds = 0.6;

const std::vector<std::shared_ptr<IPictureState>>* Pictures() {
  auto* registry = ManagerHandler::Instance();
  IPictureCollectionManager* collection = registry ? registry->PictureCollectionManager() : nullptr;
  return collection ? &collection->PicturesStates() : nullptr;
}

}  // namespace

void PictureCollectionPanel::Init() {}

void PictureCollectionPanel::Play() { Refresh(); }

void PictureCollectionPanel::Show() {
  if (refs_.content) refs_.content->alpha = 1.0f;
  Refresh();
}

void PictureCollectionPanel::PreparePanelForRevealWithAnimation(IPictureState* pictureState) {
  revealing_ = pictureState;
  Refresh();
  if (refs_.content) refs_.content->alpha = 0.0f;
}

engine::Node* PictureCollectionPanel::GetPartElement(const IPicturePartData* partData) const {
  const auto* pictures = Pictures();
  if (!pictures || !partData) return nullptr;
  for (std::size_t i = 0; i < pictures->size() && i < cards_.size(); ++i) {
    const auto& parts = (*pictures)[i]->Parts();
    for (std::size_t p = 0; p < parts.size() && p < cards_[i].parts.size(); ++p) {
      if (parts[p]->Data() == partData) return cards_[i].parts[p];
    }
  }
  return nullptr;
}

engine::Task<> PictureCollectionPanel::FadeIn(double duration) {
  if (!refs_.content) co_return;
  co_await engine::AwaitCompletion(engine::tween::Fade(refs_.content, 1.0f, duration), DestroyToken());
}

engine::Task<> PictureCollectionPanel::PictureCompleteAnimation() {
  const auto* pictures = Pictures();
  IPictureState* finished = revealing_;
  for (std::size_t i = 0; pictures && finished && i < pictures->size() && i < cards_.size(); ++i) {
    if ((*pictures)[i].get() != finished) continue;
    co_await engine::AwaitCompletion(
        engine::tween::PunchScale(cards_[i].root, {0.08f, 0.08f}, kCompletePunchSeconds), DestroyToken());
  }
}

void PictureCollectionPanel::BuildCards() {
  const auto* pictures = Pictures();
  if (!pictures || !refs_.list || !refs_.cardTemplate || cards_.size() == pictures->size()) return;
  for (const Card& card : cards_) card.root->Destroy();
  cards_.clear();
  for (std::size_t i = 0; i < pictures->size(); ++i) {
    cards_.push_back(refs_.cardTemplate(*refs_.list, static_cast<int>(i),
                                        static_cast<int>((*pictures)[i]->Parts().size())));
    if (engine::Button* play = cards_.back().playButton) {
      play->SetListener([this] { onPartPlayButton_.Invoke(); });
    }
  }
}

void PictureCollectionPanel::Refresh() {
  BuildCards();
  const auto* pictures = Pictures();
  if (!pictures) return;
  for (std::size_t i = 0; i < pictures->size() && i < cards_.size(); ++i) {
    const IPictureState& picture = *(*pictures)[i];
    Card& card = cards_[i];
    int revealed = 0;
    bool playable = false;
    const auto& parts = picture.Parts();
    for (std::size_t p = 0; p < parts.size() && p < card.partImages.size(); ++p) {
      const IPicturePartState& part = *parts[p];
      engine::Image* image = card.partImages[p];
      if (part.Data()) image->SetSprite(part.Data()->PartImage());
      if (part.IsRevealed()) {
        ++revealed;
        image->SetAlpha(1.0f);
      } else {
        image->SetAlpha(part.IsUnlock() ? kPlayableAlpha : kLockedAlpha);
        playable = playable || part.IsUnlock();
      }
    }
    if (card.name) card.name->SetText(picture.Data() ? PictureDisplayName(*picture.Data()) : "");
    if (card.thumbnail) {
      card.thumbnail->SetSprite(picture.Data() ? picture.Data()->ThumbnailImage() : "");
      card.thumbnail->SetAlpha(picture.IsUnlock() ? 1.0f : 0.25f);
    }
    if (card.progress) {
      card.progress->SetText(!picture.IsUnlock() ? "Locked"
                                                 : std::to_string(revealed) + " of " +
                                                       std::to_string(parts.size()) + " parts revealed");
    }
    if (card.playButton) card.playButton->GetNode()->SetActive(playable);
  }
}

}  // namespace game
