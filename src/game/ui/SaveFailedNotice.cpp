/*
 * Asks the save manager each frame until it returns a failure text, shows that text, and hides the
 * band once six seconds of frame time have passed.
 */
#include "game/ui/SaveFailedNotice.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"

namespace game {

void SaveFailedNotice::Awake() {
  if (band_) band_->SetActive(false);
}

void SaveFailedNotice::Update(const engine::FrameInfo& frame) {
  if (shown_) {
    shownFor_ += frame.DeltaSeconds();
    if (shownFor_ >= kShownSeconds && band_) band_->SetActive(false);
    // Returning here for good once shown_ is set keeps later failures from showing the band again.
    return;
  }
  ManagerHandler* registry = ManagerHandler::Instance();
  ISaveManager* save = registry ? registry->SaveManager() : nullptr;
  if (!save) return;
  const std::string notice = save->SaveFailedNotice();
  if (notice.empty()) return;
  shown_ = true;
  if (text_) text_->SetText(notice);
  if (band_) band_->SetActive(true);
}

}  // namespace game
