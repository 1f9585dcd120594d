/*
 * Carries the player's consent from the save to the analytics and ad services, and opens the
 * privacy pages. The save's flag is the one source: a change is written there first, and
 * SetPolicyAgreement then reads it back and hands it to both services. Init must come before Load,
 * since Load works through the managers Init stores. Apart from that, a missing manager just
 * leaves out its share of the work.
 */
#include "game/privacy/PrivacyPolicyManager.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "game/analytics/PrivacyPolicyAnalytics.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/save/GameSave.h"

namespace game {

// The default Platform names no pages folder, so with this constructor an empty link opens
// nothing.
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
  // Until this runs DeviceId gives an empty string, so anything that shows the id must come after
  // Init.
  deviceId_ = engine::ComputeDeviceId(platform_.machineIdPath, dataFolder_);
}

// Works at once and returns a finished task; the cancellation token is not used. The save must
// already be loaded, because the flag is taken from whatever CurrentSave holds now.
engine::Task<> PrivacyPolicyManager::Load(engine::CancellationToken) {
  SetPolicyAgreement();
  return engine::CompletedTask();
}

bool PrivacyPolicyManager::IsPrivacyAccepted() const {
  return saveManager_ && saveManager_->CurrentSave().isPrivacyPolicyAccepted;
}

// Without a save manager the flag reads as false, so both services are told there is no consent.
void PrivacyPolicyManager::SetPolicyAgreement() {
  const bool accepted = IsPrivacyAccepted();
  if (analyticsManager_) analyticsManager_->SetAnalyticsCollectionPermission(accepted);
  if (adsManager_) adsManager_->UpdatePolicyAgreement(accepted);
}

void PrivacyPolicyManager::SetAcceptedAndSave(bool accepted) {
  // Returning before anything changes keeps the services in step with the stored flag: consent
  // that cannot be kept is not applied either.
  if (!saveManager_) {
    engine::Log::Warning(std::string(kLogTag) + "There is no save to keep the consent in; it is not changed");
    return;
  }
  // The flag must be written before SetPolicyAgreement, which reads it from the save; the other
  // way round the services would get the old value.
  saveManager_->CurrentSave().isPrivacyPolicyAccepted = accepted;
  SetPolicyAgreement();
  saveManager_->Save();
}

void PrivacyPolicyManager::AcceptPolicy() {
  SetAcceptedAndSave(true);
  // Sent after the permission is given, since before that collection may still be switched off.
  // The save manager is checked again so that no acceptance is reported when none was stored.
  if (saveManager_ && analyticsManager_) analyticsManager_->GetPrivacyPolicyAnalytics().SendPolicyAccepted();
}

void PrivacyPolicyManager::UnacceptPolicy() { SetAcceptedAndSave(false); }

void PrivacyPolicyManager::PolicyShown() {
  if (analyticsManager_) analyticsManager_->GetPrivacyPolicyAnalytics().SendPolicyShown();
}

// The page is used only when the link is empty; a link that is given but does not open is logged,
// with no second try at the page. The last parameter serves the log lines alone.
void PrivacyPolicyManager::OpenLink(const std::string& link, const char* page, const char* what) const {
  if (link.empty()) {  // no "privacy_policy" document (or no such link in it): the game's own page
    if (platform_.pagesFolder.empty()) return;
    std::error_code ec;
    // The error code form does not throw; a path that cannot be resolved is caught by the check of
    // ec below, which then skips the opening.
    const std::filesystem::path file = std::filesystem::absolute(platform_.pagesFolder / page, ec);
    engine::Log::Info(std::string(kLogTag) + "No " + what + " link; opening the game's own page");
    if (ec || !engine::OpenLocalFile(file, platform_.launcher))
      engine::Log::Warning(std::string(kLogTag) + "The game's own " + what + " page could not be opened");
    return;
  }
  if (!engine::OpenUrl(link, platform_.launcher)) {
    engine::Log::Warning(std::string(kLogTag) + "The " + what + " link could not be opened");
  }
}

void PrivacyPolicyManager::OpenPrivacyPolicy() {
  if (remoteConfigManager_) OpenLink(remoteConfigManager_->GetPrivacyPolicyData().PrivacyNoticeLink(), kPrivacyPage, "privacy notice");
}

void PrivacyPolicyManager::OpenTermsAndConditions() {
  if (remoteConfigManager_) OpenLink(remoteConfigManager_->GetPrivacyPolicyData().TermsOfService(), kTermsPage, "terms of service");
}

void PrivacyPolicyManager::OpenResponsiblePlay() {
  if (remoteConfigManager_) OpenLink(remoteConfigManager_->GetPrivacyPolicyData().ResponsiblePlay(), kResponsiblePlayPage, "responsible play");
}

}  // namespace game
