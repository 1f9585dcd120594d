/*
 * Plays clips through SDL_mixer, giving each source the mixer channel that matches its place in
 * sources_. The constructor tries to open the mixer once; if that fails, LoadClip and CreateSource
 * go to a null device for the object's whole life. Clips own their decoded chunk, and a source
 * shares ownership of the clip it was last given.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "[AudioDevice] ";
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// Ties the chunk's lifetime to the clip, so the samples are freed when the last shared pointer
// goes.
class SdlAudioClip final : public AudioClip {
 public:
  SdlAudioClip(std::string path, double lengthSeconds, Mix_Chunk* chunk)
      : AudioClip(std::move(path), lengthSeconds), chunk_(chunk) {}
  ~SdlAudioClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

}  // namespace

class SdlAudioSource final : public AudioSource {
 public:
  explicit SdlAudioSource(int channel) : channel_(channel) {}

  void Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override {
    // Halting first stops the old sound even if the new clip is refused, and ends use of the old
    // chunk before clip_ lets go of it.
    Mix_HaltChannel(channel_);
    // The cast gives null both for a null clip and for one made by another device; the warning
    // tells them apart.
    auto* sdlClip = dynamic_cast<SdlAudioClip*>(clip.get());
    if (!sdlClip) {
      Log::Warning(kTag + std::string(clip ? "clip was not loaded by this device; nothing plays"
                                           : "Play without a clip; nothing plays"));
      return;
    }
    clip_ = std::move(clip);
    volume_ = ClampAudioVolume(volume);
    loop_ = loop;
    // Adding 0.5 rounds to the nearest mixer step: with a maximum of 128, a volume of 0.7 gives
    // 90.1 and is cut to 90.
    Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(channel_, sdlClip->Chunk(), loop ? -1 : 0) < 0) {
      Log::Warning(kTag + std::string("cannot play '") + clip_->Path() + "': " + Mix_GetError());
    }
  }
  void Stop() override { Mix_HaltChannel(channel_); }
  bool IsPlaying() const override { return Mix_Playing(channel_) != 0; }
  const std::shared_ptr<AudioClip>& Clip() const override { return clip_; }
  float Volume() const override { return volume_; }
  bool IsLooping() const override { return loop_; }

 private:
  int channel_;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
};

SdlAudioDevice::SdlAudioDevice(const Clock& fallbackClock) {
  open_ = Open();
  if (!open_) fallback_ = std::make_unique<NullAudioDevice>(fallbackClock);
}

bool SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(kTag + std::string("no audio (") + SDL_GetError() + "); sounds play silently");
    return false;
  }
  // Set before the mixer opens, so the destructor shuts the subsystem down even when Mix_OpenAudio
  // fails.
  initialisedAudio_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    Log::Warning(kTag + std::string("cannot open the audio device (") + Mix_GetError() +
                 "); sounds play silently");
    Mix_Quit();
    return false;
  }
  Uint16 format = 0;
  // The device may settle on another format than requested, so LoadClip computes lengths from the
  // values reported here.
  Mix_QuerySpec(&frequency_, &format, &channels_);
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  // Drops the mixer's default channels; CreateSource then adds one per source.
  Mix_AllocateChannels(0);
  return true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    // Sources let go of their clips while the mixer is still open.
    sources_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::string& path) {
  if (!open_) return fallback_->LoadClip(path);
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) {
    Log::Warning(kTag + std::string("clip '") + path + "' not found");
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::Warning(kTag + std::string("cannot read clip '") + path + "': " + Mix_GetError());
    return nullptr;
  }
  // Mix_LoadWAV converts samples to the output format, so the output rate applies: 44100 Hz, 2
  // channels and 2 bytes make 176400 bytes per second, and a 352800-byte chunk lasts 2 seconds.
  const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
  const double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
  return std::make_shared<SdlAudioClip>(path, length, chunk);
}

AudioSource* SdlAudioDevice::CreateSource() {
  if (!open_) return fallback_->CreateSource();
  const int channel = static_cast<int>(sources_.size());
  if (Mix_AllocateChannels(channel + 1) != channel + 1) {
    Log::Warning(kTag + std::string("cannot allocate mixer channel ") + std::to_string(channel));
  }
  sources_.push_back(std::make_unique<SdlAudioSource>(channel));
  return sources_.back().get();
}

}  // namespace engine
