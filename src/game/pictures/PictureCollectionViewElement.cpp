/*
 * Drives the look and the tap of one grid cell. Init or InitEmpty has to run first: each binds the
 * button and sets the starting look, and UpdateElement later reads the picture again. SetState
 * chooses the look from the picture and from _currentState, the look last settled on, which also
 * decides what a tap does. A picture found unlocked while the cell still shows it locked does not
 * switch at once: a flag is raised, the locker animation runs now or when the cell is next
 * enabled, and its end makes the cell playable.
 */
#include "game/pictures/PictureCollectionViewElement.h"

#include <string>
#include <utility>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tasks/Cancellation.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/UiSound.h"

namespace game {
namespace {

// Accepts a null node, so a cell built without one of its optional pieces still works.
void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

PictureCollectionViewElement::PictureCollectionViewElement(References references) : refs_(std::move(references)) {}

void PictureCollectionViewElement::Init(IPictureState* pictureState,
                                        std::function<void(IPictureState*)> openPictureView) {
  // Kept as a raw pointer and handed back on a tap, so the state must outlive its use by this
  // cell.
  _state = pictureState;
  _openPictureView = std::move(openPictureView);
  if (refs_.thumnailImage) {
    refs_.thumnailImage->SetSprite(pictureState && pictureState->Data() ? pictureState->Data()->ThumbnailImage() : "");
  }
  ButtonExtension::SetListener(refs_.openPictureButton, [this] { ButtonAction(); });
  SetActive(refs_.comingSoon, false);
  // Skips the animation because a cell initialised again may still hold Locked from its earlier
  // picture.
  SetState(true);
}

void PictureCollectionViewElement::InitEmpty() {
  // With no state SetState returns at once, so a later UpdateElement leaves the placeholder as it
  // is.
  _state = nullptr;
  ButtonExtension::SetListener(refs_.openPictureButton, [this] { ButtonAction(); });
  ShowLocked();
  // A placeholder has no picture yet: no artwork under the back, and its caption says so.
  if (refs_.thumnailImage) SetActive(refs_.thumnailImage->GetNode(), false);
  SetActive(refs_.comingSoon, true);
  _currentState = ElementState::Empty;
}

void PictureCollectionViewElement::UpdateElement(bool skipUnlockAnimation) { SetState(skipUnlockAnimation); }

void PictureCollectionViewElement::SetState(bool skipUnlockAnimation) {
  if (!_state) return;
  if (_state->IsRevealed()) {
    if (refs_.pictureSignImage) refs_.pictureSignImage->SetSprite(_state->Data() ? _state->Data()->PictureSign() : "");
    SetActive(refs_.pictureSignObject, true);
    SetActive(refs_.revealedGlow, true);
    // The artwork lies under the back, so hiding the back is what uncovers it.
    SetActive(refs_.imageBack, false);
    SetActive(refs_.lockImage, false);
    SetActive(refs_.playButton, false);
    ShowPartsProgress(false);
    _currentState = ElementState::Show;
  } else if (!_state->IsUnlock()) {
    ShowLocked();
    _currentState = ElementState::Locked;
  } else if (_currentState != ElementState::Locked || skipUnlockAnimation) {
    // A new cell starts as Empty, so a picture already unlocked at first sight takes this branch
    // and gets the playable look without the animation.
    ShowCanReveal();
  } else {
    _showUnlockAnimation = true;
    // Already on screen: there is no next time to become active, so it plays now.
    if (GetNode() && GetNode()->ActiveInHierarchy()) TryPlayUnlockAnimation();
  }
}

// Leaves _currentState to the caller, since locked pictures and placeholders share this look but
// answer taps differently.
void PictureCollectionViewElement::ShowLocked() {
  SetActive(refs_.pictureSignObject, false);
  SetActive(refs_.revealedGlow, false);
  SetActive(refs_.imageBack, true);
  SetActive(refs_.lockImage, true);
  SetActive(refs_.playButton, false);
  ShowPartsProgress(false);
}

void PictureCollectionViewElement::ShowCanReveal() {
  if (refs_.pictureSignImage && _state) {
    refs_.pictureSignImage->SetSprite(_state->Data() ? _state->Data()->PictureSign() : "");
  }
  SetActive(refs_.pictureSignObject, true);
  SetActive(refs_.revealedGlow, false);
  SetActive(refs_.imageBack, true);
  SetActive(refs_.lockImage, false);
  SetActive(refs_.playButton, true);
  ShowPartsProgress(true);
  _currentState = ElementState::CanReveal;
}

void PictureCollectionViewElement::ShowPartsProgress(bool show) {
  SetActive(refs_.partsProgressObject, show && _state);
  if (!show || !_state || !refs_.partsProgressText) return;
  // Counted again on each call, so the text is only as fresh as the last state update.
  int finished = 0;
  for (const IPicturePartState* part : _state->Parts())
    if (part->IsRevealed()) ++finished;
  refs_.partsProgressText->SetText(std::to_string(finished) + "/" + std::to_string(_state->Parts().size()));
}

void PictureCollectionViewElement::OnEnable() { TryPlayUnlockAnimation(); }

void PictureCollectionViewElement::TryPlayUnlockAnimation() {
  if (_showUnlockAnimation && !refs_.lockerAnimation.IsPlaying()) UnlockAnimation().Forget();
}

engine::Task<> PictureCollectionViewElement::UnlockAnimation() {
  const engine::CancellationToken ct = DestroyToken();
  co_await refs_.lockerAnimation.PlayAndWait(ct);
  // Until here the flag stays up and _currentState stays Locked: a repeated update or enable finds
  // the animation playing and starts no second one, and a tap still gives the locked shake.
  _showUnlockAnimation = false;
  refs_.lockerAnimation.ResetToInitialState();
  // Comes after the reset so that the lock ends hidden whatever the reset restores.
  ShowCanReveal();
}

void PictureCollectionViewElement::ButtonAction() {
  if (InputBlocker::Instance().IsBlocked()) return;
  switch (_currentState) {
    case ElementState::Empty: {
      PlayUiSound(SoundPlacementType::TapsOnTheLockedChapter);
      refs_.shakeAnimation.Play();
      ManagerHandler* registry = ManagerHandler::Instance();
      IJigsawPuzzleManager* jigsaw = registry ? registry->JigsawPuzzleManager() : nullptr;
      IPopupManager* popups = registry ? registry->PopupManager() : nullptr;
      // The popup appears only when no part is left to reveal; otherwise the tap gives just the
      // sound and the shake.
      if (jigsaw && popups && !jigsaw->IsPartToReveal()) popups->ShowComingSoonPopup(true, false);
      break;
    }
    case ElementState::Locked:
      PlayUiSound(SoundPlacementType::TapsOnTheLockedChapter);
      refs_.shakeAnimation.Play();
      break;
    case ElementState::CanReveal:
    case ElementState::Show:
      if (_openPictureView && _state) _openPictureView(_state);
      break;
  }
}

}  // namespace game
