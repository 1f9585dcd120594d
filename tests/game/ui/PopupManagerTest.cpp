// The popup layer driven through the input path: each ready-made popup opens over the backdrop
// and closes by its buttons, by the backdrop where allowed, by Esc and (coming-soon) by a tab; taps
// meant for the game below are caught; the tab bar above the backdrop still takes taps; popups
// never stack; the reward-ad offer falls back to the no-ads popup; the out-of-coins popup's advert.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Text.h"
#include "game/core/BuildCheck.h"
#include "game/ui/NoChestsPopup.h"
#include "game/ui/NoCurrencyPopup.h"
#include "game/ui/NoGridSpacePopup.h"
#include "game/ui/NoGridSpacePopupView.h"
#include "game/ui/PopupWorld.h"

namespace game {
namespace {

using popup_test::PopupWorld;

// How the test tries to close an open popup. Only Button needs a node name; the others act at a
// fixed point or send a key.
enum class Way { Button, Backdrop, Escape, Tab };

struct CloseCase {
  const char* name;
  // Takes the manager as an argument because the table is built before any PopupWorld exists; the
  // test body makes a fresh world for its case and passes it in.
  std::function<void(PopupManager&)> show;
  const char* popupNode;
  Way way;
  const char* button;  // for Way::Button
  bool closes;
  // When false, the clouds callback must not run at all, neither on opening nor on closing.
  bool clouds;          // brought in while open
  bool tabsAboveBlend;  // the tab bar takes taps while open
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure. Without
// it the parameter would appear as a dump of raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class PopupCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(PopupCloseTest, OpensOverTheBackdropAndClosesOnlyTheWaysItAllows) {
  const CloseCase& c = GetParam();
  PopupWorld world;
  c.show(*world.popups);
  world.loop.Advance(300);

  ASSERT_NE(world.Find(c.popupNode), nullptr);
  EXPECT_TRUE(world.BackdropOn());
  EXPECT_EQ(world.audio.Count(SoundPlacementType::PopupAppearing), 1);
  // Compares the whole history of callback calls, so a repeated or stray call fails as well as a
  // missing one.
  EXPECT_EQ(world.clouds, c.clouds ? std::vector<bool>{true} : std::vector<bool>{});
  // Comparing the two booleans checks both directions: the tab bar must move to the raised parent
  // when the flag is set, and must not be there when it is clear.
  EXPECT_EQ(world.tabs->Parent() == world.popups->View().aboveBlendTabPlacement, c.tabsAboveBlend);

  switch (c.way) {
    case Way::Button: ASSERT_TRUE(world.Click(c.button)); break;
    // This point lies above the 200-high tab bar, where the backdrop covers the game's full-screen
    // button.
    case Way::Backdrop: world.pointer.Click({540.0f, 1800.0f}); break;
    case Way::Escape: world.PressKey(engine::Key::Escape); break;
    // The tab bar stands on the bottom edge and is 200 high, so y = 100 falls in its middle
    // whichever parent it has.
    case Way::Tab: world.pointer.Click({540.0f, 100.0f}); break;
  }
  // Runs the loop once more so that a close started by the input is complete before the nodes are
  // searched.
  world.loop.Advance(16);

  // GameButton fills the screen under both click points, so a tap that slipped through the popup
  // layer would be counted here.
  EXPECT_EQ(world.gameTaps, 0);
  // For ComingSoonTab the probe counts 1. For GridFullTabBelowBackdrop the same tap lands on the
  // backdrop, so the popup still closes but the count stays 0.
  EXPECT_EQ(world.tabTaps, c.way == Way::Tab && c.tabsAboveBlend ? 1 : 0);
  // Rows that ignore the input stop here: the popup and backdrop must still be up, with no close
  // cue played.
  if (!c.closes) {
    EXPECT_NE(world.Find(c.popupNode), nullptr);
    EXPECT_TRUE(world.BackdropOn());
    EXPECT_EQ(world.audio.Count(SoundPlacementType::PopupClose), 0);
    return;
  }
  EXPECT_EQ(world.Find(c.popupNode), nullptr);
  EXPECT_EQ(world.popups->CurrentPopup(), nullptr);
  EXPECT_FALSE(world.BackdropOn());
  EXPECT_EQ(world.audio.Count(SoundPlacementType::PopupClose), 1);
  // Closing must hand the tab bar back to its normal parent, which for popups that left it there
  // means it has not moved.
  EXPECT_EQ(world.tabs->Parent(), world.basicTabPlacement);
  EXPECT_EQ(world.clouds, c.clouds ? (std::vector<bool>{true, false}) : std::vector<bool>{});
}

void GridFull(PopupManager& m) { m.ShowNoGridSpacePopup(); }
void NoAds(PopupManager& m) { m.ShowNoAdsPopup(); }
// The first argument shows the OK button, the second raises the tab bar above the backdrop; the
// rows for this variant and the next one expect different ways of closing because of that.
void ComingSoonWithOk(PopupManager& m) { m.ShowComingSoonPopup(true, false); }
void ComingSoonOnlyTabs(PopupManager& m) { m.ShowComingSoonPopup(false, true); }
void RewardOffer(PopupManager& m) { m.ShowRewardAdPopup(); }

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(
    Popups, PopupCloseTest,
    ::testing::Values(
        CloseCase{"GridFullX", GridFull, "NoGridSpacePopup", Way::Button, "CloseButton", true, true, false},
        CloseCase{"GridFullOk", GridFull, "NoGridSpacePopup", Way::Button, "OkButton", true, true, false},
        CloseCase{"GridFullBackdrop", GridFull, "NoGridSpacePopup", Way::Backdrop, "", true, true, false},
        CloseCase{"GridFullEscape", GridFull, "NoGridSpacePopup", Way::Escape, "", true, true, false},
        CloseCase{"GridFullTabBelowBackdrop", GridFull, "NoGridSpacePopup", Way::Tab, "", true, true, false},
        CloseCase{"NoAdsOk", NoAds, "NoAdsPopup", Way::Button, "OkButton", true, true, false},
        CloseCase{"NoAdsEscape", NoAds, "NoAdsPopup", Way::Escape, "", true, true, false},
        CloseCase{"RewardOfferX", RewardOffer, "NoCurrencyPopup", Way::Button, "CloseButton", true, true, false},
        CloseCase{"RewardOfferEscape", RewardOffer, "NoCurrencyPopup", Way::Escape, "", true, true, false},
        CloseCase{"ComingSoonOk", ComingSoonWithOk, "ComingSoonPopup", Way::Button, "OkButton", true, false, false},
        CloseCase{"ComingSoonOkEscape", ComingSoonWithOk, "ComingSoonPopup", Way::Escape, "", true, false, false},
        CloseCase{"ComingSoonOkIgnoresBackdrop", ComingSoonWithOk, "ComingSoonPopup", Way::Backdrop, "", false, false, false},
        CloseCase{"ComingSoonTab", ComingSoonOnlyTabs, "ComingSoonPopup", Way::Tab, "", true, false, true},
        CloseCase{"ComingSoonIgnoresBackdrop", ComingSoonOnlyTabs, "ComingSoonPopup", Way::Backdrop, "", false, false, true},
        CloseCase{"ComingSoonIgnoresEscape", ComingSoonOnlyTabs, "ComingSoonPopup", Way::Escape, "", false, false, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The "Tab" way below a backdrop never reaches the tab; above it, the tab press both closes the
// coming-soon popup and runs the tab's own action.
TEST(PopupLayerTest, TheTabBarTakesTapsOnlyAboveTheBackdrop) {
  PopupWorld world;
  world.popups->ShowNoGridSpacePopup();
  world.loop.Advance(300);
  world.pointer.Click({540.0f, 100.0f});
  EXPECT_EQ(world.tabTaps, 0);
  world.popups->CloseCurrentPopup();

  world.popups->ShowComingSoonPopup(false, true);
  world.loop.Advance(300);
  world.pointer.Click({540.0f, 100.0f});
  EXPECT_EQ(world.tabTaps, 1);
  EXPECT_EQ(world.popups->CurrentPopup(), nullptr);
  // The action is reached without a TabButton object, so it outlives this world. A listener left
  // on it would still be called by later tab presses, after its popup is gone.
  EXPECT_EQ(TabButton::ComingSoonPopupCloseAction().Count(), 0u);
  // With no popup open the game button takes taps again. The expected total of 1 also shows that
  // neither earlier tap reached it.
  world.pointer.Click({540.0f, 1000.0f});
  EXPECT_EQ(world.gameTaps, 1);
}

TEST(PopupLayerTest, ANewPopupClosesTheOpenOneFirstWithItsCue) {
  PopupWorld world;
  // An item popup as the other screens show theirs: the generic operation with a template.
  PopupFactory<NoGridSpacePopup> itemTemplate = [](engine::Node& parent) {
    // Builds the same kind of popup as ShowNoGridSpacePopup, so the new name is what lets Find
    // tell the first popup from its replacement.
    NoGridSpacePopup* popup = BuildNoGridSpacePopup(parent);
    popup->GetNode()->SetName("ItemPopup");
    return popup;
  };
  auto* item = ShowPopup(*world.popups, itemTemplate, false, true, true);
  ASSERT_NE(item, nullptr);
  item->Init();

  world.popups->ShowNoGridSpacePopup();
  world.loop.Advance(16);
  EXPECT_EQ(world.Find("ItemPopup"), nullptr);
  EXPECT_NE(world.Find("NoGridSpacePopup"), nullptr);
  // One cue belongs to the replaced item popup; the new one is still open and has not played its
  // own.
  EXPECT_EQ(world.audio.Count(SoundPlacementType::PopupClose), 1);
  EXPECT_TRUE(world.BackdropOn());
  // The order matters: clouds in for the first popup, out as it closes, in again for the second.
  // Opening before closing would end with false and leave the new popup without clouds.
  EXPECT_EQ(world.clouds, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(world.popups->CloudsOn());
}

TEST(PopupLayerTest, ComingSoonAboveTheBackdropStaysAboveWhenItReplacesAPopup) {
  PopupWorld world;
  world.popups->ShowNoGridSpacePopup();
  world.popups->ShowComingSoonPopup(false, true);
  world.loop.Advance(16);
  // Closing a popup returns the tab bar to its normal parent, so the old popup must be closed
  // before the new one raises the bar, or the bar would end up below the backdrop.
  EXPECT_EQ(world.tabs->Parent(), world.popups->View().aboveBlendTabPlacement);
  EXPECT_TRUE(world.BackdropOn());
  EXPECT_FALSE(world.popups->CloudsOn());
}

TEST(PopupLayerTest, ComingSoonShowsEitherItsOkButtonOrTheWayThroughTheTabs) {
  for (bool showOk : {true, false}) {
    PopupWorld world;
    world.popups->ShowComingSoonPopup(showOk, !showOk);
    world.loop.Advance(300);
    // Find skips destroyed nodes but not inactive ones, so the hidden half of the popup can be
    // looked up and asked for its state.
    EXPECT_EQ(world.Find("OkButtonObject")->ActiveSelf(), showOk);
    EXPECT_EQ(world.Find("TabHint")->ActiveSelf(), !showOk);
  }
}

TEST(PopupLayerTest, EscWithoutAPopupDoesNothing) {
  PopupWorld world;
  world.PressKey(engine::Key::Escape);
  EXPECT_FALSE(world.BackdropOn());
  EXPECT_EQ(world.audio.cues.size(), 0u);
}

TEST(PopupLayerTest, ATemplateThatMakesNoPopupLeavesTheBackdropClosed) {
  PopupWorld world;
  engine::ScopedLogCapture log;
  IPopup* popup = world.popups->ShowPopup([](engine::Node&) -> IPopup* { return nullptr; }, true, true, true);
  EXPECT_EQ(popup, nullptr);
  EXPECT_FALSE(world.BackdropOn());
  // Even with all three flags on, a failed template must leave no trace: the tab bar has not been
  // moved.
  EXPECT_EQ(world.tabs->Parent(), world.basicTabPlacement);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[PopupManager] "), 1);
}

struct OfferCase {
  bool underCap;
  bool available;
  const char* shown;
};

// Booleans print as digits, so the second row reads "cap 1 available 0" when the advert is within
// the limit but not available.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << "cap " << c.underCap << " available " << c.available; }

class RewardOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(RewardOfferTest, OffersTheAdvertOnlyWhenOneCanBeShown) {
  PopupWorld world;
  // The answers have to be set before the call below, which picks the popup from them.
  world.ads.underCap = GetParam().underCap;
  world.ads.available = GetParam().available;
  world.popups->ShowRewardAdPopup();
  world.loop.Advance(16);
  EXPECT_NE(world.Find(GetParam().shown), nullptr);
  // Checks that the other popup is absent: with the cap fine but no advert available, NoAdsPopup
  // is shown and NoCurrencyPopup must not be found.
  EXPECT_EQ(world.Find(GetParam().underCap && GetParam().available ? "NoAdsPopup" : "NoCurrencyPopup"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Offers, RewardOfferTest,
                         ::testing::Values(OfferCase{true, true, "NoCurrencyPopup"}, OfferCase{false, true, "NoAdsPopup"},
                                           OfferCase{true, false, "NoAdsPopup"}, OfferCase{false, false, "NoAdsPopup"}));

class WatchAdTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so each starts with a fresh offer open; the
  // scripted ads default to available and under the cap.
  WatchAdTest() {
    world.popups->ShowRewardAdPopup();
    world.loop.Advance(300);
  }
  engine::Vec2 WatchButtonCentre() { return world.Find("WatchAdButton")->Transform().WorldPosition(); }
  PopupWorld world;
};

TEST_F(WatchAdTest, ShowsTheConfiguredReward) {
  EXPECT_EQ(world.Find("CoinsValue")->GetComponent<engine::Text>()->text, "100");
}

// The offer shows what the advert pays: for a negative value in the document, the built-in reward.
TEST(NoCurrencyPopupTest, ANegativeAdRewardOffersTheBuiltInReward) {
  PopupWorld world;
  // PopupWorld has already loaded the configuration once, so the new server value takes effect
  // through the second Load.
  world.configService.SetServerValue("basic", R"({"RewardAdCurrencyValue": -100, "SpinCost": 10})");
  world.remoteConfig.Load({}).Result();
  // The configuration passes the negative number on unchanged, so the 100 on the label must come
  // from a later step than reading it.
  ASSERT_EQ(world.remoteConfig.GetBasicRemoteData().RewardAdCurrencyValue(), -100);
  world.popups->ShowRewardAdPopup();
  world.loop.Advance(300);
  EXPECT_EQ(world.Find("CoinsValue")->GetComponent<engine::Text>()->text, "100");
}

// The reward is paid when it is granted, while the advert still covers the screen; its coins fly
// from the button (and the popup closes) only once the player is back from the advert.
TEST_F(WatchAdTest, ARewardedAdvertPaysAtOnceAndFliesTheCoinsFromTheButtonWhenItCloses) {
  using Flight = popup_test::RecordingCurrency::Flight;
  // Read before the click, because the button is gone once the popup closes and the flight is
  // compared with this position.
  const engine::Vec2 from = WatchButtonCentre();
  ASSERT_TRUE(world.Click("WatchAdButton"));
  EXPECT_EQ(world.ads.showRewardedCalls, 1);
  EXPECT_NE(world.Find("NoCurrencyPopup"), nullptr) << "the popup stays open while the advert runs";
  engine::ScopedLogCapture log;
  world.ads.Answer(true);
  // No frame runs between the answer and this check, so the payment has to happen inside the
  // reward callback itself.
  EXPECT_EQ(world.currency.payments, 1);
  EXPECT_TRUE(log->Contains("AdsManager: reward True"));
  // A long wait shows that the flight depends on the advert closing and not on a timer;
  // IsRewardedShowing stays true until CloseAdvert.
  world.loop.Advance(3000);
  EXPECT_TRUE(world.currency.flights.empty()) << "nothing flies under the advert";
  EXPECT_NE(world.Find("NoCurrencyPopup"), nullptr);

  world.ads.CloseAdvert();
  world.loop.Advance(16);
  EXPECT_EQ(world.currency.flights, (std::vector<Flight>{{from, popup_test::RecordingCurrency::kRewardCoins}}));
  // The flight must be started apart from the payment. Going through RewardVideo here would pay a
  // second time and make this 2.
  EXPECT_EQ(world.currency.payments, 1);
  EXPECT_EQ(world.Find("NoCurrencyPopup"), nullptr);
  EXPECT_FALSE(world.BackdropOn());
  world.loop.Advance(1000);
  EXPECT_EQ(world.currency.flights.size(), 1u);
}

TEST_F(WatchAdTest, AnAdvertWithoutRewardOrRefusedGrantsNothingAndStaysOpen) {
  ASSERT_TRUE(world.Click("WatchAdButton"));
  world.ads.Answer(false);
  world.ads.CloseAdvert();
  world.loop.Advance(16);
  EXPECT_EQ(world.currency.payments, 0);
  EXPECT_TRUE(world.currency.flights.empty());
  EXPECT_NE(world.Find("NoCurrencyPopup"), nullptr);

  // A refusing manager counts the call but keeps no callback, so no answer will come. The click
  // also proves the button still works after an unrewarded advert.
  world.ads.refuseRewarded = true;
  ASSERT_TRUE(world.Click("WatchAdButton"));
  world.loop.Advance(16);
  EXPECT_EQ(world.ads.showRewardedCalls, 2);
  EXPECT_EQ(world.currency.payments, 0);
  EXPECT_TRUE(world.currency.flights.empty());
  EXPECT_NE(world.Find("NoCurrencyPopup"), nullptr);
}

// The player watched the advert to its end: closing the popup meanwhile does not lose the coins,
// which fly from the middle of the screen once the advert has closed.
TEST_F(WatchAdTest, ARewardThatArrivesAfterThePopupClosedIsStillGranted) {
  ASSERT_TRUE(world.Click("WatchAdButton"));
  world.PressKey(engine::Key::Escape);
  ASSERT_EQ(world.Find("NoCurrencyPopup"), nullptr);
  // The ads double still holds the callback, so it runs after its popup has gone and must not
  // depend on that popup.
  world.ads.Answer(true);
  EXPECT_EQ(world.currency.payments, 1);
  world.loop.Advance(500);
  EXPECT_TRUE(world.currency.flights.empty());
  world.ads.CloseAdvert();
  world.loop.Advance(16);
  ASSERT_EQ(world.currency.flights.size(), 1u);
  EXPECT_EQ(world.currency.flights[0].from, world.scene.Canvas() * 0.5f);
}

TEST_F(WatchAdTest, WithTheAdServiceNotReadyOnlyADevelopmentBuildGrantsAtOnce) {
  world.ads.isInit = false;
  world.ads.refuseRewarded = true;
  ASSERT_TRUE(world.Click("WatchAdButton"));
  world.loop.Advance(16);
  // One run checks one branch. A development build skips ShowRewarded and pays directly; any other
  // build asks once, is refused and pays nothing.
  if (BuildCheck::IsDevBuild()) {
    EXPECT_EQ(world.ads.showRewardedCalls, 0);
    EXPECT_EQ(world.currency.payments, 1);
    EXPECT_EQ(world.currency.flights.size(), 1u) << "no advert covers the screen";
    EXPECT_EQ(world.Find("NoCurrencyPopup"), nullptr);
  } else {
    EXPECT_EQ(world.ads.showRewardedCalls, 1);
    EXPECT_EQ(world.currency.payments, 0);
    EXPECT_NE(world.Find("NoCurrencyPopup"), nullptr);
  }
}

TEST(NoChestsPopupTest, GoToStorageRunsTheActionWithTheButtonCueAndCloses) {
  PopupWorld world;
  auto* popup = ShowPopup(*world.popups, world.popups->Templates().noChestsPopup, false, true, true);
  ASSERT_NE(popup, nullptr);
  int wentToStorage = 0;
  popup->Init([&wentToStorage] { ++wentToStorage; });
  world.loop.Advance(300);
  ASSERT_TRUE(world.Click("GoToStorageButtons"));
  world.loop.Advance(16);
  EXPECT_EQ(wentToStorage, 1);
  EXPECT_EQ(world.audio.Count(SoundPlacementType::PlayButton), 1);
  EXPECT_EQ(world.Find("NoChestsPopup"), nullptr);
  EXPECT_FALSE(world.BackdropOn());
}

}  // namespace
}  // namespace game
