// Music and sound cues. A cue is named by its placement; its clip and volume come from the
// catalogue's audio data. Each play takes a source from a pool, the source is listed under its cue
// while it plays, and it goes back to the pool when it ends (a frame-driven end-of-sound wait),
// when the cue is stopped, or when the music stops. The mute switches live in the save's settings
// and are honoured when a cue or the music starts.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/tasks/Cancellation.h"
#include "game/audio/AudioClipCache.h"
#include "game/audio/AudioSourcePool.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class AudioManager final : public IAudioManager, public IManager {
 public:
  // Sounds play on `device` (not owned; it must outlive the manager). Without one the manager
  // plays silently on a null device on the current scheduler's clock. Clip paths resolve in
  // `clipFolders`, in order.
  explicit AudioManager(engine::AudioDevice* device = nullptr,
                        std::vector<std::filesystem::path> clipFolders = {});
  ~AudioManager() override;
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Keeps the collaborators and builds the source pool.
  void Init(IDataManager* dataManager, ISaveManager* saveManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  bool IsSoundsMuted() const override;
  bool IsMusicMuted() const override;
  void PlayMusic(MusicPlacementType musicPlacementType) override;
  // Stops and releases the music, whichever it is.
  void StopMusic(MusicPlacementType musicPlacementType) override;
  void PlaySound(SoundPlacementType placementType, bool isLoop = false) override;
  void StopSound(SoundPlacementType soundPlacement) override;
  bool IsSoundPlaying(SoundPlacementType soundPlacement) const override;
  // The argument is the new muted state: true mutes. Both save at once.
  void EnableMusic(bool isEnable) override;
  void EnableSounds(bool isEnable) override;

  // For tests and tools: the pool and the sources a cue holds now.
  const AudioSourcePool* Pool() const { return _audioSourcesPool.get(); }
  std::vector<engine::AudioSource*> SourcesOf(SoundPlacementType soundPlacement) const;
  engine::AudioSource* CurrentMusic() const { return _currentMusic; }

 private:
  const MusicAudioSetting* FindMusic(MusicPlacementType type) const;
  const SoundAudioSetting* FindSound(SoundPlacementType type) const;
  engine::Task<> WaitForSoundEnd(SoundPlacementType type, engine::AudioSource* source,
                                 engine::CancellationToken ct);
  void RemoveFromCue(SoundPlacementType type, engine::AudioSource* source);
  void ReleaseSource(engine::AudioSource* source);

  engine::AudioDevice* device_;
  std::unique_ptr<engine::AudioDevice> ownedDevice_;
  AudioClipCache clips_;
  const IAudioData* _audioData = nullptr;
  ISaveManager* _saveManager = nullptr;
  std::unique_ptr<AudioSourcePool> _audioSourcesPool;
  engine::AudioSource* _currentMusic = nullptr;
  std::map<SoundPlacementType, std::vector<engine::AudioSource*>> _currentSounds;
  std::map<engine::AudioSource*, engine::CancellationSource> _waitingList;
};

}  // namespace game
