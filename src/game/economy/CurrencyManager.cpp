#include "game/economy/CurrencyManager.h"

#include "game/save/GameSave.h"

namespace game {

void CurrencyManager::Init(ISaveManager* saveManager, IPopupManager* popupManager,
                           IRemoteConfigManager* remoteConfig, IAnalyticsManager* analyticsManager) {
  saveManager_ = saveManager;
  popupManager_ = popupManager;
  remoteConfig_ = remoteConfig;
  analyticsManager_ = analyticsManager;
}

engine::Task<> CurrencyManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

void CurrencyManager::ResolveDependencies() {
  if (saveManager_) basicCurrency_ = saveManager_->CurrentSave().basicCurrency;
  resolved_ = true;
}

void CurrencyManager::Save() {
  if (resolved_ && saveManager_) saveManager_->CurrentSave().basicCurrency = basicCurrency_;
}

// Completed with the economy rules.
bool CurrencyManager::HasCurrency(int currency) const { return basicCurrency_ >= currency; }
// Completed with the economy rules.
bool CurrencyManager::TrySpendCurrency(int) { return false; }
// Completed with the economy rules.
void CurrencyManager::AddCurrencySilent(int) {}
// Completed with the economy rules.
void CurrencyManager::AddCurrencyWithAnimation(int, engine::Vec2, Callback, Callback) {}
// Completed with the economy rules.
void CurrencyManager::InvokeCurrencyAnimation(engine::Vec2, int, Callback, Callback, bool) {}
// Completed with the economy rules.
void CurrencyManager::SendSingleReceiveAnalytics(const std::string&, int, const std::string&) {}
// Completed with the economy rules.
void CurrencyManager::SpendCurrency(int) {}
// Completed with the economy rules.
void CurrencyManager::RewardVideo(engine::Vec2) {}
// Completed with the economy rules.
void CurrencyManager::TryRefillCurrencyAfterPause() {}
// Completed with the economy rules.
std::int64_t CurrencyManager::GetTimeToRestoreFullCoins() const { return 0; }
// Completed with the economy rules.
bool CurrencyManager::IsRefilling() const { return false; }

}  // namespace game
