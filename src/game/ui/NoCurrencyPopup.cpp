/*
 * Offers coins for watching a rewarded advert and pays them out. Init fills in the amount and
 * wires the buttons; WatchAd asks for the advert, whose answer goes through RewardAdCallback while
 * the popup lives and straight to GrantReward once it is gone. Both ways meet in GrantReward,
 * which pays first and leaves the coin flight to a coroutine. The managers are looked up in the
 * registry at each step, and each lookup copes with a missing one.
 */
#include "game/ui/NoCurrencyPopup.h"

#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/Awaitables.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/CoinGrants.h"
#include "game/core/BuildCheck.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/ButtonExtension.h"

namespace game {
namespace {

ManagerHandler* Registry() { return ManagerHandler::Instance(); }

// Once the advert is off the screen, flies the coins it paid from `from` to the counter; the popup,
// if it is still open, closes with them.
engine::Task<> FlyRewardWhenTheAdvertCloses(IAdsManager* ads, ICurrencyManager* currency,
                                            std::weak_ptr<engine::Node> popup, engine::Vec2 from, int coins,
                                            engine::CancellationToken ct) {
  // The coroutine takes its arguments by value because the caller has returned by the time this
  // wait ends. The two manager pointers are used after it, so the managers must outlive the wait.
  co_await engine::WaitUntil([ads] { return !ads->IsRewardedShowing(); }, ct);
  currency->InvokeCurrencyAnimation(from, coins, nullptr, nullptr, true);
  const std::shared_ptr<engine::Node> node = popup.lock();
  // An empty `popup` locks to null, so a reward granted after the popup went away closes nothing.
  auto* open = node && !node->IsDestroyed() ? node->GetComponent<NoCurrencyPopup>() : nullptr;
  if (open && !open->IsClosed()) open->ClosePopup();
}

}  // namespace

NoCurrencyPopup::NoCurrencyPopup(engine::Button* closeButton, engine::Text* coinsValue, engine::Button* watchAdButton)
    : _closeButton(closeButton), _coinsValue(coinsValue), _watchAdButton(watchAdButton) {}

void NoCurrencyPopup::Init() {
  ManagerHandler* registry = Registry();
  IRemoteConfigManager* config = registry ? registry->RemoteConfigManager() : nullptr;
  if (_coinsValue) {
    // This amount is only shown, as 0 without a config manager; the coins paid are whatever
    // PayRewardVideo returns.
    const int coins =
        config ? CheckedCoinGrant(config->GetBasicRemoteData(), CoinGrant::RewardAdCurrencyValue, "[NoCurrencyPopup] ")
               : 0;
    _coinsValue->SetText(std::to_string(coins));
  }
  ButtonExtension::SetListener(_closeButton, [this] { ClosePopup(); });
  ButtonExtension::SetListener(_watchAdButton, [this] { WatchAd(); });
}

void NoCurrencyPopup::WatchAd() {
  ManagerHandler* registry = Registry();
  IAdsManager* ads = registry ? registry->AdsManager() : nullptr;
  ICurrencyManager* currency = registry ? registry->CurrencyManager() : nullptr;
  // In a dev build without a ready ads manager the reward is given with no advert. The button's
  // position is read before ClosePopup, which destroys the popup's node.
  if (BuildCheck::IsDevBuild() && (!ads || !ads->IsInit())) {
    if (currency) currency->RewardVideo(_watchAdButton->Transform().WorldPosition());
    ClosePopup();
    return;
  }
  if (!ads) {
    engine::Log::Warning("[NoCurrencyPopup] No ads manager; the video cannot be shown");
    return;
  }
  // The answer may come after the popup is gone (closed by Esc meanwhile): the reward still counts,
  // and its coins fly from the middle of the screen. The flight lives as long as the scene.
  std::weak_ptr<engine::Node> node = GetNode()->Weak();
  engine::Scene* scene = GetNode()->GetScene();
  // A canvas of 1080 by 1920 gives {540, 960}, the same point used when there is no scene.
  const engine::Vec2 centre = scene ? scene->Canvas() * 0.5f : engine::Vec2{540.0f, 960.0f};
  const engine::CancellationToken sceneLifetime = scene ? scene->Root()->DestroyToken() : DestroyToken();
  // The callback captures the weak node and plain copies instead of `this`, since the popup may be
  // destroyed before the answer arrives.
  ads->ShowRewarded([node, centre, sceneLifetime](bool isRewarded) {
    const std::shared_ptr<engine::Node> alive = node.lock();
    if (alive && !alive->IsDestroyed()) {
      if (auto* popup = alive->GetComponent<NoCurrencyPopup>()) {
        popup->RewardAdCallback(isRewarded);
        return;
      }
    }
    engine::Log::Info(std::string("AdsManager: reward ") + (isRewarded ? "True" : "False"));
    if (isRewarded) GrantReward({}, centre, sceneLifetime);
  });
}

void NoCurrencyPopup::RewardAdCallback(bool isRewarded) {
  engine::Log::Info(std::string("AdsManager: reward ") + (isRewarded ? "True" : "False"));
  if (!isRewarded) return;
  // The token is the scene root's, so closing the popup during the wait does not cancel the
  // flight.
  engine::Scene* scene = GetNode()->GetScene();
  GrantReward(GetNode()->Weak(), _watchAdButton->Transform().WorldPosition(),
              scene ? scene->Root()->DestroyToken() : DestroyToken());
}

void NoCurrencyPopup::GrantReward(std::weak_ptr<engine::Node> popup, engine::Vec2 from,
                                  engine::CancellationToken ct) {
  ManagerHandler* registry = Registry();
  ICurrencyManager* currency = registry ? registry->CurrencyManager() : nullptr;
  IAdsManager* ads = registry ? registry->AdsManager() : nullptr;
  if (!currency) return;
  // Paid (and saved) now, so that nothing is lost; seen once the player is back from the advert.
  const int coins = currency->PayRewardVideo();
  // With no ads manager there is no advert to wait for, so the coins fly at once.
  if (!ads) {
    currency->InvokeCurrencyAnimation(from, coins, nullptr, nullptr, true);
    return;
  }
  FlyRewardWhenTheAdvertCloses(ads, currency, std::move(popup), from, coins, std::move(ct)).Forget();
}

}  // namespace game
