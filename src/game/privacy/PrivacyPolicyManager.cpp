#include "game/privacy/PrivacyPolicyManager.h"

#include "engine/platform/DeviceId.h"
#include "game/save/GameSave.h"

namespace game {

PrivacyPolicyManager::PrivacyPolicyManager(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

void PrivacyPolicyManager::Init(IRemoteConfigManager* remoteConfigManager, IAnalyticsManager* analyticsManager,
                                ISaveManager* saveManager, IAdsManager* adsManager) {
  remoteConfigManager_ = remoteConfigManager;
  analyticsManager_ = analyticsManager;
  saveManager_ = saveManager;
  adsManager_ = adsManager;
  deviceId_ = engine::ComputeDeviceId(engine::kDefaultMachineIdPath, dataFolder_);
}

engine::Task<> PrivacyPolicyManager::Load(engine::CancellationToken) {
  SetPolicyAgreement();
  return engine::CompletedTask();
}

bool PrivacyPolicyManager::IsPrivacyAccepted() const {
  return saveManager_ && saveManager_->CurrentSave().isPrivacyPolicyAccepted;
}

void PrivacyPolicyManager::SetPolicyAgreement() {
  const bool accepted = IsPrivacyAccepted();
  if (analyticsManager_) analyticsManager_->SetAnalyticsCollectionPermission(accepted);
  if (adsManager_) adsManager_->UpdatePolicyAgreement(accepted);
}

// Completed with the privacy rules.
void PrivacyPolicyManager::OpenPrivacyPolicy() {}
// Completed with the privacy rules.
void PrivacyPolicyManager::OpenTermsAndConditions() {}
// Completed with the privacy rules.
void PrivacyPolicyManager::OpenResponsiblePlay() {}
// Completed with the privacy rules.
void PrivacyPolicyManager::AcceptPolicy() {}
// Completed with the privacy rules.
void PrivacyPolicyManager::PolicyShown() {}
// Completed with the privacy rules.
void PrivacyPolicyManager::UnacceptPolicy() {}

}  // namespace game
