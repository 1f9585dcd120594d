/*
 * Renders sound as plain sums of samples. Tones, plucks and noise are computed one sample at a
 * time, shaped by a gain over time and added through Buffer::Add, which decides what happens past
 * the end; a bell is a stack of tones. Nothing is clamped on the way, so a mix can pass 1.0 until
 * Normalise scales it. Echo, fades and Normalise rework the whole buffer and so belong after the
 * layers, in that order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::int64_t ToIndex(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * kSampleRate)); }

double WaveValue(Wave wave, double phase) {  // phase in [0, 1)
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2.0 * phase - 1.0;
  }
  return 0.0;
}

// Attack, decay and release multiply, and zero turns each one off. Decay counts from the end of
// the attack: with attack 0.002 and decay 0.012 the level at 0.014 s is exp(-1), about 0.37.
double Envelope(double t, double duration, double attack, double decay, double release) {
  double level = attack > 0.0 && t < attack ? t / attack : 1.0;
  if (decay > 0.0) level *= std::exp(-std::max(0.0, t - attack) / decay);
  const double untilEnd = duration - t;
  if (release > 0.0 && untilEnd < release) level *= std::max(0.0, untilEnd / release);
  return level;
}

float OnePoleCoefficient(double cutoffHz) {
  return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate));
}

}  // namespace

// At least one sample, so the modulo in Add never divides by zero.
Buffer::Buffer(double seconds) : samples_(static_cast<std::size_t>(std::max<std::int64_t>(1, ToIndex(seconds)))) {}

void Buffer::Add(std::int64_t index, float value, bool wrap) {
  const auto size = static_cast<std::int64_t>(samples_.size());
  if (index < 0) return;
  if (index >= size) {
    if (!wrap) return;
    index %= size;
  }
  samples_[static_cast<std::size_t>(index)] += value;
}

void AddTone(Buffer& buffer, const Tone& tone) {
  const std::int64_t first = ToIndex(tone.start);
  const std::int64_t count = ToIndex(tone.duration);
  const double endFrequency = tone.endFrequency > 0.0 ? tone.endFrequency : tone.frequency;
  // The glide moves by equal ratios, as the ear hears pitch: 500 to 1000 Hz passes 707 at halfway,
  // not 750. The start frequency must be above zero.
  const double glide = std::log(endFrequency / tone.frequency);
  double phase = 0.0;
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double frequency = tone.frequency * std::exp(glide * t / tone.duration);
    if (tone.vibratoHz > 0.0) frequency *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
    const double value = WaveValue(tone.wave, phase) * Envelope(t, tone.duration, tone.attack, tone.decay, tone.release);
    buffer.Add(first + i, static_cast<float>(value * tone.amplitude), tone.wrap);
    // Phase adds up step by step because the frequency changes; working it out from t would make
    // the wave jump. The next line keeps it in WaveValue's range.
    phase += frequency / kSampleRate;
    phase -= std::floor(phase);
  }
}

void AddBell(Buffer& buffer, double start, double frequency, float amplitude, double decay, bool wrap) {
  struct Partial {
    double ratio;
    float gain;
    double decayScale;
  };
  static constexpr Partial kPartials[] = {
      {1.0, 1.0f, 1.0}, {2.76, 0.45f, 0.55}, {5.40, 0.25f, 0.32}, {8.93, 0.12f, 0.2}};
  for (const Partial& partial : kPartials) {
    // Partials above half the sample rate would fold back as false lower tones, so they are left
    // out with a margin.
    if (frequency * partial.ratio > kSampleRate * 0.45) continue;
    Tone tone;
    tone.start = start;
    tone.decay = decay * partial.decayScale;
    tone.duration = std::min(decay * partial.decayScale * 6.0, decay * 6.0);
    tone.frequency = frequency * partial.ratio;
    tone.amplitude = amplitude * partial.gain;
    tone.attack = 0.002;
    tone.wrap = wrap;
    AddTone(buffer, tone);
  }
}

void AddPluck(Buffer& buffer, double start, double frequency, float amplitude, double duration,
              std::uint32_t seed, bool wrap) {
  const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kSampleRate / frequency)));
  std::vector<float> line(period);
  Noise noise(seed);
  for (float& sample : line) sample = noise.Next();
  const std::int64_t first = ToIndex(start);
  const std::int64_t count = ToIndex(duration);
  std::size_t position = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::size_t next = (position + 1) % period;
    const float out = line[position];
    // The line of noise is one period long, which gives the pitch. Averaging neighbours on each
    // pass dulls it as a string does, and twice 0.4985 is 0.997, the small loss that lets it die.
    line[position] = 0.4985f * (line[position] + line[next]);
    position = next;
    const double t = static_cast<double>(i) / kSampleRate;
    const double fade = std::min(1.0, (duration - t) / 0.02);
    buffer.Add(first + i, static_cast<float>(out * amplitude * fade), wrap);
  }
}

void AddNoise(Buffer& buffer, const NoiseBurst& burst) {
  Noise noise(burst.seed);
  const float low = OnePoleCoefficient(burst.lowPassHz);
  const float high = OnePoleCoefficient(burst.highPassHz);
  float lowState = 0.0f;
  float highState = 0.0f;
  const std::int64_t first = ToIndex(burst.start);
  const std::int64_t count = ToIndex(burst.duration);
  for (std::int64_t i = 0; i < count; ++i) {
    const float white = noise.Next();
    // highState follows the low part of the noise; taking it away leaves the highs, which the
    // second filter then trims from above.
    highState += high * (white - highState);
    const float band = white - highState;
    lowState += low * (band - lowState);
    const double t = static_cast<double>(i) / kSampleRate;
    const double level = Envelope(t, burst.duration, burst.attack, burst.decay, burst.release);
    buffer.Add(first + i, static_cast<float>(lowState * level * burst.amplitude), burst.wrap);
  }
}

void AddEcho(Buffer& buffer, double delaySeconds, float feedback, float mix, bool wrap) {
  std::vector<float>& samples = buffer.Samples();
  const auto delay = static_cast<std::size_t>(std::max<std::int64_t>(1, ToIndex(delaySeconds)));
  // A copy, because the loops below write into samples: reading from there would echo the echoes
  // again.
  const std::vector<float> dry = samples;
  // Each repeat is the previous one, later and softer; stop once it can no longer be heard.
  float gain = mix;
  // With mix 0.3 and feedback 0.35 the gains run 0.3, 0.105, 0.037, 0.013, 0.0045, so five
  // repeats. The length limit ends the loop when feedback is 1 or more.
  for (std::size_t offset = delay; gain > 0.002f && offset < dry.size() * 4; offset += delay) {
    for (std::size_t i = 0; i < dry.size(); ++i)
      buffer.Add(static_cast<std::int64_t>(i + offset), dry[i] * gain, wrap);
    gain *= feedback;
  }
}

void FadeEdges(Buffer& buffer, double seconds) {
  std::vector<float>& samples = buffer.Samples();
  // At most half the buffer, so the two fades never overlap.
  const auto n = std::min<std::size_t>(samples.size() / 2, static_cast<std::size_t>(ToIndex(seconds)));
  for (std::size_t i = 0; i < n; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

void Normalise(Buffer& buffer, float peak) {
  float loudest = 0.0f;
  for (float sample : buffer.Samples()) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to divide by and stays as it is.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& sample : buffer.Samples()) sample *= gain;
}

// An xorshift step: a state of zero would stay zero, so it has to start from another value.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

double Noise::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) * 0.5; }

// Note 69 is 440 Hz and 12 steps double it: 81 gives 880.
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace sounds
