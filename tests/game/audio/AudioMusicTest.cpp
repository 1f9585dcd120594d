// The music: one looping source at a time, and the music switch that stores the muted state in the
// save and starts or stops the music at once.
#include <gtest/gtest.h>

#include "game/audio/AudioTestFixture.h"
#include "game/save/GameSave.h"

namespace game::testing {
namespace {

TEST_F(AudioManagerTest, MusicLoopsOnOneSourceAndStopReturnsItToThePool) {
  audio->PlayMusic(MusicPlacementType::MainGame);
  engine::AudioSource* music = audio->CurrentMusic();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsLooping());
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
  EXPECT_EQ(music->Clip()->Path(), kMusicClip);
  loop.Advance(25'000);
  EXPECT_TRUE(music->IsPlaying());

  audio->StopMusic(MusicPlacementType::MainGame);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(audio->CurrentMusic(), nullptr);
  EXPECT_EQ(audio->Pool()->CountInactive(), 1u);

  // The released source now belongs to a sound; stopping the music again must not touch it.
  audio->PlaySound(SoundPlacementType::SlotsSpinningSound, true);
  audio->StopMusic(MusicPlacementType::MainGame);
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
}

TEST_F(AudioManagerTest, StartingTheMusicAgainReplacesItInsteadOfLayeringIt) {
  audio->PlayMusic(MusicPlacementType::MainGame);
  engine::AudioSource* first = audio->CurrentMusic();
  audio->PlayMusic(MusicPlacementType::MainGame);

  ASSERT_NE(audio->CurrentMusic(), nullptr);
  EXPECT_TRUE(audio->CurrentMusic()->IsPlaying());
  if (audio->CurrentMusic() != first) {
    EXPECT_FALSE(first->IsPlaying());
  }
  EXPECT_EQ(audio->Pool()->CountAll() - audio->Pool()->CountInactive(), 1u);
}

TEST_F(AudioManagerTest, MutedMusicDoesNotStart) {
  save.save.settings.isMusicMuted = true;
  audio->PlayMusic(MusicPlacementType::MainGame);
  EXPECT_EQ(audio->CurrentMusic(), nullptr);
  EXPECT_EQ(device.SourceCount(), 0u);
}

TEST_F(AudioManagerTest, TheMusicSwitchTakesTheMutedStateStartsOrStopsAtOnceAndSavesEachTime) {
  save.save.settings.isMusicMuted = true;

  audio->EnableMusic(false);  // unmute
  ASSERT_NE(audio->CurrentMusic(), nullptr);
  EXPECT_TRUE(audio->CurrentMusic()->IsPlaying());
  EXPECT_FALSE(audio->IsMusicMuted());
  EXPECT_FALSE(save.written.settings.isMusicMuted);
  EXPECT_EQ(save.saves, 1);

  engine::AudioSource* music = audio->CurrentMusic();
  audio->EnableMusic(true);  // mute again: back to the first value
  EXPECT_EQ(audio->CurrentMusic(), nullptr);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(audio->IsMusicMuted());
  EXPECT_TRUE(save.written.settings.isMusicMuted);
  EXPECT_EQ(save.saves, 2);
}

TEST_F(AudioManagerTest, TheMusicSwitchLeavesTheSoundSwitchAlone) {
  save.save.settings.isSoundMuted = true;
  audio->EnableMusic(true);
  audio->EnableMusic(false);
  EXPECT_TRUE(save.written.settings.isSoundMuted);
}

}  // namespace
}  // namespace game::testing
