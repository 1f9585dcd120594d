// Doubles for the privacy managers' collaborators: an ads manager that records the consent it is
// given, a privacy manager that only reports a device id, and remote configuration served from
// documents held in memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/config/RemoteConfigManager.h"
#include "game/core/ManagerInterfaces.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"

namespace privacy_test {

// The ads manager passes UpdatePolicyAgreement(isAccepted) to the ad service as its consent flag
// and as "do_not_sell" = the text of (not isAccepted); this double keeps what it was asked.
class RecordingAdsManager final : public game::IAdsManager {
 public:
  bool IsInit() const override { return false; }
  void ShowBanner() override {}
  void ShowInterstitial() override {}
  void ShowInterstitialAfterCongratulationPopup() override {}
  void ShowRewarded(std::function<void(bool)>) override {}
  void UpdatePolicyAgreement(bool isAccepted) override {
    agreements.push_back(isAccepted);
    if (onUpdatePolicyAgreement) onUpdatePolicyAgreement(isAccepted);
  }
  void OnAppPause(bool) override {}
  bool CanShowRewardedByAvailability() const override { return false; }
  bool CanShowRewardedByLimit() const override { return false; }
  void BlockAdsShowing(bool) override {}
  bool IsRewardedShowing() const override { return false; }

  std::vector<bool> agreements;
  std::function<void(bool)> onUpdatePolicyAgreement;
};

class FixedDevicePrivacyManager final : public game::IPrivacyPolicyManager {
 public:
  explicit FixedDevicePrivacyManager(std::string deviceId) : deviceId_(std::move(deviceId)) {}
  const std::string& DeviceId() const override { return deviceId_; }
  bool IsPrivacyAccepted() const override { return false; }
  void OpenPrivacyPolicy() override {}
  void OpenTermsAndConditions() override {}
  void OpenResponsiblePlay() override {}
  void AcceptPolicy() override {}
  void PolicyShown() override {}
  void UnacceptPolicy() override {}

 private:
  std::string deviceId_;
};

// The real remote-configuration manager, loaded from the given server documents.
struct ServedRemoteConfig {
  explicit ServedRemoteConfig(const std::vector<std::pair<std::string, std::string>>& documents) {
    for (const auto& [key, text] : documents) service.SetServerValue(key, text);
    manager.Load({}).Result();
  }
  sdk::FakeRemoteConfigService service;
  game::RemoteConfigManager manager{service, nullptr};
};

}  // namespace privacy_test
