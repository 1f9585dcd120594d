// The owner of the cloud services: creates the remote-configuration and analytics managers, loads
// them (remote configuration first), and then starts the services' readiness check without
// waiting for it. When the check reports that everything is available it keeps the services'
// default application object, makes crash reports of uncaught exceptions fatal, raises OnInit and
// sets IsInit; any other status is logged and the game goes on without the cloud services.
#pragma once

#include <memory>
#include <optional>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ICloudServicesStatus.h"
#include "game/config/RemoteConfigManager.h"
#include "game/core/ManagerHandler.h"
#include "game/core/ManagerInterfaces.h"
#include "game/boot/BootEnvironment.h"

namespace game {

class ServicesManager final : public IServicesManager, public ICloudServicesStatus, public IManager {
 public:
  explicit ServicesManager(const BootEnvironment& environment);
  ~ServicesManager() override;
  ServicesManager(const ServicesManager&) = delete;
  ServicesManager& operator=(const ServicesManager&) = delete;

  // Creates the RemoteConfigManager and the AnalyticsManager (which subscribes to OnInit).
  void Init();
  // Remote configuration, then analytics, then the readiness check (not awaited).
  engine::Task<> Load(engine::CancellationToken ct) override;
  // Hands the save manager to the analytics manager (which may flush its queue).
  void ResolveDependencies(ISaveManager* saveManager);

  game::RemoteConfigManager& RemoteConfigManager() override { return *remoteConfigManager_; }
  game::AnalyticsManager& AnalyticsManager() override { return *analyticsManager_; }
  bool IsInit() const override { return isInit_; }
  Event& OnInit() override { return onInit_; }
  // The services' default application object, once they are ready.
  const std::optional<sdk::CloudApp>& App() const { return app_; }

 private:
  engine::Task<> CheckDependencies(std::weak_ptr<bool> alive);

  BootEnvironment environment_;
  std::unique_ptr<game::RemoteConfigManager> remoteConfigManager_;
  std::unique_ptr<game::AnalyticsManager> analyticsManager_;
  bool isInit_ = false;
  Event onInit_;
  std::optional<sdk::CloudApp> app_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
