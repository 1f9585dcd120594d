// The mission icon: shows the sprite of the rarity the current mission needs, and an indicator
// while a chest on an open cell can deliver a needed rarity. The game window calls Init during its
// own initialisation; the widget stops listening when its node is destroyed.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

class MissionObject final : public engine::Component {
 public:
  static constexpr const char* kTag = "[MissionObject] ";
  using Sprites = std::array<std::string, kPieceRarityCount>;  // indexed by PieceRarity

  MissionObject(Sprites raritySprites, engine::Image* icon, engine::Node* indicator)
      : _raritySprites(std::move(raritySprites)), _icon(icon), _indicator(indicator) {}

  // Hides the indicator and follows the manager's new missions and readiness.
  void Init(IMissionManager& missionManager);
  void OnDestroy() override;

 private:
  void ShowRarity(PieceRarity rarity);
  void Unsubscribe();

  Sprites _raritySprites;
  engine::Image* _icon;
  engine::Node* _indicator;
  IMissionManager* missionManager_ = nullptr;
  int onNewMissionId_ = 0;
  int onMissionReadyId_ = 0;
};

}  // namespace game
