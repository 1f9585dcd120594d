// Forwards app pause and resume to the ads and currency managers. Both stay empty until the boot
// has finished (Wire); before that a pause or resume is only logged. A pause also waits until the
// saves made so far are on the disk (the save manager is given as soon as it exists), since an app
// in the background may be ended without another word.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class GameFlowMonoManager final : public engine::Component {
 public:
  void Wire(IAdsManager* adsManager, ICurrencyManager* currencyManager);
  void SetSaveManager(ISaveManager* saveManager) { saveManager_ = saveManager; }
  // The engine calls this with true when the app goes to the background and false on return.
  void OnApplicationPause(bool pauseStatus);

  bool IsWired() const { return _adsManager != nullptr || _currencyManager != nullptr; }

 private:
  IAdsManager* _adsManager = nullptr;
  ICurrencyManager* _currencyManager = nullptr;
  ISaveManager* saveManager_ = nullptr;
};

}  // namespace game
