// A small scene for the popup layer and the shared screen helpers: a manual frame loop, tweens,
// the input router and simulator, the real remote configuration over its built-in documents, and
// recording doubles for the ads, coins, audio and privacy managers, reachable through a registry.
// Below the popup layer sits a stand-in for the game: a full-screen "GameButton" and a tab bar
// ("Tabs" with a "TabProbe" button) under its normal parent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ICloudServicesStatus.h"
#include "game/config/RemoteConfigManager.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/PopupManager.h"
#include "game/ui/TabButton.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "support/ManualLoop.h"
#include "support/game/ReadyServices.h"
#include "support/game/InertCurrencyManager.h"

namespace game::popup_test {

using ReadyServices = testing_support::ReadyServices;

// An ads manager whose answers a test sets; ShowRewarded keeps the callback for the test to answer
// (or refuses, keeping nothing, like the real one when the advert is not ready).
class ScriptedAds final : public IAdsManager {
 public:
  bool IsInit() const override { return isInit; }
  void ShowBanner() override {}
  void ShowInterstitial() override {}
  void ShowInterstitialAfterCongratulationPopup() override {}
  void ShowRewarded(std::function<void(bool)> onRewardedCallback) override {
    ++showRewardedCalls;
    if (refuseRewarded) return;
    pendingReward = std::move(onRewardedCallback);
    rewardedShowing = true;
  }
  void UpdatePolicyAgreement(bool) override {}
  void OnAppPause(bool) override {}
  bool CanShowRewardedByAvailability() const override { return available; }
  bool CanShowRewardedByLimit() const override { return underCap; }
  void BlockAdsShowing(bool) override {}
  bool IsRewardedShowing() const override { return rewardedShowing; }

  // Answers the advert that is running (it stays on the screen until CloseAdvert).
  void Answer(bool rewarded) {
    auto callback = std::move(pendingReward);
    pendingReward = nullptr;
    if (callback) callback(rewarded);
  }
  void CloseAdvert() { rewardedShowing = false; }

  bool isInit = true;
  bool available = true;
  bool underCap = true;
  bool refuseRewarded = false;
  int showRewardedCalls = 0;
  bool rewardedShowing = false;
  std::function<void(bool)> pendingReward;
};

// Records the rewarded advert's payments and the coin flights, which the popup starts apart.
class RecordingCurrency final : public testing_support::InertCurrencyManager {
 public:
  static constexpr int kRewardCoins = 100;
  void RewardVideo(engine::Vec2 position) override {
    PayRewardVideo();
    InvokeCurrencyAnimation(position, kRewardCoins, {}, {}, true);
  }
  int PayRewardVideo() override {
    ++payments;
    return kRewardCoins;
  }
  void InvokeCurrencyAnimation(engine::Vec2 position, int coins, game::Callback, game::Callback, bool) override {
    flights.push_back({position, coins});
  }
  struct Flight {
    engine::Vec2 from;
    int coins;
    bool operator==(const Flight&) const = default;
  };
  int payments = 0;
  std::vector<Flight> flights;
};

class RecordingAudio final : public IAudioManager {
 public:
  bool IsSoundsMuted() const override { return false; }
  bool IsMusicMuted() const override { return false; }
  void PlayMusic(MusicPlacementType) override {}
  void StopMusic(MusicPlacementType) override {}
  void PlaySound(SoundPlacementType placementType, bool) override { cues.push_back(placementType); }
  void StopSound(SoundPlacementType) override {}
  bool IsSoundPlaying(SoundPlacementType) const override { return false; }
  void EnableMusic(bool) override {}
  void EnableSounds(bool) override {}

  int Count(SoundPlacementType cue) const {
    int count = 0;
    for (SoundPlacementType played : cues) count += played == cue ? 1 : 0;
    return count;
  }
  std::vector<SoundPlacementType> cues;
};

class RecordingPrivacy final : public IPrivacyPolicyManager {
 public:
  const std::string& DeviceId() const override { return deviceId; }
  bool IsPrivacyAccepted() const override { return accepted; }
  void OpenPrivacyPolicy() override { opened.push_back("privacy"); }
  void OpenTermsAndConditions() override { opened.push_back("terms"); }
  void OpenResponsiblePlay() override { opened.push_back("responsible"); }
  void AcceptPolicy() override { accepted = true; ++acceptCalls; }
  void PolicyShown() override { ++shownCalls; }
  void UnacceptPolicy() override { accepted = false; ++unacceptCalls; }

  std::string deviceId = "3f9a0c5be21d4f7a8c6e0b1d2a3f4e5c";
  bool accepted = false;
  int acceptCalls = 0;
  int unacceptCalls = 0;
  int shownCalls = 0;
  std::vector<std::string> opened;
};

struct PopupWorld {
  PopupWorld() {
    services.analytics = &analytics;
    remoteConfig.Load({}).Result();
    registry = std::make_unique<ManagerHandler>(nullptr, nullptr, nullptr, nullptr, &currency, nullptr, &services,
                                                nullptr, nullptr, nullptr, &ads, &audio, &privacy, nullptr, nullptr);
    // The game below: a full-screen button, then the tab bar at the bottom under its normal parent.
    engine::Node* game = scene.Root()->AddChild("Game");
    game->Transform().Stretch();
    engine::Node* gameButton = game->AddChild("GameButton");
    gameButton->Transform().Stretch();
    gameButton->AddComponent<engine::Image>();
    gameButton->AddComponent<engine::Button>()->AddListener([this] { ++gameTaps; });
    basicTabPlacement = scene.Root()->AddChild("BasicTabPlacement");
    basicTabPlacement->Transform().Stretch();
    tabs = basicTabPlacement->AddChild("Tabs");
    tabs->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    tabs->Transform().pivot = {0.5f, 0.0f};
    tabs->Transform().sizeDelta = {0.0f, 200.0f};
    engine::Node* probe = tabs->AddChild("TabProbe");
    probe->Transform().Stretch();
    probe->AddComponent<engine::Image>();
    tabButton = probe->AddComponent<engine::Button>();
    probe->AddComponent<TabButton>(tabButton, nullptr, nullptr, TabButton::AnimationFactory())->Init([this] { ++tabTaps; });

    popups = BuildPopupLayer(*scene.Root());
    popups->SetTabPlacements(tabs, basicTabPlacement);
    popups->SetCloudsAction([this](bool isShow) { clouds.push_back(isShow); });
    loop.Advance(16);
  }

  engine::Node* Find(std::string_view name) const { return FindIn(*scene.Root(), name); }
  static engine::Node* FindIn(const engine::Node& node, std::string_view name) {
    for (engine::Node* child : node.Children()) {
      if (child->IsDestroyed()) continue;
      if (child->Name() == name) return child;
      if (engine::Node* found = FindIn(*child, name)) return found;
    }
    return nullptr;
  }
  // Clicks the centre of the named node (false when there is none).
  bool Click(std::string_view name) {
    engine::Node* node = Find(name);
    return node && pointer.ClickNode(node);
  }
  void PressKey(engine::Key key) {
    scene.Keys().KeyDown(key);
    scene.Keys().KeyUp(key);
    loop.Advance(16);
  }
  bool BackdropOn() const { return popups->View().blockBlend->ActiveInHierarchy(); }

  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};
  engine::Scene scene{loop.scheduler};
  engine::InputRouter router{scene};
  engine::InputSimulator pointer{router, 0, &loop.scheduler};

  sdk::FakeRemoteConfigService configService;
  RemoteConfigManager remoteConfig{configService, nullptr};
  sdk::RecordingAnalyticsService analyticsService{true};
  ReadyServices services{remoteConfig};
  AnalyticsManager analytics{analyticsService, services};
  ScriptedAds ads;
  RecordingCurrency currency;
  RecordingAudio audio;
  RecordingPrivacy privacy;
  std::unique_ptr<ManagerHandler> registry;

  engine::Node* basicTabPlacement = nullptr;
  engine::Node* tabs = nullptr;
  engine::Button* tabButton = nullptr;
  PopupManager* popups = nullptr;
  std::vector<bool> clouds;
  int gameTaps = 0;
  int tabTaps = 0;
};

}  // namespace game::popup_test
