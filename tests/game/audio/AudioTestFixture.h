// An audio manager on the silent device and a manual frame loop: a catalogue with a few cues whose
// clip lengths are set on the device, and an in-memory save holding the mute switches.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "game/audio/AudioManager.h"
#include "game/core/DataRecords.h"
#include "game/pictures/CollectionTestDoubles.h"
#include "support/ManualLoop.h"

namespace game::testing {

// A catalogue holding only audio entries.
class AudioCatalogue final : public IDataManager {
 public:
  void AddSound(SoundPlacementType placement, std::string clip, float volume = 1.0f) {
    data_._audioData._sounds.push_back({placement, std::move(clip), volume});
  }
  void AddMusic(MusicPlacementType placement, std::string clip, float volume = 1.0f) {
    data_._audioData._musics.push_back({placement, std::move(clip), volume});
  }

  const std::vector<const IPieceData*>& AllPiecesData() const override { return data_.AllPieces(); }
  const PieceTemplate* GetPieceTemplate() const override { return data_.GetPieceTemplate(); }
  const std::vector<const IPictureData*>& PicturesData() const override { return data_.Pictures(); }
  const IStorageData& StorageData() const override { return data_.Storage(); }
  const IAudioData& AudioData() const override { return data_.Audio(); }

 private:
  InGameDataSo data_;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  static constexpr const char* kMergeClip = "audio/merge.wav";   // half a second
  static constexpr const char* kReelsClip = "audio/reels.wav";   // one second, played looping
  static constexpr const char* kMusicClip = "audio/music.wav";   // ten seconds

  AudioManagerTest() {
    device.SetClipLength(kMergeClip, 0.5);
    device.SetClipLength(kReelsClip, 1.0);
    device.SetClipLength(kMusicClip, 10.0);
    catalogue.AddSound(SoundPlacementType::Merge, kMergeClip, 0.8f);
    catalogue.AddSound(SoundPlacementType::SlotsSpinningSound, kReelsClip, 0.6f);
    catalogue.AddMusic(MusicPlacementType::MainGame, kMusicClip, 0.5f);
    audio = std::make_unique<AudioManager>(&device);
    audio->Init(&catalogue, &save);
  }

  testing_support::ManualLoop loop;
  engine::NullAudioDevice device{loop.clock};
  AudioCatalogue catalogue;
  MemorySaveManager save;
  std::unique_ptr<AudioManager> audio;
};

}  // namespace game::testing
