// A simple particle emitter: bursts (Emit) and continuous emission (rate per second while
// playing), simulated in Update. Particles start at the node's pivot (plus a random offset within
// spawnRadius), fly at a random speed in a random direction from the angle range (degrees,
// 0 = right, 90 = up), accelerate by gravity (canvas pixels per second squared), grow or shrink
// from startSize to endSize and optionally fade out over their lifetime. In local space they move
// with the node; in world space they stay where they were emitted. While any is alive (or it
// plays) it asks for the next frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

enum class SimulationSpace { Local, World };

// A live particle as the renderer draws it: canvas-space position and size, colour with alpha.
struct ParticleView {
  Vec2 position;
  float size = 0.0f;
  Color color;
  float rotation = 0.0f;  // degrees
};

class ParticleEmitter : public Component {
 public:
  std::string sprite;  // empty: a plain square
  Color color = Color::White();
  float rate = 0.0f;  // particles per second while playing with emission on
  FloatRange lifetime{1.0f, 1.0f};  // seconds
  FloatRange speed{100.0f, 100.0f};  // canvas pixels per second
  FloatRange angle{0.0f, 360.0f};  // degrees
  FloatRange startRotation{0.0f, 0.0f};  // degrees
  FloatRange angularVelocity{0.0f, 0.0f};  // degrees per second
  Vec2 gravity{0.0f, 0.0f};
  float startSize = 16.0f;
  float endSize = 16.0f;
  bool fadeOut = true;
  float spawnRadius = 0.0f;
  SimulationSpace space = SimulationSpace::Local;
  std::size_t maxParticles = 1000;
  bool playOnEnable = false;

  // Uses its own generator with this seed instead of the shared one.
  void SetSeed(std::uint64_t seed);

  // Spawns `count` particles now (bounded by maxParticles).
  void Emit(int count);
  void Play();
  // Stops continuous emission; `clear` also removes the live particles.
  void Stop(bool clear = false);
  bool IsPlaying() const { return playing_; }
  void SetEmission(bool enabled) { emission_ = enabled; }
  bool EmissionEnabled() const { return emission_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::size_t ParticleCount() const { return particles_.size(); }
  void Clear() { particles_.clear(); }

  std::vector<ParticleView> Particles() const;
  // The canvas size of the largest particle it can draw (the larger of its sizes, scaled as drawn).
  float LargestParticleSize() const;

  void OnEnable() override;
  void Update(const FrameInfo& frame) override;
  // Advances the simulation by `seconds` (what Update does each frame).
  void Simulate(float seconds);

 private:
  struct Particle {
    Vec2 position;  // local (relative to the pivot) or canvas space, by `space`
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
  };

  Random& Generator();
  float Draw(FloatRange range);
  void SpawnOne();

  std::vector<Particle> particles_;
  std::unique_ptr<Random> ownRandom_;
  bool playing_ = false;
  bool emission_ = true;
  float emissionCarry_ = 0.0f;
};

}  // namespace engine
