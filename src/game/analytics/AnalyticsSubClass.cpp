/*
 * Links the event senders to the analytics manager. A sender checks for discarding, builds its
 * event and passes it on, with or without a debug description, and both ways end in the manager's
 * Send. The log helpers obey the manager's debug switch, but the warning about a missing save does
 * not.
 */
#include "game/analytics/AnalyticsSubClass.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/analytics/AnalyticValues.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/save/GameSave.h"

namespace game {

void AnalyticsSubClass::DebugLog(std::string_view message) const {
  if (analyticsManager_.IsDebugLogOn()) engine::Log::Info(std::string(AnalyticsManager::kTag).append(message));
}

void AnalyticsSubClass::DebugLogWarning(std::string_view message) const {
  if (analyticsManager_.IsDebugLogOn()) engine::Log::Warning(std::string(AnalyticsManager::kTag).append(message));
}

bool AnalyticsSubClass::IsDiscarding() const { return analyticsManager_.IsDiscarding(); }

void AnalyticsSubClass::DescribeAndSend(std::shared_ptr<AnalyticEvent> analyticEvent) {
  // DebugLog tests the switch too; testing it here avoids building the description text when
  // logging is off.
  if (analyticsManager_.IsDebugLogOn())
    DebugLog(DescribeAnalyticEvent(analyticEvent->Name(), analyticEvent->Parameters()));
  // The move comes last because the description above still reads the event.
  Send(std::move(analyticEvent));
}

void AnalyticsSubClass::Send(std::shared_ptr<AnalyticEvent> analyticEvent) {
  analyticsManager_.Send(std::move(analyticEvent));
}

int AnalyticsSubClass::GameCountOf(ISaveManager* saveManager, std::string_view eventName) const {
  if (saveManager && saveManager->IsInit()) return saveManager->CurrentSave().gameCount;
  engine::Log::Warning(std::string(AnalyticsManager::kTag) + "No loaded save for the id of \"" +
                       std::string(eventName) + "\"; launch count 0 is used");
  return 0;
}

}  // namespace game
