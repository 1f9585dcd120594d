// A boot on a manual frame loop with SDK doubles: recorded analytics, a local readiness check, a
// fake remote-configuration service, no network, a fresh data folder and the shipped content.
#pragma once

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "game/core/DataManager.h"
#include "game/core/GameFlowMonoManager.h"
#include "game/boot/InitManager.h"
#include "game/notifications/NotificationsManager.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PopupManager.h"
#include "game/shell/UiController.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "sdk/services/CloudServices.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace game::testing {

inline std::filesystem::path ShippedContent() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

// Records what the boot asks of the loading screen.
class RecordingUiController final : public UiController {
 public:
  void LoadStep(int stepNumber, int maxSteps) override {
    steps.emplace_back(stepNumber, maxSteps);
    UiController::LoadStep(stepNumber, maxSteps);
  }
  std::vector<std::pair<int, int>> steps;
};

// One launch: fresh scene components and SDK doubles over a data folder that may outlive it.
struct Launch {
  Launch(testing_support::ManualLoop& loop, const std::filesystem::path& dataFolder,
         const std::filesystem::path& content = ShippedContent())
      : dataManager(content), cloud(&loop.scheduler) {
    InitManagerReferences refs{&ui, &dataManager, &popups, &gameFlow, &tutorial, &notifications};
    BootEnvironment environment;
    environment.scheduler = &loop.scheduler;
    environment.time = &loop.time;
    environment.dataFolder = dataFolder;
    environment.services = {&analytics, &cloud, nullptr, &remoteConfig, &reachability};
    boot = std::make_unique<InitManager>(refs, environment);
  }

  std::vector<sdk::RecordingAnalyticsService::LoggedEvent> EventsNamed(const std::string& name) const {
    std::vector<sdk::RecordingAnalyticsService::LoggedEvent> found;
    for (const auto& event : analytics.Events())
      if (event.name == name) found.push_back(event);
    return found;
  }

  RecordingUiController ui;
  DataManager dataManager;
  PopupManager popups;
  GameFlowMonoManager gameFlow;
  TutorialManager tutorial;
  NotificationsManager notifications;
  sdk::RecordingAnalyticsService analytics;
  sdk::LocalCloudServices cloud;
  sdk::FakeRemoteConfigService remoteConfig;
  engine::FixedNetworkReachability reachability{false};
  std::unique_ptr<InitManager> boot;
};

// Writes a save whose player accepted the privacy policy and finished the first-time tutorial in
// an earlier launch (the grid is still the first-play one).
inline void WriteAcceptedSave(const std::filesystem::path& dataFolder) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  save.CurrentSave().isPrivacyPolicyAccepted = true;
  save.CurrentSave().isBaseTutorialCompleted = true;
  save.Save();
}

}  // namespace game::testing
