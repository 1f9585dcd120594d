/*
 * Creates the remote configuration and analytics managers in Init, loads them in turn, then leaves
 * a detached check to announce the cloud services. The alive_ flag lets that check outlast this
 * object without touching it.
 */
#include "game/boot/ServicesManager.h"

#include "engine/platform/Log.h"

namespace game {

ServicesManager::ServicesManager(const BootEnvironment& environment) : environment_(environment) {}

// The analytics manager unsubscribes from OnInit through its own handle; it goes first.
ServicesManager::~ServicesManager() {
  // Expires the weak pointer held by a check still in flight, which then returns before using any
  // member.
  alive_.reset();
  // Without this, onInit_, declared later, would be destroyed before the manager that unsubscribes
  // from it.
  analyticsManager_.reset();
}

void ServicesManager::Init() {
  remoteConfigManager_ = std::make_unique<game::RemoteConfigManager>(
      *environment_.services.remoteConfig, environment_.services.reachability, environment_.remoteRecords);
  analyticsManager_ = std::make_unique<game::AnalyticsManager>(*environment_.services.analytics, *this);
}

engine::Task<> ServicesManager::Load(engine::CancellationToken ct) {
  co_await remoteConfigManager_->Load(ct);
  co_await analyticsManager_->Load(ct);
  // The routine receives only a weak pointer, so it cannot keep the flag alive itself.
  CheckDependencies(alive_).Forget();
}

engine::Task<> ServicesManager::CheckDependencies(std::weak_ptr<bool> alive) {
  if (!environment_.services.cloud) {
    engine::Log::Error("[ServicesManager] No cloud services were given; they stay unavailable");
    co_return;
  }
  const sdk::DependencyStatus status = co_await environment_.services.cloud->CheckAndFixDependenciesAsync();
  if (alive.expired()) co_return;  // the manager went while the check ran
  if (status != sdk::DependencyStatus::Available) {
    engine::Log::Error(std::string("[ServicesManager] Could not resolve all cloud services dependencies: ") +
                       sdk::DependencyStatusName(status));
    co_return;
  }
  app_ = environment_.services.cloud->DefaultInstance();
  if (environment_.services.crashReporter) environment_.services.crashReporter->SetReportUncaughtExceptionsAsFatal(true);
  // Handlers find App() already filled, but IsInit() still returns false while they run.
  onInit_.Invoke(this);
  isInit_ = true;
}

void ServicesManager::ResolveDependencies(ISaveManager* saveManager) {
  analyticsManager_->ResolveDependencies(saveManager);
}

}  // namespace game
