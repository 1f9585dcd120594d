#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Log.h"
#include "engine/scene/Text.h"
#include "game/save/SaveFileWriter.h"
#include "game/tutorial/TutorialRunFixture.h"
#include "game/ui/SaveFailedNotice.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

using testing::ShellRun;

// A returning player whose saves cannot be written: a folder stands where each save's temporary
// file must go (as a full or read-only disk, it refuses the file, whoever runs the test).
class SaveFailedNoticeTest : public ::testing::Test {
 protected:
  SaveFailedNoticeTest() {
    tutorial_run::WriteFirstPlaySave(data.Path(), /*tutorialCompleted=*/true);
    std::filesystem::create_directory(Blocker());
    std::ofstream(Blocker() / "keep") << "a file, so that the folder cannot be removed";
  }
  std::filesystem::path Blocker() const {
    return AtomicSaveFileWriter::TemporaryPathFor(data.Path() / SaveManager::kSaveFileName);
  }

  // A save as any move makes, then a frame.
  void SaveAndRunAFrame(ShellRun& run) {
    ISaveManager* save = ManagerHandler::Instance()->SaveManager();
    save->Save();
    save->Flush();
    run.loop.scheduler.AdvanceFrames(1);
  }
  // The notice's band while it is on screen.
  engine::Node* Band(ShellRun& run) {
    engine::Node* notice = run.Find("SaveFailedNotice");
    engine::Node* band = notice ? notice->Find("Band") : nullptr;
    return band && band->ActiveInHierarchy() ? band : nullptr;
  }

  testing_support::TempDir data;
};

TEST_F(SaveFailedNoticeTest, TheFirstFailedSaveIsToldOnScreenOnceAndEveryOneIsLogged) {
  engine::ScopedLogCapture log;
  ShellRun run(data.Path());
  ASSERT_TRUE(run.EnterGame());
  SaveAndRunAFrame(run);
  EXPECT_GE(log->Count(engine::LogLevel::Error, "[SaveManager] the save was not written"), 1);
  engine::Node* band = Band(run);
  ASSERT_NE(band, nullptr);
  const engine::Node* text = band->Find("Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<engine::Text>()->text, SaveManager::kSaveFailedNotice);

  // It goes after a while, and later failures do not bring it back.
  run.loop.Advance(static_cast<std::int64_t>(SaveFailedNotice::kShownSeconds * 1000) + 100);
  EXPECT_EQ(Band(run), nullptr);
  const int failedSoFar = log->Count(engine::LogLevel::Error, "[SaveManager] the save was not written");
  SaveAndRunAFrame(run);
  SaveAndRunAFrame(run);
  run.loop.Advance(500);
  EXPECT_EQ(Band(run), nullptr);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SaveManager] the save was not written"), failedSoFar + 2);
}

TEST_F(SaveFailedNoticeTest, SavesThatReachTheDiskShowNothing) {
  std::filesystem::remove_all(Blocker());
  ShellRun run(data.Path());
  ASSERT_TRUE(run.EnterGame());
  SaveAndRunAFrame(run);
  run.loop.Advance(500);
  EXPECT_EQ(Band(run), nullptr);
  EXPECT_EQ(ManagerHandler::Instance()->SaveManager()->SaveFailedNotice(), "");
}

}  // namespace
}  // namespace game
