/*
 * Switches the collection tab between the grid and one opened picture, showing one and hiding the
 * other. Init hooks up both views, Play fills the grid and needs the manager Init looked up, and
 * Show returns to the grid. A cell press leads to ShowPicture, and the picture's back button leads
 * to the grid again. For a reveal, PreparePanelForRevealWithAnimation opens the picture unseen,
 * and FadeIn then brings the panel up.
 */
#include "game/pictures/PictureCollectionPanel.h"

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/PictureCollectionView.h"
#include "game/pictures/PictureView.h"

namespace game {

void PictureCollectionPanel::Init() {
  ManagerHandler* registry = ManagerHandler::Instance();
  _pictureCollectionManager = registry ? registry->PictureCollectionManager() : nullptr;
  if (refs_.pictureCollectionView) {
    // Removing the previous id first keeps a repeated Init from registering the handler twice,
    // which would open a picture twice per press.
    refs_.pictureCollectionView->OnShowPicture().Remove(showPictureId_);
    showPictureId_ = refs_.pictureCollectionView->OnShowPicture().Add([this](IPictureState* state) { ShowPicture(state); });
    refs_.pictureCollectionView->GetNode()->SetActive(false);
  }
  if (refs_.pictureView) {
    refs_.pictureView->OnPartPlayButton().Remove(partPlayId_);
    partPlayId_ = refs_.pictureView->OnPartPlayButton().Add([this] { onPartPlayButton_.Invoke(); });
    refs_.pictureView->HidePicture();
  }
}

void PictureCollectionPanel::Play() {
  if (!_pictureCollectionManager) {
    engine::Log::Warning("[PictureCollectionPanel] No collection manager: the grid stays empty");
    return;
  }
  if (refs_.pictureCollectionView) refs_.pictureCollectionView->Init(_pictureCollectionManager->PicturesStates());
}

void PictureCollectionPanel::Show() {
  // PictureCompleteAnimation leaves the check mark and shine fully visible, so they are cleared
  // when the tab is shown again.
  if (refs_.checkMark) refs_.checkMark->SetAlpha(0.0f);
  if (refs_.frameShine) refs_.frameShine->SetAlpha(0.0f);
  if (refs_.pictureCollectionView) {
    refs_.pictureCollectionView->UpdateElements();
    refs_.pictureCollectionView->GetNode()->SetActive(true);
  }
  if (refs_.pictureView) refs_.pictureView->HidePicture();
}

void PictureCollectionPanel::ShowPicture(IPictureState* pictureState) {
  if (refs_.pictureView) refs_.pictureView->ShowPicture(pictureState, [this] { PictureViewBackButton(); });
  if (refs_.pictureCollectionView) refs_.pictureCollectionView->GetNode()->SetActive(false);
}

void PictureCollectionPanel::PictureViewBackButton() {
  if (refs_.pictureCollectionView) {
    // Refreshed before the grid is activated, so it does not appear with outdated cells.
    refs_.pictureCollectionView->UpdateElements();
    refs_.pictureCollectionView->GetNode()->SetActive(true);
  }
  if (refs_.pictureView) refs_.pictureView->HidePicture();
}

void PictureCollectionPanel::PreparePanelForRevealWithAnimation(IPictureState* pictureState) {
  // Made transparent first, so the switch from grid to picture is not seen; the panel stays
  // invisible until something such as FadeIn raises the alpha.
  if (refs_.canvasGroup) refs_.canvasGroup->alpha = 0.0f;
  ShowPicture(pictureState);
}

engine::Task<> PictureCollectionPanel::FadeIn(double duration) {
  // Without a canvas group there is nothing to fade, and the task completes at once.
  if (!refs_.canvasGroup) co_return;
  refs_.canvasGroup->alpha = 0.0f;
  co_await engine::AwaitCompletion(engine::tween::Fade(refs_.canvasGroup, 1.0f, duration), DestroyToken());
}

// The result can be null; FinishPartPanel::MovePictureToPositionAndScale accepts that and skips
// the flight with a warning.
engine::Node* PictureCollectionPanel::GetPicturePartElementObject(const IPicturePartData* partData) const {
  return refs_.pictureView ? refs_.pictureView->GetPicturePartElementObject(partData) : nullptr;
}

engine::Task<> PictureCollectionPanel::PictureCompleteAnimation() {
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::Fade(refs_.checkMark, 1.0f, kCompleteShineSeconds))
      ->Join(engine::tween::Fade(refs_.frameShine, 1.0f, kCompleteShineSeconds));
  engine::Node* picture = refs_.pictureView ? refs_.pictureView->GetNode() : nullptr;
  // Each Append waits for the step before it: 0.3 s of light, 0.5 s growing to 1.5 and 0.5 s back
  // to 1, about 1.3 s in all. InBack dips slightly below the starting scale before growing, and
  // OutBack passes slightly below 1 before settling.
  sequence->Append(engine::tween::Scale(picture, kCompletePulseScale, kCompletePulseSeconds)->SetEase(engine::Ease::InBack))
      ->Append(engine::tween::Scale(picture, 1.0f, kCompletePulseSeconds)->SetEase(engine::Ease::OutBack));
  sequence->SetTarget(GetNode());
  co_await engine::AwaitCompletion(sequence, DestroyToken());
}

void PictureCollectionPanel::OnDisable() {
  // Closes the opened picture when the tab goes inactive, so it is not still open when the panel
  // is enabled again.
  if (refs_.pictureView) refs_.pictureView->HidePicture();
}

void PictureCollectionPanel::OnDestroy() {
  // Both callbacks capture this, so they must be removed before the panel is gone in case a view
  // outlives it.
  if (refs_.pictureCollectionView) refs_.pictureCollectionView->OnShowPicture().Remove(showPictureId_);
  if (refs_.pictureView) refs_.pictureView->OnPartPlayButton().Remove(partPlayId_);
}

}  // namespace game
