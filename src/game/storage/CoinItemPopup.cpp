/*
 * Sets up the coins popup and pays the item out. The worth read at setup decides whether a Collect
 * button appears; a press credits the coins, removes the item from storage, reports the receipt
 * and closes the popup.
 */
#include "game/storage/CoinItemPopup.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/storage/IStorageItemState.h"
#include "game/ui/CountText.h"
#include "game/ui/PopupFrameView.h"

namespace game {

void CoinItemPopup::SetupSpecific(const StorageItemStatePtr& state) {
  const ICoinsStorageItemState* coins = AsCoinsState(state.get());
  const int value = coins ? coins->CoinsValue() : 0;
  if (!view_.button) return;
  // A coins item worth nothing cannot be collected: no button, nor the lip drawn under it.
  SetCaptionButtonShown(view_.button, value > 0);
  if (value <= 0) return;
  if (view_.buttonText) view_.buttonText->SetText("Collect " + CountText(value, "coin", "coins"));
  view_.button->SetListener([this] { Collect(); });
}

void CoinItemPopup::Collect() {
  ManagerHandler* registry = ManagerHandler::Instance();
  const StorageItemStatePtr state = State();
  const ICoinsStorageItemState* coins = AsCoinsState(state.get());
  if (!registry || !coins) return;
  ICurrencyManager* currency = registry->CurrencyManager();
  // Read before the credit, so the report carries the balance the coins were added to.
  const int start = currency->BasicCurrency();
  currency->AddCurrencyWithAnimation(coins->CoinsValue(), gridCoinPosition_, {}, {});
  registry->StorageManager()->RemoveItem(state);
  // The counter is static and runs on across popups: the first collection reports "1", the next
  // "2".
  ++transactionId_;
  currency->SendSingleReceiveAnalytics(std::to_string(transactionId_), start, "GridItemCurrencyPopup");
  ClosePopup();
}

}  // namespace game
