// Cloud services that are ready at once, answering with the given remote configuration and the
// analytics manager a test sets, for screen tests that build managers without the boot.
#pragma once

#include "game/analytics/ICloudServicesStatus.h"
#include "game/core/Event.h"
#include "game/core/ManagerHandler.h"
#include "game/core/ManagerInterfaces.h"

namespace testing_support {

class ReadyServices final : public game::ICloudServicesStatus, public game::IServicesManager {
 public:
  explicit ReadyServices(game::IRemoteConfigManager& remoteConfig) : remoteConfig_(remoteConfig) {}
  bool IsInit() const override { return true; }
  game::Event& OnInit() override { return onInit_; }
  game::IRemoteConfigManager& RemoteConfigManager() override { return remoteConfig_; }
  game::IAnalyticsManager& AnalyticsManager() override { return *analytics; }

  game::IAnalyticsManager* analytics = nullptr;

 private:
  game::IRemoteConfigManager& remoteConfig_;
  game::Event onInit_;
};

}  // namespace testing_support
