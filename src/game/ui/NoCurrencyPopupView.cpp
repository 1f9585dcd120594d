/*
 * Lays out the out-of-coins popup: the shared frame on a taller panel, a reward row with a coin
 * and an amount, and the watch button. The amount starts as a placeholder that the component's
 * Init overwrites, so Init has to run after the build. The component goes on the root node, so
 * closing it removes the whole tree.
 */
#include "game/ui/NoCurrencyPopupView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/ui/NoCurrencyPopup.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

// The frame's default panel is 860 high; the extra 140 makes room for the reward row.
constexpr engine::Vec2 kPanelSize{880.0f, 1000.0f};
// On this panel the title sits at 500 - 60 - 200 - 70 = 170, so -100 puts the row below the title
// and the first lines of body text.
constexpr float kRewardRowY = -100.0f;
constexpr float kCoinIconSize = 96.0f;

}  // namespace

NoCurrencyPopup* BuildNoCurrencyPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "NoCurrencyPopup";
  look.panelSize = kPanelSize;
  look.title = "Out of coins";
  look.body = "Watch a short video to get coins and keep spinning.";
  look.iconSprite = "art/ui/popup_coins.svg";
  const PopupFrame frame = BuildPopupFrame(parent, look);

  // The reward: a coin and the amount one video gives.
  engine::Node* reward = frame.panel->AddChild("Reward");
  reward->Transform().SetSize({420.0f, 120.0f});
  reward->Transform().anchoredPosition = {0.0f, kRewardRowY};
  engine::Node* well = reward->AddChild("Well");
  well->Transform().Stretch();
  auto* wellImage = well->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNightDeep));
  // Half the row's height of 120, which turns the ends of the well into half circles. Change both
  // together.
  wellImage->cornerRadius = 60.0f;
  wellImage->raycastTarget = false;
  engine::Node* coin = reward->AddChild("CoinIcon");
  coin->Transform().SetSize({kCoinIconSize, kCoinIconSize});
  coin->Transform().anchoredPosition = {-110.0f, 0.0f};
  auto* coinImage = coin->AddComponent<engine::Image>("art/ui/popup_coin.svg");
  coinImage->preserveAspect = true;
  coinImage->raycastTarget = false;
  engine::Node* value = reward->AddChild("CoinsValue");
  value->Transform().SetSize({220.0f, 100.0f});
  value->Transform().anchoredPosition = {50.0f, 0.0f};
  // The component keeps this pointer and writes the configured amount into it.
  auto* coinsValue = value->AddComponent<engine::Text>("0", theme::kCounterSize * 1.4f);
  coinsValue->color = engine::Color::FromHex(theme::kGold);
  coinsValue->bold = true;
  // Left alignment keeps the number beside the coin however many digits it has.
  coinsValue->horizontalAlign = engine::HorizontalAlign::Left;

  engine::Button* watch = AddPrimaryButton(*frame.panel, "WatchAdButton", "Watch video", {0.0f, PopupButtonRowY(frame)});
  auto* popup = frame.root->AddComponent<NoCurrencyPopup>(frame.closeButton, coinsValue, watch);
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
