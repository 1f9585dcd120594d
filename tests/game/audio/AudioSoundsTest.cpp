// Sound cues: the mute switch, sources listed under their cue while they play and pooled when
// they end or are stopped, overlapping and looping plays, missing catalogue entries.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/platform/Log.h"
#include "game/audio/AudioTestFixture.h"
#include "game/save/GameSave.h"

namespace game::testing {
namespace {

using engine::LogLevel;

TEST_F(AudioManagerTest, MutedSoundsStartNothing) {
  // Set after the fixture's Init(), so the mute state has to be read at the time of each play.
  save.save.settings.isSoundMuted = true;

  audio->PlaySound(SoundPlacementType::Merge);
  audio->PlaySound(SoundPlacementType::SlotsSpinningSound, true);

  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::Merge));
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  EXPECT_TRUE(audio->SourcesOf(SoundPlacementType::Merge).empty());
  EXPECT_EQ(device.SourceCount(), 0u) << "a muted play must not even take a source";
}

// The clip lasts 500 ms: after 450 ms it must still be playing, and after 100 more, at 550 ms, it
// must be over.
TEST_F(AudioManagerTest, AOneShotCueHoldsItsSourceUntilTheClipEndsThenPoolsIt) {
  audio->PlaySound(SoundPlacementType::Merge);

  ASSERT_EQ(audio->SourcesOf(SoundPlacementType::Merge).size(), 1u);
  engine::AudioSource* source = audio->SourcesOf(SoundPlacementType::Merge).front();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(source->IsLooping());
  // The volume comes from the catalogue entry the fixture added for this cue.
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Path(), kMergeClip);

  loop.Advance(450);
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::Merge));
  loop.Advance(100);
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::Merge));
  EXPECT_TRUE(audio->SourcesOf(SoundPlacementType::Merge).empty());
  EXPECT_EQ(audio->Pool()->CountInactive(), 1u);

  audio->PlaySound(SoundPlacementType::Merge);
  EXPECT_EQ(audio->SourcesOf(SoundPlacementType::Merge).front(), source) << "the pooled source is reused";
  EXPECT_EQ(device.SourceCount(), 1u);
}

// The second play starts 200 ms after the first, so their 500 ms clips end at 500 and 700 ms on
// the loop's clock.
TEST_F(AudioManagerTest, TwoOverlappingPlaysOfOneCueUseTwoSourcesThatEndSeparately) {
  engine::ScopedLogCapture log;
  audio->PlaySound(SoundPlacementType::Merge);
  loop.Advance(200);
  audio->PlaySound(SoundPlacementType::Merge);

  // A copy, because the manager's own listing shrinks as plays end. The older play comes first, so
  // both[1] is the one expected to remain.
  const auto both = audio->SourcesOf(SoundPlacementType::Merge);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_NE(both[0], both[1]);
  EXPECT_TRUE(both[0]->IsPlaying() && both[1]->IsPlaying());

  loop.Advance(350);  // the first has ended (0.55 s), the second has not (0.35 s)
  ASSERT_EQ(audio->SourcesOf(SoundPlacementType::Merge).size(), 1u);
  EXPECT_EQ(audio->SourcesOf(SoundPlacementType::Merge).front(), both[1]);
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::Merge));
  EXPECT_EQ(audio->Pool()->CountInactive(), 1u);

  // The second play is now at 550 ms and has ended too, which leaves both sources idle.
  loop.Advance(200);
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::Merge));
  EXPECT_EQ(audio->Pool()->CountInactive(), 2u);
  EXPECT_EQ(audio->Pool()->CountAll(), 2u);
  EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(AudioManagerTest, StopSoundStopsEveryPlayOfTheCueAndTheirWaitsNeverReleaseAgain) {
  engine::ScopedLogCapture log;
  audio->PlaySound(SoundPlacementType::Merge);
  audio->PlaySound(SoundPlacementType::Merge);
  // Copied before the stop, which empties the listing; the pointers are needed afterwards to check
  // the sources themselves.
  const auto both = audio->SourcesOf(SoundPlacementType::Merge);
  ASSERT_EQ(both.size(), 2u);

  audio->StopSound(SoundPlacementType::Merge);
  EXPECT_FALSE(both[0]->IsPlaying());
  EXPECT_FALSE(both[1]->IsPlaying());
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::Merge));
  EXPECT_EQ(audio->Pool()->CountInactive(), 2u);

  // One source is taken again at once for another cue; the stopped play's wait must not take it
  // back when that cue's clip ends.
  audio->PlaySound(SoundPlacementType::Merge);
  // Longer than the 500 ms clip, so the new play ends and any wait left over from the two stopped
  // plays would also have come due. A stale wait would release a source that is already idle, and
  // the pool logs that as an error.
  loop.Advance(600);
  EXPECT_EQ(audio->Pool()->CountInactive(), 2u);
  EXPECT_EQ(log->Count(LogLevel::Error), 0) << "a source was released twice";
}

TEST_F(AudioManagerTest, ALoopingCueStaysListedUntilStopped) {
  audio->PlaySound(SoundPlacementType::SlotsSpinningSound, true);
  loop.Advance(10'000);  // ten times the clip's length

  ASSERT_EQ(audio->SourcesOf(SoundPlacementType::SlotsSpinningSound).size(), 1u);
  // Taken while the cue is still listed, since the listing no longer leads to the source after the
  // stop.
  engine::AudioSource* source = audio->SourcesOf(SoundPlacementType::SlotsSpinningSound).front();
  EXPECT_TRUE(source->IsLooping());
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  // A looping play keeps its source out of the pool until StopSound() returns it.
  EXPECT_EQ(audio->Pool()->CountInactive(), 0u);

  audio->StopSound(SoundPlacementType::SlotsSpinningSound);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  EXPECT_EQ(audio->Pool()->CountInactive(), 1u);
}

TEST_F(AudioManagerTest, StoppingOneCueLeavesTheOthersPlaying) {
  audio->PlaySound(SoundPlacementType::SlotsSpinningSound, true);
  audio->PlaySound(SoundPlacementType::Merge);
  audio->StopSound(SoundPlacementType::Merge);
  audio->StopSound(SoundPlacementType::Jackpot);  // never played: nothing to do

  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::Merge));
}

TEST_F(AudioManagerTest, ACueOrMusicMissingFromTheCatalogueLogsItsNameAndPlaysNothing) {
  // Declared before the manager that receives its address, so it is destroyed after it.
  AudioCatalogue empty;
  // Uses the same device as the fixture's manager, so the source count at the end covers both.
  AudioManager bare(&device);
  bare.Init(&empty, &save);
  engine::ScopedLogCapture log;

  // The fixture's catalogue has no entry for this cue; the music is tried on the manager with the
  // empty catalogue.
  audio->PlaySound(SoundPlacementType::TapToContinue);
  bare.PlayMusic(MusicPlacementType::MainGame);

  EXPECT_EQ(log->Count(LogLevel::Error, "[AudioManager] There is no audio settings: TapToContinue"), 1);
  EXPECT_EQ(log->Count(LogLevel::Error, "[AudioManager] There is no audio settings: MainGame"), 1);
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::TapToContinue));
  EXPECT_EQ(bare.CurrentMusic(), nullptr);
  EXPECT_EQ(device.SourceCount(), 0u) << "no source is taken for a cue that cannot play";
}

TEST_F(AudioManagerTest, AClipThatCannotBeLoadedEndsItsPlayAndFreesTheSource) {
  // Added after Init() and still found, so the catalogue is consulted when the cue is played. The
  // cue has an entry, so this play gets past the lookup that stops a missing cue.
  catalogue.AddSound(SoundPlacementType::OpenChest, "audio/never-generated.wav");
  engine::ScopedLogCapture log;

  audio->PlaySound(SoundPlacementType::OpenChest);
  // One short step of the loop is enough for the failed play to be noticed and cleaned up.
  loop.Advance(20);

  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::OpenChest));
  EXPECT_TRUE(audio->SourcesOf(SoundPlacementType::OpenChest).empty());
  // One idle source shows that the play did take a source and gave it back, whereas a cue missing
  // from the catalogue takes none.
  EXPECT_EQ(audio->Pool()->CountInactive(), 1u);
  EXPECT_TRUE(log->Contains("never-generated.wav"));
}

TEST_F(AudioManagerTest, MutingSoundsLetsPlayingSoundsFinishAndSaves) {
  audio->PlaySound(SoundPlacementType::SlotsSpinningSound, true);

  // The argument is the muted state, so true silences the sounds.
  audio->EnableSounds(true);
  EXPECT_TRUE(audio->IsSoundsMuted());
  EXPECT_TRUE(save.written.settings.isSoundMuted);
  EXPECT_EQ(save.saves, 1);
  // Muting only blocks new plays. The music switch differs: it stops the music at once.
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  audio->PlaySound(SoundPlacementType::Merge);
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::Merge));

  audio->EnableSounds(false);
  EXPECT_FALSE(save.written.settings.isSoundMuted);
  EXPECT_EQ(save.saves, 2);
  audio->PlaySound(SoundPlacementType::Merge);
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::Merge));
}

TEST(AudioSourcePoolTest, ADoubleReleaseIsRefusedSoASourceIsNeverHandedOutTwice) {
  engine::ManualClock clock;
  engine::NullAudioDevice device(clock);
  // The pool creates sources through this callback, which refers to the device, so the device must
  // outlive the pool.
  AudioSourcePool pool([&device] { return device.CreateSource(); });
  engine::AudioSource* first = pool.Get();
  engine::ScopedLogCapture log;

  EXPECT_TRUE(pool.Release(first));
  // If this were accepted, the source would be idle twice and the next two Get() calls could
  // return the same pointer.
  EXPECT_FALSE(pool.Release(first));
  EXPECT_FALSE(pool.Release(nullptr));

  // One error for the repeated release and one for the null pointer.
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
  // The set merges equal pointers, so a size of 2 proves the sources differ. One Get() reuses the
  // released source and the other has to create one, which makes two in total.
  std::set<engine::AudioSource*> handedOut = {pool.Get(), pool.Get()};
  EXPECT_EQ(handedOut.size(), 2u);
  EXPECT_EQ(pool.CountAll(), 2u);
}

}  // namespace
}  // namespace game::testing
