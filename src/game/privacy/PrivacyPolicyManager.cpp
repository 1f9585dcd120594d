/*
 * Keeps the player's consent in the save and pushes it to the analytics and ads managers. Every
 * change goes through SetAcceptedAndSave, and both it and Load use SetPolicyAgreement, which reads
 * the flag back from the save. Init must come before Load, because until then the manager pointers
 * are null and there is nothing to apply consent to. The link methods fetch their address from the
 * remote config on each call.
 */
#include "game/privacy/PrivacyPolicyManager.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "game/analytics/PrivacyPolicyAnalytics.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/save/GameSave.h"

namespace game {

PrivacyPolicyManager::PrivacyPolicyManager(std::filesystem::path dataFolder)
    : PrivacyPolicyManager(std::move(dataFolder), Platform{}) {}

PrivacyPolicyManager::PrivacyPolicyManager(std::filesystem::path dataFolder, Platform platform)
    : dataFolder_(std::move(dataFolder)), platform_(std::move(platform)) {}

void PrivacyPolicyManager::Init(IRemoteConfigManager* remoteConfigManager, IAnalyticsManager* analyticsManager,
                                ISaveManager* saveManager, IAdsManager* adsManager) {
  remoteConfigManager_ = remoteConfigManager;
  analyticsManager_ = analyticsManager;
  saveManager_ = saveManager;
  adsManager_ = adsManager;
  // Needs only the paths given at construction, not the managers, so the id is set even when those
  // are null.
  deviceId_ = engine::ComputeDeviceId(platform_.machineIdPath, dataFolder_);
}

// The work is done before the call returns; the task handed back is already complete and the token
// is not used.
engine::Task<> PrivacyPolicyManager::Load(engine::CancellationToken) {
  SetPolicyAgreement();
  return engine::CompletedTask();
}

bool PrivacyPolicyManager::IsPrivacyAccepted() const {
  return saveManager_ && saveManager_->CurrentSave().isPrivacyPolicyAccepted;
}

// Without a save manager this applies a refusal, as IsPrivacyAccepted then returns false.
void PrivacyPolicyManager::SetPolicyAgreement() {
  const bool accepted = IsPrivacyAccepted();
  if (analyticsManager_) analyticsManager_->SetAnalyticsCollectionPermission(accepted);
  if (adsManager_) adsManager_->UpdatePolicyAgreement(accepted);
}

void PrivacyPolicyManager::SetAcceptedAndSave(bool accepted) {
  // Stops before anything is applied, so the services never run on a consent that was not stored.
  if (!saveManager_) {
    engine::Log::Warning(std::string(kLogTag) + "There is no save to keep the consent in; it is not changed");
    return;
  }
  // The flag must be written first, since SetPolicyAgreement takes its value from the save and
  // would otherwise apply the old one.
  saveManager_->CurrentSave().isPrivacyPolicyAccepted = accepted;
  SetPolicyAgreement();
  saveManager_->Save();
}

void PrivacyPolicyManager::AcceptPolicy() {
  SetAcceptedAndSave(true);
  // Sent after collection has been switched on. The save manager is tested again because
  // SetAcceptedAndSave does not report that it stored nothing.
  if (saveManager_ && analyticsManager_) analyticsManager_->GetPrivacyPolicyAnalytics().SendPolicyAccepted();
}

void PrivacyPolicyManager::UnacceptPolicy() { SetAcceptedAndSave(false); }

void PrivacyPolicyManager::PolicyShown() {
  if (analyticsManager_) analyticsManager_->GetPrivacyPolicyAnalytics().SendPolicyShown();
}

// `what` serves only the warning text. A failed opening is logged and not reported to the caller.
void PrivacyPolicyManager::OpenLink(const std::string& link, const char* what) const {
  if (link.empty()) return;  // no "privacy_policy" document (or no such link in it)
  if (!engine::OpenUrl(link, platform_.launcher)) {
    engine::Log::Warning(std::string(kLogTag) + "The " + what + " link could not be opened");
  }
}

void PrivacyPolicyManager::OpenPrivacyPolicy() {
  if (remoteConfigManager_) OpenLink(remoteConfigManager_->GetPrivacyPolicyData().PrivacyNoticeLink(), "privacy notice");
}

void PrivacyPolicyManager::OpenTermsAndConditions() {
  if (remoteConfigManager_) OpenLink(remoteConfigManager_->GetPrivacyPolicyData().TermsOfService(), "terms of service");
}

void PrivacyPolicyManager::OpenResponsiblePlay() {
  if (remoteConfigManager_) OpenLink(remoteConfigManager_->GetPrivacyPolicyData().ResponsiblePlay(), "responsible play");
}

}  // namespace game
