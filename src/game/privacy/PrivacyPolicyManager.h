// Privacy consent: stored in the save, applied to the analytics collection switch and then to the
// ad service's consent on every change and at load. The privacy links come from the remote
// "privacy_policy" document and open in the browser through the platform's opener, which takes
// http and https addresses only; a link the document does not give opens the game's own page of
// that name from the content's pages folder, so the player can always read them. The device id is the platform's app-scoped identifier, read once
// in Init.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/DeviceId.h"
#include "engine/platform/OpenUrl.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class PrivacyPolicyManager final : public IPrivacyPolicyManager, public IManager {
 public:
  static constexpr const char* kLogTag = "[PrivacyPolicyManager] ";

  // Where the platform reads the device id from, and how a link is handed to the browser. Tests
  // give their own machine id file and launcher; the defaults are the system's.
  struct Platform {
    std::filesystem::path machineIdPath = engine::kDefaultMachineIdPath;
    engine::ProgramLauncher launcher = engine::SpawnDetachedProgram;
    // The game's own pages (privacy.html, terms.html, responsible-play.html); empty: none.
    std::filesystem::path pagesFolder;
  };

  static constexpr const char* kPrivacyPage = "privacy.html";
  static constexpr const char* kTermsPage = "terms.html";
  static constexpr const char* kResponsiblePlayPage = "responsible-play.html";

  // The data folder keeps the generated id on machines without a machine id.
  explicit PrivacyPolicyManager(std::filesystem::path dataFolder);
  PrivacyPolicyManager(std::filesystem::path dataFolder, Platform platform);

  void Init(IRemoteConfigManager* remoteConfigManager, IAnalyticsManager* analyticsManager,
            ISaveManager* saveManager, IAdsManager* adsManager);
  // Applies the stored consent.
  engine::Task<> Load(engine::CancellationToken ct) override;

  const std::string& DeviceId() const override { return deviceId_; }
  // The save's flag; false without a save manager.
  bool IsPrivacyAccepted() const override;
  // Each opens its link of the "privacy_policy" document; without one, the game's own page.
  void OpenPrivacyPolicy() override;
  void OpenTermsAndConditions() override;
  void OpenResponsiblePlay() override;
  // Stores consent, applies it, saves and sends "privacy_policy_accepted".
  void AcceptPolicy() override;
  // Sends "privacy_policy_shown".
  void PolicyShown() override;
  // Withdraws consent, applies it and saves; no event.
  void UnacceptPolicy() override;

 private:
  void SetAcceptedAndSave(bool accepted);
  void SetPolicyAgreement();
  void OpenLink(const std::string& link, const char* page, const char* what) const;

  std::filesystem::path dataFolder_;
  Platform platform_;
  IRemoteConfigManager* remoteConfigManager_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  IAdsManager* adsManager_ = nullptr;
  std::string deviceId_;
};

}  // namespace game
