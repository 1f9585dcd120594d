// A content folder whose catalogue is missing or unreadable stops the boot with the loading screen
// on show, saying plainly that the game's data could not be read, and nothing else to press.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Text.h"
#include "game/boot/InitManager.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

TEST(DataUnreadableBootTest, TheLoadingScreenSaysTheDataCouldNotBeRead) {
  struct Case {
    const char* name;
    const char* catalogue;  // nullptr: no catalogue file at all
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"truncated", "{"}}) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir content;
    if (c.catalogue) std::ofstream(content.Path() / "catalogue.json") << c.catalogue;
    testing::ShellRun run({}, content.Path());
    run.loop.Advance(1000);

    EXPECT_EQ(run.session->Ui().GetState(), UiController::State::Failed);
    EXPECT_NE(run.Find("LoaderWindow"), nullptr);
    engine::Node* status = run.Find("Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetComponent<engine::Text>()->text, InitManager::kDataUnreadableMessage);
    EXPECT_EQ(run.Find("LoaderBar"), nullptr);
    EXPECT_EQ(run.Find("PlayButton"), nullptr);
    EXPECT_EQ(ManagerHandler::Instance(), nullptr);
  }
}

}  // namespace
}  // namespace game
