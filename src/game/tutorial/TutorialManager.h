// The first-time tutorial (a scene component). Load takes the completion flag from the save.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class TutorialUi;

class TutorialManager final : public engine::Component, public IManager, public ISaveable {
 public:
  void Init(ISaveManager* saveManager, IAdsManager* adsManager);
  // The overlay the steps draw on (set by the boot when it builds the scene).
  void SetTutorialUi(TutorialUi* tutorialUi) { _tutorialUi = tutorialUi; }
  TutorialUi* GetTutorialUi() const { return _tutorialUi; }
  engine::Task<> Load(engine::CancellationToken ct) override;
  void Save() override;

  bool IsBaseTutorialCompleted() const { return isBaseTutorialCompleted_; }

 private:
  TutorialUi* _tutorialUi = nullptr;
  ISaveManager* saveManager_ = nullptr;
  IAdsManager* adsManager_ = nullptr;
  bool isBaseTutorialCompleted_ = false;
};

}  // namespace game
