// The single gate between the game's events and the analytics service. An event goes out at once
// when the cloud services are ready, a loaded save is known and its player accepted the privacy
// policy; otherwise it waits in a queue. The queue is flushed, in arrival order and without a
// readiness check, when the cloud services become ready (while still listening), when collection
// is switched on, and when the save manager is handed over while everything is ready. The first
// flush stops listening to the cloud services. While collection is off the service drops what it
// is given.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/analytics/AdsAnalytics.h"
#include "game/analytics/AnalyticEvent.h"
#include "game/analytics/CommodityTransactionAnalytics.h"
#include "game/analytics/FtueAnalytics.h"
#include "game/analytics/ICloudServicesStatus.h"
#include "game/analytics/JigsawPuzzleAnalytics.h"
#include "game/analytics/LoadingAnalytics.h"
#include "game/analytics/PrivacyPolicyAnalytics.h"
#include "game/analytics/StorageAnalytics.h"
#include "game/core/ManagerInterfaces.h"
#include "sdk/analytics/AnalyticsService.h"

namespace game {

class AnalyticsManager final : public IAnalyticsManager, public IManager {
 public:
  static constexpr std::string_view kTag = "[Analytics] ";

  // Subscribes to the owner's OnInit; both collaborators must outlive the manager.
  AnalyticsManager(sdk::IAnalyticsService& analyticsService, ICloudServicesStatus& servicesManager);
  ~AnalyticsManager() override;
  AnalyticsManager(const AnalyticsManager&) = delete;
  AnalyticsManager& operator=(const AnalyticsManager&) = delete;

  // IAnalyticsManager
  bool IsDebugLogOn() const override { return isDebugLogOn_; }
  void SendDelayedEvents() override;
  void ResolveDependencies(ISaveManager* saveManager) override;
  void Send(std::shared_ptr<AnalyticEvent> analyticEvent) override;
  void SetAnalyticsCollectionPermission(bool isAnalyticsOn) override;
  StorageAnalytics& GetStorageAnalytics() override { return storageAnalytics_; }
  JigsawPuzzleAnalytics& GetJigsawPuzzleAnalytics() override { return jigsawPuzzleAnalytics_; }
  LoadingAnalytics& GetLoadingAnalytics() override { return loadingAnalytics_; }
  PrivacyPolicyAnalytics& GetPrivacyPolicyAnalytics() override { return privacyPolicyAnalytics_; }
  FtueAnalytics& GetFtueAnalytics() override { return ftueAnalytics_; }
  AdsAnalytics& GetAdsAnalytics() override { return adsAnalytics_; }
  CommodityTransactionAnalytics& GetCommodityTransactionAnalytics() override {
    return commodityTransactionAnalytics_;
  }

  // IManager: nothing to load.
  engine::Task<> Load(engine::CancellationToken ct) override;

  // Events may go out now: services ready, a loaded save, privacy policy accepted.
  bool IsCanSend() const;
  // The service keeps nothing: the senders build no event at all.
  bool IsDiscarding() const { return analyticsService_.RecordsNothing(); }
  ISaveManager* SaveManager() const { return saveManager_; }
  const std::vector<std::shared_ptr<AnalyticEvent>>& EventsToSend() const { return _eventsToSend; }
  bool IsListeningToServicesInit() const { return onInitSubscription_ != 0; }

 private:
  void SendNow(const AnalyticEvent& analyticEvent);
  void StopListeningToServicesInit();
  void DebugLog(std::string_view message) const;

  sdk::IAnalyticsService& analyticsService_;
  ICloudServicesStatus& servicesManager_;
  ISaveManager* saveManager_ = nullptr;
  bool isDebugLogOn_ = true;
  std::vector<std::shared_ptr<AnalyticEvent>> _eventsToSend;
  int onInitSubscription_ = 0;
  // The OnInit handler holds this weakly, so a handler left behind by a destroyed manager is inert.
  std::shared_ptr<AnalyticsManager*> self_;

  StorageAnalytics storageAnalytics_{*this};
  JigsawPuzzleAnalytics jigsawPuzzleAnalytics_{*this};
  LoadingAnalytics loadingAnalytics_{*this};
  PrivacyPolicyAnalytics privacyPolicyAnalytics_{*this};
  FtueAnalytics ftueAnalytics_{*this};
  AdsAnalytics adsAnalytics_{*this};
  CommodityTransactionAnalytics commodityTransactionAnalytics_{*this};
};

}  // namespace game
