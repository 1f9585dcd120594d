/*
 * Turns a pause into a save flush and an ads call, and a resume into an ads call and a currency
 * refill.
 */
#include "game/core/GameFlowMonoManager.h"

#include "engine/platform/Log.h"

namespace game {

void GameFlowMonoManager::Wire(IAdsManager* adsManager, ICurrencyManager* currencyManager) {
  _adsManager = adsManager;
  _currencyManager = currencyManager;
}

void GameFlowMonoManager::OnApplicationPause(bool pauseStatus) {
  engine::Log::Debug(std::string("[GameFlowMonoManager] OnApplicationPause ") + (pauseStatus ? "True" : "False"));
  // Flush blocks until pending writes finish or fail, so it precedes the ads call.
  if (pauseStatus && saveManager_) saveManager_->Flush();
  if (_adsManager && _adsManager->IsInit()) _adsManager->OnAppPause(pauseStatus);
  if (!pauseStatus && _currencyManager) _currencyManager->TryRefillCurrencyAfterPause();
}

}  // namespace game
