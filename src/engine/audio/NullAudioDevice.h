// A silent device for headless runs and tests: a source "plays" a clip for the clip's length on a
// clock (the manual clock in tests) and looping sources play until stopped. Clip lengths come from
// the WAV header when the file exists, else from a length registered with SetClipLength.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Clock.h"

namespace engine {

class NullAudioSource final : public AudioSource {
 public:
  explicit NullAudioSource(const Clock& clock) : clock_(clock) {}
  void Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override;
  const std::shared_ptr<AudioClip>& Clip() const override { return clip_; }
  float Volume() const override { return volume_; }
  bool IsLooping() const override { return loop_; }

 private:
  const Clock& clock_;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  std::int64_t endMicros_ = 0;
};

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(const Clock& clock) : clock_(clock) {}
  std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
  AudioSource* CreateSource() override;

  // The length LoadClip gives `path` when there is no file there.
  void SetClipLength(const std::string& path, double seconds);
  std::size_t SourceCount() const { return sources_.size(); }

 private:
  const Clock& clock_;
  std::map<std::string, double> givenLengths_;
  std::vector<std::unique_ptr<NullAudioSource>> sources_;
};

}  // namespace engine
