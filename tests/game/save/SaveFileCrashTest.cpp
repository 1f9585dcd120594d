#include <gtest/gtest.h>

#include "game/save/SaveFileWriter.h"
#include "game/save/SaveManager.h"
#include "SaveTestRecords.h"
#include "support/TempDir.h"

namespace game {
namespace {

using save_testing::EveryMemberSet;
using save_testing::ReadBytes;
using save_testing::WriteBytes;

// Stops where a crash or power loss would: the temporary file is complete on the disk, the
// rename never happens.
class CrashBeforeRename final : public AtomicSaveFileWriter {
 protected:
  bool Commit(const std::filesystem::path&, const std::filesystem::path&, std::string& error) override {
    error = "simulated crash before the rename";
    return false;
  }
};

class SaveFileCrashTest : public ::testing::Test {
 protected:
  std::unique_ptr<SaveManager> Loaded(std::unique_ptr<ISaveFileWriter> writer = nullptr) {
    auto manager = writer ? std::make_unique<SaveManager>(data.Path(), std::move(writer))
                          : std::make_unique<SaveManager>(data.Path());
    manager->Init(nullptr);
    manager->Load({}).Result();
    manager->SetManagersToSave({});
    return manager;
  }
  std::filesystem::path SavePath() const { return data.Path() / "gameSave.dat"; }
  std::filesystem::path TemporaryPath() const { return AtomicSaveFileWriter::TemporaryPathFor(SavePath()); }

  testing_support::TempDir data;
};

TEST_F(SaveFileCrashTest, ACrashBetweenTheTemporaryWriteAndTheRenameLeavesTheOldSaveReadable) {
  {
    auto manager = Loaded();
    manager->CurrentSave() = EveryMemberSet();
    manager->Save();
  }
  const auto oldBytes = ReadBytes(SavePath());

  {
    auto crashing = Loaded(std::make_unique<CrashBeforeRename>());
    crashing->CurrentSave().basicCurrency = 5;
    crashing->Save();
  }
  EXPECT_EQ(ReadBytes(SavePath()), oldBytes);
  EXPECT_TRUE(std::filesystem::exists(TemporaryPath()));  // the new bytes went no further

  // The next launch reads the old save, and its next save replaces it and the leftover.
  auto relaunched = Loaded();
  EXPECT_EQ(relaunched->CurrentSave(), EveryMemberSet());
  relaunched->CurrentSave().basicCurrency = 6;
  relaunched->Save();
  relaunched->Flush();
  EXPECT_EQ(Loaded()->CurrentSave().basicCurrency, 6);
  EXPECT_FALSE(std::filesystem::exists(TemporaryPath()));
}

TEST_F(SaveFileCrashTest, ATornTemporaryFileFromAnEarlierCrashIsIgnored) {
  {
    auto manager = Loaded();
    manager->CurrentSave() = EveryMemberSet();
    manager->Save();
  }
  WriteBytes(TemporaryPath(), {0x01, 0x02, 0x03});
  EXPECT_EQ(Loaded()->CurrentSave(), EveryMemberSet());
}

TEST_F(SaveFileCrashTest, AFailedTemporaryWriteLeavesTheOldFileInPlace) {
  {
    auto manager = Loaded();
    manager->CurrentSave() = EveryMemberSet();
    manager->Save();
  }
  const auto oldBytes = ReadBytes(SavePath());
  // A folder where the temporary file should go makes its creation fail.
  std::filesystem::create_directory(TemporaryPath());
  std::string error;
  AtomicSaveFileWriter writer;
  EXPECT_FALSE(writer.Replace(SavePath(), {1, 2, 3}, error));
  EXPECT_NE(error.find("gameSave.dat.tmp"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(SavePath()), oldBytes);
}

}  // namespace
}  // namespace game
