// The consent panel of the loading screen and the self-exclusion block, pressed through the input
// path: what they show, what their buttons do to the privacy manager, and what they let through.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Text.h"
#include "game/privacy/PrivacyPolicyPopup.h"
#include "game/privacy/PrivacyPolicyPopupView.h"
#include "game/privacy/SelfExclusionPopup.h"
#include "game/privacy/SelfExclusionPopupView.h"
#include "game/ui/PopupWorld.h"

namespace game {
namespace {

using popup_test::PopupWorld;

// Builds the real popup in a PopupWorld, whose recorders stand in for the privacy manager and for
// the game beneath. Time moves when a test advances the loop, so fades and captions can be checked
// at chosen moments.
class PrivacyPolicyPopupTest : public ::testing::Test {
 protected:
  PrivacyPolicyPopupTest() {
    popup = BuildPrivacyPolicyPopup(*world.scene.Root());
    // The callback is what the popup calls to hand over after consent; counting it reveals a
    // missing call as well as a double one.
    popup->Init([this] { ++accepted; });
    world.loop.Advance(16);
  }
  const engine::CanvasGroup& Group() const { return *popup->GetNode()->GetComponent<engine::CanvasGroup>(); }
  void Show() {
    popup->ShowPrivacyPolicy();
    // Lets the panel finish appearing, so that tests see the final alpha of 1 and not a value on
    // the way there.
    world.loop.Advance(300);
  }

  PopupWorld world;
  // Points into the scene owned by world and is not deleted here.
  PrivacyPolicyPopup* popup = nullptr;
  int accepted = 0;
};

TEST_F(PrivacyPolicyPopupTest, StartsHiddenAndLetsTapsThrough) {
  EXPECT_FLOAT_EQ(Group().alpha, 0.0f);
  EXPECT_FALSE(Group().blocksRaycasts);
  world.pointer.Click({540.0f, 960.0f});
  EXPECT_EQ(world.gameTaps, 1);
  // The hidden panel's buttons take no taps either.
  world.Click("AcceptButton");
  EXPECT_EQ(world.privacy.acceptCalls, 0);
}

TEST_F(PrivacyPolicyPopupTest, ShowsTheDeviceIdReportsItWasShownAndCatchesTaps) {
  Show();
  EXPECT_FLOAT_EQ(Group().alpha, 1.0f);
  EXPECT_TRUE(Group().interactable);
  EXPECT_EQ(world.Find("DeviceIdText")->GetComponent<engine::Text>()->text, "Device ID: " + world.privacy.deviceId);
  EXPECT_EQ(world.privacy.shownCalls, 1);
  // The tap lands near the edge of the canvas, so the panel has to catch taps across its whole
  // area and not just on its buttons.
  world.pointer.Click({540.0f, 40.0f});
  EXPECT_EQ(world.gameTaps, 0);
}

TEST_F(PrivacyPolicyPopupTest, AcceptStoresConsentClosesAndHandsOver) {
  Show();
  ASSERT_TRUE(world.Click("AcceptButton"));
  EXPECT_TRUE(world.privacy.accepted);
  EXPECT_EQ(accepted, 1);
  // The test does not advance the loop after the click: the panel must count as closed and stop
  // blocking without a further wait.
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(Group().blocksRaycasts);
}

TEST_F(PrivacyPolicyPopupTest, CloseAndEscHideItWithoutConsent) {
  // The second round opens the same popup again, so it also shows that closing leaves it fit to be
  // shown once more.
  for (bool byEscape : {false, true}) {
    Show();
    if (byEscape) {
      world.PressKey(engine::Key::Escape);
    } else {
      ASSERT_TRUE(world.Click("CloseButton"));
    }
    EXPECT_FALSE(popup->IsShown()) << byEscape;
    EXPECT_FLOAT_EQ(Group().alpha, 0.0f);
    EXPECT_FALSE(world.privacy.accepted);
    EXPECT_EQ(accepted, 0);
  }
}

TEST_F(PrivacyPolicyPopupTest, TheLinksOpenTheirDocumentsAndCopyPutsTheIdOnTheClipboard) {
  Show();
  for (const char* link : {"OpenPrivacyPolicyButton", "OpenTermsAndConditionsButton", "OpenResponsiblePlayButton"}) {
    ASSERT_TRUE(world.Click(link)) << link;
  }
  EXPECT_EQ(world.privacy.opened, (std::vector<std::string>{"privacy", "terms", "responsible"}));
  // The clipboard is reached through free functions and could still hold the id from another test,
  // so it is overwritten before the button is pressed.
  engine::SetClipboardText("");
  ASSERT_TRUE(world.Click("CopyDeviceIdButton"));
  EXPECT_EQ(engine::GetClipboardText(), world.privacy.deviceId);
}

TEST_F(PrivacyPolicyPopupTest, CopyIdSaysCopiedForAMomentEachTime) {
  Show();
  // Looks the label up afresh on every call, so each check sees the text as it is at that moment.
  const auto caption = [this] {
    return world.Find("CopyDeviceIdButton")->Find("Label")->GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(caption(), kPrivacyCopyCaption);
  ASSERT_TRUE(world.Click("CopyDeviceIdButton"));
  EXPECT_EQ(caption(), kPrivacyCopiedCaption);
  world.loop.Advance(kPrivacyCopiedShowMillis - 500);
  // A second copy starts the moment again.
  ASSERT_TRUE(world.Click("CopyDeviceIdButton"));
  // With D as the show time, the second copy comes D - 500 after the first. If it did not restart
  // the timer, the caption would fall back 500 ms into this wait of D - 100. The check therefore
  // needs a D above 600.
  world.loop.Advance(kPrivacyCopiedShowMillis - 100);
  EXPECT_EQ(caption(), kPrivacyCopiedCaption);
  // Now 100 ms past the end of the moment that the second copy started.
  world.loop.Advance(200);
  EXPECT_EQ(caption(), kPrivacyCopyCaption);
}

TEST_F(PrivacyPolicyPopupTest, UnacceptWithdrawsConsent) {
  // Consent is set directly on the double, so the change below can come from Unaccept alone.
  world.privacy.accepted = true;
  popup->Unaccept();
  EXPECT_FALSE(world.privacy.accepted);
  EXPECT_EQ(world.privacy.unacceptCalls, 1);
}

TEST(SelfExclusionPopupTest, ShowsOnlyTheBlockWithTheDeviceIdAndNoWayOut) {
  PopupWorld world;
  SelfExclusionPopup* popup = BuildSelfExclusionPopup(*world.scene.Root());
  world.loop.Advance(16);
  EXPECT_FALSE(popup->IsShown());

  popup->Show();
  world.loop.Advance(300);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(world.Find("DeviceIdText")->GetComponent<engine::Text>()->text, "Device ID: " + world.privacy.deviceId);

  // Nothing below is reachable, neither by a tap nor by Esc.
  for (engine::Vec2 tap : {engine::Vec2{40.0f, 40.0f}, engine::Vec2{540.0f, 960.0f}, engine::Vec2{1040.0f, 1880.0f}}) {
    world.pointer.Click(tap);
  }
  world.PressKey(engine::Key::Escape);
  EXPECT_EQ(world.gameTaps, 0);
  // Two counters are checked because the tabs record their taps apart from the game area.
  EXPECT_EQ(world.tabTaps, 0);
  EXPECT_TRUE(popup->IsShown());

  engine::SetClipboardText("");
  ASSERT_TRUE(world.Click("CopyDeviceIdButton"));
  EXPECT_EQ(engine::GetClipboardText(), world.privacy.deviceId);
  EXPECT_TRUE(popup->IsShown());
}

TEST(SelfExclusionPopupTest, SaysOnWhichDayTheBlockEnds) {
  PopupWorld world;
  SelfExclusionPopup* popup = BuildSelfExclusionPopup(*world.scene.Root());
  world.loop.Advance(16);
  // Found by its full path and kept, so the same node can be checked both while the line is shown
  // and after it is hidden.
  engine::Node* endDate = world.scene.Root()->Find("SelfExclusionPopup/Panel/EndDateText");
  ASSERT_NE(endDate, nullptr);

  popup->SetEndDay(std::chrono::sys_days{std::chrono::year{2025} / 3 / 17});
  popup->Show();
  world.loop.Advance(300);
  EXPECT_TRUE(endDate->ActiveInHierarchy());
  EXPECT_EQ(endDate->GetComponent<engine::Text>()->text, "You can play again from 17 March 2025 (UTC).");

  // Without an end day the line is switched off while the popup is still open, so an earlier date
  // cannot stay on the screen.
  popup->SetEndDay(std::nullopt);
  EXPECT_FALSE(endDate->ActiveInHierarchy());
}

}  // namespace
}  // namespace game
