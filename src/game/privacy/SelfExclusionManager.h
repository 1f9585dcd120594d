// The self-exclusion gate: decides once per launch, after loading, whether this device is blocked.
// The remote list names devices by id; the first entry with exactly this device's id (ordinal,
// case-sensitive) counts. Its start date ("MM/dd/yyyy", "MM-dd-yyyy" or "MM.dd.yyyy", exact) is
// read as 00:00 UTC of that day, and the device is blocked from then through start + duration
// days, both ends included. An unreadable date blocks nobody.
#pragma once

#include <chrono>
#include <optional>

#include "game/core/ManagerInterfaces.h"

namespace game {

class SelfExclusionManager final : public ISelfExclusionManager, public IManager {
 public:
  static constexpr const char* kLogTag = "[SelfExclusionManager] ";

  // `time` gives the current UTC time for the check; it must outlive the manager.
  explicit SelfExclusionManager(const engine::TimeSource& time) : time_(time) {}

  // Does what UpdateUserBlock does.
  void Init(IRemoteConfigManager* remoteConfig, IPrivacyPolicyManager* privacyPolicy) {
    UpdateUserBlock(remoteConfig, privacyPolicy);
  }
  void UpdateUserBlock(IRemoteConfigManager* remoteConfig, IPrivacyPolicyManager* privacyPolicy);
  engine::Task<> Load(engine::CancellationToken) override { return engine::CompletedTask(); }

  bool IsExcluded() const override { return isExcluded_; }
  // While excluded: the day the block ends (start + duration; blocked through its 00:00 UTC).
  std::optional<std::chrono::sys_days> ExclusionEndDay() const { return endDay_; }

 private:
  const engine::TimeSource& time_;
  bool isExcluded_ = false;
  std::optional<std::chrono::sys_days> endDay_;
};

}  // namespace game
