// A currency manager on a manual frame loop with real collaborators where they are cheap: the
// remote-configuration manager on its built-in defaults (or a test's "basic" document), the real
// analytics manager with its gate open over a recording service, and an in-memory save manager that,
// like the real one, lets the manager copy its state into the record on every Save().
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ICloudServicesStatus.h"
#include "game/config/RemoteConfigManager.h"
#include "game/economy/CurrencyEventArgs.h"
#include "game/economy/CurrencyManager.h"
#include "game/save/GameSave.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "support/ManualLoop.h"

namespace economy_test {

class ReadyCloudServices final : public game::ICloudServicesStatus {
 public:
  bool IsInit() const override { return true; }
  game::Event& OnInit() override { return onInit; }
  game::Event onInit;
};

class InMemorySaveManager final : public game::ISaveManager {
 public:
  game::GameSave& CurrentSave() override { return save; }
  bool IsInit() const override { return true; }
  void Save() override {
    ++saves;
    for (game::ISaveable* saveable : saveables) saveable->Save();
  }
  void CanSave(bool) override {}

  game::GameSave save;
  std::vector<game::ISaveable*> saveables;
  int saves = 0;
};

// One commodity transaction as the analytics service received it.
struct Transaction {
  std::string transactionId;
  std::string type;
  std::int64_t quantity = 0;
  std::int64_t startBalance = 0;
  std::int64_t endBalance = 0;
  std::string referenceId;
  std::string referenceName;
};

class CurrencyTest : public ::testing::Test {
 protected:
  static constexpr double kStart = 1'767'225'600;  // the manual loop's first UTC second

  CurrencyTest() {
    saveManager.save.gameCount = 3;
    saveManager.save.isPrivacyPolicyAccepted = true;
    analytics.ResolveDependencies(&saveManager);
  }

  // Loads the remote configuration (optionally with a "basic" document of a previous launch) and
  // builds the manager, its timer without a node unless a parent is given.
  game::CurrencyManager& Make(const std::string& basicDocument = {}, engine::Node* timerParent = nullptr) {
    if (!basicDocument.empty()) remoteService.SetActiveValue("basic", basicDocument);
    remoteConfig.Load({}).Result();
    currency = std::make_unique<game::CurrencyManager>(&loop.time, &loop.scheduler, timerParent);
    currency->Init(&saveManager, nullptr, &remoteConfig, &analytics);
    saveManager.saveables = {currency.get()};
    currency->OnBasicCurrencyUpdate().AddTyped<game::OnBasicCurrencyUpdateEventArgs>(
        [this](const void*, const game::OnBasicCurrencyUpdateEventArgs& args) {
          updates.push_back({args.Currency, args.ShowAnimation, args.ShowInstant});
        });
    currency->OnRefillTimeUpdate().AddTyped<game::OnRefillTimeUpdateEventArgs>(
        [this](const void*, const game::OnRefillTimeUpdateEventArgs& args) { timeTexts.push_back(args.Time); });
    currency->OnRefillTimeEnd().AddTyped<game::OnRefillTimeEndEventArgs>(
        [this](const void*, const game::OnRefillTimeEndEventArgs& args) { refillEnds.push_back(args.HideTimer); });
    currency->OnStopRefillTimer().Add([this](const void*, const game::EventArgs&) { ++timerStops; });
    return *currency;
  }

  // A launch whose save holds this balance and refill moment (0 = none).
  game::CurrencyManager& Reopen(int balance, double nextRefillTime, const std::string& basicDocument = {}) {
    saveManager.save.basicCurrency = balance;
    saveManager.save.nextRefillTime = nextRefillTime;
    Make(basicDocument);
    currency->ResolveDependencies();
    return *currency;
  }

  double NextRefillSeconds() const { return engine::ToUnixSeconds(currency->NextRefillDate()); }
  double NowSeconds() const { return engine::ToUnixSeconds(loop.time.UtcNow()); }

  std::vector<Transaction> Transactions() const {
    std::vector<Transaction> found;
    for (const auto& event : analyticsService.Events()) {
      if (event.name != "commodity_transaction") continue;
      Transaction t;
      for (const auto& p : event.parameters) {
        if (p.name == "transaction_id") t.transactionId = std::get<std::string>(p.value);
        if (p.name == "transaction_type") t.type = std::get<std::string>(p.value);
        if (p.name == "quantity") t.quantity = std::get<std::int64_t>(p.value);
        if (p.name == "start_balance") t.startBalance = std::get<std::int64_t>(p.value);
        if (p.name == "end_balance") t.endBalance = std::get<std::int64_t>(p.value);
        if (p.name == "reference_id") t.referenceId = std::get<std::string>(p.value);
        if (p.name == "reference_name") t.referenceName = std::get<std::string>(p.value);
      }
      found.push_back(t);
    }
    return found;
  }

  struct Update {
    int currency;
    bool showAnimation;
    bool showInstant;
    bool operator==(const Update&) const = default;
  };

  testing_support::ManualLoop loop;
  sdk::RecordingAnalyticsService analyticsService{true};
  ReadyCloudServices cloud;
  game::AnalyticsManager analytics{analyticsService, cloud};
  sdk::FakeRemoteConfigService remoteService;
  engine::FixedNetworkReachability offline{false};
  game::RemoteConfigManager remoteConfig{remoteService, &offline};
  InMemorySaveManager saveManager;
  std::unique_ptr<game::CurrencyManager> currency;

  std::vector<Update> updates;
  std::vector<std::string> timeTexts;
  std::vector<bool> refillEnds;
  int timerStops = 0;
};

}  // namespace economy_test
