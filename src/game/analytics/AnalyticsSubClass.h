// Base of the event-family senders: each holds the analytics manager, builds its events from a
// parameter record, writes a readable debug line and hands the event to the manager.
#pragma once

#include <memory>
#include <string_view>

#include "game/analytics/AnalyticEvent.h"

namespace game {

class AnalyticsManager;
class ISaveManager;

class AnalyticsSubClass {
 public:
  explicit AnalyticsSubClass(AnalyticsManager& analyticsManager) : analyticsManager_(analyticsManager) {}
  virtual ~AnalyticsSubClass() = default;
  AnalyticsSubClass(const AnalyticsSubClass&) = delete;
  AnalyticsSubClass& operator=(const AnalyticsSubClass&) = delete;

 protected:
  // "[Analytics] " + message, as information or warning, while the manager's debug switch is on.
  void DebugLog(std::string_view message) const;
  void DebugLogWarning(std::string_view message) const;

  // True when the service keeps nothing: a sender then builds no event and returns at once.
  bool IsDiscarding() const;
  // Writes the event's "Analytic Event: …" debug line (while the debug switch is on), then hands
  // it to the manager.
  void DescribeAndSend(std::shared_ptr<AnalyticEvent> analyticEvent);
  void Send(std::shared_ptr<AnalyticEvent> analyticEvent);

  // The save's launch count for the run-scoped ids; 0, with a warning, before a loaded save exists.
  int GameCountOf(ISaveManager* saveManager, std::string_view eventName) const;

  AnalyticsManager& Manager() const { return analyticsManager_; }

 private:
  AnalyticsManager& analyticsManager_;
};

}  // namespace game
