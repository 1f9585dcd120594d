// Stand-ins for the analytics manager's collaborators: the services manager's readiness and a
// save manager holding an in-memory save.
#pragma once

#include "game/analytics/ICloudServicesStatus.h"
#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"

namespace analytics_test {

class FakeCloudServices final : public game::ICloudServicesStatus {
 public:
  bool IsInit() const override { return isInit; }
  game::Event& OnInit() override { return onInit; }
  // What the services manager does when the dependency check reports "available".
  void BecomeReady() {
    isInit = true;
    onInit.Invoke(this);
  }

  bool isInit = false;
  game::Event onInit;
};

class FakeSaveManager final : public game::ISaveManager {
 public:
  explicit FakeSaveManager(int gameCount = 0, bool privacyAccepted = false) {
    save.gameCount = gameCount;
    save.isPrivacyPolicyAccepted = privacyAccepted;
  }
  game::GameSave& CurrentSave() override { return save; }
  bool IsInit() const override { return isInit; }
  void Save() override {}
  void CanSave(bool) override {}

  game::GameSave save;
  bool isInit = true;
};

}  // namespace analytics_test
