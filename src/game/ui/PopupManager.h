// The popup system (a scene component): at most one popup open at a time.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class PopupManager final : public engine::Component, public IPopupManager, public IManager {
 public:
  void Init() {}
  // Closes the popup backdrop, then completes.
  engine::Task<> Load(engine::CancellationToken ct) override;
  void CloseBlend();

  IPopup* ShowPopup(const PopupTemplate& popupTemplate, bool showTabsAboveBlend = false,
                    bool blendLetClosePopup = true, bool showClouds = false) override;
  void ShowRewardAdPopup() override;
  void ShowNoGridSpacePopup() override;
  void ShowNoChestsPopup() override;
  void ShowComingSoonPopup(bool showOkButton, bool showTabsAboveBlend) override;
  void ShowNoAdsPopup() override;
};

}  // namespace game
