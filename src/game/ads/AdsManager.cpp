/*
 * Decides when adverts are requested, shown and reported, on top of a mediation service whose
 * events drive the flow. Init stores the collaborators and subscribes the handlers, Load starts
 * the service, and its completion event sets isInit_ and asks for the first interstitial, rewarded
 * video and banner. Init must come before Load, or that event finds no handler and isInit_ stays
 * false. The Show methods check isInit_, blockAds_ and their own conditions, such as the rewarded
 * cap kept in the save. The handlers pass what happened to Report and, after a failure or a close,
 * request the next advert.
 */
#include "game/ads/AdsManager.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/tasks/Awaitables.h"
#include "game/analytics/AdsAnalytics.h"
#include "game/config/AdsRemoteData.h"
#include "game/save/GameSave.h"
#include "game/shell/UiController.h"

namespace game {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

AdsManager::AdsManager() : AdsManager(AdsManagerServices{}) {}

AdsManager::AdsManager(AdsManagerServices services) : services_(std::move(services)) {}

AdsManager::~AdsManager() {
  // Cancels the token that a waiting LoadInterstitialAfterDelay holds, then drops the event
  // handlers; both use this object and must not outlive it.
  lifetime_.Cancel();
  Unsubscribe();
}

void AdsManager::Init(IRemoteConfigManager* remoteConfig, IAnalyticsManager* analyticsManager,
                      ISaveManager* saveManager, UiController* uiController, IPopupManager* popupManager) {
  remoteConfig_ = remoteConfig;
  analyticsManager_ = analyticsManager;
  saveManager_ = saveManager;
  uiController_ = uiController;
  popupManager_ = popupManager;
  // The collaborators are stored even without mediation, but nothing is subscribed then, so
  // isInit_ stays false and the Show methods stop at their checks.
  if (!services_.mediation) {
    engine::Log::Warning(std::string(kTag) + "No ad-mediation service: no advert is shown in this run");
    return;
  }
  // Clearing first keeps a second Init from registering the handlers twice, which would double
  // reports and loads.
  Unsubscribe();
  Subscribe();
}

// ---- Helpers ------------------------------------------------------------------------------------

const AdsRemoteData& AdsManager::RemoteData() const {
  static const AdsRemoteData kNone;
  return remoteConfig_ ? remoteConfig_->GetAdsRemoteData() : kNone;
}

bool AdsManager::HasNoAdsDocument() const {
  // One filled placement or a non-zero cap is enough to count as a document. Load uses this to
  // skip starting the service, ShowRewarded to choose the no-ads popup.
  const AdsRemoteData& data = RemoteData();
  return data.BannerPlacement().empty() && data.InterstitialPlacement().empty() && data.RewardPlacement().empty() &&
         data.RewardAdCap() == 0;
}

GameSave* AdsManager::CurrentSave() const { return saveManager_ ? &saveManager_->CurrentSave() : nullptr; }

void AdsManager::DebugLog(const std::string& message) const {
  if (isDebugLogOn_) engine::Log::Info(kTag + message);
}

void AdsManager::DebugWarning(const std::string& message) const {
  if (isDebugLogOn_) engine::Log::Warning(kTag + message);
}

void AdsManager::AlwaysWarning(const std::string& message) { engine::Log::Warning(kTag + message); }

// ---- Service events -----------------------------------------------------------------------------

void AdsManager::Subscribe() {
  sdk::AdMediationEvents& events = services_.mediation->Events();
  initSubscription_ = events.initializationCompleted.Subscribe([this] { OnInitializationCompleted(); });
  // Registers a handler and stores the matching undo step. The stored lambda holds a reference to
  // the event, so the service's event object must still exist when Unsubscribe runs.
  auto keep = [this](auto& event, auto handler) {
    const int id = event.Subscribe(std::move(handler));
    unsubscribers_.push_back([&event, id] { event.Unsubscribe(id); });
  };
  using Info = const sdk::AdInfo&;
  using Error = const sdk::AdError&;
  keep(events.impressionDataReady,
       [this](const std::optional<sdk::ImpressionData>& data) { OnImpressionDataReady(data); });
  keep(events.interstitialReady, [this](Info info) { OnInterstitialReady(info); });
  keep(events.interstitialLoadFailed, [this](Error error) { OnInterstitialLoadFailed(error); });
  keep(events.interstitialShowSucceeded, [this](Info info) { OnInterstitialShowSucceeded(info); });
  keep(events.interstitialShowFailed, [this](Error error, Info info) { OnInterstitialShowFailed(error, info); });
  keep(events.interstitialClicked, [this](Info info) { OnInterstitialClicked(info); });
  keep(events.interstitialClosed, [this](Info info) { OnInterstitialClosed(info); });
  keep(events.bannerLoaded, [this](Info info) { OnBannerLoaded(info); });
  keep(events.bannerLoadFailed, [this](Error error) { OnBannerLoadFailed(error); });
  keep(events.bannerScreenPresented, [this](Info info) { OnBannerScreenPresented(info); });
  keep(events.bannerClicked, [this](Info info) { OnBannerClicked(info); });
  keep(events.rewardedReady, [this](Info info) { OnRewardedReady(info); });
  keep(events.rewardedOpened, [this](Info info) { OnRewardedOpened(info); });
  keep(events.rewardedRewarded, [this](Info info) { OnRewardedRewarded(info); });
  keep(events.rewardedClicked, [this](Info info) { OnRewardedClicked(info); });
  keep(events.rewardedShowFailed, [this](Error error, Info info) { OnRewardedShowFailed(error, info); });
  keep(events.rewardedLoadFailed, [this](Error error) { OnRewardedLoadFailed(error); });
  keep(events.rewardedClosed, [this](Info info) { OnRewardedClosed(info); });
}

void AdsManager::Unsubscribe() {
  if (!services_.mediation) return;
  if (initSubscription_ != 0) services_.mediation->Events().initializationCompleted.Unsubscribe(initSubscription_);
  initSubscription_ = 0;
  for (auto& unsubscribe : unsubscribers_) unsubscribe();
  unsubscribers_.clear();
}

engine::Task<> AdsManager::Load(engine::CancellationToken) {
  if (!services_.mediation) co_return;
  // With an empty document the service is not started: isInit_ stays false, and the handlers set
  // up by Init are removed.
  if (HasNoAdsDocument()) {
    engine::Log::Info(std::string(kTag) + "The \"ads\" document is empty: no advert is requested or shown");
    Unsubscribe();
    co_return;
  }
  services_.mediation->SetMetaData("is_child_directed", "false");
  services_.mediation->Init(services_.appKey, sdk::AdUnit::Banner);
  services_.mediation->Init(services_.appKey, sdk::AdUnit::Interstitial);
  services_.mediation->Init(services_.appKey, sdk::AdUnit::RewardedVideo);
}

void AdsManager::OnInitializationCompleted() {
  // Gives up its own subscription, so a further completion event does not repeat the first loads.
  if (initSubscription_ != 0) services_.mediation->Events().initializationCompleted.Unsubscribe(initSubscription_);
  initSubscription_ = 0;
  isInit_ = true;
  DebugLog("Init finished");
  LoadInterstitial();
  LoadRewarded();
  // Play may have asked for the banner before the service was ready: it comes now.
  if (IsBannerAllowed()) ShowBanner();
}

void AdsManager::UpdatePolicyAgreement(bool isAccepted) {
  DebugLog(std::string("Update policy ") + TrueFalse(isAccepted));
  if (!services_.mediation) return;
  services_.mediation->SetConsent(isAccepted);
  // The flag is the inverse of consent: isAccepted true sends "False", false sends "True".
  services_.mediation->SetMetaData("do_not_sell", TrueFalse(!isAccepted));
}

void AdsManager::OnImpressionDataReady(const std::optional<sdk::ImpressionData>& data) {
  if (!data) return;
  if (!services_.analytics) {
    DebugWarning("No analytics service for the impression of " + data->instanceName);
    return;
  }
  services_.analytics->LogEvent("ad_impression", {
                                                     {"ad_platform", sdk::kAdMediationPlatformName},
                                                     {"ad_source", data->adNetwork},
                                                     {"ad_unit_name", data->instanceName},
                                                     {"ad_format", data->adUnit},
                                                     {"currency", "USD"},
                                                     {"value", data->revenue},
                                                 });
}

void AdsManager::OnAppPause(bool pauseStatus) {
  if (services_.mediation) services_.mediation->OnApplicationPause(pauseStatus);
  if (!pauseStatus) ShowInterstitial();
}

void AdsManager::BlockAdsShowing(bool blockAds) {
  blockAds_ = blockAds;
  if (!blockAds) ShowBanner();
}

// ---- Interstitials ------------------------------------------------------------------------------

void AdsManager::LoadInterstitial() {
  if (!services_.mediation) return;
  // An advert already waiting needs no request. Returning here also leaves the request counter
  // alone, so later reports keep that advert's number.
  if (services_.mediation->IsInterstitialReady()) {
    DebugLog("Try to load interstitial: Interstitial is already ready");
    return;
  }
  DebugLog("Start loading interstitial");
  services_.mediation->LoadInterstitial();
  Report(AdType::Interstitial, AdAction::Request, "");
}

void AdsManager::ShowInterstitial() { ShowInterstitial(RemoteData().InterstitialPlacement()); }

// Asking has a side effect: when the banner conditions hold and isRewardAdShow_ is set, the flag
// is used up and the answer is no, so call this once per attempt. While the banner conditions
// fail, the flag is kept for later.
bool AdsManager::IsInterstitialAllowed() {
  if (!IsBannerAllowed()) return false;  // the same conditions as the banner's
  if (isRewardAdShow_) {
    isRewardAdShow_ = false;  // the one attempt skipped after a rewarded video
    return false;
  }
  return true;
}

void AdsManager::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialAllowed()) {
    DebugLog("Can't show interstitial: manager is not inited or conditions are not fulfilled");
    return;
  }
  // mediation needs no null test here: IsInterstitialAllowed requires isInit_, which is set by an
  // event of that service.
  if (!services_.mediation->IsInterstitialReady()) {
    DebugLog("Can't show interstitial: ad is not ready");
    return;
  }
  if (services_.mediation->IsInterstitialPlacementCapped(placement)) return;
  DebugLog("Show interstitial");
  services_.mediation->ShowInterstitial(placement);
}

void AdsManager::ShowInterstitialAfterCongratulationPopup() {
  GameSave* save = CurrentSave();
  if (!save) return;
  // Starting from 0, the first two calls raise the counter to 1 and 2 and save it; from the third
  // on it stays at 2 and an interstitial is tried instead.
  if (save->congratulationsPopupCounter > 1) {
    ShowInterstitial(RemoteData().InterstitialPlacement());
    return;
  }
  save->congratulationsPopupCounter += 1;
  saveManager_->Save();
}

engine::Task<> AdsManager::LoadInterstitialAfterDelay() {
  // The wait is bound to lifetime_, which the destructor cancels, because the next line uses this
  // object.
  co_await engine::Delay(INTERSTITIAL_FAIL_DELAY, lifetime_.Token(), services_.scheduler);
  LoadInterstitial();
}

void AdsManager::OnInterstitialReady(const sdk::AdInfo& info) {
  DebugLog("Interstitial loaded");
  Report(AdType::Interstitial, AdAction::Success, info.adNetwork);
}

void AdsManager::OnInterstitialLoadFailed(const sdk::AdError& error) {
  AlwaysWarning("Interstitial load failed: \n" + error.ToString());
  Report(AdType::Interstitial, AdAction::Reject, "");
  LoadInterstitialAfterDelay().Forget();
}

void AdsManager::OnInterstitialShowSucceeded(const sdk::AdInfo& info) {
  DebugLog("Interstitial show success");
  Report(AdType::Interstitial, AdAction::Shown, info.adNetwork);
}

void AdsManager::OnInterstitialShowFailed(const sdk::AdError& error, const sdk::AdInfo& info) {
  DebugWarning("Interstitial show failed: \n" + error.ToString());
  Report(AdType::Interstitial, AdAction::Reject, info.adNetwork);
  LoadInterstitial();
}

void AdsManager::OnInterstitialClicked(const sdk::AdInfo& info) {
  DebugLog("Interstitial clicked");
  Report(AdType::Interstitial, AdAction::Clicked, info.adNetwork);
}

void AdsManager::OnInterstitialClosed(const sdk::AdInfo&) { LoadInterstitial(); }

// ---- Banner -------------------------------------------------------------------------------------

bool AdsManager::IsBannerAllowed() const {
  // A missing uiController_ counts as no init screen, so it does not hold adverts back.
  const bool initScreenShown = uiController_ && uiController_->IsInitScreenShow();
  return isInit_ && !blockAds_ && !initScreenShown;
}

void AdsManager::ShowBanner() {
  if (!IsBannerAllowed()) {
    DebugLog("Can't show banner: manager is not inited or conditions are not fulfilled");
    return;
  }
  DebugLog("Show banner");
  // bannerShow_ turns true when a banner is presented. That banner is destroyed first, so that the
  // new load replaces it.
  if (bannerShow_) {
    services_.mediation->DestroyBanner();
    bannerShow_ = false;
  }
  LoadBanner();
}

void AdsManager::LoadBanner() {
  const std::string& placement = RemoteData().BannerPlacement();
  // No null test: callers have passed IsBannerAllowed or are handling a mediation event. A capped
  // placement ends here without a request or a report.
  if (services_.mediation->IsBannerPlacementCapped(placement)) return;
  services_.mediation->LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom, placement);
  Report(AdType::Banner, AdAction::Request, "");
  DebugLog("Load banner");
}

void AdsManager::OnBannerLoaded(const sdk::AdInfo&) { DebugLog("Banner loaded"); }

void AdsManager::OnBannerLoadFailed(const sdk::AdError& error) {
  DebugWarning("Banner load failed: \n" + error.ToString());
  Report(AdType::Banner, AdAction::Reject, "");
  LoadBanner();
}

void AdsManager::OnBannerScreenPresented(const sdk::AdInfo& info) {
  DebugLog("Banner shown");
  bannerShow_ = true;
  Report(AdType::Banner, AdAction::Shown, info.adNetwork);
}

void AdsManager::OnBannerClicked(const sdk::AdInfo& info) {
  DebugLog("Banner clicked");
  Report(AdType::Banner, AdAction::Clicked, info.adNetwork);
}

// ---- Rewarded videos ----------------------------------------------------------------------------

void AdsManager::LoadRewarded() {
  if (!services_.mediation) return;
  if (services_.mediation->IsRewardedVideoAvailable()) {
    DebugLog("Try to load rewarded: Rewarded is already ready");
    return;
  }
  DebugLog("Start loading rewarded");
  services_.mediation->LoadRewardedVideo();
  Report(AdType::Rewarded, AdAction::Request, "");
}

double AdsManager::TodayUtcMidnightOleDate() const {
  // services_.time, when given, replaces the real clock. OLE dates count days with the time of day
  // as the fraction, so floor gives midnight: 45000.73 becomes 45000.
  const engine::TimeSource& time = services_.time ? *services_.time : realTime_;
  return std::floor(engine::ToOleDate(time.UtcNow()));
}

void AdsManager::ResetDailyCapIfNewDay() const {
  GameSave* save = CurrentSave();
  // 0 means that the cap was not reached, so there is nothing to reset; a count below the cap
  // carries over to the next day.
  if (!save || save->adCapReachedTime == 0.0) return;
  // A cap reached on day 45000 stores 45000. Later that day the two values are equal and nothing
  // changes; on day 45001 both fields go back to 0. This changes the save in memory only;
  // ShowRewarded writes it out.
  if (save->adCapReachedTime < TodayUtcMidnightOleDate()) {
    save->adCapReachedTime = 0.0;
    save->rewardAdWatched = 0;
  }
}

bool AdsManager::CanShowRewardedByLimit() const {
  // The reset must come before the comparison, or the full count of an earlier day would still
  // refuse. Without a save the answer is no, and a cap of 0 refuses even a count of 0.
  ResetDailyCapIfNewDay();
  const GameSave* save = CurrentSave();
  return save && save->rewardAdWatched < RemoteData().RewardAdCap();
}

bool AdsManager::CanShowRewardedByAvailability() const {
  // isInit_ is tested first, as it implies that mediation is set for the calls below. Unlike in
  // the banner's conditions, the init screen plays no part.
  if (!isInit_ || blockAds_) return false;
  if (services_.mediation->IsRewardedVideoPlacementCapped(RemoteData().RewardPlacement())) return false;
  return services_.mediation->IsRewardedVideoAvailable();
}

void AdsManager::ShowRewarded(std::function<void(bool)> onRewardedCallback) {
  // Tested first: an empty document has a cap of 0, so the limit check below would refuse without
  // showing the popup.
  if (HasNoAdsDocument()) {
    DebugWarning("Can't show rewarded: there is no \"ads\" document");
    if (popupManager_) popupManager_->ShowNoAdsPopup();
    return;
  }
  if (!CanShowRewardedByLimit()) {
    DebugWarning("Can't show rewarded: conditions are not fulfilled");
    return;
  }
  if (!CanShowRewardedByAvailability()) {
    DebugWarning("Can't show rewarded: manager is not inited or ad is not prepared ");
    return;
  }
  if (!services_.mediation->IsRewardedVideoAvailable()) {
    AlwaysWarning("Can't show rewarded: ad is not ready");
    return;
  }
  // The callback and flags are set before the show call, so an event raised during that call
  // already finds them in place. Clearing rewardGranted_ drops the result of an earlier video.
  OnRewardedCallback = std::move(onRewardedCallback);
  rewardGranted_ = false;
  engine::Log::Info(std::string(kTag) + "Show Rewarded");
  isRewardAdShow_ = true;
  rewardedShowing_ = true;
  services_.mediation->ShowRewardedVideo(RemoteData().RewardPlacement());
  GameSave* save = CurrentSave();
  // save and saveManager_ are not null, since CanShowRewardedByLimit passes only with a save. The
  // video is counted when its show is requested, whether or not it is watched to the end.
  save->rewardAdWatched += 1;
  if (save->rewardAdWatched >= RemoteData().RewardAdCap() && save->adCapReachedTime == 0.0) {
    save->adCapReachedTime = TodayUtcMidnightOleDate();
  }
  saveManager_->Save();
}

// Each rewarded video answers its caller once.
void AdsManager::AnswerRewarded(bool granted) {
  // Moved out and cleared before the call, so a callback that starts another rewarded video can
  // store a new one without it being wiped. The explicit nullptr is needed because a moved-from
  // std::function is left in an unspecified state.
  std::function<void(bool)> callback = std::move(OnRewardedCallback);
  OnRewardedCallback = nullptr;
  if (callback) callback(granted);
}

void AdsManager::OnRewardedReady(const sdk::AdInfo&) { DebugLog("Rewarded loaded"); }

void AdsManager::OnRewardedOpened(const sdk::AdInfo& info) {
  DebugLog("Reward shown");
  Report(AdType::Rewarded, AdAction::Shown, info.adNetwork);
}

void AdsManager::OnRewardedRewarded(const sdk::AdInfo& info) {
  DebugLog("Rewarded granted");
  // Tells OnRewardedClosed that the caller has had its answer, so that the close neither answers
  // false nor reports a reject.
  rewardGranted_ = true;
  AnswerRewarded(true);
  // Success means a granted reward here, while for interstitials it means a finished load.
  Report(AdType::Rewarded, AdAction::Success, info.adNetwork);
}

void AdsManager::OnRewardedClicked(const sdk::AdInfo& info) {
  DebugLog("Reward clicked");
  Report(AdType::Rewarded, AdAction::Clicked, info.adNetwork);
}

void AdsManager::OnRewardedShowFailed(const sdk::AdError& error, const sdk::AdInfo&) {
  rewardedShowing_ = false;
  AnswerRewarded(false);
  DebugWarning("Rewarded show failed: \n" + error.ToString());
  Report(AdType::Rewarded, AdAction::Reject, "");
  LoadRewarded();
}

void AdsManager::OnRewardedLoadFailed(const sdk::AdError& error) {
  DebugWarning("Rewarded load failed: \n" + error.ToString());
  Report(AdType::Rewarded, AdAction::Reject, "");
  LoadRewarded();
}

// A video closed before its end grants nothing: the caller hears false and the close is
// reported as a "Reject" with the network. A video watched to its end was answered already.
void AdsManager::OnRewardedClosed(const sdk::AdInfo& info) {
  rewardedShowing_ = false;
  if (!rewardGranted_) {
    DebugLog("Rewarded closed before its end");
    AnswerRewarded(false);
    Report(AdType::Rewarded, AdAction::Reject, info.adNetwork);
  }
  rewardGranted_ = false;
  LoadRewarded();
}

// ---- Reports ------------------------------------------------------------------------------------

int& AdsManager::ActionCounter(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return interstitialAdActionId_;
    case AdType::Rewarded:
      return rewardAdActionId_;
    case AdType::Banner:
      break;
  }
  return bannerAdActionId_;
}

void AdsManager::Report(AdType type, AdAction action, const std::string& networkId) {
  int& counter = ActionCounter(type);
  // Only a request takes a new number; the reports that follow reuse it, which ties them to that
  // request. It is counted even without an analytics manager.
  if (action == AdAction::Request) ++counter;
  if (!analyticsManager_) return;
  const GameSave* save = CurrentSave();
  AdAnalyticParameters parameters;
  parameters.AdType = type;
  parameters.AdAction = action;
  // With gameCount 12, the third interstitial request gives "12_3". The first part is read anew
  // for each report, so it changes if gameCount does between request and show.
  parameters.AdActionId = std::to_string(save ? save->gameCount : 0) + "_" + std::to_string(counter);
  parameters.NetworkId = networkId;
  analyticsManager_->GetAdsAnalytics().SendAdEvent(parameters);
}

}  // namespace game
