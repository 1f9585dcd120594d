/*
 * Offers a coins item's worth on the button and, when pressed, pays it out and removes the item
 * from storage. Collect looks the state up again through State() instead of using the value shown,
 * so the amount paid is the one valid at the press.
 */
#include "game/storage/CoinItemPopup.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/storage/IStorageItemState.h"

namespace game {

void CoinItemPopup::SetupSpecific(const StorageItemStatePtr& state) {
  const ICoinsStorageItemState* coins = AsCoinsState(state.get());
  const int value = coins ? coins->CoinsValue() : 0;
  if (!view_.button) return;
  if (value <= 0) {
    view_.button->GetNode()->SetActive(false);
    return;
  }
  if (view_.buttonText) view_.buttonText->SetText("Collect " + std::to_string(value) + " coins");
  view_.button->SetListener([this] { Collect(); });
  view_.button->GetNode()->SetActive(true);
}

void CoinItemPopup::Collect() {
  ManagerHandler* registry = ManagerHandler::Instance();
  const StorageItemStatePtr state = State();
  const ICoinsStorageItemState* coins = AsCoinsState(state.get());
  if (!registry || !coins) return;
  ICurrencyManager* currency = registry->CurrencyManager();
  // Read before the coins are added, so the analytics call gets the earlier balance.
  const int start = currency->BasicCurrency();
  currency->AddCurrencyWithAnimation(coins->CoinsValue(), gridCoinPosition_, {}, {});
  registry->StorageManager()->RemoveItem(state);
  // The counter is static and shared by all coin popups; the first collection of a run sends 1.
  ++transactionId_;
  currency->SendSingleReceiveAnalytics(std::to_string(transactionId_), start, "GridItemCurrencyPopup");
  ClosePopup();
}

}  // namespace game
