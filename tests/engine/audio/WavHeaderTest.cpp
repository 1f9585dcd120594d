/*
 * Checks the WAV header reader on bytes in memory and on files. Inputs come from MakeWav, and the
 * malformed ones are made by cutting its result short or overwriting single bytes at known
 * offsets, so these tests depend on the fixture's exact layout. A failed parse yields no info and
 * puts its reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WavFixture.h"
#include "engine/audio/WavHeader.h"
#include "support/TempDir.h"

using namespace engine;
using audio_test::MakeWav;
using audio_test::WavSpec;

TEST(WavHeaderTest, ReadsFormatAndLengthOfWellFormedFiles) {
  struct Case {
    const char* name;
    WavSpec format;
    double seconds;
  };
  // Seconds are frames divided by sample rate, so 12000 frames at 48000 Hz give 0.25. In the
  // odd-sized case the reader must also skip the pad byte, or it would look for the data chunk one
  // byte too early.
  const Case cases[] = {
      {"mono 16-bit", {1, 22050, 16, 11025, ""}, 0.5},
      {"stereo 16-bit", {2, 44100, 16, 44100, ""}, 1.0},
      {"mono 8-bit", {1, 8000, 8, 2000, ""}, 0.25},
      {"odd-sized chunk before data", {2, 48000, 16, 12000, "INFOabc"}, 0.25},
      {"no samples", {1, 22050, 16, 0, ""}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto info = ParseWavHeader(MakeWav(c.format), &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, c.format.channels);
    EXPECT_EQ(info->sampleRate, c.format.sampleRate);
    EXPECT_EQ(info->bitsPerSample, c.format.bitsPerSample);
    EXPECT_DOUBLE_EQ(info->LengthSeconds(), c.seconds);
  }
}

TEST(WavHeaderTest, TruncatedFileCountsOnlyTheSamplesItHolds) {
  std::vector<std::uint8_t> bytes = MakeWav({1, 1000, 16, 1000, ""});  // 1 s declared
  // The header still declares 2000 data bytes but 1000 remain: 500 frames of 2 bytes, or 0.5 s at
  // 1000 Hz.
  bytes.resize(bytes.size() - 1000);                                  // half the samples gone

  const auto info = ParseWavHeader(bytes);

  ASSERT_TRUE(info);
  EXPECT_DOUBLE_EQ(info->LengthSeconds(), 0.5);
}

TEST(WavHeaderTest, RejectsMalformedHeadersWithAReason) {
  const std::vector<std::uint8_t> good = MakeWav({});
  auto withByte = [&](std::size_t at, std::uint8_t value) {
    auto copy = good;
    copy[at] = value;
    return copy;
  };
  // Five fields of 4 bytes come first. The channel count sits 2 bytes into the body, and for mono
  // its high byte is already 0, so clearing one byte makes it zero.
  const std::size_t fmtBody = 20;  // "RIFF" size "WAVE" "fmt " size
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  std::vector<std::uint8_t> dataFirst = good;
  // Rename the fmt chunk so the data chunk comes without a format before it.
  dataFirst[12] = 'j';
  // The cuts fall at chunk boundaries or inside one: 12 bytes end after "WAVE", 30 leave 10 of the
  // format's 16 bytes, and 36 end right after the format chunk.
  const Case cases[] = {
      {"empty", {}, "RIFF"},
      {"not RIFF", withByte(0, 'X'), "RIFF"},
      {"not WAVE", withByte(8, 'X'), "RIFF"},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12), "no format"},
      {"format chunk cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30),
       "too short"},
      {"zero channels", withByte(fmtBody + 2, 0), "zero"},
      {"data before format", dataFirst, "before the format"},
      {"format but no data", std::vector<std::uint8_t>(good.begin(), good.begin() + 36),
       "no data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ParseWavHeader(c.bytes, &error));
    // Only a fragment of the message is matched, so the wording around it may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(WavHeaderTest, ReadsFromAFile) {
  testing_support::TempDir temp;
  const auto path = audio_test::WriteWav(temp.Path() / "cue.wav", {2, 44100, 16, 22050, ""});
  std::string error;

  const auto info = ReadWavInfo(path, &error);
  ASSERT_TRUE(info) << error;
  EXPECT_DOUBLE_EQ(info->LengthSeconds(), 0.5);

  EXPECT_FALSE(ReadWavInfo(temp.Path() / "missing.wav", &error));
  EXPECT_EQ(error, "cannot open file");
}
