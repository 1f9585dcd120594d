// The cloud services' readiness check: checks (and would repair) the services' dependencies and
// reports the outcome on a later frame of the frame loop, never synchronously. The local stand-in
// always finds what it needs; tests make it report another status with SetReportedStatus.
#pragma once

#include <string>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "sdk/services/DependencyStatus.h"

namespace sdk {

// The services' default application object, kept by the game once the services are ready.
struct CloudApp {
  std::string name;
};

class ICloudServices {
 public:
  virtual ~ICloudServices() = default;
  // Completes on a later frame, on the main thread, with the dependency status.
  virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual const CloudApp& DefaultInstance() const = 0;
};

class LocalCloudServices final : public ICloudServices {
 public:
  // Without a scheduler the current one is used when the check starts.
  explicit LocalCloudServices(engine::Scheduler* scheduler = nullptr) : scheduler_(scheduler) {}

  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  const CloudApp& DefaultInstance() const override { return app_; }

  // The status the next checks report (Available unless changed).
  void SetReportedStatus(DependencyStatus status) { reportedStatus_ = status; }

 private:
  engine::Scheduler* scheduler_;
  DependencyStatus reportedStatus_ = DependencyStatus::Available;
  CloudApp app_{"[DEFAULT]"};
};

}  // namespace sdk
