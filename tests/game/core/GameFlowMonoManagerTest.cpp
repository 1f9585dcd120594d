// The pause forwarder: nothing but a log line until it is wired; then pauses reach the ads
// manager while its service is initialised, and a resume triggers the refill catch-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/core/GameFlowMonoManager.h"
#include "game/save/GameSave.h"

namespace game {
namespace {

using ::testing::Return;
using ::testing::StrictMock;

// Mocks the whole interface so that it can be instantiated; the tests here set expectations on
// IsInit and OnAppPause alone.
class MockAdsManager : public IAdsManager {
 public:
  MOCK_METHOD(bool, IsInit, (), (const, override));
  MOCK_METHOD(void, ShowBanner, (), (override));
  MOCK_METHOD(void, ShowInterstitial, (), (override));
  MOCK_METHOD(void, ShowInterstitialAfterCongratulationPopup, (), (override));
  MOCK_METHOD(void, ShowRewarded, (std::function<void(bool)>), (override));
  MOCK_METHOD(void, UpdatePolicyAgreement, (bool), (override));
  MOCK_METHOD(void, OnAppPause, (bool), (override));
  MOCK_METHOD(bool, CanShowRewardedByAvailability, (), (const, override));
  MOCK_METHOD(bool, CanShowRewardedByLimit, (), (const, override));
  MOCK_METHOD(void, BlockAdsShowing, (bool), (override));
  MOCK_METHOD(bool, IsRewardedShowing, (), (const, override));
};

class MockCurrencyManager : public ICurrencyManager {
 public:
  // gMock has no built-in default for a returned reference, so a test that reaches one of these
  // Event getters must give it an action such as ReturnRef.
  MOCK_METHOD(Event&, OnBasicCurrencyUpdate, (), (override));
  MOCK_METHOD(Event&, OnMoveCurrencyAnimation, (), (override));
  MOCK_METHOD(Event&, OnRefillTimeUpdate, (), (override));
  MOCK_METHOD(Event&, OnRefillTimeEnd, (), (override));
  MOCK_METHOD(Event&, OnStopRefillTimer, (), (override));
  MOCK_METHOD(int, BasicCurrency, (), (const, override));
  MOCK_METHOD(bool, HasCurrency, (int), (const, override));
  MOCK_METHOD(bool, TrySpendCurrency, (int), (override));
  MOCK_METHOD(void, AddCurrencySilent, (int), (override));
  MOCK_METHOD(void, AddCurrencyWithAnimation, (int, engine::Vec2, Callback, Callback), (override));
  MOCK_METHOD(void, InvokeCurrencyAnimation, (engine::Vec2, int, Callback, Callback, bool), (override));
  MOCK_METHOD(void, SendSingleReceiveAnalytics, (const std::string&, int, const std::string&), (override));
  MOCK_METHOD(void, SpendCurrency, (int), (override));
  MOCK_METHOD(void, RewardVideo, (engine::Vec2), (override));
  MOCK_METHOD(int, PayRewardVideo, (), (override));
  MOCK_METHOD(void, TryRefillCurrencyAfterPause, (), (override));
  MOCK_METHOD(std::int64_t, GetTimeToRestoreFullCoins, (), (const, override));
  MOCK_METHOD(bool, IsRefilling, (), (const, override));
};

TEST(GameFlowMonoManagerTest, BeforeWiringAPauseOrResumeIsOnlyLogged) {
  engine::ScopedLogCapture log;
  GameFlowMonoManager gameFlow;
  gameFlow.OnApplicationPause(true);
  gameFlow.OnApplicationPause(false);
  EXPECT_EQ(log->Count(engine::LogLevel::Debug, "[GameFlowMonoManager] OnApplicationPause True"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Debug, "[GameFlowMonoManager] OnApplicationPause False"), 1);
  // The total is checked as well, so an extra line at any captured level, such as a warning about
  // missing managers, fails the test.
  EXPECT_EQ(log->Lines().size(), 2u);
}

// An input pair, the pause flag and the ads state, with the calls it must lead to. The two
// expectations are independent: the ads call follows adsInit, the refill follows a resume.
struct PauseCase {
  bool pauseStatus;
  bool adsInit;
  bool expectAdsCall;
  bool expectRefill;
};

class WiredGameFlowTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(WiredGameFlowTest, ForwardsToTheManagersItWasGiven) {
  const PauseCase& c = GetParam();
  // Strict mocks fail on a call nobody expected, which is how the cases with a false expectation
  // prove that the call is not made.
  StrictMock<MockAdsManager> ads;
  StrictMock<MockCurrencyManager> currency;
  GameFlowMonoManager gameFlow;
  // The forwarder gets plain pointers; the mocks are declared before it and so are destroyed after
  // it.
  gameFlow.Wire(&ads, &currency);

  ::testing::InSequence order;
  // Asked exactly once in every case, on a resume too. With the sequence above, {false, true,
  // true, true} must give IsInit, then OnAppPause(false), then TryRefillCurrencyAfterPause.
  EXPECT_CALL(ads, IsInit()).WillOnce(Return(c.adsInit));
  if (c.expectAdsCall) EXPECT_CALL(ads, OnAppPause(c.pauseStatus));
  // Does not depend on the ads: {false, false, false, true} still expects the refill.
  if (c.expectRefill) EXPECT_CALL(currency, TryRefillCurrencyAfterPause());
  gameFlow.OnApplicationPause(c.pauseStatus);
}

// All four combinations of pause or resume with ads ready or not.
INSTANTIATE_TEST_SUITE_P(Cases, WiredGameFlowTest,
                         ::testing::Values(PauseCase{true, true, true, false}, PauseCase{false, true, true, true},
                                           PauseCase{true, false, false, false},
                                           PauseCase{false, false, false, true}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                           // The std::string makes the + a string concatenation, since two
                           // character pointers cannot be added. The first case is named
                           // PauseAdsReady.
                           return std::string(info.param.pauseStatus ? "Pause" : "Resume") +
                                  (info.param.adsInit ? "AdsReady" : "AdsNotReady");
                         });

// An app in the background may be ended without another word: a pause waits until the saves
// made so far are on the disk, from as soon as the save manager exists (before the wiring too);
// a resume does not wait.
TEST(GameFlowMonoManagerTest, APauseWaitsForTheSavesAndAResumeDoesNot) {
  // Counts flushes and leaves Save empty, so the test sees the wait itself and writes nothing to
  // disk.
  class CountingSaveManager final : public ISaveManager {
   public:
    GameSave& CurrentSave() override { return save; }
    bool IsInit() const override { return true; }
    void Save() override {}
    void Flush() override { ++flushes; }
    void CanSave(bool) override {}
    GameSave save;
    int flushes = 0;
  };
  CountingSaveManager saves;
  GameFlowMonoManager gameFlow;
  // Set without calling Wire, so the flush has to work while the other managers are still absent.
  gameFlow.SetSaveManager(&saves);
  gameFlow.OnApplicationPause(true);
  EXPECT_EQ(saves.flushes, 1);
  gameFlow.OnApplicationPause(false);
  // Still 1, not 2: the count is cumulative, so the resume added nothing.
  EXPECT_EQ(saves.flushes, 1);
  // Giving the save manager alone does not count as wiring.
  EXPECT_FALSE(gameFlow.IsWired());
}

}  // namespace
}  // namespace game
