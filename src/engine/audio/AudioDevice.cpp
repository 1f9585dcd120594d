/*
 * Holds the limits on clip length and volume that the devices share.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

AudioClip::AudioClip(std::string path, double lengthSeconds)
    : path_(std::move(path)), lengthSeconds_(std::max(0.0, lengthSeconds)) {}

float ClampAudioVolume(float volume) {
  // std::clamp would hand NaN back unchanged, because comparisons with NaN are false.
  if (std::isnan(volume)) {
    Log::Warning("[AudioDevice] volume is not a number; playing silently");
    return 0.0f;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
