/*
 * Plays music and sound cues on pooled sources. Init has to come first: until it builds the pool,
 * PlayMusic and PlaySound return without playing. A play checks the mute switch, finds the cue's
 * setting, takes a source and starts the clip from the cache. A one-shot sound also gets an entry
 * in _waitingList, whose token ends its wait early when the sound is stopped. Sources go back to
 * the pool through ReleaseSource, which cancels such a wait first, so an older wait does not
 * release a source that is in use again.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "game/save/GameSave.h"

namespace game {
namespace {
constexpr const char* kTag = "[AudioManager] ";
}  // namespace

AudioManager::AudioManager(engine::AudioDevice* device, std::vector<std::filesystem::path> clipFolders)
    : device_(device), clips_(std::move(clipFolders)) {
  if (device_) return;
  // The null device needs a clock, which comes from the current scheduler; with no scheduler
  // device_ stays null and the pool's factory later returns no source.
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) {
    ownedDevice_ = std::make_unique<engine::NullAudioDevice>(scheduler->GetClock());
    device_ = ownedDevice_.get();
    engine::Log::Info(std::string(kTag) + "No audio device given; sounds play silently");
  } else {
    engine::Log::Warning(std::string(kTag) + "No audio device and no frame loop; nothing will play");
  }
}

AudioManager::~AudioManager() {
  // No end-of-sound wait may resume into a manager that has gone.
  auto waiting = std::move(_waitingList);
  // The list was moved out first, so this loop walks a local map that a resumed wait cannot
  // change.
  for (auto& [source, cancellation] : waiting) cancellation.Cancel();
}

void AudioManager::Init(IDataManager* dataManager, ISaveManager* saveManager) {
  _audioData = dataManager ? &dataManager->AudioData() : nullptr;
  _saveManager = saveManager;
  // The factory captures a copy of the device pointer rather than this; a null device makes it
  // return nullptr, which the play methods treat as no playback.
  engine::AudioDevice* device = device_;
  _audioSourcesPool = std::make_unique<AudioSourcePool>(
      [device]() -> engine::AudioSource* { return device ? device->CreateSource() : nullptr; });
}

engine::Task<> AudioManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

bool AudioManager::IsSoundsMuted() const {
  return _saveManager && _saveManager->CurrentSave().settings.isSoundMuted;
}

bool AudioManager::IsMusicMuted() const {
  return _saveManager && _saveManager->CurrentSave().settings.isMusicMuted;
}

const MusicAudioSetting* AudioManager::FindMusic(MusicPlacementType type) const {
  if (_audioData) {
    for (const MusicAudioSetting& setting : _audioData->Musics())
      if (setting.placementType == type) return &setting;
  }
  engine::Log::Error(std::string(kTag) + "There is no audio settings: " + MusicPlacementName(type));
  return nullptr;
}

const SoundAudioSetting* AudioManager::FindSound(SoundPlacementType type) const {
  if (_audioData) {
    for (const SoundAudioSetting& setting : _audioData->Sounds())
      if (setting.placementType == type) return &setting;
  }
  engine::Log::Error(std::string(kTag) + "There is no audio settings: " + SoundPlacementName(type));
  return nullptr;
}

void AudioManager::PlayMusic(MusicPlacementType musicPlacementType) {
  if (IsMusicMuted() || !_audioSourcesPool) return;
  // Looked up before the old music is stopped, so a missing setting leaves that music playing.
  const MusicAudioSetting* setting = FindMusic(musicPlacementType);
  if (!setting) return;
  // One music at a time: a new start replaces the old one instead of playing over it.
  StopMusic(musicPlacementType);
  engine::AudioSource* source = _audioSourcesPool->Get();
  // A missing device also ends here, as the factory then returns nullptr, so *device_ below is not
  // reached with a null pointer.
  if (!source) return;
  _currentMusic = source;
  source->Play(clips_.Get(*device_, setting->audioClip), setting->volume, true);
}

void AudioManager::StopMusic(MusicPlacementType) {
  if (!_currentMusic) return;
  engine::AudioSource* music = _currentMusic;
  _currentMusic = nullptr;
  music->Stop();
  ReleaseSource(music);
}

void AudioManager::PlaySound(SoundPlacementType placementType, bool isLoop) {
  if (IsSoundsMuted() || !_audioSourcesPool) return;
  const SoundAudioSetting* setting = FindSound(placementType);
  if (!setting) return;
  // Plays of one cue may overlap, each adding a source: a second call while the first still sounds
  // leaves two entries.
  std::vector<engine::AudioSource*>& playing = _currentSounds[placementType];
  engine::AudioSource* source = _audioSourcesPool->Get();
  if (!source) return;
  playing.push_back(source);
  source->Play(clips_.Get(*device_, setting->audioClip), setting->volume, isLoop);
  // A loop has no natural end, so it gets no wait and stays listed until StopSound.
  if (isLoop) return;
  // Recorded before the wait starts: a sound that cannot play ends the wait at once, and its
  // release must find (and drop) this entry.
  engine::CancellationSource cancellation;
  _waitingList[source] = cancellation;
  WaitForSoundEnd(placementType, source, cancellation.Token());
}

engine::Task<> AudioManager::WaitForSoundEnd(SoundPlacementType type, engine::AudioSource* source,
                                             engine::CancellationToken ct) {
  try {
    co_await engine::WaitUntil([source] { return !source->IsPlaying(); }, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;  // stopped or released elsewhere; the source is no longer ours to touch
  }
  // Covers a wait that finished without throwing although its token was cancelled; whoever
  // cancelled has taken charge of the source.
  if (ct.IsCancellationRequested()) co_return;
  RemoveFromCue(type, source);
  ReleaseSource(source);
}

void AudioManager::StopSound(SoundPlacementType soundPlacement) {
  auto found = _currentSounds.find(soundPlacement);
  if (found == _currentSounds.end()) return;
  // Moved to a local list, leaving the cue empty while its sources are stopped and released.
  std::vector<engine::AudioSource*> sources = std::move(found->second);
  found->second.clear();
  for (engine::AudioSource* source : sources) {
    source->Stop();
    ReleaseSource(source);
  }
}

bool AudioManager::IsSoundPlaying(SoundPlacementType soundPlacement) const {
  auto found = _currentSounds.find(soundPlacement);
  if (found == _currentSounds.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [](const engine::AudioSource* source) { return source->IsPlaying(); });
}

void AudioManager::EnableMusic(bool isEnable) {
  if (!_saveManager) {
    engine::Log::Warning(std::string(kTag) + "No save to keep the music switch in");
    return;
  }
  // The switch is written before PlayMusic runs, because PlayMusic reads it and would return at
  // once if it were still true.
  _saveManager->CurrentSave().settings.isMusicMuted = isEnable;
  if (isEnable)
    StopMusic(MusicPlacementType::MainGame);
  else
    PlayMusic(MusicPlacementType::MainGame);
  _saveManager->Save();
}

void AudioManager::EnableSounds(bool isEnable) {
  if (!_saveManager) {
    engine::Log::Warning(std::string(kTag) + "No save to keep the sound switch in");
    return;
  }
  _saveManager->CurrentSave().settings.isSoundMuted = isEnable;
  _saveManager->Save();
}

std::vector<engine::AudioSource*> AudioManager::SourcesOf(SoundPlacementType soundPlacement) const {
  auto found = _currentSounds.find(soundPlacement);
  return found == _currentSounds.end() ? std::vector<engine::AudioSource*>{} : found->second;
}

void AudioManager::RemoveFromCue(SoundPlacementType type, engine::AudioSource* source) {
  auto found = _currentSounds.find(type);
  if (found == _currentSounds.end()) return;
  std::erase(found->second, source);
}

void AudioManager::ReleaseSource(engine::AudioSource* source) {
  if (auto waiting = _waitingList.find(source); waiting != _waitingList.end()) {
    // Copied out because the erase destroys the map's entry; erasing before Cancel means code run
    // by the cancellation finds no entry. Music and loops have none and go straight to the pool.
    engine::CancellationSource cancellation = waiting->second;
    _waitingList.erase(waiting);
    cancellation.Cancel();
  }
  _audioSourcesPool->Release(source);
}

}  // namespace game
