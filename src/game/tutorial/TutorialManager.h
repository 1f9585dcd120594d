// The first-time tutorial (a scene component). Load takes the completion flag from the save and
// Save writes it back. Until the tutorial has been completed once, StartBaseTutorial runs its
// fixed sequence of steps with the rest of the game held in a narrow lane (item popups, double
// taps, merge suggestions, automatic spins, the chest queue's buttons, adverts and saving all
// off); the last step lifts every restriction and saves the completion.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class TimeSource;
}

namespace game {

class ATutorialStep;
class TutorialUi;

class TutorialManager final : public engine::Component, public IManager, public ISaveable {
 public:
  TutorialManager();
  ~TutorialManager() override;

  // Builds the sequence of steps (whether or not the tutorial was completed before).
  void Init(ISaveManager* saveManager, IAdsManager* adsManager);
  // The overlay the steps draw on (set by the boot when it builds the scene).
  void SetTutorialUi(TutorialUi* tutorialUi);
  TutorialUi* GetTutorialUi() const { return _tutorialUi; }
  // The clock the steps' durations are measured on (the real UTC clock when none is given).
  void SetTimeSource(const engine::TimeSource* time);
  engine::Task<> Load(engine::CancellationToken ct) override;
  void Save() override;

  // Runs up to the first step's first wait and returns; the routine goes on on the frame loop and
  // ends when this component's object is destroyed. Already completed: destroys the overlay. A
  // second call while it runs does nothing.
  engine::Task<> StartBaseTutorial();

  bool IsBaseTutorialCompleted() const { return isBaseTutorialCompleted_; }
  void SetBaseTutorialCompleted(bool completed) { isBaseTutorialCompleted_ = completed; }
  bool IsTutorialNeedToBlockCells() const { return !isBaseTutorialCompleted_; }
  bool Initialized() const { return _initialized; }
  // Raised once when the sequence has ended (no arguments).
  Event& OnTutorialCompleted() { return onTutorialCompleted_; }

  const std::vector<std::unique_ptr<ATutorialStep>>& Steps() const { return _baseTutorialSteps; }
  const ATutorialStep* CurrentStep() const { return _currentStep; }

 private:
  template <typename Step>
  void AddStep();
  void SetRestrictions(bool on);
  void SaveBaseTutorialEnded();
  void DestroyTutorialUi();

  TutorialUi* _tutorialUi = nullptr;
  ISaveManager* _saveManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  const engine::TimeSource* time_ = nullptr;
  bool isBaseTutorialCompleted_ = false;
  bool _initialized = false;
  bool running_ = false;
  std::vector<std::unique_ptr<ATutorialStep>> _baseTutorialSteps;
  ATutorialStep* _currentStep = nullptr;
  Event onTutorialCompleted_;
};

}  // namespace game
