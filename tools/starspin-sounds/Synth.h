// A small additive synthesiser for the game's sound cues: a mono buffer of float samples and the
// few voices the cues are made of (tones with sweeps, bells, plucks, filtered noise), plus the
// finishing steps (echo, edge fades, normalising). Everything is deterministic: the same recipe
// always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

class Buffer {
 public:
  explicit Buffer(double seconds);
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }
  double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  // Adds `value` at sample `index`; with `wrap` an index past the end continues at the start
  // (so a looping sound's tail rings into its beginning), else it is dropped.
  void Add(std::int64_t index, float value, bool wrap);

 private:
  std::vector<float> samples_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// One voice: a frequency gliding from `frequency` to `endFrequency` (exponentially), an attack
// ramp, then an exponential decay with time constant `decay` (0: hold until `duration`), and a
// release fade at the end so it never clicks.
struct Tone {
  double start = 0.0;
  double duration = 0.2;
  double frequency = 440.0;
  double endFrequency = 0.0;  // 0: same as `frequency`
  float amplitude = 0.5f;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double decay = 0.0;
  double release = 0.004;  // fade at the end
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
  bool wrap = false;
};
void AddTone(Buffer& buffer, const Tone& tone);

// A struck metal bar: inharmonic partials, the higher ones dying faster.
void AddBell(Buffer& buffer, double start, double frequency, float amplitude, double decay,
             bool wrap = false);

// A plucked string (Karplus–Strong), warm and short.
void AddPluck(Buffer& buffer, double start, double frequency, float amplitude, double duration,
              std::uint32_t seed, bool wrap = false);

// Noise through a one-pole band (high-pass then low-pass), with attack and exponential decay.
struct NoiseBurst {
  double start = 0.0;
  double duration = 0.1;
  float amplitude = 0.3f;
  double lowPassHz = 4000.0;
  double highPassHz = 200.0;
  double attack = 0.002;
  double decay = 0.03;  // 0: hold until `duration`
  double release = 0.004;
  std::uint32_t seed = 1;
  bool wrap = false;
};
void AddNoise(Buffer& buffer, const NoiseBurst& burst);

// A feedback echo; with `wrap` the repeats past the end fold into the start (for loops).
void AddEcho(Buffer& buffer, double delaySeconds, float feedback, float mix, bool wrap);
// Short linear fades at both ends (one-shot cues only).
void FadeEdges(Buffer& buffer, double seconds);
// Scales the buffer so its loudest sample is `peak` (a silent buffer stays silent).
void Normalise(Buffer& buffer, float peak);

// A tiny deterministic generator (xorshift32) for noise and sparkle timings.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float Next();                      // uniform in [-1, 1)
  double Uniform(double lo, double hi);

 private:
  std::uint32_t state_;
};

// Equal-tempered pitch: MIDI note number to Hz (69 = A4 = 440 Hz).
double NoteHz(int midiNote);

}  // namespace sounds
