// The self-exclusion gate: decides once per launch, after loading, whether this device is blocked.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class SelfExclusionManager final : public ISelfExclusionManager, public IManager {
 public:
  void Init(IRemoteConfigManager* remoteConfig, IPrivacyPolicyManager* privacyPolicy) {
    UpdateUserBlock(remoteConfig, privacyPolicy);
  }
  void UpdateUserBlock(IRemoteConfigManager* remoteConfig, IPrivacyPolicyManager* privacyPolicy);
  engine::Task<> Load(engine::CancellationToken) override { return engine::CompletedTask(); }

  bool IsExcluded() const override { return isExcluded_; }

 private:
  bool isExcluded_ = false;
};

}  // namespace game
