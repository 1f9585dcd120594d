// Music and sound cues from the catalogue's audio data; the mute switches live in the save.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class AudioManager final : public IAudioManager, public IManager {
 public:
  void Init(IDataManager* dataManager, ISaveManager* saveManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  bool IsSoundsMuted() const override;
  bool IsMusicMuted() const override;
  void PlayMusic(MusicPlacementType musicPlacementType) override;
  void StopMusic(MusicPlacementType musicPlacementType) override;
  void PlaySound(SoundPlacementType placementType, bool isLoop = false) override;
  void StopSound(SoundPlacementType soundPlacement) override;
  bool IsSoundPlaying(SoundPlacementType soundPlacement) const override;
  void EnableMusic(bool isEnable) override;
  void EnableSounds(bool isEnable) override;

 private:
  IDataManager* dataManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
};

}  // namespace game
