/*
 * Runs a tutorial step through its four phases in order and reports how long it took. Around that
 * it gives steps their tools: locking the grid down to a few cells, fixing the next spin, waiting
 * for a flag or a click, and listening to events. Every handler is wrapped in a check of the
 * step's shared alive flag, and a list of subscriptions records what the destructor has to detach.
 */
#include "game/tutorial/ATutorialStep.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "engine/time/TimeSource.h"
#include "game/analytics/FtueAnalytics.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/slots/SlotSignItem.h"
#include "game/slots/SlotStorageItem.h"

namespace game {
namespace {

// Used when the storage reports no valid grid size.
constexpr int kDefaultGridCells = 25;

// A single clock, made on first use and kept until the program ends, so the returned reference
// stays valid for any step.
const engine::TimeSource& RealTime() {
  static const engine::RealTimeSource time;
  return time;
}

}  // namespace

ATutorialStep::ATutorialStep(int stepNumber, TutorialUi* tutorialUi)
    : stepNumber_(stepNumber), _tutorialUi(tutorialUi) {}

ATutorialStep::~ATutorialStep() {
  *alive_ = false;
  // Class-wide lists outlive every step; the managers' events are left to the guard, as a
  // manager may already be gone when the tutorial goes.
  for (Subscription& subscription : subscriptions_)
    if (subscription.remove) subscription.remove();
}

// The clock is picked once, so both readings come from the same source. The start is taken before
// CreateStep, so the duration covers all four phases, including the time the player needs: from
// 10.0 to 12.5 gives 2.5.
engine::Task<> ATutorialStep::StartStep(engine::CancellationToken ct) {
  const engine::TimeSource& time = time_ ? *time_ : RealTime();
  const engine::UtcTime start = time.UtcNow();
  co_await CreateStep(ct);
  co_await PrepareStep(ct);
  co_await ProgressStep(ct);
  co_await FinishStep(ct);
  const double duration = std::chrono::duration<double>(time.UtcNow() - start).count();

  FtueAnalyticParameters parameters;
  parameters.StepNumber = StepNumber();
  parameters.StepName = StepName();
  parameters.StepDuration = duration;
  parameters.IsFinalStep = IsFinalStep();
  ManagerHandler* managers = Managers();
  if (IAnalyticsManager* analytics = managers ? managers->AnalyticsManager() : nullptr)
    analytics->GetFtueAnalytics().SendFtueStepEvent(parameters);
}

// Builds the list of locked cells as the complement of the open ones: on a grid of 25, opening 6
// and 7 locks the other 23. An index outside the grid matches nothing and has no effect.
void ATutorialStep::OpenCells(std::initializer_list<int> openCells) {
  ManagerHandler* managers = Managers();
  IStorageManager* storage = managers ? managers->StorageManager() : nullptr;
  if (!storage) return;
  const Vector2Int size = storage->GridSize();
  const int cells = size.x > 0 && size.y > 0 ? size.x * size.y : kDefaultGridCells;
  std::vector<int> locked;
  for (int index = 0; index < cells; ++index)
    if (std::find(openCells.begin(), openCells.end(), index) == openCells.end()) locked.push_back(index);
  storage->SetLockedCells(locked);
}

void ATutorialStep::UnlockCells() {
  ManagerHandler* managers = Managers();
  if (IStorageManager* storage = managers ? managers->StorageManager() : nullptr) storage->UnlockCells();
}

// Collects the whole result before handing it over, so an unknown symbol leaves the slot manager
// untouched instead of forcing half a spin.
void ATutorialStep::ForceNextSpin(const std::vector<std::string>& symbols) {
  ManagerHandler* managers = Managers();
  IDataManager* data = managers ? managers->DataManager() : nullptr;
  ISlotManager* slot = managers ? managers->SlotManager() : nullptr;
  if (!data || !slot) return;
  std::vector<SlotItemPtr> result;
  for (const std::string& symbol : symbols) {
    // Tested before the catalogue is searched, so this name stands for the picture's sign even if
    // a storage item had the same id.
    if (symbol == "sign") {
      if (data->PicturesData().empty() || !data->PicturesData().front()) {
        engine::Log::Error("[TutorialManager] No picture for the forced spin's sign; the spin is not forced");
        return;
      }
      result.push_back(std::make_shared<SlotSignItem>(data->PicturesData().front()->PictureSign()));
      continue;
    }
    const auto& items = data->StorageData().BasicStorageItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&symbol](const IStorageItemData* item) { return item && item->Id() == symbol; });
    if (found == items.end()) {
      engine::Log::Error("[TutorialManager] No basic storage item \"" + symbol +
                         "\" for the forced spin; the spin is not forced");
      return;
    }
    result.push_back(std::make_shared<SlotStorageItem>(*found, 1));
  }
  slot->ForceNextSpinResult(result);
}

// The address of the flag is kept and read again on each check, so the flag must outlive the
// returned task.
engine::Task<> ATutorialStep::WaitForFlag(const bool& flag, engine::CancellationToken ct) {
  const bool* watched = &flag;
  return engine::WaitUntil([watched] { return *watched; }, ct);
}

engine::Task<> ATutorialStep::WaitForContinueClick(engine::Node* shown, engine::CancellationToken ct) {
  engine::Button* button = shown ? shown->GetComponentInChildren<engine::Button>(true) : nullptr;
  if (!button) {
    engine::Log::Warning("[TutorialManager] The step shows no continue button; going on without it");
    co_await engine::NextFrame(ct);
    co_return;
  }
  co_await button->NextClick(ct);
}

// The wrapper holds the flag weakly, so a handler left on a list does not keep it alive. Both a
// destroyed flag and one set to false stop the call.
std::function<void()> ATutorialStep::Guarded(std::function<void()> handler) const {
  return [alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)] {
    const std::shared_ptr<bool> living = alive.lock();
    if (living && *living) handler();
  };
}

// Matches the source as well as the id, because two lists may hand out the same number.
void ATutorialStep::Forget(const void* source, int id) {
  std::erase_if(subscriptions_,
                [source, id](const Subscription& entry) { return entry.source == source && entry.id == id; });
}

// The removal closure keeps a reference to the list and runs in the destructor, so the list must
// outlive the step.
int ATutorialStep::Listen(engine::CallbackList<>& list, std::function<void()> handler) {
  const int id = list.Add(Guarded(std::move(handler)));
  subscriptions_.push_back({&list, id, [&list, id] { list.Remove(id); }});
  return id;
}

// The entry has no removal closure, so the destructor does not touch the event. The wrapped
// handler may stay attached there and does nothing once the step is gone.
int ATutorialStep::Listen(Event& event, std::function<void()> handler) {
  std::function<void()> guarded = Guarded(std::move(handler));
  const int id = event.Add([guarded](const void*, const EventArgs&) { guarded(); });
  subscriptions_.push_back({&event, id, {}});
  return id;
}

// Setting the caller's id to 0 makes a second call return at once.
void ATutorialStep::Unlisten(engine::CallbackList<>& list, int& id) {
  if (id == 0) return;
  list.Remove(id);
  Forget(&list, id);
  id = 0;
}

void ATutorialStep::Unlisten(Event& event, int& id) {
  if (id == 0) return;
  event.Remove(id);
  Forget(&event, id);
  id = 0;
}

// The handler needs its own id, which is known only after Listen returns. Both therefore share an
// int that starts at 0 and is filled in afterwards. The caller gets a copy, which is not reset
// when the handler removes itself.
int ATutorialStep::ListenOnce(engine::CallbackList<>& list, std::function<void()> handler) {
  auto id = std::make_shared<int>(0);
  *id = Listen(list, [this, &list, id, handler = std::move(handler)] {
    handler();
    Unlisten(list, *id);
  });
  return *id;
}

// Works like the list version through the Event overloads, and drops the event's arguments before
// `handler` is called.
int ATutorialStep::ListenOnce(Event& event, std::function<void()> handler) {
  auto id = std::make_shared<int>(0);
  *id = Listen(event, [this, &event, id, handler = std::move(handler)] {
    handler();
    Unlisten(event, *id);
  });
  return *id;
}

ManagerHandler* ATutorialStep::Managers() { return ManagerHandler::Instance(); }

}  // namespace game
