/*
 * Builds the node tree of a cloud cover and the two reveal sequences that Cloud later plays. Each
 * layer carries a CanvasGroup, which serves both as the fade target and as the way to the layer's
 * node. The sequences keep raw pointers to nodes and components under the same root as the Cloud
 * component.
 */
#include "game/ui/CloudView.h"

#include <memory>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Factories.h"
#include "game/ui/Cloud.h"
#include "game/ui/SequenceSteps.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

constexpr const char* kBackSprite = "art/ui/cloud_cover_back.svg";
constexpr const char* kFrontSprite = "art/ui/cloud_cover_front.svg";
constexpr double kRevealSeconds = 0.35;
constexpr double kPuffSeconds = 0.2;
constexpr float kBlownScale = 1.3f;

engine::CanvasGroup* AddLayer(engine::Node& cloud, const char* name, const char* sprite) {
  engine::Node* layer = cloud.AddChild(name);
  layer->Transform().Stretch();
  auto* group = layer->AddComponent<engine::CanvasGroup>();
  auto* image = layer->AddComponent<engine::Image>(sprite);
  // The cover is decoration, so its image is kept out of raycasts.
  image->raycastTarget = false;
  return group;
}

engine::ParticleEmitter* AddPuff(engine::Node& cloud) {
  engine::Node* node = cloud.AddChild("Puff");
  node->Transform().Stretch();
  auto* puff = node->AddComponent<engine::ParticleEmitter>();
  puff->color = engine::Color::FromHex(theme::kLavender, 0.8f);
  puff->rate = 90.0f;
  puff->lifetime = {0.35f, 0.6f};
  puff->speed = {120.0f, 260.0f};
  puff->startSize = 26.0f;
  puff->endSize = 6.0f;
  puff->spawnRadius = 40.0f;
  return puff;
}

// The layer swells and fades while a puff blows from it, then it is switched off.
AnimationSequence BlowAway(engine::CanvasGroup* layer, engine::ParticleEmitter* puff) {
  engine::Node* node = layer->GetNode();
  AnimationSequence reveal;
  // The tween is made when the reveal plays, not here, so building a cloud starts no animation.
  reveal.Add(std::make_unique<TweenStep>([node] { return engine::tween::Scale(node, kBlownScale, kRevealSeconds); }));
  reveal.Add(std::make_unique<TweenStep>(
      [layer] { return engine::tween::Fade(layer, 0.0f, kRevealSeconds); }, StepFlowType::Join));
  auto particles = std::make_unique<PlayParticle>(puff, kPuffSeconds, true);
  // Join starts the particles along with the swell and fade; appended, they would wait until the
  // 0.35 seconds of those tweens were over.
  particles->flowType = StepFlowType::Join;
  reveal.Add(std::move(particles));
  // This has to come last: switching the node off any earlier would hide the layer before its fade
  // could be seen.
  reveal.Add(std::make_unique<SetObjectActiveStep>(node, false));
  return reveal;
}

}  // namespace

Cloud* BuildCloud(engine::Node& parent) {
  engine::Node* root = parent.AddChild("Cloud");
  engine::CanvasGroup* second = AddLayer(*root, "SecondLevelGraphic", kBackSprite);
  engine::CanvasGroup* first = AddLayer(*root, "FirstLevelGraphic", kFrontSprite);
  engine::ParticleEmitter* puff = AddPuff(*root);
  // Both reveals share the one emitter. The node passed last is the front layer, the one SetLevel
  // hides for a cell that waits for a merge.
  return root->AddComponent<Cloud>(BlowAway(first, puff), BlowAway(second, puff), first->GetNode());
}

}  // namespace game
