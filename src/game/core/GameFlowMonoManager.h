// Forwards app pause and resume to the ads and currency managers. Both stay empty until the boot
// has finished (Wire); before that a pause or resume is only logged.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class GameFlowMonoManager final : public engine::Component {
 public:
  void Wire(IAdsManager* adsManager, ICurrencyManager* currencyManager);
  // The engine calls this with true when the app goes to the background and false on return.
  void OnApplicationPause(bool pauseStatus);

  bool IsWired() const { return _adsManager != nullptr || _currencyManager != nullptr; }

 private:
  IAdsManager* _adsManager = nullptr;
  ICurrencyManager* _currencyManager = nullptr;
};

}  // namespace game
