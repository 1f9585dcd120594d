/*
 * Runs the finish of a picture part in stages: the artwork appears over the board, flies onto its
 * place in the opened picture, then a popup shows the reward and coins fly from it. ShowImagePart
 * restores what an earlier flight moved and faded, so it has to come before each flight. The two
 * coroutines end with their animation or popup, which lets a caller await one stage before
 * starting the next.
 */
#include "game/pictures/FinishPartPanel.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/CoinGrants.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/CongratulationsPopup.h"
#include "game/ui/UiSound.h"

namespace game {
namespace {

void SetAlpha(engine::Image* image, float alpha) {
  if (image) image->SetAlpha(alpha);
}

// `node`'s canvas size in the units of `other`'s parent (the sizes a Size tween sets).
engine::Vec2 SizeIn(const engine::Node& node, const engine::Node& other) {
  // The world rect already includes the scale of the parents, and a size set on `other` is scaled
  // again by its own parent, so that scale is divided out: a world width of 300 under a parent
  // scaled 0.5 gives 600. A zero scale leaves the width or height undivided.
  const engine::Rect rect = node.Transform().WorldRect();
  const engine::Node* parent = other.Parent();
  const engine::Vec2 scale = parent ? parent->Transform().WorldScale() : engine::Vec2{1.0f, 1.0f};
  return {scale.x != 0.0f ? rect.width / scale.x : rect.width, scale.y != 0.0f ? rect.height / scale.y : rect.height};
}

}  // namespace

FinishPartPanel::FinishPartPanel(References references) : refs_(std::move(references)) {}

void FinishPartPanel::ShowImagePart(const std::string& imagePart) {
  GetNode()->SetActive(true);
  if (refs_.partImage) refs_.partImage->GetNode()->SetActive(true);
  // The last flight left the frame at its target's place and size, so both are taken from
  // initPlace again.
  if (refs_.elementsToMove && refs_.initPlace) {
    refs_.elementsToMove->Transform().SetWorldPosition(refs_.initPlace->Transform().WorldPosition());
    refs_.elementsToMove->Transform().SetSize(refs_.initPlace->Transform().Size());
  }
  if (refs_.partImage) refs_.partImage->SetSprite(imagePart);
  if (refs_.canvasGroup) refs_.canvasGroup->alpha = 1.0f;
  SetAlpha(refs_.frameImage, 1.0f);
  SetAlpha(refs_.shineImage, 0.0f);
  SetAlpha(refs_.checkMarkImage, 0.0f);
  if (refs_.shineImage) engine::tween::Fade(refs_.shineImage, 1.0f, kShineInSeconds);
  if (refs_.checkMarkImage) engine::tween::Fade(refs_.checkMarkImage, 1.0f, kShineInSeconds);
}

engine::Task<> FinishPartPanel::MovePictureToPositionAndScale(engine::Node* partElement) {
  if (!partElement || !refs_.elementsToMove) {
    engine::Log::Warning("[FinishPartPanel] No part element to fly the picture to");
    co_return;
  }
  engine::Node* moving = refs_.elementsToMove;
  auto sequence = engine::tween::NewSequence();
  // The joined tweens start together with the move. The fades last 1 second of the 2-second
  // flight, so the artwork travels its second half without frame, shine or check mark.
  sequence->Append(engine::tween::Move(moving, partElement->Transform().WorldCenter(), kMoveSeconds))
      ->Join(engine::tween::Fade(refs_.frameImage, 0.0f, kFadeOutSeconds))
      ->Join(engine::tween::Fade(refs_.shineImage, 0.0f, kFadeOutSeconds))
      ->Join(engine::tween::Fade(refs_.checkMarkImage, 0.0f, kFadeOutSeconds))
      ->Join(engine::tween::Size(moving, SizeIn(*partElement, *moving), kMoveSeconds));
  sequence->SetTarget(GetNode());
  co_await engine::AwaitCompletion(sequence, DestroyToken());
}

void FinishPartPanel::HideImagePart() {
  if (refs_.partImage) refs_.partImage->GetNode()->SetActive(false);
}

engine::Task<> FinishPartPanel::ShowCongratulationPopup() {
  PlayUiSound(SoundPlacementType::CongratulationsPopup);
  ManagerHandler* registry = ManagerHandler::Instance();
  IPopupManager* popups = registry ? registry->PopupManager() : nullptr;
  CongratulationsPopup* popup =
      popups ? ShowPopup<CongratulationsPopup>(*popups, refs_.congratulationsPopup, false, true, true) : nullptr;
  // A missing registry or popup manager also arrives here as a null popup, so the code below can
  // use `registry` unchecked.
  if (!popup) {
    engine::Log::Warning("[FinishPartPanel] The congratulations popup could not be shown");
    co_return;
  }
  IRemoteConfigManager* config = registry->RemoteConfigManager();
  popup->Show(config ? CheckedCoinGrant(config->GetBasicRemoteData(), CoinGrant::RewardAfterFinishPart,
                                        "[FinishPartPanel] ")
                     : 0);
  // Read before the wait, because closing destroys the popup. If the popup goes without closing,
  // the wait ends with OperationCanceled and no coins fly.
  const engine::Vec2 start = popup->CurrencyAnimationStartPosition();
  co_await popup->WaitForClose();
  if (ICurrencyManager* currency = registry->CurrencyManager()) {
    currency->InvokeCurrencyAnimation(start, kFlyingCoins, {}, {}, true);
  }
}

void FinishPartPanel::Hide() {
  if (refs_.canvasGroup) refs_.canvasGroup->alpha = 0.0f;
  GetNode()->SetActive(false);
}

}  // namespace game
