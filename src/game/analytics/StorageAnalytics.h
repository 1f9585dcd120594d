// "treasury_action": one event per spin and per merge, with a run-scoped action id.
#pragma once

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class StorageAnalytics final : public AnalyticsSubClass {
 public:
  enum class ActionType : int { spin = 0, merge = 1 };

  using AnalyticsSubClass::AnalyticsSubClass;

  void SendSpinEvent(const StorageActionAnalyticParameters& parameters);
  void SendMergeEvent(const StorageActionAnalyticParameters& parameters);

  // The save whose launch count starts each action id.
  void SetSaveManager(ISaveManager* saveManager) { saveManager_ = saveManager; }
  // The number of the next action in this run (from 1).
  int ActionNumber() const { return actionNumber_; }

 private:
  void SendActionEvent(ActionType actionType, const StorageActionAnalyticParameters& parameters);

  ISaveManager* saveManager_ = nullptr;
  int actionNumber_ = 1;
};

const char* ActionTypeName(StorageAnalytics::ActionType actionType);

}  // namespace game
