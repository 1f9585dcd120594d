// The shipped catalogue against the sounds this build synthesises: every cue and the music has
// an entry, and every entry's clip resolves to a readable WAV of plausible length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavHeader.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "game/audio/AudioClipCache.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/DataManager.h"
#include "support/TempDir.h"

namespace game::testing {
namespace {

// Judges the catalogue's audio entries by resolving each clip name through the clip cache and
// reading the WAV header of the file it finds. The fixture builds the catalogue and the cache over
// one content folder, taken from STARSPIN_CONTENT_DIR or else "content" under the working
// directory, and the catalogue must be initialised before its audio data is read. The cache's own
// tests leave that folder alone and build small temporary trees, which pin the search order and
// the refusal of outside paths.
std::filesystem::path ShippedContent() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

class ShippedSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(catalogue.Init()) << catalogue.LoadError(); }

  // A failed ASSERT here returns from this helper alone, so the cue loop goes on to the next cue
  // after an unreadable clip.
  void ExpectPlayableClip(const std::string& cue, const std::string& clip, float volume, double maxSeconds) {
    SCOPED_TRACE(cue + " -> " + clip);
    EXPECT_GT(volume, 0.0f);
    EXPECT_LE(volume, 1.0f);
    const std::filesystem::path resolved = clips.Resolve(clip);
    std::string error;
    const auto info = engine::ReadWavInfo(resolved, &error);
    ASSERT_TRUE(info) << resolved << ": " << error;
    // Format tag 1 in a WAV header is uncompressed PCM.
    EXPECT_EQ(info->formatTag, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_GT(info->LengthSeconds(), 0.05);
    EXPECT_LE(info->LengthSeconds(), maxSeconds);
  }

  DataManager catalogue{ShippedContent()};
  AudioClipCache clips{DefaultClipFolders(ShippedContent())};
};

TEST_F(ShippedSoundsTest, EverySoundCueHasAShortClip) {
  for (int value = 0; value < kSoundPlacementCount; ++value) {
    const auto cue = static_cast<SoundPlacementType>(value);
    const SoundAudioSetting* found = nullptr;
    // The loop has no break; `!found` keeps the first match, so a cue listed twice is judged by
    // its first entry.
    for (const SoundAudioSetting& setting : catalogue.AudioData().Sounds())
      if (setting.placementType == cue && !found) found = &setting;
    ASSERT_NE(found, nullptr) << "no catalogue entry for " << SoundPlacementName(cue);
    ExpectPlayableClip(SoundPlacementName(cue), found->audioClip, found->volume, 3.0);
  }
}

TEST_F(ShippedSoundsTest, TheMainGameMusicHasALoopOfSomeLength) {
  const auto& musics = catalogue.AudioData().Musics();
  ASSERT_FALSE(musics.empty());
  EXPECT_EQ(musics.front().placementType, MusicPlacementType::MainGame);
  ExpectPlayableClip("MainGame", musics.front().audioClip, musics.front().volume, 120.0);
  // The helper's lower bound is 0.05 seconds, far too short for music, so the loop must also last
  // at least 10 seconds.
  EXPECT_GE(engine::ReadWavInfo(clips.Resolve(musics.front().audioClip))->LengthSeconds(), 10.0);
}

TEST(AudioClipCacheTest, AClipIsLookedForInEachFolderInTurn) {
  testing_support::TempDir temp;
  const std::filesystem::path root = temp.Path();
  std::filesystem::create_directories(root / "content" / "audio");
  std::filesystem::create_directories(root / "generated" / "audio");
  for (const auto& file : {root / "content/audio/both.wav", root / "generated/audio/both.wav",
                           root / "generated/audio/generated-only.wav"})
    std::ofstream(file) << "x";
  AudioClipCache clips({root / "content", root / "generated"});

  EXPECT_EQ(clips.Resolve("audio/both.wav"), root / "content/audio/both.wav");
  EXPECT_EQ(clips.Resolve("audio/generated-only.wav"), root / "generated/audio/generated-only.wav");
  // A name found in no folder still resolves to a path under the first one; the empty path is what
  // a refused name gives.
  EXPECT_EQ(clips.Resolve("audio/nowhere.wav"), root / "content/audio/nowhere.wav");
}

// A clip outside the folders is never opened, though the file is there and is a sound.
TEST(AudioClipCacheTest, AClipOutsideTheFoldersIsNotRead) {
  testing_support::TempDir temp;
  const std::filesystem::path root = temp.Path();
  std::filesystem::create_directories(root / "content");
  const std::filesystem::path outside = root / "outside.wav";
  std::ofstream(outside) << "x";
  engine::ManualClock clock;
  engine::NullAudioDevice device(clock);
  // The device is told of this file's length, so a null clip for its full path comes from the
  // cache's refusal and not from an unknown sound.
  device.SetClipLength(outside.string(), 1.0);
  AudioClipCache clips({root / "content"});
  for (const std::string& path : {outside.string(), std::string("../outside.wav")}) {
    SCOPED_TRACE(path);
    engine::ScopedLogCapture log;
    EXPECT_EQ(clips.Resolve(path), std::filesystem::path());
    EXPECT_EQ(clips.Get(device, path), nullptr);
    // Resolve and Get both meet the bad path, yet one warning is expected for the two calls
    // together.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "is not a path inside the content folder"), 1);
  }
}

}  // namespace
}  // namespace game::testing
