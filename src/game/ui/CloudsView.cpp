/*
 * Creates the cloud nodes and the two callbacks that Clouds calls: one lays the clouds out for a
 * drift progress, the other builds a shake. Each cloud is a pair of nodes, so the drift moves the
 * outer one while the shake scales the inner one and neither disturbs the other. Both callbacks
 * share one list of node references.
 */
#include "game/ui/CloudsView.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Factories.h"
#include "game/ui/Clouds.h"

namespace game {
namespace {

constexpr const char* kCloudSprite = "art/ui/cloud_soft.svg";
constexpr double kMovingSeconds = 0.45;
constexpr double kShakeSeconds = 0.9;

// One cloud: where it rests (in) and how far off the side it waits (out), relative to the
// layer's centre, and its size.
struct Puff {
  engine::Vec2 in;
  float outShift;  // added to x when out of sight
  engine::Vec2 size;
  float alpha;
};

// The sign of outShift follows the sign of the resting x, so each cloud leaves by its nearer side.
// The first one rests at x -430 and waits at -430 - 700 = -1130.
const std::vector<Puff>& Puffs() {
  static const std::vector<Puff> puffs = {
      {{-430.0f, 640.0f}, -700.0f, {620.0f, 340.0f}, 0.8f},  {{470.0f, 520.0f}, 700.0f, {560.0f, 300.0f}, 0.75f},
      {{-500.0f, 40.0f}, -700.0f, {520.0f, 290.0f}, 0.65f},  {{500.0f, -180.0f}, 700.0f, {600.0f, 330.0f}, 0.7f},
      {{-420.0f, -640.0f}, -700.0f, {640.0f, 350.0f}, 0.8f}, {{440.0f, -760.0f}, 700.0f, {600.0f, 320.0f}, 0.75f},
  };
  return puffs;
}

// The callbacks may be called after a node is gone, so nodes are held weakly. `group` is a plain
// pointer to a component on `puff` and may be used only while `puff` has been locked.
struct PuffNodes {
  std::weak_ptr<engine::Node> puff;
  engine::CanvasGroup* group = nullptr;
  std::weak_ptr<engine::Node> shape;
  Puff look;
};

}  // namespace

Clouds* BuildClouds(engine::Node& parent) {
  engine::Node* root = parent.AddChild("Clouds");
  root->Transform().Stretch();
  // Shared ownership keeps the list alive for the callbacks after this function returns.
  auto nodes = std::make_shared<std::vector<PuffNodes>>();
  for (const Puff& look : Puffs()) {
    engine::Node* puff = root->AddChild("Puff");
    puff->Transform().SetSize(look.size);
    auto* group = puff->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    engine::Node* shape = puff->AddChild("Shape");
    shape->Transform().Stretch();
    auto* image = shape->AddComponent<engine::Image>(kCloudSprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    nodes->push_back({puff->Weak(), group, shape->Weak(), look});
  }

  Clouds::Animations animations;
  animations.movingSeconds = kMovingSeconds;
  animations.applyMoving = [nodes](float progress) {
    // At progress 0.5 OutCubic gives 1 - 0.5³ = 0.875. The first cloud then sits 700 × 0.125 =
    // 87.5 to the left of its resting place, with alpha 0.8 × 0.875 = 0.7.
    const float eased = engine::Evaluate(engine::Ease::OutCubic, std::clamp(progress, 0.0f, 1.0f));
    for (const PuffNodes& puff : *nodes) {
      const auto node = puff.puff.lock();
      if (!node) continue;
      node->Transform().anchoredPosition = puff.look.in + engine::Vec2{puff.look.outShift * (1.0f - eased), 0.0f};
      puff.group->alpha = puff.look.alpha * eased;
      // At progress 0 the cloud is switched off altogether rather than left active and
      // transparent.
      node->SetActive(progress > 0.0f);
    }
  };
  animations.shake = [nodes] {
    engine::SequencePtr shake = engine::tween::NewSequence();
    for (const PuffNodes& puff : *nodes) {
      if (const auto shape = puff.shape.lock()) {
        // Inserting each punch at time 0 makes the shapes shake together; appending would shake
        // them one after another.
        shake->Insert(0.0, engine::tween::PunchScale(shape.get(), {0.035f, 0.05f}, kShakeSeconds, 4, 0.6f));
      }
    }
    return shake;
  };
  return root->AddComponent<Clouds>(std::move(animations));
}

}  // namespace game
