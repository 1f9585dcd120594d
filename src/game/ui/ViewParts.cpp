/*
 * Builds view parts in layers: AddNode creates and places a child, and the label, box, sprite and
 * emitter builders each put one component on such a node and return that component. AddBurst goes
 * one layer further and tunes what AddEmitter returns. The parent comes in by reference and has to
 * exist, while PlayRefusedShake works on a node that is already built.
 */
#include "game/ui/ViewParts.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"

namespace game::view {

engine::Node* AddNode(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 position) {
  engine::Node* node = parent.AddChild(name);
  // Both anchors sit on the parent's centre, so size and position are plain canvas pixels and do
  // not stretch with the parent.
  node->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node->Transform().SetSize(size);
  node->Transform().anchoredPosition = position;
  return node;
}

engine::Node* AddStretched(engine::Node& parent, const char* name) {
  engine::Node* node = parent.AddChild(name);
  node->Transform().Stretch();
  return node;
}

engine::Text* AddText(engine::Node& parent, const char* name, std::string text, float fontSize, unsigned colour,
                      engine::Vec2 size, engine::Vec2 position, bool bold) {
  engine::Node* node = AddNode(parent, name, size, position);
  auto* label = node->AddComponent<engine::Text>(std::move(text), fontSize);
  label->color = engine::Color::FromHex(colour);
  label->bold = bold;
  return label;
}

engine::Image* AddBox(engine::Node& parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                      unsigned colour, float radius, float alpha) {
  engine::Node* node = AddNode(parent, name, size, position);
  auto* image = node->AddComponent<engine::Image>("", engine::Color::FromHex(colour, alpha));
  image->cornerRadius = radius;
  // Turned off so that a box laid over a control leaves the tap to it; AddSprite does the same.
  image->raycastTarget = false;
  return image;
}

engine::Image* AddSprite(engine::Node& parent, const char* name, std::string sprite, engine::Vec2 size,
                         engine::Vec2 position) {
  engine::Node* node = AddNode(parent, name, size, position);
  auto* image = node->AddComponent<engine::Image>(std::move(sprite));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

engine::ParticleEmitter* AddEmitter(engine::Node& parent, const char* name, std::string sprite, unsigned colour,
                                    engine::Vec2 position) {
  engine::Node* node = AddNode(parent, name, {10.0f, 10.0f}, position);
  auto* emitter = node->AddComponent<engine::ParticleEmitter>();
  emitter->sprite = std::move(sprite);
  emitter->color = engine::Color::FromHex(colour);
  return emitter;
}

engine::ParticleEmitter* AddBurst(engine::Node& parent, const char* name, std::string sprite, unsigned colour,
                                  float speed, float size, float longestLife) {
  engine::ParticleEmitter* emitter = AddEmitter(parent, name, std::move(sprite), colour);
  // longestLife is expected to be at least 0.35, or the range would run backwards.
  emitter->lifetime = {0.35f, longestLife};
  // A speed of 500 gives sparks between 200 and 500; a size of 20 shrinks to 4.
  emitter->speed = {speed * 0.4f, speed};
  emitter->startSize = size;
  emitter->endSize = size * 0.2f;
  emitter->space = engine::SimulationSpace::World;
  return emitter;
}

namespace {
constexpr double kRefusedShakeSeconds = 0.3;
// The y part is zero, so the control is kicked sideways only, by 16 canvas pixels.
constexpr engine::Vec2 kRefusedShake{16.0f, 0.0f};
constexpr int kRefusedShakeVibrato = 8;
}  // namespace

std::shared_ptr<engine::Sequence> PlayRefusedShake(engine::Node* node) {
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::PunchAnchored(node, kRefusedShake, kRefusedShakeSeconds, kRefusedShakeVibrato));
  sequence->SetTarget(node);
  return sequence;
}

}  // namespace game::view
