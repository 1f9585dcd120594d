/*
 * Decides whether an event is logged now or queued, and empties the queue once sending becomes
 * possible. Send tests readiness for each event, while SendDelayedEvents passes on whatever is
 * waiting. Three paths lead to that flush: the cloud services' init handler, switching collection
 * on, and receiving the save manager.
 */
#include "game/analytics/AnalyticsManager.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "game/save/GameSave.h"

namespace game {

AnalyticsManager::AnalyticsManager(sdk::IAnalyticsService& analyticsService, ICloudServicesStatus& servicesManager)
    : analyticsService_(analyticsService),
      servicesManager_(servicesManager),
      self_(std::make_shared<AnalyticsManager*>(this)) {
  std::weak_ptr<AnalyticsManager*> weakSelf = self_;
  onInitSubscription_ = servicesManager_.OnInit().Add([weakSelf](const void*, const EventArgs&) {
    // The flush removes this subscription, so the handler is unsubscribed from within its own
    // call.
    if (auto self = weakSelf.lock()) (*self)->SendDelayedEvents();
  });
}

AnalyticsManager::~AnalyticsManager() = default;

engine::Task<> AnalyticsManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

bool AnalyticsManager::IsCanSend() const {
  // The order matters: the save is read only after the manager is known to exist and to have
  // loaded.
  return servicesManager_.IsInit() && saveManager_ != nullptr && saveManager_->IsInit() &&
         saveManager_->CurrentSave().isPrivacyPolicyAccepted;
}

void AnalyticsManager::Send(std::shared_ptr<AnalyticEvent> analyticEvent) {
  if (!analyticEvent) {
    engine::Log::Warning(std::string(kTag) + "An empty event was given to send; it is ignored");
    return;
  }
  if (IsCanSend()) {
    SendNow(*analyticEvent);
    return;
  }
  DebugLog("Save event " + std::string(analyticEvent->Name()));
  _eventsToSend.push_back(std::move(analyticEvent));
}

void AnalyticsManager::SendDelayedEvents() {
  StopListeningToServicesInit();
  // The queue is emptied before the loop, so an event queued during sending neither disturbs the
  // iteration nor is sent twice.
  auto queued = std::exchange(_eventsToSend, {});
  for (const auto& analyticEvent : queued) SendNow(*analyticEvent);
}

void AnalyticsManager::SetAnalyticsCollectionPermission(bool isAnalyticsOn) {
  analyticsService_.SetAnalyticsCollectionEnabled(isAnalyticsOn);
  // Collection is enabled before the flush, because the service drops events while it is off.
  if (isAnalyticsOn) SendDelayedEvents();
}

void AnalyticsManager::ResolveDependencies(ISaveManager* saveManager) {
  // Stored first, since IsCanSend reads it on the next line.
  saveManager_ = saveManager;
  if (IsCanSend()) SendDelayedEvents();
  storageAnalytics_.SetSaveManager(saveManager);
}

void AnalyticsManager::SendNow(const AnalyticEvent& analyticEvent) {
  const std::string name(analyticEvent.Name());
  if (analyticEvent.UseParameters()) {
    analyticsService_.LogEvent(name, analyticEvent.Parameters());
  } else {
    analyticsService_.LogEvent(name);
  }
  DebugLog("Send " + name);
}

void AnalyticsManager::StopListeningToServicesInit() {
  // Zero means not subscribed, so later flushes pass through here without a second removal.
  if (onInitSubscription_ == 0) return;
  servicesManager_.OnInit().Remove(onInitSubscription_);
  onInitSubscription_ = 0;
}

void AnalyticsManager::DebugLog(std::string_view message) const {
  if (isDebugLogOn_) engine::Log::Info(std::string(kTag).append(message));
}

}  // namespace game
