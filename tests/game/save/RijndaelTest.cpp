#include <gtest/gtest.h>

#include <functional>

#include "BuildSettings.h"
#include "engine/platform/Log.h"
#include "game/save/Rijndael.h"

namespace game {
namespace {

using engine::LogLevel;

constexpr const char* kForeignKey = "AnotherGameEntirelyKey0123456789";

int ErrorPrefixLines(engine::CaptureLogSink& log) {
  int count = 0;
  for (const auto& line : log.Lines()) {
    if (line.level == LogLevel::Error && line.message.starts_with("Error: ")) ++count;
  }
  return count;
}

TEST(RijndaelTest, TextRoundTripsThroughWholePaddedBlocks) {
  Rijndael cipher;
  for (const std::string& text : {std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                                 std::string("{\n  \"name\": \"Zwillinge \xC3\xBC \xF0\x9F\x8C\x9F\"\n}")}) {
    SCOPED_TRACE(text);
    const auto encrypted = cipher.Encrypt(text);
    ASSERT_TRUE(encrypted);
    // PKCS#7 always adds padding: a whole block more when the text fills its last block.
    EXPECT_EQ(encrypted->size(), (text.size() / 16 + 1) * 16);
    if (text.size() >= 8) {
      EXPECT_EQ(std::string(encrypted->begin(), encrypted->end()).find(text), std::string::npos);
    }
    EXPECT_EQ(cipher.Decrypt(*encrypted), text);
  }
}

TEST(RijndaelTest, TheSameTextGivesTheSameBytesUnderTheFixedIv) {
  Rijndael first;
  Rijndael second(build_settings::kSaveKey, build_settings::kSaveIv);
  EXPECT_EQ(first.Encrypt("same text"), second.Encrypt("same text"));
  Rijndael otherIv(build_settings::kSaveKey, "DifferentIVtext!");
  EXPECT_NE(first.Encrypt("same text"), otherIv.Encrypt("same text"));
}

TEST(RijndaelTest, ALeadingByteOrderMarkIsDroppedOnDecryption) {
  Rijndael cipher;
  const auto encrypted = cipher.Encrypt("\xEF\xBB\xBF{\"gameCount\": 1}");
  ASSERT_TRUE(encrypted);
  EXPECT_EQ(cipher.Decrypt(*encrypted), "{\"gameCount\": 1}");
}

TEST(RijndaelTest, FailuresLogOneErrorLineNamingTheReasonAndGiveNothing) {
  Rijndael good;
  const std::vector<std::uint8_t> sealed = *good.Encrypt("{\"gameCount\": 4}");
  std::vector<std::uint8_t> truncated(sealed.begin(), sealed.end() - 3);

  struct Case {
    const char* name;
    std::function<bool()> failsToGiveAResult;
    const char* reasonFragment;
  };
  const std::vector<Case> cases = {
      {"empty text", [] { return !Rijndael().Encrypt("").has_value(); }, "plainText"},
      {"empty cipher text", [] { return !Rijndael().Decrypt({}).has_value(); }, "cipherText"},
      {"empty key, encrypt", [] { return !Rijndael("", build_settings::kSaveIv).Encrypt("x").has_value(); }, "Key"},
      {"empty IV, decrypt",
       [&] { return !Rijndael(build_settings::kSaveKey, "").Decrypt(sealed).has_value(); }, "IV"},
      {"short key", [] { return !Rijndael("short", build_settings::kSaveIv).Encrypt("x").has_value(); }, "32"},
      {"foreign key", [&] { return !Rijndael(kForeignKey, build_settings::kSaveIv).Decrypt(sealed).has_value(); },
       "padding"},
      {"torn file", [&] { return !good.Decrypt(truncated).has_value(); }, "16-byte blocks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ScopedLogCapture log;
    EXPECT_TRUE(c.failsToGiveAResult());
    EXPECT_EQ(ErrorPrefixLines(*log), 1);
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains(c.reasonFragment));
  }
}

TEST(RijndaelTest, NeitherTheKeyNorTheIvEverReachesTheLog) {
  engine::ScopedLogCapture log;
  Rijndael cipher;
  const auto sealed = cipher.Encrypt("secret-free text");
  Rijndael(kForeignKey, build_settings::kSaveIv).Decrypt(*sealed);
  Rijndael("short", build_settings::kSaveIv).Encrypt("x");
  cipher.Decrypt({1, 2, 3});
  ASSERT_FALSE(log->Lines().empty());
  for (const auto& line : log->Lines()) {
    EXPECT_EQ(line.message.find(build_settings::kSaveKey), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find(build_settings::kSaveIv), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find(kForeignKey), std::string::npos) << line.message;
  }
}

}  // namespace
}  // namespace game
