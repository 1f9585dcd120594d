/*
 * Shows one part of a picture as revealed, playable or locked, and sends taps to one of two
 * actions supplied by its owner. Init stores the state and the actions, binds the button and then
 * applies the look. The look is computed just there, so a changed state needs another Init to
 * become visible, while a tap reads the state afresh.
 */
#include "game/pictures/PicturePartElement.h"

#include <string>
#include <utility>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/UiSound.h"

namespace game {
namespace {

void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

PicturePartElement::PicturePartElement(References references) : refs_(std::move(references)) {}

void PicturePartElement::Init(IPicturePartState* state, std::function<void()> playButtonAction,
                              std::function<void()> lockedButtonAction) {
  // Clears artwork left from an earlier Init, because the playable and locked branches of
  // ApplyState do not touch the image.
  if (refs_.partImage) SetActive(refs_.partImage->GetNode(), false);
  _state = state;
  _playButtonAction = std::move(playButtonAction);
  _lockedButtonAction = std::move(lockedButtonAction);
  ButtonExtension::SetListener(refs_.actionButton, [this] { ButtonAction(); });
  ApplyState();
}

const IPicturePartData* PicturePartElement::Data() const { return _state ? _state->Data() : nullptr; }

void PicturePartElement::PlayShakePlayButtonAnimation() {
  PlayUiSound(SoundPlacementType::LockedPicturePart);
  refs_.shakePlayButtonAnimation.Play();
}

void PicturePartElement::ApplyState() {
  if (!_state) return;
  engine::Node* progress = refs_.progressText ? refs_.progressText->GetNode() : nullptr;
  // Set before the branches because they leave the lock mark alone: it shows when the part is
  // neither unlocked nor revealed.
  SetActive(refs_.lockedMark, !_state->IsUnlock() && !_state->IsRevealed());
  // Tested first, so a part that is both revealed and unlocked shows its artwork, not the play
  // badge.
  if (_state->IsRevealed()) {
    if (refs_.partImage) {
      refs_.partImage->SetSprite(Data() ? Data()->PartImage() : std::string());
      SetActive(refs_.partImage->GetNode(), true);
    }
    SetActive(refs_.blockObject, false);
    SetActive(refs_.playImage, false);
    SetActive(refs_.constellations, false);
    SetActive(progress, false);
  } else if (_state->IsUnlock()) {
    SetActive(refs_.playImage, true);
    SetActive(refs_.blockObject, true);
    SetActive(refs_.constellations, true);
    // Missing data or grid counts as 0 pieces. With 3 of 12 positions revealed the text reads
    // "3/12".
    const std::size_t total = Data() && Data()->GridData() ? Data()->GridData()->GridPieces().size() : 0;
    if (refs_.progressText) {
      refs_.progressText->SetText(std::to_string(_state->RevealedPositions().size()) + "/" + std::to_string(total));
    }
    SetActive(progress, true);
  } else {
    SetActive(refs_.blockObject, true);
    SetActive(refs_.playImage, false);
    SetActive(refs_.constellations, false);
    SetActive(progress, false);
  }
}

void PicturePartElement::ButtonAction() {
  if (InputBlocker::Instance().IsBlocked() || !_state) return;
  // Asks about unlocking, not revealing, so an unlocked part can still be played after it is
  // finished.
  if (_state->IsUnlock()) {
    if (_playButtonAction) _playButtonAction();
  } else if (_lockedButtonAction) {
    _lockedButtonAction();
  }
}

}  // namespace game
