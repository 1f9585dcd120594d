/*
 * Checks that the local cloud services answer a dependency check through the frame scheduler: the
 * task is pending when handed out and has its result once a frame has passed. The tests step a
 * ManualLoop by hand, so the moment of completion is exact. The status is set on the services
 * object before a check starts, and a started check must keep it, even when the setting changes or
 * the object is gone.
 */
#include "sdk/services/CloudServices.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "support/ManualLoop.h"

namespace {

using sdk::DependencyStatus;

TEST(CloudServicesTest, ReportsAvailableOnALaterFrameNotAtOnce) {
  testing_support::ManualLoop loop;
  sdk::LocalCloudServices services(&loop.scheduler);

  auto check = services.CheckAndFixDependenciesAsync();
  EXPECT_FALSE(check.IsCompleted());
  loop.scheduler.AdvanceFrames(1);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), DependencyStatus::Available);
  EXPECT_EQ(services.DefaultInstance().name, "[DEFAULT]");
}

TEST(CloudServicesTest, TestsCanMakeItReportAnotherStatus) {
  // The loop comes first: its constructor makes its scheduler the current one, which services
  // built without a scheduler pointer depend on.
  testing_support::ManualLoop loop;
  sdk::LocalCloudServices services;  // the current scheduler
  engine::ScopedLogCapture log;

  services.SetReportedStatus(DependencyStatus::UnavailableMissing);
  auto missing = services.CheckAndFixDependenciesAsync();
  services.SetReportedStatus(DependencyStatus::Available);  // a later change does not touch a running check
  auto available = services.CheckAndFixDependenciesAsync();
  loop.scheduler.AdvanceFrames(1);

  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_EQ(missing.Result(), DependencyStatus::UnavailableMissing);
  EXPECT_EQ(available.Result(), DependencyStatus::Available);
  // Both checks finish in the same frame and log one line apiece, at a level that depends on the
  // status.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[CloudServices] Dependencies not available: UnavailableMissing"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Info, "[CloudServices] Dependencies available"), 1);
}

TEST(CloudServicesTest, CheckOutlivesTheServicesObject) {
  testing_support::ManualLoop loop;
  // Declared outside the block so that the task is still held when the services object is
  // destroyed; the frame that completes it runs after that.
  engine::Task<DependencyStatus> check;
  {
    sdk::LocalCloudServices services(&loop.scheduler);
    services.SetReportedStatus(DependencyStatus::UnavailableUpdating);
    check = services.CheckAndFixDependenciesAsync();
  }
  loop.scheduler.AdvanceFrames(1);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), DependencyStatus::UnavailableUpdating);
}

TEST(CloudServicesTest, EveryStatusHasItsOwnName) {
  const std::pair<DependencyStatus, std::string> cases[] = {
      {DependencyStatus::Available, "Available"},
      {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
      {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
      {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
      {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
      {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
      {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
      {DependencyStatus::UnavailableOther, "UnavailableOther"},
  };
  // The loop covers just the rows listed, so a new status needs its own row.
  for (const auto& [status, name] : cases) EXPECT_EQ(sdk::DependencyStatusName(status), name);
}

}  // namespace
