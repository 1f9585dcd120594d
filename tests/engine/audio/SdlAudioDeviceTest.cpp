/*
 * Runs SdlAudioDevice without needing sound hardware, by choosing SDL's driver through an
 * environment variable. Each test creates its ScopedAudioDriver before the device, because the
 * variable must be set when SDL opens audio, and that order also restores it after the device is
 * gone. Two tests use SDL's dummy driver; the last names a driver that doesn't exist, so opening
 * fails and playback is timed by the manual clock instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "WavFixture.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/platform/Log.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    // The value is copied into a string because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  // Empty when the variable was unset, so the destructor can tell that from a variable set to an
  // empty value and remove it again.
  std::optional<std::string> previous_;
};

}  // namespace

TEST(SdlAudioDeviceTest, OpensTheDummyDriverAndPlaysAGeneratedWav) {
  ScopedAudioDriver driver("dummy");
  testing_support::ManualLoop loop;
  testing_support::TempDir temp;
  const auto wav = audio_test::WriteWav(temp.Path() / "spin.wav", {1, 22050, 16, 11025, ""});
  SdlAudioDevice device(loop.clock);
  ASSERT_TRUE(device.IsOpen());

  auto clip = device.LoadClip(wav.string());
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->LengthSeconds(), 0.5, 0.001);

  AudioSource* once = device.CreateSource();
  AudioSource* looped = device.CreateSource();
  EXPECT_FALSE(once->IsPlaying());
  once->Play(clip, 0.5f, false);
  // The volume of 2.0 is above the range; the check below expects it to be held to 1.0.
  looped->Play(clip, 2.0f, true);

  EXPECT_TRUE(once->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());
  EXPECT_EQ(once->Clip(), clip);
  EXPECT_FLOAT_EQ(once->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(looped->Volume(), 1.0f);
  EXPECT_TRUE(looped->IsLooping());

  once->Stop();
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying()) << "sources are separate channels";
  looped->Stop();
  EXPECT_FALSE(looped->IsPlaying());
}

TEST(SdlAudioDeviceTest, MissingOrUnreadableClipIsNullWithOneWarning) {
  ScopedAudioDriver driver("dummy");
  testing_support::ManualLoop loop;
  testing_support::TempDir temp;
  const auto garbage = temp.Path() / "garbage.ogg";
  std::ofstream(garbage) << "neither wav nor ogg";
  SdlAudioDevice device(loop.clock);
  ASSERT_TRUE(device.IsOpen());

  // The list holds temporary strings, which live until the loop ends.
  for (const auto& path : {(temp.Path() / "missing.wav").string(), garbage.string()}) {
    SCOPED_TRACE(path);
    ScopedLogCapture log;
    EXPECT_EQ(device.LoadClip(path), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Warning, "[AudioDevice] "), 1);
  }

  ScopedLogCapture log;
  device.CreateSource()->Play(nullptr, 1.0f, false);
  EXPECT_EQ(log->Count(LogLevel::Warning, "without a clip"), 1);
}

TEST(SdlAudioDeviceTest, WithoutAudioHardwareSoundsPlaySilentlyOnTheClock) {
  ScopedAudioDriver driver("starspin-no-such-driver");
  testing_support::ManualLoop loop;
  testing_support::TempDir temp;
  const auto wav = audio_test::WriteWav(temp.Path() / "cue.wav", {1, 22050, 16, 11025, ""});
  // The capture starts before the device is built, since the one expected warning comes from its
  // constructor.
  ScopedLogCapture log;

  SdlAudioDevice device(loop.clock);

  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(log->Count(LogLevel::Warning, "[AudioDevice] "), 1);
  auto clip = device.LoadClip(wav.string());
  ASSERT_NE(clip, nullptr);
  AudioSource* source = device.CreateSource();
  source->Play(clip, 1.0f, false);
  // 11025 frames at 22050 Hz last 500 ms, so the clip plays at 499 ms and has ended one
  // millisecond later.
  loop.Advance(499);
  EXPECT_TRUE(source->IsPlaying());
  loop.Advance(1);
  EXPECT_FALSE(source->IsPlaying());
}
