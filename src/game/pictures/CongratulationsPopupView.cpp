/*
 * Builds the popup for a finished part's coins: the common popup frame, a reward row with a coin
 * and a number, and a collect button. The nodes are made first because the CongratulationsPopup
 * component, added last to the frame's root, takes the button, text and coin in its constructor.
 * The number reads "0" until Show is called on the returned popup.
 */
#include "game/pictures/CongratulationsPopupView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/pictures/CongratulationsPopup.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kPanelSize{880.0f, 960.0f};
constexpr float kRewardRowY = -110.0f;
constexpr engine::Vec2 kRewardRowSize{440.0f, 130.0f};
constexpr float kCoinIconSize = 104.0f;

}  // namespace

CongratulationsPopup* BuildCongratulationsPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "CongratulationsPopup";
  look.panelSize = kPanelSize;
  look.title = "Part complete!";
  look.body = "Another piece of the sky is yours. Here is your reward.";
  look.iconSprite = "art/collection/check_mark.svg";
  // One way out: the collect button (or the backdrop, which the popup manager wires).
  look.closeButton = false;
  const PopupFrame frame = BuildPopupFrame(parent, look);

  engine::Node* reward = view::AddNode(*frame.panel, "Reward", kRewardRowSize, {0.0f, kRewardRowY});
  // The corner radius is half the row's height, 130 / 2 = 65, which turns the short ends into half
  // circles.
  view::AddBox(*reward, "Well", kRewardRowSize, {}, theme::kNightDeep, kRewardRowSize.y / 2.0f);
  // This node is also handed to the popup as the start of the flying coins, so moving the icon
  // moves their origin too.
  engine::Node* coin = view::AddSprite(*reward, "CurrencyAnimationStartPosition", "art/ui/popup_coin.svg",
                                       {kCoinIconSize, kCoinIconSize}, {-120.0f, 0.0f})->GetNode();
  engine::Text* rewardText = view::AddText(*reward, "RewardText", "0", theme::kCounterSize * 1.4f, theme::kGold,
                                           {240.0f, 110.0f}, {50.0f, 0.0f}, true);
  rewardText->horizontalAlign = engine::HorizontalAlign::Left;

  engine::Button* collect = AddPrimaryButton(*frame.panel, "CloseButton", "Collect", {0.0f, PopupButtonRowY(frame)});
  auto* popup = frame.root->AddComponent<CongratulationsPopup>(collect, rewardText, coin);
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
