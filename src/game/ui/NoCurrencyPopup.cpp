#include "game/ui/NoCurrencyPopup.h"

#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/CoinGrants.h"
#include "game/core/BuildCheck.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/ButtonExtension.h"

namespace game {
namespace {

ManagerHandler* Registry() { return ManagerHandler::Instance(); }

}  // namespace

NoCurrencyPopup::NoCurrencyPopup(engine::Button* closeButton, engine::Text* coinsValue, engine::Button* watchAdButton)
    : _closeButton(closeButton), _coinsValue(coinsValue), _watchAdButton(watchAdButton) {}

void NoCurrencyPopup::Init() {
  ManagerHandler* registry = Registry();
  IRemoteConfigManager* config = registry ? registry->RemoteConfigManager() : nullptr;
  if (_coinsValue) {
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
  if (BuildCheck::IsDevBuild() && (!ads || !ads->IsInit())) {
    if (currency) currency->RewardVideo(_watchAdButton->Transform().WorldPosition());
    ClosePopup();
    return;
  }
  if (!ads) {
    engine::Log::Warning("[NoCurrencyPopup] No ads manager; the video cannot be shown");
    return;
  }
  // The answer may come after the popup is gone (closed by Esc meanwhile): the reward still counts.
  std::weak_ptr<engine::Node> node = GetNode()->Weak();
  ads->ShowRewarded([node](bool isRewarded) {
    const std::shared_ptr<engine::Node> alive = node.lock();
    if (alive && !alive->IsDestroyed()) {
      if (auto* popup = alive->GetComponent<NoCurrencyPopup>()) {
        popup->RewardAdCallback(isRewarded);
        return;
      }
    }
    engine::Log::Info(std::string("AdsManager: reward ") + (isRewarded ? "True" : "False"));
    ManagerHandler* registry = Registry();
    ICurrencyManager* currency = registry ? registry->CurrencyManager() : nullptr;
    if (!isRewarded || !currency) return;
    const engine::Vec2 centre = alive && alive->GetScene() ? alive->GetScene()->Canvas() * 0.5f
                                                          : engine::Vec2{540.0f, 960.0f};
    currency->RewardVideo(centre);
  });
}

void NoCurrencyPopup::RewardAdCallback(bool isRewarded) {
  engine::Log::Info(std::string("AdsManager: reward ") + (isRewarded ? "True" : "False"));
  if (!isRewarded) return;
  ManagerHandler* registry = Registry();
  if (ICurrencyManager* currency = registry ? registry->CurrencyManager() : nullptr) {
    currency->RewardVideo(_watchAdButton->Transform().WorldPosition());
  }
  ClosePopup();
}

}  // namespace game
