#include "sdk/services/CloudServices.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/tasks/Awaitables.h"

namespace sdk {
namespace {

// Free function taking its values by value: nothing of the services object is touched after
// the wait, so the check may outlive it.
engine::Task<DependencyStatus> ReportOnNextFrame(DependencyStatus status, engine::Scheduler* scheduler) {
  co_await engine::NextFrame({}, scheduler);
  if (status == DependencyStatus::Available) {
    engine::Log::Info("[CloudServices] Dependencies available");
  } else {
    engine::Log::Warning(std::string("[CloudServices] Dependencies not available: ") + DependencyStatusName(status));
  }
  co_return status;
}

}  // namespace

engine::Task<DependencyStatus> LocalCloudServices::CheckAndFixDependenciesAsync() {
  return ReportOnNextFrame(reportedStatus_, scheduler_);
}

}  // namespace sdk
