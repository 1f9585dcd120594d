// A ready ads manager over a recording ad-mediation service: real analytics manager (ready to
// send, so every "ad" report reaches the recording analytics service at once), an in-memory save
// with gameCount 4, a UI past its loading screen, and the manual frame loop and calendar.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/ads/AdsTestDoubles.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ICloudServicesStatus.h"
#include "game/shell/UiController.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "support/ManualLoop.h"

namespace ads_test {

inline constexpr const char* kAdsDocument =
    R"({"BannerPlacement":"MainBanner","InterstitialPlacement":"Resume","RewardPlacement":"OutOfCoins","RewardAdCap":3})";

class ReadyCloudServices final : public game::ICloudServicesStatus {
 public:
  bool IsInit() const override { return true; }
  game::Event& OnInit() override { return onInit; }
  game::Event onInit;
};

class AdsManagerFixture : public ::testing::Test {
 protected:
  explicit AdsManagerFixture(const std::string& adsDocument = kAdsDocument) : config(adsDocument) {
    save.save.gameCount = 4;
    save.save.isPrivacyPolicyAccepted = true;
    analytics.ResolveDependencies(&save);
    ui.SetInitScreenShow(false);
    game::AdsManagerServices services;
    services.mediation = &mediation;
    services.analytics = &analyticsService;
    services.time = &loop.time;
    services.scheduler = &loop.scheduler;
    manager = std::make_unique<game::AdsManager>(services);
    manager->Init(&config, &analytics, &save, &ui, &popups);
  }

  // Load, then the service reports its initialisation while the loading screen still shows, then
  // play begins; the test starts from a clean record.
  void Boot() {
    ui.SetInitScreenShow(true);
    manager->Load({}).Forget();
    mediation.events.initializationCompleted.Raise();
    ui.SetInitScreenShow(false);
    mediation.calls.clear();
    analyticsService.Clear();
  }

  // "ad" reports as "type action id network".
  std::vector<std::string> AdReports() const {
    std::vector<std::string> reports;
    for (const auto& event : analyticsService.Events()) {
      if (event.name != "ad") continue;
      std::string line;
      for (const auto& parameter : event.parameters) {
        if (!line.empty()) line += " ";
        line += std::get<std::string>(parameter.value);
      }
      reports.push_back(line);
    }
    return reports;
  }

  static sdk::AdInfo Info(sdk::AdUnit unit, std::string network = "nebula_exchange") {
    return sdk::AdInfo{unit, std::move(network), "instance", {}};
  }

  testing_support::ManualLoop loop;
  engine::ScopedLogCapture log;
  RecordingAdMediationService mediation;
  sdk::RecordingAnalyticsService analyticsService{true};
  ReadyCloudServices cloud;
  game::AnalyticsManager analytics{analyticsService, cloud};
  AdsRemoteConfig config;
  CountingSaveManager save;
  game::UiController ui;
  CountingPopupManager popups;
  std::unique_ptr<game::AdsManager> manager;
};

}  // namespace ads_test
