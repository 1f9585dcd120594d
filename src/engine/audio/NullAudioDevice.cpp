/*
 * Plays clips silently by comparing the clock with an end time worked out when Play is called. The
 * device finds each clip's length and hands out sources that share its clock, which must outlive
 * them.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/WavHeader.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
constexpr const char* kTag = "[AudioDevice] ";
}  // namespace

void NullAudioSource::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
  if (!clip) {
    Log::Warning(kTag + std::string("Play without a clip; nothing plays"));
    playing_ = false;
    return;
  }
  clip_ = std::move(clip);
  volume_ = ClampAudioVolume(volume);
  loop_ = loop;
  playing_ = true;
  // A 1.5 second clip started at 2,000,000 microseconds ends at 3,500,000. No event marks the end:
  // playing_ stays true and IsPlaying compares the time.
  endMicros_ = clock_.NowMicros() + std::llround(clip_->LengthSeconds() * 1e6);
}

bool NullAudioSource::IsPlaying() const {
  if (!playing_) return false;
  return loop_ || clock_.NowMicros() < endMicros_;
}

std::shared_ptr<AudioClip> NullAudioDevice::LoadClip(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) {
    std::string error;
    if (auto info = ReadWavInfo(path, &error)) {
      return std::make_shared<AudioClip>(path, info->LengthSeconds());
    }
    // A file that exists but has no readable WAV header can still use a registered length.
    if (auto given = givenLengths_.find(path); given != givenLengths_.end()) {
      return std::make_shared<AudioClip>(path, given->second);
    }
    Log::Warning(kTag + std::string("cannot read clip '") + path + "': " + error);
    return nullptr;
  }
  if (auto given = givenLengths_.find(path); given != givenLengths_.end()) {
    return std::make_shared<AudioClip>(path, given->second);
  }
  Log::Warning(kTag + std::string("clip '") + path + "' not found");
  return nullptr;
}

AudioSource* NullAudioDevice::CreateSource() {
  sources_.push_back(std::make_unique<NullAudioSource>(clock_));
  return sources_.back().get();
}

void NullAudioDevice::SetClipLength(const std::string& path, double seconds) {
  // The negated comparison also rejects NaN, which would pass a plain `seconds < 0.0` test.
  if (!(seconds >= 0.0) || std::isinf(seconds)) {
    Log::Warning(kTag + std::string("ignored invalid length for '") + path + "'");
    return;
  }
  givenLengths_[path] = seconds;
}

}  // namespace engine
