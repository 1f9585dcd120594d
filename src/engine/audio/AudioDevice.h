// The audio device: loads clips and owns a set of sources that play them. The SDL_mixer device
// plays through the sound card; the null device plays silently on a clock, so code that waits for
// a sound to end behaves the same in headless runs and tests.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string path, double lengthSeconds);
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Path() const { return path_; }
  double LengthSeconds() const { return lengthSeconds_; }

 private:
  std::string path_;
  double lengthSeconds_;
};

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Starts `clip` from its beginning, replacing whatever this source was playing. Volume is
  // clamped to [0, 1]. A looping source plays until stopped.
  virtual void Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // The clip last given to Play (kept after the sound ends), or nullptr.
  virtual const std::shared_ptr<AudioClip>& Clip() const = 0;
  virtual float Volume() const = 0;
  virtual bool IsLooping() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // nullptr (and one warning line) for a missing or unreadable file.
  virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path) = 0;
  // The device owns its sources; they stay valid for the device's lifetime.
  virtual AudioSource* CreateSource() = 0;
};

// Volume clamped to [0, 1]; not-a-number becomes 0 with a warning line.
float ClampAudioVolume(float volume);

}  // namespace engine
