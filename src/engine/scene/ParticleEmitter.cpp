/*
 * Keeps a list of particles, moves them step by step and turns them into canvas-space views for
 * drawing. Update hands the frame time to Simulate, which moves and ages particles, drops expired
 * ones and then emits, so a new particle first moves on the next step. Play, Emit and Update
 * request further frames while there is something to run.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

void ParticleEmitter::SetSeed(std::uint64_t seed) { ownRandom_ = std::make_unique<Random>(seed); }

Random& ParticleEmitter::Generator() { return ownRandom_ ? *ownRandom_ : Random::Shared(); }

float ParticleEmitter::Draw(FloatRange range) {
  // An empty or reversed range gives min without using the generator, so widening a fixed value
  // shifts the later draws of a seeded sequence.
  if (range.max <= range.min) return range.min;
  return Generator().RangeF(range.min, range.max);
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count && particles_.size() < maxParticles; ++i) SpawnOne();
  if (IsAlive()) RequestFrame();
}

void ParticleEmitter::SpawnOne() {
  Particle particle;
  const float direction = Draw(angle) * static_cast<float>(std::numbers::pi / 180.0);
  const float particleSpeed = Draw(speed);
  particle.velocity = {std::cos(direction) * particleSpeed, std::sin(direction) * particleSpeed};
  if (spawnRadius > 0.0f) {
    const float offsetAngle = Draw({0.0f, 2.0f * std::numbers::pi_v<float>});
    // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
    // radius, and that inner disc holds a quarter of the area.
    const float offsetDistance = spawnRadius * std::sqrt(Draw({0.0f, 1.0f}));
    particle.position = {std::cos(offsetAngle) * offsetDistance,
                         std::sin(offsetAngle) * offsetDistance};
  }
  if (space == SimulationSpace::World && GetNode()) {
    const Affine toWorld = Transform().LocalToWorldMatrix();
    particle.position = toWorld.Apply(particle.position);
    particle.velocity = toWorld.ApplyVector(particle.velocity);
  }
  // The floor keeps the division by lifetime in Particles() valid.
  particle.lifetime = std::max(Draw(lifetime), 1e-3f);
  particle.rotation = Draw(startRotation);
  particle.angularVelocity = Draw(angularVelocity);
  particles_.push_back(particle);
}

void ParticleEmitter::Play() {
  playing_ = true;
  emissionCarry_ = 0.0f;
  RequestFrame();
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  emissionCarry_ = 0.0f;
  if (clear) particles_.clear();
}

void ParticleEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEmitter::Update(const FrameInfo& frame) {
  Simulate(static_cast<float>(frame.DeltaSeconds()));
  if (IsAlive()) RequestFrame();
}

void ParticleEmitter::Simulate(float seconds) {
  // Written as a negated test so that NaN is rejected along with zero and negative steps.
  if (!(seconds > 0.0f)) return;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
  }
  // Expired particles go before emission, freeing room under maxParticles for new ones.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing_ && emission_ && rate > 0.0f) {
    emissionCarry_ += rate * seconds;
    const int due = static_cast<int>(emissionCarry_);
    // The fraction is carried over: at rate 25 and steps of 0.1 s, 2.5 emits 2, then 0.5 + 2.5
    // emits 3. Particles refused by the cap are not made up later.
    emissionCarry_ -= static_cast<float>(due);
    Emit(due);
  }
}

float ParticleEmitter::LargestParticleSize() const {
  const bool local = space == SimulationSpace::Local && GetNode();
  // Must match the scaling in Particles(), which also uses the x scale alone and leaves
  // world-space sizes unscaled.
  const float scale = local ? std::fabs(Transform().WorldScale().x) : 1.0f;
  return std::max(std::fabs(startSize), std::fabs(endSize)) * scale;
}

std::vector<ParticleView> ParticleEmitter::Particles() const {
  std::vector<ParticleView> views;
  views.reserve(particles_.size());
  const bool local = space == SimulationSpace::Local && GetNode();
  const Affine toWorld = local ? Transform().LocalToWorldMatrix() : Affine{};
  const float scale = local ? std::fabs(Transform().WorldScale().x) : 1.0f;
  for (const Particle& particle : particles_) {
    // Size and colour come from the emitter's present settings, so changing them affects live
    // particles too. At age 0.5 of 2, t is 0.25 and sizes 16 to 32 give 20.
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    ParticleView view;
    view.position = local ? toWorld.Apply(particle.position) : particle.position;
    view.size = Lerp(startSize, endSize, t) * scale;
    view.color = color;
    if (fadeOut) view.color.a = color.a * (1.0f - t);
    view.rotation = particle.rotation;
    views.push_back(view);
  }
  return views;
}

}  // namespace engine
