// When adverts may be shown: the daily cap of rewarded videos, the skipped interstitial after a
// rewarded video, the congratulation popups, retries after failures, and the rewarded answer.
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/ads/AdsFixture.h"
#include "engine/time/TimeSource.h"

namespace ads_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives an ads manager over a recording mediation service and compares what comes out: calls to
// the service, the save, "ad" reports and log lines. Most tests begin with Boot, which ends by
// clearing the calls and reports, so the expected lists start after the first interstitial and
// rewarded requests, both with id 4_1. A later load of the same kind of advert moves the id to
// 4_2. Service events are raised by hand, and time moves only when a test sets the calendar or
// advances the loop. Boot does not clear the log.
constexpr double kJan1 = 1'767'225'600.0;  // 2026-01-01T00:00:00Z
constexpr double kHour = 3600.0;

using AdsManagerRulesTest = AdsManagerFixture;

// ---- Daily cap ----------------------------------------------------------------------------------

TEST_F(AdsManagerRulesTest, ThreeRewardedVideosOnOneUtcDayReachTheCapAndStampThatDay) {
  loop.time.SetUnixSeconds(kJan1 + 10 * kHour);
  mediation.rewardedAvailable = true;
  Boot();
  // No event is raised between the shows, so a video counts towards the cap when it is shown, not
  // when it is watched to its end. The check passes with 0, 1 and 2 counted and refuses at 3.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(manager->CanShowRewardedByLimit()) << i;
    manager->ShowRewarded([](bool) {});
  }
  EXPECT_FALSE(manager->CanShowRewardedByLimit());
  EXPECT_EQ(save.save.rewardAdWatched, 3);
  // An OLE date counts days and keeps the time of day as the fraction, so floor turns 10:00 on the
  // cap day into that day's midnight, which is kJan1 itself.
  EXPECT_DOUBLE_EQ(save.save.adCapReachedTime, std::floor(engine::ToOleDate(loop.time.UtcNow())));
  EXPECT_DOUBLE_EQ(engine::ToUnixSeconds(engine::FromOleDate(save.save.adCapReachedTime)), kJan1);
  // One save for each counted video, and no extra one for the stamp.
  EXPECT_EQ(save.saves, 3);

  manager->ShowRewarded([](bool) {});
  // The fourth request is turned down inside ShowRewarded itself, so callers need not ask about
  // the limit first to keep the cap.
  EXPECT_EQ(mediation.CountCalls("ShowRewardedVideo"), 3);
  EXPECT_TRUE(log->Contains("Can't show rewarded: conditions are not fulfilled"));
}

TEST_F(AdsManagerRulesTest, TheCapHoldsUntilTheNextUtcMidnightAndThenRestartsAtZero) {
  struct Case {
    double secondsAfterCapDay;
    bool canShow;
  };
  // The cap day starts at kJan1, so 23 h + 3,599 s is 23:59:59 and still capped, while 24 h is the
  // very midnight that lifts the cap. Nine days later the answer is the same as after one.
  for (const Case& c : {Case{23 * kHour + 3599.0, false}, Case{24 * kHour, true}, Case{24 * kHour * 9, true}}) {
    // The state is set again for each case because the check also writes: once it finds a later
    // day it puts both the count and the stamp to zero. There is no Boot here, as the limit can be
    // asked before the service has started.
    save.save.rewardAdWatched = 3;
    save.save.adCapReachedTime = engine::ToOleDate(engine::FromUnixSeconds(kJan1));
    loop.time.SetUnixSeconds(kJan1 + c.secondsAfterCapDay);
    EXPECT_EQ(manager->CanShowRewardedByLimit(), c.canShow) << c.secondsAfterCapDay;
    EXPECT_EQ(save.save.rewardAdWatched, c.canShow ? 0 : 3) << c.secondsAfterCapDay;
    EXPECT_EQ(save.save.adCapReachedTime == 0.0, c.canShow) << c.secondsAfterCapDay;
  }
}

TEST_F(AdsManagerRulesTest, TheDayIsTheUtcDayWhateverTheLocalClockSays) {
  // 23:30 UTC on the cap day is already the next day on a clock 2 hours east of Greenwich.
  loop.time.SetUtcOffsetSeconds(2 * 3600);
  save.save.rewardAdWatched = 3;
  save.save.adCapReachedTime = engine::ToOleDate(engine::FromUnixSeconds(kJan1));
  loop.time.SetUnixSeconds(kJan1 + 23.5 * kHour);
  // A check by the local date would answer true, as 23.5 + 2 hours is 01:30 on 2 January.
  EXPECT_FALSE(manager->CanShowRewardedByLimit());
}

TEST_F(AdsManagerRulesTest, AfterTheResetTheCountStartsAgainFromZero) {
  mediation.rewardedAvailable = true;
  Boot();
  save.save.rewardAdWatched = 3;
  save.save.adCapReachedTime = engine::ToOleDate(engine::FromUnixSeconds(kJan1 - 24 * kHour));
  loop.time.SetUnixSeconds(kJan1 + kHour);
  // ShowRewarded applies the reset itself and then counts its own video, so the count goes from 3
  // to 0 and on to 1. The stamp is the midnight before kJan1, 25 hours back.
  manager->ShowRewarded([](bool) {});
  EXPECT_EQ(save.save.rewardAdWatched, 1);
  EXPECT_EQ(save.save.adCapReachedTime, 0.0);
}

// ---- Interstitials ------------------------------------------------------------------------------

TEST_F(AdsManagerRulesTest, TheResumeAfterARewardedVideoShowsNoInterstitialButTheNextResumeDoes) {
  mediation.rewardedAvailable = true;
  mediation.interstitialReady = true;
  Boot();
  manager->ShowRewarded([](bool) {});
  // The first resume after the video uses up the skip: IsRewardAdShow is false afterwards,
  // although an interstitial was ready and not shown. The second resume therefore shows one.
  manager->OnAppPause(true);
  manager->OnAppPause(false);
  EXPECT_EQ(mediation.CountCalls("ShowInterstitial"), 0);
  EXPECT_FALSE(manager->IsRewardAdShow());

  manager->OnAppPause(true);
  manager->OnAppPause(false);
  // The resume is passed on to the service before the interstitial is asked for, and the first
  // pause and resume bring no other call.
  EXPECT_THAT(mediation.calls, ElementsAre("ShowRewardedVideo OutOfCoins", "OnApplicationPause true",
                                           "OnApplicationPause false", "OnApplicationPause true",
                                           "OnApplicationPause false", "ShowInterstitial Resume"));
}

TEST_F(AdsManagerRulesTest, TheFirstTwoCongratulationPopupsOnlyCountAndTheThirdTriesAnInterstitial) {
  mediation.interstitialReady = true;
  Boot();
  // The first two calls raise the counter to 1 and 2 and save it each time. From the third on it
  // stays at 2, so there is nothing to save and the call goes on to the interstitial.
  manager->ShowInterstitialAfterCongratulationPopup();
  manager->ShowInterstitialAfterCongratulationPopup();
  EXPECT_EQ(save.save.congratulationsPopupCounter, 2);
  EXPECT_EQ(save.saves, 2);
  EXPECT_THAT(mediation.calls, IsEmpty());

  manager->ShowInterstitialAfterCongratulationPopup();
  manager->ShowInterstitialAfterCongratulationPopup();
  EXPECT_THAT(mediation.calls, ElementsAre("ShowInterstitial Resume", "ShowInterstitial Resume"));
  EXPECT_EQ(save.save.congratulationsPopupCounter, 2);
  EXPECT_EQ(save.saves, 2);
}

TEST_F(AdsManagerRulesTest, AnInterstitialNeedsEveryConditionAndAReadyUncappedAd) {
  struct Case {
    const char* name;
    bool blocked;
    bool initScreen;
    bool ready;
    bool capped;
    const char* line;  // information; nullptr: nothing is logged
    bool shown;
  };
  // The first row meets the conditions and each later row breaks exactly one, so a failing row
  // points at its condition. The capped row keeps the ad ready, which tests the placement's cap
  // apart from readiness.
  const Case cases[] = {
      {"shown", false, false, true, false, "[AdsManager] Show interstitial", true},
      {"blocked", true, false, true, false, "conditions are not fulfilled", false},
      {"init screen", false, true, true, false, "conditions are not fulfilled", false},
      {"not ready", false, false, false, false, "Can't show interstitial: ad is not ready", false},
      {"capped", false, false, true, true, nullptr, false},
  };
  Boot();
  for (const Case& c : cases) {
    // The rows share one manager, so the records and conditions are set afresh for each. A block
    // or a cap left from an earlier row would otherwise decide the later ones.
    mediation.calls.clear();
    log->Clear();
    manager->BlockAdsShowing(c.blocked);
    ui.SetInitScreenShow(c.initScreen);
    mediation.interstitialReady = c.ready;
    mediation.capped.clear();
    if (c.capped) mediation.capped.insert("Resume");
    manager->ShowInterstitial();
    EXPECT_EQ(mediation.CountCalls("ShowInterstitial"), c.shown ? 1 : 0) << c.name;
    if (c.line) {
      EXPECT_EQ(log->Count(engine::LogLevel::Info, c.line), 1) << c.name;
    } else {
      EXPECT_EQ(log->Count(engine::LogLevel::Info, "interstitial"), 0) << c.name;
    }
    // Whatever the reason, an interstitial that is not shown must leave no warning.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "interstitial"), 0) << c.name;
  }
}

TEST_F(AdsManagerRulesTest, AFailedInterstitialLoadIsRetriedAfterFiveSecondsOnTheFrameLoop) {
  Boot();
  manager->ShowInterstitial();  // nothing ready: no effect on the retry below
  mediation.calls.clear();
  mediation.events.interstitialLoadFailed.Raise(sdk::AdError{509, "No fill"});
  EXPECT_TRUE(log->Contains("[AdsManager] Interstitial load failed: \n509: No fill"));
  // 4,990 ms is just short of the five seconds and 5,010 ms just past them. The wait runs on the
  // loop's time, so the retry cannot come before the test advances it.
  loop.Advance(4990);
  EXPECT_EQ(mediation.CountCalls("LoadInterstitial"), 0);
  loop.Advance(20);
  EXPECT_EQ(mediation.CountCalls("LoadInterstitial"), 1);
  // The failure ends load 4_1 and the retry opens 4_2. The blank at the end of both lines is an
  // empty network: neither a request nor a failed load names one.
  EXPECT_THAT(AdReports(), ElementsAre("Interstitial Reject 4_1 ", "Interstitial Request 4_2 "));
}

TEST_F(AdsManagerRulesTest, InterstitialReportsShareTheIdOfTheirLoad) {
  ui.SetInitScreenShow(true);  // started under the loading screen: no banner yet
  // Load is called directly because Boot would clear the very first requests, which this test
  // wants to see.
  manager->Load({}).Forget();
  mediation.events.initializationCompleted.Raise();  // Request 4_1 (and the rewarded one)
  const auto info = Info(sdk::AdUnit::Interstitial);
  mediation.events.interstitialReady.Raise(info);
  mediation.events.interstitialShowSucceeded.Raise(info);
  mediation.events.interstitialClicked.Raise(info);
  mediation.events.interstitialShowFailed.Raise(sdk::AdError{520, "Show failed"}, info);  // loads again
  // Interstitial and rewarded both begin at 4_1, so the second number is counted for each kind on
  // its own. The failed show is still reported under 4_1, and the load that follows it is the
  // first to carry 4_2.
  EXPECT_THAT(AdReports(),
              ElementsAre("Interstitial Request 4_1 ", "Rewarded Request 4_1 ", "Interstitial Success 4_1 nebula_exchange",
                          "Interstitial Shown 4_1 nebula_exchange", "Interstitial Clicked 4_1 nebula_exchange",
                          "Interstitial Reject 4_1 nebula_exchange", "Interstitial Request 4_2 "));
}

// ---- Banner -------------------------------------------------------------------------------------

TEST_F(AdsManagerRulesTest, ABannerLoadFailureIsReportedAndRetriedAtOnce) {
  Boot();
  manager->ShowBanner();
  mediation.events.bannerLoadFailed.Raise(sdk::AdError{509, "No fill"});
  // No time passes after the failure, so the second LoadBanner is made while the event is handled,
  // unlike the interstitial's wait of five seconds.
  EXPECT_THAT(mediation.calls, ElementsAre("LoadBanner bottom MainBanner", "LoadBanner bottom MainBanner"));
  EXPECT_THAT(AdReports(), ElementsAre("Banner Request 4_1 ", "Banner Reject 4_1 ", "Banner Request 4_2 "));
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[AdsManager] Banner load failed: \n509: No fill"), 1);
}

TEST_F(AdsManagerRulesTest, ShowingTheBannerAgainReplacesThePresentedOne) {
  Boot();
  manager->ShowBanner();
  mediation.events.bannerScreenPresented.Raise(Info(sdk::AdUnit::Banner));
  EXPECT_TRUE(manager->IsBannerShown());
  manager->BlockAdsShowing(true);
  manager->ShowBanner();  // refused while blocked
  manager->BlockAdsShowing(false);  // unblocking shows it again
  // Three attempts give two loads, as the refused one adds none. The presented banner is destroyed
  // before the new one is requested, and IsBannerShown is false because the service has not yet
  // presented the replacement.
  EXPECT_THAT(mediation.calls,
              ElementsAre("LoadBanner bottom MainBanner", "DestroyBanner", "LoadBanner bottom MainBanner"));
  EXPECT_FALSE(manager->IsBannerShown());
  EXPECT_THAT(AdReports(), ElementsAre("Banner Request 4_1 ", "Banner Shown 4_1 nebula_exchange",
                                       "Banner Request 4_2 "));
}

TEST_F(AdsManagerRulesTest, ACappedBannerPlacementIsNotRequested) {
  mediation.capped.insert("MainBanner");
  Boot();
  manager->ShowBanner();
  // The cap is asked before anything is reported, so analytics gets no Request for a banner that
  // was not loaded.
  EXPECT_EQ(mediation.CountCalls("LoadBanner"), 0);
  EXPECT_THAT(AdReports(), IsEmpty());
}

// ---- Rewarded answers ---------------------------------------------------------------------------

class RewardedAnswerTest : public AdsManagerFixture {
 protected:
  // The video requested at start-up (4_1) is filled, then shown and used up.
  void SetUp() override {
    // Boot comes first because it clears the records, and clearing the calls again at the end
    // keeps the show itself out of the expected lists. No video event has been raised yet, so each
    // test starts with the callback waiting and no answer given.
    Boot();
    mediation.rewardedAvailable = true;
    manager->ShowRewarded([this](bool granted) { answers.push_back(granted); });
    mediation.rewardedAvailable = false;
    mediation.calls.clear();
  }
  // Holds one entry for each call of the callback, so ElementsAre(true) also rules out a second
  // answer.
  std::vector<bool> answers;
  sdk::AdInfo info = Info(sdk::AdUnit::RewardedVideo);
};

TEST_F(RewardedAnswerTest, AVideoWatchedToItsEndGrantsOnceAndLoadsTheNext) {
  mediation.events.rewardedOpened.Raise(info);
  // The reward gives the answer true. The close after it must not add a false, and loads the next
  // video under 4_2.
  mediation.events.rewardedRewarded.Raise(info);
  mediation.events.rewardedClosed.Raise(info);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(AdReports(), ElementsAre("Rewarded Shown 4_1 nebula_exchange", "Rewarded Success 4_1 nebula_exchange",
                                       "Rewarded Request 4_2 "));
  EXPECT_THAT(mediation.calls, ElementsAre("LoadRewardedVideo"));
}

TEST_F(RewardedAnswerTest, AVideoClosedEarlyGrantsNothing) {
  mediation.events.rewardedOpened.Raise(info);
  // Closing without a reward answers false and loads the next video at once. That load moves the
  // id on, which is why the late reward is reported under 4_2.
  mediation.events.rewardedClosed.Raise(info);
  mediation.events.rewardedRewarded.Raise(info);  // a late reward finds no caller
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(AdReports(), ElementsAre("Rewarded Shown 4_1 nebula_exchange", "Rewarded Reject 4_1 nebula_exchange",
                                       "Rewarded Request 4_2 ", "Rewarded Success 4_2 nebula_exchange"));
}

TEST_F(RewardedAnswerTest, AVideoThatFailsToShowAnswersFalseAndLoadsAgain) {
  mediation.events.rewardedShowFailed.Raise(sdk::AdError{520, "Show failed"}, info);
  EXPECT_THAT(answers, ElementsAre(false));
  // The Reject line ends in a blank because a rewarded show failure is reported without its
  // network, even though the event carries one. The interstitial counterpart does name it.
  EXPECT_THAT(AdReports(), ElementsAre("Rewarded Reject 4_1 ", "Rewarded Request 4_2 "));
  EXPECT_THAT(mediation.calls, ElementsAre("LoadRewardedVideo"));
  EXPECT_TRUE(log->Contains("[AdsManager] Rewarded show failed: \n520: Show failed"));
}

// The video covers the screen from its show until it closes (granted or not) or fails to show.
TEST_F(RewardedAnswerTest, TheVideoIsOnTheScreenUntilItClosesOrFailsToShow) {
  using Event = void (*)(sdk::AdMediationEvents&, const sdk::AdInfo&);
  struct Case {
    const char* name;
    std::vector<Event> beforeTheEnd;
    Event end;
  };
  // These lambdas capture nothing, so they convert to the plain function pointer Event and can be
  // listed in the table.
  const Event opened = [](sdk::AdMediationEvents& e, const sdk::AdInfo& i) { e.rewardedOpened.Raise(i); };
  const Event rewarded = [](sdk::AdMediationEvents& e, const sdk::AdInfo& i) { e.rewardedRewarded.Raise(i); };
  const Event closed = [](sdk::AdMediationEvents& e, const sdk::AdInfo& i) { e.rewardedClosed.Raise(i); };
  const Event failed = [](sdk::AdMediationEvents& e, const sdk::AdInfo& i) {
    e.rewardedShowFailed.Raise(sdk::AdError{520, "Show failed"}, i);
  };
  const Case cases[] = {{"WatchedToItsEnd", {opened, rewarded}, closed},
                        {"ClosedEarly", {opened}, closed},
                        {"FailedToShow", {}, failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp has already counted one video. Without this line the count would be 3 after the second
    // case and the third show would be refused.
    save.save.rewardAdWatched = 0;  // under the daily cap
    mediation.rewardedAvailable = true;
    manager->ShowRewarded([](bool) {});
    mediation.rewardedAvailable = false;
    // The showing starts with the request, before the service reports the video as opened.
    EXPECT_TRUE(manager->IsRewardedShowing());
    for (Event event : c.beforeTheEnd) {
      event(mediation.events, info);
      // Neither the opening nor the reward ends the showing, so code that waits for a free screen
      // must not take the reward as its sign.
      EXPECT_TRUE(manager->IsRewardedShowing());
    }
    c.end(mediation.events, info);
    EXPECT_FALSE(manager->IsRewardedShowing());
  }
}

TEST_F(RewardedAnswerTest, ANewRequestReplacesTheEarlierCallback) {
  std::vector<bool> second;
  mediation.rewardedAvailable = true;
  manager->ShowRewarded([&second](bool granted) { second.push_back(granted); });
  mediation.events.rewardedRewarded.Raise(info);
  // The callback from SetUp is dropped without an answer; it is not told false.
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(second, ElementsAre(true));
}

TEST_F(RewardedAnswerTest, NothingAvailableIsRefusedWithItsWarning) {
  std::vector<bool> other;
  manager->ShowRewarded([&other](bool granted) { other.push_back(granted); });
  EXPECT_THAT(mediation.calls, IsEmpty());
  // A refused request does not call its callback, not even with false, so a caller cannot rely on
  // an answer to learn of the refusal.
  EXPECT_THAT(other, IsEmpty());
  EXPECT_TRUE(log->Contains("Can't show rewarded: manager is not inited or ad is not prepared "));
}

// ---- Log levels ---------------------------------------------------------------------------------

// The normal course of adverts is information; a refusal of the advert the player asked for and a
// failure are warnings.
struct LogLevelCase {
  const char* name;
  // A plain function pointer, so the cases are lambdas without captures and reach the test through
  // the reference they are given.
  void (*act)(AdsManagerFixture& ads);
  // The text after the "[AdsManager] " prefix. The start of the message is enough: "Rewarded show
  // failed" matches although the error code and its text follow.
  const char* line;
  engine::LogLevel level;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LogLevelCase. A failing case is then printed by its name instead of its raw bytes.
void PrintTo(const LogLevelCase& c, std::ostream* os) { *os << c.name; }

// The lambdas in the table stand outside the class and cannot reach the fixture's protected
// members, so these public static functions do it for them. The cast to AdsLogLevelTest is needed
// because C++ lets a derived class use protected members only through its own type, and it holds
// because the test body passes itself.
class AdsLogLevelTest : public AdsManagerFixture, public ::testing::WithParamInterface<LogLevelCase> {
 public:
  static void BootNow(AdsManagerFixture& ads) { static_cast<AdsLogLevelTest&>(ads).Boot(); }
  static game::AdsManager& Manager(AdsManagerFixture& ads) { return *static_cast<AdsLogLevelTest&>(ads).manager; }
  static RecordingAdMediationService& Mediation(AdsManagerFixture& ads) {
    return static_cast<AdsLogLevelTest&>(ads).mediation;
  }
  // Leaves a video on show with no event raised yet, so a case can go on with a reward, a close or
  // a failure.
  static void WatchRewarded(AdsManagerFixture& ads) {
    BootNow(ads);
    Mediation(ads).rewardedAvailable = true;
    Manager(ads).ShowRewarded([](bool) {});
  }
  static sdk::AdInfo RewardedInfo() { return Info(sdk::AdUnit::RewardedVideo); }
};

TEST_P(AdsLogLevelTest, IsWrittenAtItsLevel) {
  GetParam().act(*this);
  // Exactly one entry is wanted, so a message logged twice fails too. The second check drops the
  // prefix and thus also catches the text at the other level in a differently prefixed line.
  EXPECT_EQ(log->Count(GetParam().level, std::string("[AdsManager] ") + GetParam().line), 1);
  const engine::LogLevel other =
      GetParam().level == engine::LogLevel::Info ? engine::LogLevel::Warning : engine::LogLevel::Info;
  EXPECT_EQ(log->Count(other, GetParam().line), 0);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores. The two cases named BeforeTheServiceStarted leave
// out BootNow, because the fixture's constructor calls Init but not Load.
INSTANTIATE_TEST_SUITE_P(
    Lines, AdsLogLevelTest,
    ::testing::Values(
        LogLevelCase{"ShowRewarded", [](AdsManagerFixture& a) { AdsLogLevelTest::WatchRewarded(a); }, "Show Rewarded",
                     engine::LogLevel::Info},
        LogLevelCase{"RewardGranted",
                     [](AdsManagerFixture& a) {
                       AdsLogLevelTest::WatchRewarded(a);
                       AdsLogLevelTest::Mediation(a).events.rewardedRewarded.Raise(AdsLogLevelTest::RewardedInfo());
                     },
                     "Rewarded granted", engine::LogLevel::Info},
        LogLevelCase{"RewardedClosedEarly",
                     [](AdsManagerFixture& a) {
                       // No reward comes before the close, which makes it an early one. It is
                       // logged as information, not as a warning.
                       AdsLogLevelTest::WatchRewarded(a);
                       AdsLogLevelTest::Mediation(a).events.rewardedClosed.Raise(AdsLogLevelTest::RewardedInfo());
                     },
                     "Rewarded closed before its end", engine::LogLevel::Info},
        LogLevelCase{"BannerBeforeTheServiceStarted",
                     [](AdsManagerFixture& a) { AdsLogLevelTest::Manager(a).ShowBanner(); },
                     "Can't show banner: manager is not inited or conditions are not fulfilled",
                     engine::LogLevel::Info},
        LogLevelCase{"InterstitialBeforeTheServiceStarted",
                     [](AdsManagerFixture& a) { AdsLogLevelTest::Manager(a).ShowInterstitial(); },
                     "Can't show interstitial: manager is not inited or conditions are not fulfilled",
                     engine::LogLevel::Info},
        LogLevelCase{"InterstitialNotReady",
                     [](AdsManagerFixture& a) {
                       // The service has started but interstitialReady is not set, so the refusal
                       // speaks of the ad and not of the manager.
                       AdsLogLevelTest::BootNow(a);
                       AdsLogLevelTest::Manager(a).ShowInterstitial();
                     },
                     "Can't show interstitial: ad is not ready", engine::LogLevel::Info},
        LogLevelCase{"ShowInterstitial",
                     [](AdsManagerFixture& a) {
                       AdsLogLevelTest::BootNow(a);
                       AdsLogLevelTest::Mediation(a).interstitialReady = true;
                       AdsLogLevelTest::Manager(a).ShowInterstitial();
                     },
                     "Show interstitial", engine::LogLevel::Info},
        LogLevelCase{"RewardedRefusedToThePlayer",
                     [](AdsManagerFixture& a) {
                       // Here too only the video is lacking, but the message is shared with the
                       // case of a manager that has not started. As the player asked for this
                       // advert, the level is Warning.
                       AdsLogLevelTest::BootNow(a);
                       AdsLogLevelTest::Manager(a).ShowRewarded([](bool) {});
                     },
                     "Can't show rewarded: manager is not inited or ad is not prepared ", engine::LogLevel::Warning},
        LogLevelCase{"RewardedFailedToShow",
                     [](AdsManagerFixture& a) {
                       // The video must be on show first, since the failure answers a request
                       // already made.
                       AdsLogLevelTest::WatchRewarded(a);
                       AdsLogLevelTest::Mediation(a).events.rewardedShowFailed.Raise(sdk::AdError{520, "Show failed"},
                                                                                    AdsLogLevelTest::RewardedInfo());
                     },
                     "Rewarded show failed", engine::LogLevel::Warning},
        LogLevelCase{"InterstitialLoadFailed",
                     [](AdsManagerFixture& a) {
                       AdsLogLevelTest::BootNow(a);
                       // The loop is not advanced afterwards, so the retry does not run within
                       // this case.
                       AdsLogLevelTest::Mediation(a).events.interstitialLoadFailed.Raise(sdk::AdError{509, "No fill"});
                     },
                     "Interstitial load failed", engine::LogLevel::Warning}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_test
