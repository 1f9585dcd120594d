/*
 * Drives NullAudioDevice with a clock the tests move by hand, so the moment a clip ends can be
 * checked exactly and without waiting. The tests load a clip from a generated WAV file or from a
 * length given in advance, play it on a source from the device, advance the clock and ask whether
 * the source is still playing. Bad files and bad arguments are checked through the warnings they
 * log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "WavFixture.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Log.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class NullAudioDeviceTest : public ::testing::Test {
 protected:
  testing_support::ManualLoop loop;
  testing_support::TempDir temp;
  // Built from loop.clock, so it must stay declared after loop; in the same way the WAV path below
  // needs temp to exist first.
  NullAudioDevice device{loop.clock};
  // Half a second long.
  std::string halfSecondWav = audio_test::WriteWav(temp.Path() / "merge.wav").string();
};

}  // namespace

TEST_F(NullAudioDeviceTest, ClipPlaysForItsLength) {
  auto clip = device.LoadClip(halfSecondWav);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Path(), halfSecondWav);
  // The fixture's default is 11025 frames at 22050 Hz, which is 0.5 s.
  EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.5);
  AudioSource* source = device.CreateSource();
  EXPECT_FALSE(source->IsPlaying());

  loop.Advance(100);
  source->Play(clip, 0.75f, false);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip(), clip);
  EXPECT_FLOAT_EQ(source->Volume(), 0.75f);
  EXPECT_FALSE(source->IsLooping());

  // Play began at 100 ms, so the end is due at 600 ms: the length counts from Play, not from the
  // clock's zero. One microsecond before the end the clip still plays; exactly at the end it
  // doesn't.
  loop.clock.AdvanceMicros(499'999);
  EXPECT_TRUE(source->IsPlaying());
  loop.clock.AdvanceMicros(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Clip(), clip) << "the clip stays assigned after it ends";
}

TEST_F(NullAudioDeviceTest, LoopingClipPlaysUntilStopped) {
  auto clip = device.LoadClip(halfSecondWav);
  AudioSource* source = device.CreateSource();

  source->Play(clip, 1.0f, true);
  // Ten seconds is twenty times the clip's length.
  loop.Advance(10'000);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->IsLooping());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  loop.Advance(10);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioDeviceTest, TwoSourcesPlayOneClipIndependently) {
  auto clip = device.LoadClip(halfSecondWav);
  AudioSource* first = device.CreateSource();
  AudioSource* second = device.CreateSource();
  ASSERT_NE(first, second);

  first->Play(clip, 1.0f, false);
  loop.Advance(300);
  second->Play(clip, 0.5f, false);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());

  loop.Advance(200);  // first ends at 500 ms, second at 800 ms
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  loop.Advance(300);
  EXPECT_FALSE(second->IsPlaying());
  // The count covers sources created, including those whose clips have ended.
  EXPECT_EQ(device.SourceCount(), 2u);
}

TEST_F(NullAudioDeviceTest, PlayingAgainRestartsTheClip) {
  auto clip = device.LoadClip(halfSecondWav);
  AudioSource* source = device.CreateSource();
  source->Play(clip, 1.0f, true);
  loop.Advance(400);

  source->Play(clip, 1.0f, false);  // restart, no longer looping
  // The clock is now at 800 ms. Counted from the first Play the clip would have ended at 500 ms,
  // but the restart at 400 ms moves its end to 900 ms.
  loop.Advance(400);
  EXPECT_TRUE(source->IsPlaying());
  loop.Advance(100);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioDeviceTest, LengthGivenForAClipWithoutAFile) {
  const std::string path = (temp.Path() / "not-generated.ogg").string();
  // The length is registered before the load and under the very same path string, which is how
  // LoadClip can succeed though no such file exists.
  device.SetClipLength(path, 1.25);
  auto clip = device.LoadClip(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 1.25);

  AudioSource* source = device.CreateSource();
  source->Play(clip, 1.0f, false);
  loop.Advance(1249);
  EXPECT_TRUE(source->IsPlaying());
  loop.Advance(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioDeviceTest, ZeroLengthClipIsNeverPlaying) {
  // Zero frames still make a valid WAV file, just with an empty data chunk, so the load succeeds
  // and the length is 0.
  const std::string path = audio_test::WriteWav(temp.Path() / "empty.wav", {1, 22050, 16, 0, ""}).string();
  AudioSource* source = device.CreateSource();
  source->Play(device.LoadClip(path), 1.0f, false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioDeviceTest, MissingOrUnreadableClipIsNullWithOneWarning) {
  const auto garbage = temp.Path() / "garbage.wav";
  std::ofstream(garbage) << "this is not audio";
  const std::string paths[] = {(temp.Path() / "missing.wav").string(), garbage.string()};
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    // A fresh capture for each path keeps the count of one from including the previous path's
    // warning.
    ScopedLogCapture log;
    EXPECT_EQ(device.LoadClip(path), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Warning, "[AudioDevice] "), 1);
    EXPECT_TRUE(log->Contains(path));
  }
}

TEST_F(NullAudioDeviceTest, BadPlayArgumentsAreSafe) {
  auto clip = device.LoadClip(halfSecondWav);
  AudioSource* source = device.CreateSource();
  struct Case {
    float volume;
    float expected;
  };
  // Volumes are held to 0..1. NaN has its own case because its comparisons are all false, so an
  // ordinary clamp would let it through.
  const Case volumes[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : volumes) {
    source->Play(clip, c.volume, false);
    EXPECT_FLOAT_EQ(source->Volume(), c.expected) << c.volume;
  }

  ScopedLogCapture log;
  // The clock hasn't moved since the last Play, so the source can't have stopped by reaching the
  // clip's end; playing null is what silences it.
  source->Play(nullptr, 1.0f, true);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(log->Count(LogLevel::Warning, "without a clip"), 1);
  device.SetClipLength("x.wav", -1.0);
  EXPECT_EQ(log->Count(LogLevel::Warning, "invalid length"), 1);
}
