#include "sdk/services/CloudServices.h"

#include "engine/tasks/Awaitables.h"

namespace sdk {
namespace {

// Free function taking its values by value: nothing of the services object is touched after
// the wait, so the check may outlive it.
engine::Task<DependencyStatus> ReportOnNextFrame(DependencyStatus status, engine::Scheduler* scheduler) {
  co_await engine::NextFrame({}, scheduler);
  co_return status;
}

}  // namespace

engine::Task<DependencyStatus> LocalCloudServices::CheckAndFixDependenciesAsync() {
  return ReportOnNextFrame(reportedStatus_, scheduler_);
}

}  // namespace sdk
