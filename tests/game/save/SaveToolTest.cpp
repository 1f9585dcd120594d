/*
 * Drives the save tool in process: an argument list and input text go in, and the exit status and
 * both output streams come back for checking. The tests write a save from JSON, dump it again and
 * load it through SaveManager, so tool and game have to agree on one file format. Status 0 means
 * success, 1 a file or input refused with a reason, and 2 a command line answered with the usage
 * text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BuildSettings.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveTool.h"
#include "SaveTestRecords.h"
#include "support/TempDir.h"

namespace game {
namespace {

using save_testing::BytesOf;
using save_testing::EveryMemberSet;
using save_testing::WriteBytes;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  ToolRun run;
  run.status = RunSaveTool(args, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

class SaveToolTest : public ::testing::Test {
 protected:
  // The name must be the one SaveManager and `dump --data-dir` look for, because both are given
  // only the folder.
  std::string SaveFile() const { return (data.Path() / "gameSave.dat").string(); }
  testing_support::TempDir data;
};

TEST_F(SaveToolTest, WrittenJsonDumpsBackAndLoadsInTheGame) {
  const std::string json = WriteGameSaveJson(EveryMemberSet());
  const ToolRun write = RunTool({"write", SaveFile()}, json);
  ASSERT_EQ(write.status, 0) << write.err;

  const ToolRun dump = RunTool({"dump", SaveFile()});
  EXPECT_EQ(dump.status, 0) << dump.err;
  // The dump is the written JSON unchanged plus one newline, so the comparison is exact down to
  // spacing and member order.
  EXPECT_EQ(dump.out, json + "\n");

  SaveManager manager(data.Path());
  manager.Init(nullptr);
  manager.Load({}).Result();
  EXPECT_EQ(manager.CurrentSave(), EveryMemberSet());
}

TEST_F(SaveToolTest, DumpDefaultsToTheDataFoldersSave) {
  ASSERT_EQ(RunTool({"write", SaveFile()}, R"({"gameCount": 8})").status, 0);
  const ToolRun dump = RunTool({"dump", "--data-dir", data.Str()});
  EXPECT_EQ(dump.status, 0) << dump.err;
  // Only the member that was written comes back; the dump does not fill in the others with
  // defaults.
  EXPECT_EQ(dump.out, "{\"gameCount\": 8}\n");
}

TEST_F(SaveToolTest, WhatCannotBeReadIsRefusedWithAReasonAndStatusOne) {
  // Same IV but another key, so the key alone makes this file undecipherable.
  const auto foreign = *Rijndael("AnotherGameEntirelyKey0123456789", build_settings::kSaveIv).Encrypt("{}");
  // This one deciphers and is valid JSON, but an array, so it gets as far as the check for a save
  // record.
  const auto notARecord = *Rijndael().Encrypt("[1, 2, 3]");
  const std::string empty = (data.Path() / "empty.dat").string();
  const std::string foreignFile = (data.Path() / "foreign.dat").string();
  const std::string notARecordFile = (data.Path() / "list.dat").string();
  WriteBytes(empty, {});
  WriteBytes(foreignFile, foreign);
  WriteBytes(notARecordFile, notARecord);

  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    const char* reasonFragment;
  };
  const Case cases[] = {
      {"no file", {"dump", (data.Path() / "missing.dat").string()}, "", "no save file"},
      {"no file in the data folder", {"dump", "--data-dir", data.Str()}, "", "no save file"},
      {"empty file", {"dump", empty}, "", "empty"},
      {"foreign key", {"dump", foreignFile}, "", "cannot decipher"},
      {"not a record", {"dump", notARecordFile}, "", "not a save record"},
      {"input not JSON", {"write", SaveFile()}, "gameCount = 3", "not a save record"},
      {"input empty", {"write", SaveFile()}, "", "empty"},
      {"folder missing", {"write", (data.Path() / "no" / "save.dat").string()}, "{}", "cannot create"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunTool(c.args, c.input);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.reasonFragment), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // refused writes leave no file
}

TEST_F(SaveToolTest, AWrongCommandLineShowsTheUsage) {
  // The vector type is spelled out because nested braces alone have no type to deduce; the
  // temporary lives until the loop ends.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"inspect"}, {"write"}, {"write", "a", "b"}, {"dump", "a", "b"}, {"dump", "--data-dir"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
}

}  // namespace
}  // namespace game
