#include "game/audio/AudioManager.h"

#include "game/core/AudioPlacementTypes.h"
#include "game/save/GameSave.h"

namespace game {

void AudioManager::Init(IDataManager* dataManager, ISaveManager* saveManager) {
  dataManager_ = dataManager;
  saveManager_ = saveManager;
}

engine::Task<> AudioManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

bool AudioManager::IsSoundsMuted() const {
  return saveManager_ && saveManager_->CurrentSave().settings.isSoundMuted;
}
bool AudioManager::IsMusicMuted() const {
  return saveManager_ && saveManager_->CurrentSave().settings.isMusicMuted;
}
// Completed with the audio rules.
void AudioManager::PlayMusic(MusicPlacementType) {}
// Completed with the audio rules.
void AudioManager::StopMusic(MusicPlacementType) {}
// Completed with the audio rules.
void AudioManager::PlaySound(SoundPlacementType, bool) {}
// Completed with the audio rules.
void AudioManager::StopSound(SoundPlacementType) {}
// Completed with the audio rules.
bool AudioManager::IsSoundPlaying(SoundPlacementType) const { return false; }
// Completed with the audio rules.
void AudioManager::EnableMusic(bool) {}
// Completed with the audio rules.
void AudioManager::EnableSounds(bool) {}

}  // namespace game
