// Small building blocks for the screens' view builders: a node placed on its parent, a label, a
// plain or rounded colour box and a sprite, each with its layout given in canvas pixels relative
// to the parent's centre (anchors and pivot in the middle unless said otherwise).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Math.h"

namespace engine {
class Image;
class ParticleEmitter;
class Node;
class Sequence;
class Text;
}  // namespace engine

namespace game::view {

// A child of `parent` of `size`, its centre `position` away from the parent's centre.
engine::Node* AddNode(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 position = {});
// A child that fills `parent`.
engine::Node* AddStretched(engine::Node& parent, const char* name);
// A label in a box of `size`; colours as 0xRRGGBB.
engine::Text* AddText(engine::Node& parent, const char* name, std::string text, float fontSize, unsigned colour,
                      engine::Vec2 size, engine::Vec2 position = {}, bool bold = false);
// A plain colour rectangle (rounded by `radius`) that takes no taps.
engine::Image* AddBox(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                      unsigned colour, float radius = 0.0f, float alpha = 1.0f);
// A sprite (path relative to the content folder) kept in its aspect, taking no taps.
engine::Image* AddSprite(engine::Node& parent, const char* name, std::string sprite, engine::Vec2 size,
                         engine::Vec2 position = {});
// A particle emitter of `sprite` tinted `colour` on a small node of its own.
engine::ParticleEmitter* AddEmitter(engine::Node& parent, const char* name, std::string sprite, unsigned colour,
                                    engine::Vec2 position = {});
// A burst in world space: sparks from `speed` × 0.4 to `speed`, shrinking from `size` to a fifth,
// living 0.35 s to `longestLife`.
engine::ParticleEmitter* AddBurst(engine::Node& parent, const char* name, std::string sprite, unsigned colour,
                                  float speed, float size, float longestLife = 0.7f);

// The short head-shake of a control that refuses a press (a tab while the animation queue runs,
// SPIN while the reels turn); it ends where the control rests.
std::shared_ptr<engine::Sequence> PlayRefusedShake(engine::Node* node);

}  // namespace game::view
