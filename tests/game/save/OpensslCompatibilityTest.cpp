// The save file is plain AES-256-CBC with PKCS#7 padding: the openssl command line reads what the
// game writes, and the game loads what the command line enciphers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "game/save/GameSaveJson.h"
#include "game/save/SaveManager.h"
#include "SaveTestRecords.h"
#include "support/TempDir.h"

namespace game {
namespace {

using save_testing::BytesOf;
using save_testing::EveryMemberSet;
using save_testing::ReadBytes;
using save_testing::WriteBytes;

// Gives two lowercase digits per byte, high nibble first, the form `-K` and `-iv` take: "A" (0x41)
// becomes "41".
std::string Hex(std::string_view text) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  // Read as unsigned because a plain char may be signed, and a byte from 0x80 up would then give a
  // negative index into digits.
  for (const unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 0xF];
  }
  return hex;
}

// Only the exit status counts; the shell returns a nonzero one when the command is not found.
bool HasOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// Runs `openssl enc -aes-256-cbc [-d]` with the build's key and IV from one file into another.
bool RunOpensslEnc(bool decrypt, const std::filesystem::path& in, const std::filesystem::path& out) {
  // With `-K` and `-iv` given raw, openssl derives nothing from a password and puts no salt header
  // in the file. The single quotes keep a path with spaces in one argument.
  const std::string command = std::string("openssl enc -aes-256-cbc") + (decrypt ? " -d" : "") + " -K " +
                              Hex(build_settings::kSaveKey) + " -iv " + Hex(build_settings::kSaveIv) +
                              " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

class OpensslCompatibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!HasOpenssl()) GTEST_SKIP() << "the openssl command line is not installed";
  }
  testing_support::TempDir data;
};

TEST_F(OpensslCompatibilityTest, ASaveWrittenByTheGameDeciphersWithTheCommandLine) {
  SaveManager manager(data.Path());
  manager.Init(nullptr);
  manager.Load({}).Result();
  // Assigned after Load, which fills CurrentSave itself.
  manager.CurrentSave() = EveryMemberSet();
  manager.SetManagersToSave({});
  manager.Save();
  // Another process reads the file next, so the save has to be on disk by here.
  manager.Flush();

  const auto plain = data.Path() / "plain.json";
  ASSERT_TRUE(RunOpensslEnc(true, manager.SavePath(), plain));
  const auto bytes = ReadBytes(plain);
  // Compares the whole text, so a leftover padding byte or a different member order fails too.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), WriteGameSaveJson(EveryMemberSet()));
}

TEST_F(OpensslCompatibilityTest, JsonCipheredByTheCommandLineLoadsInTheGame) {
  const auto plain = data.Path() / "plain.json";
  WriteBytes(plain, BytesOf(R"({"gameCount": 12, "basicCurrency": 321, "unlockedElements": ["coin_4"],
                                 "settings": {"isMusicMuted": true}})"));
  // The file has to be in the manager's folder before Load runs.
  ASSERT_TRUE(RunOpensslEnc(false, plain, data.Path() / "gameSave.dat"));

  SaveManager manager(data.Path());
  manager.Init(nullptr);
  manager.Load({}).Result();
  EXPECT_EQ(manager.CurrentSave().gameCount, 12);
  EXPECT_EQ(manager.CurrentSave().basicCurrency, 321);
  EXPECT_EQ(manager.CurrentSave().unlockedElements, std::vector<std::string>{"coin_4"});
  EXPECT_TRUE(manager.CurrentSave().settings.isMusicMuted);
  EXPECT_TRUE(manager.CurrentSave().storageCellStates.empty());  // the file's record, not a first play
}

}  // namespace
}  // namespace game
