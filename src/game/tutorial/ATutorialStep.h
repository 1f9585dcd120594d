// One step of the first-time tutorial: four phases run in turn (create shows the step's overlay
// and sets its restrictions, prepare subscribes and resets its flag, progress waits for the
// player, finish takes the overlay and restrictions away), then the step reports itself with a
// "ftue_step" event. Handlers a step attaches die with it: a handler never runs after its step
// is gone, and the class-wide lists drop it on destruction.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/tasks/Task.h"
#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Node;
class TimeSource;
}  // namespace engine

namespace game {

class ManagerHandler;
class TutorialUi;

class ATutorialStep {
 public:
  ATutorialStep(int stepNumber, TutorialUi* tutorialUi);
  virtual ~ATutorialStep();
  ATutorialStep(const ATutorialStep&) = delete;
  ATutorialStep& operator=(const ATutorialStep&) = delete;

  int StepNumber() const { return stepNumber_; }
  void SetStepNumber(int stepNumber) { stepNumber_ = stepNumber; }

  virtual std::string StepName() const = 0;
  virtual bool IsFinalStep() const = 0;
  virtual engine::Task<> CreateStep(engine::CancellationToken ct) = 0;
  virtual engine::Task<> PrepareStep(engine::CancellationToken ct) = 0;
  virtual engine::Task<> ProgressStep(engine::CancellationToken ct) = 0;
  virtual engine::Task<> FinishStep(engine::CancellationToken ct) = 0;

  // Runs the four phases, then sends the step's duration (UTC, seconds) to analytics. A phase
  // that throws or is cancelled ends the step without an event.
  engine::Task<> StartStep(engine::CancellationToken ct);

  // The overlay, when the scene gives it after the step was made.
  void SetTutorialUi(TutorialUi* tutorialUi) { _tutorialUi = tutorialUi; }
  // The clock the duration is measured on (the real UTC clock when none is given).
  void SetTimeSource(const engine::TimeSource* time) { time_ = time; }

 protected:
  TutorialUi& Ui() const { return *_tutorialUi; }

  // Only `openCells` accept the player's moves; every other cell of the grid is locked.
  static void OpenCells(std::initializer_list<int> openCells);
  static void UnlockCells();
  // The next spin shows exactly these symbols: "sign" is the first picture's sign, any other
  // name the basic storage item with that id at level 1. Logs and forces nothing when the
  // catalogue lacks one of them.
  static void ForceNextSpin(const std::vector<std::string>& symbols);

  // Completes in the first frame in which `flag` is true (at once when it already is).
  static engine::Task<> WaitForFlag(const bool& flag, engine::CancellationToken ct);
  // Awaits the next click of the first button in `shown` or below it. Without a button the step
  // cannot be answered: it is logged and the step goes on after one frame.
  static engine::Task<> WaitForContinueClick(engine::Node* shown, engine::CancellationToken ct);

  // Handlers guarded by this step's lifetime. The id removes them again through Unlisten.
  int Listen(engine::CallbackList<>& list, std::function<void()> handler);
  int Listen(Event& event, std::function<void()> handler);
  void Unlisten(engine::CallbackList<>& list, int& id);
  void Unlisten(Event& event, int& id);
  // The same, removing itself on its first call after running `handler`.
  int ListenOnce(engine::CallbackList<>& list, std::function<void()> handler);
  int ListenOnce(Event& event, std::function<void()> handler);

  static ManagerHandler* Managers();

 private:
  struct Subscription {
    const void* source;
    int id;
    std::function<void()> remove;
  };
  std::function<void()> Guarded(std::function<void()> handler) const;
  void Forget(const void* source, int id);

  int stepNumber_;
  TutorialUi* _tutorialUi;
  const engine::TimeSource* time_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Subscription> subscriptions_;
};

// A step of the catalogue: not the final step, and a phase it leaves alone completes at once.
class ABasicTutorialStep : public ATutorialStep {
 public:
  using ATutorialStep::ATutorialStep;
  bool IsFinalStep() const override { return false; }
  engine::Task<> CreateStep(engine::CancellationToken) override { return engine::CompletedTask(); }
  engine::Task<> PrepareStep(engine::CancellationToken) override { return engine::CompletedTask(); }
  engine::Task<> ProgressStep(engine::CancellationToken) override { return engine::CompletedTask(); }
  engine::Task<> FinishStep(engine::CancellationToken) override { return engine::CompletedTask(); }
};

}  // namespace game
