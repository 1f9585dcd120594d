// The loading screen: the bar fills with the boot's steps; play needs consent, and without it
// opens the privacy popup whose acceptance starts the game; the checkbox withdraws consent.
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/shell/GameWindow.h"
#include "game/shell/LoaderWindow.h"
#include "game/shell/LoaderWindowView.h"
#include "game/ui/TabButton.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

using testing::ShellRun;
using testing::WriteAcceptedSave;

// Needs no booted game: a scene with a UiController and the loader is enough. Each case reports a
// step out of a total and compares the fill's width with the bar's, so 8 of 16 must give half the
// bar at full height, whatever the bar measures in pixels.
TEST(LoaderBarTest, FillsToTheShareOfLoadedSteps) {
  struct Case {
    int step;
    int steps;
    float fill;
  };
  // The last case has a total of zero steps, which must leave the bar empty rather than divide by
  // zero.
  for (const Case& c : {Case{0, 16, 0.0f}, Case{8, 16, 0.5f}, Case{16, 16, 1.0f}, Case{3, 0, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.step << "/" << c.steps);
    // A new loop and scene for each case keep one case's fill from reaching the next. The scene
    // uses the loop's scheduler, so the loop is declared first and destroyed last.
    testing_support::ManualLoop loop;
    engine::Scene scene{loop.scheduler};
    engine::Node* node = scene.Root()->AddChild("UiController");
    auto* ui = node->AddComponent<UiController>();
    LoaderWindow* loader = BuildLoaderWindow(*node);
    // The second reference stays null because no game window takes part here; the loading steps
    // concern the loader alone.
    ui->SetReferences({loader, nullptr});
    ui->Init(nullptr);
    ui->LoadStep(c.step, c.steps);

    engine::Node* bar = engine::FindVisible(scene, "LoaderBar", 0);
    // A missing bar becomes a null fill, so the ASSERT below reports it instead of the test
    // crashing.
    engine::Node* fill = bar ? bar->Find("Fill") : nullptr;
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->Transform().Size().x, bar->Transform().Size().x * c.fill);
    EXPECT_FLOAT_EQ(fill->Transform().Size().y, bar->Transform().Size().y);
    EXPECT_FLOAT_EQ(ui->LoadingFill(), c.fill);
  }
}

TEST(LoaderWindowTest, AfterLoadingThePlayGroupReplacesTheBar) {
  // Given no folder, the run uses its own empty temporary one, so there is no earlier save to
  // load.
  ShellRun run;
  ASSERT_TRUE(run.BootToPlay());
  EXPECT_EQ(run.Find("LoaderBar"), nullptr);
  EXPECT_NE(run.Find("PlayButton"), nullptr);
  EXPECT_NE(run.Find("PrivacyPolicyButton"), nullptr);
  EXPECT_EQ(run.Find("PrivacyCheckImage"), nullptr);  // a new player has not consented
}

TEST(LoaderWindowTest, PlayWithoutConsentOpensThePrivacyPopupAndAcceptingStartsTheGame) {
  ShellRun run;
  ASSERT_TRUE(run.BootToPlay());
  ASSERT_TRUE(run.Click("PlayButton"));
  EXPECT_NE(run.Find("PrivacyPolicyPopup"), nullptr);
  // The popup opens while the loader is still up, and opening it must not record consent: the flag
  // stays false until the accept button is pressed.
  EXPECT_NE(run.Find("LoaderWindow"), nullptr);
  EXPECT_TRUE(run.session->Ui().IsInitScreenShow());
  EXPECT_FALSE(run.Save().isPrivacyPolicyAccepted);

  ASSERT_TRUE(run.Click("AcceptButton"));
  // Accepting also carries on with the play press that was stopped, so after this wait the loader
  // is gone and the window shows its storage tab without a second press.
  run.loop.Advance(100);
  EXPECT_TRUE(run.Save().isPrivacyPolicyAccepted);
  EXPECT_EQ(run.Find("LoaderWindow"), nullptr);
  EXPECT_FALSE(run.session->Ui().IsInitScreenShow());
  EXPECT_NE(run.Find("StoragePanel"), nullptr);
  ASSERT_NE(GameWindow::Instance(), nullptr);
  EXPECT_TRUE(GameWindow::Instance()->GetReferences().tabs[1].TabButton()->IsActive());
}

TEST(LoaderWindowTest, AReturningPlayerWithConsentSeesTheTickAndPlaysAtOnce) {
  testing_support::TempDir data;
  // Has to come before the run, whose constructor starts the game over this folder. `data` is also
  // declared first, so the folder outlives the game using it.
  WriteAcceptedSave(data.Path());
  ShellRun run(data.Path());
  ASSERT_TRUE(run.BootToPlay());
  EXPECT_NE(run.Find("PrivacyCheckImage"), nullptr);
  ASSERT_TRUE(run.Click("PlayButton"));
  run.loop.Advance(100);
  EXPECT_EQ(run.Find("PrivacyPolicyPopup"), nullptr);
  EXPECT_EQ(run.Find("LoaderWindow"), nullptr);
  EXPECT_NE(run.Find("StoragePanel"), nullptr);
}

TEST(LoaderWindowTest, TheCheckboxWithdrawsConsentAndPlayThenAsksAgain) {
  testing_support::TempDir data;
  WriteAcceptedSave(data.Path());
  ShellRun run(data.Path());
  ASSERT_TRUE(run.BootToPlay());
  // The save starts with consent given, so a single press clears it; the tick and the saved flag
  // must change together.
  ASSERT_TRUE(run.Click("PrivacyPolicyButton"));
  EXPECT_EQ(run.Find("PrivacyCheckImage"), nullptr);
  EXPECT_FALSE(run.Save().isPrivacyPolicyAccepted);

  // Play has to go by the current flag, not by what was loaded at boot: this run began with
  // consent, and yet the popup must open.
  ASSERT_TRUE(run.Click("PlayButton"));
  EXPECT_NE(run.Find("PrivacyPolicyPopup"), nullptr);
  EXPECT_NE(run.Find("LoaderWindow"), nullptr);
}

TEST(LoaderWindowTest, ItSaysWhenThisSessionsProgressWillNotBeSaved) {
  struct Case {
    bool saveUnopenable;
    std::string status;
  };
  // The plain case expects an empty status, so the message is shown to appear because of the
  // unusable save and not on each launch.
  for (const Case& c : {Case{false, ""}, Case{true, SaveManager::kSavingDisabledReason}}) {
    SCOPED_TRACE(c.saveUnopenable);
    testing_support::TempDir data;
    // A folder where the save should be: it can be neither read nor copied aside.
    if (c.saveUnopenable) std::filesystem::create_directory(data.Path() / SaveManager::kSaveFileName);
    ShellRun run(data.Path());
    ASSERT_TRUE(run.BootToPlay());
    // Expected in both cases: a save that cannot be opened costs the player the saving, not the
    // game.
    EXPECT_NE(run.Find("PlayButton"), nullptr);
    // Looked up by its path in the tree because run.Find returns visible nodes only, and the text
    // has to be checked in the case where it is empty too.
    engine::Node* status = run.scene.Root()->Find("Game/UiController/LoaderWindow/Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetComponent<engine::Text>()->text, c.status);
  }
}

}  // namespace
}  // namespace game
