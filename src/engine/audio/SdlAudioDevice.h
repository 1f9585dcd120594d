// The SDL_mixer device: each source is a mixer channel, allocated as sources are created; WAV and
// OGG clips load through Mix_LoadWAV. When no audio device can be opened (no sound hardware) it
// logs a warning and behaves like the null device on the given clock.
//
// SDL_mixer has one mixer per process: create one SdlAudioDevice at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/time/Clock.h"

namespace engine {

class SdlAudioSource;

class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(const Clock& fallbackClock);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // False when the device could not open and sounds play silently on the clock.
  bool IsOpen() const { return open_; }
  std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
  AudioSource* CreateSource() override;

 private:
  bool Open();

  bool open_ = false;
  bool initialisedAudio_ = false;
  int frequency_ = 0;
  int channels_ = 0;
  int bytesPerSample_ = 0;
  std::vector<std::unique_ptr<SdlAudioSource>> sources_;
  std::unique_ptr<NullAudioDevice> fallback_;
};

}  // namespace engine
