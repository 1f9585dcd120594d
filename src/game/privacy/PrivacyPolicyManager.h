// Privacy consent: stored in the save, applied to the analytics collection switch and the ad
// service's consent. The device id is the platform's app-scoped identifier, read once in Init.
#pragma once

#include <filesystem>
#include <string>

#include "game/core/ManagerInterfaces.h"

namespace game {

class PrivacyPolicyManager final : public IPrivacyPolicyManager, public IManager {
 public:
  // The data folder keeps the generated id on machines without a machine id.
  explicit PrivacyPolicyManager(std::filesystem::path dataFolder);

  void Init(IRemoteConfigManager* remoteConfigManager, IAnalyticsManager* analyticsManager,
            ISaveManager* saveManager, IAdsManager* adsManager);
  // Applies the stored consent.
  engine::Task<> Load(engine::CancellationToken ct) override;

  const std::string& DeviceId() const override { return deviceId_; }
  bool IsPrivacyAccepted() const override;
  void OpenPrivacyPolicy() override;
  void OpenTermsAndConditions() override;
  void OpenResponsiblePlay() override;
  void AcceptPolicy() override;
  void PolicyShown() override;
  void UnacceptPolicy() override;

 private:
  void SetPolicyAgreement();

  std::filesystem::path dataFolder_;
  IRemoteConfigManager* remoteConfigManager_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  IAdsManager* adsManager_ = nullptr;
  std::string deviceId_;
};

}  // namespace game
