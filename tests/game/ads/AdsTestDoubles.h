// Stand-ins for the ads manager's collaborators: an ad-mediation service that records every
// call and lets a test raise its events, a remote configuration holding one "ads" document, an
// in-memory save manager that counts its saves, and a popup manager that counts no-ads popups.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/json/JsonParse.h"
#include "game/config/AdsRemoteData.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/CoinsRemoteData.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/config/SelfExclusionData.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/config/TransferPiecesToRewardData.h"
#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"
#include "sdk/ads/AdMediationService.h"

namespace ads_test {

// Replaces the ads manager's collaborators with objects that record instead of act. The mediation
// double writes each command into one list of strings, in call order, and answers questions from
// public flags the test sets. It never raises an event by itself, so a test plays the service's
// part through the events member. The other doubles hold plain data that the manager and the test
// share by reference: the parsed ads document, the save, and counters for saves and no-ads popups.
class RecordingAdMediationService final : public sdk::IAdMediationService {
 public:
  sdk::AdMediationEvents& Events() override { return events; }

  void SetMetaData(const std::string& key, const std::string& value) override {
    // The map keeps the last value for each key, while the list below keeps every call and its
    // place in the order.
    metaData[key] = value;
    calls.push_back("SetMetaData " + key + "=" + value);
  }
  void Init(const std::string& appKey, sdk::AdUnit adUnit) override {
    calls.push_back("Init " + appKey + " " + sdk::AdUnitName(adUnit));
  }
  void SetConsent(bool value) override {
    consent = value;
    calls.push_back(std::string("SetConsent ") + (value ? "true" : "false"));
  }
  void OnApplicationPause(bool isPaused) override {
    calls.push_back(std::string("OnApplicationPause ") + (isPaused ? "true" : "false"));
  }
  // Loading and showing do not change this flag. A test that wants an advert used up must clear it
  // itself.
  bool IsInterstitialReady() const override { return interstitialReady; }
  void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
  void ShowInterstitial(const std::string& placement) override { calls.push_back("ShowInterstitial " + placement); }
  bool IsInterstitialPlacementCapped(const std::string& placement) const override {
    // One set serves interstitials, rewarded videos and banners, so capping a name caps it for all
    // three.
    return capped.contains(placement);
  }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void LoadRewardedVideo() override { calls.push_back("LoadRewardedVideo"); }
  void ShowRewardedVideo(const std::string& placement) override {
    calls.push_back("ShowRewardedVideo " + placement);
  }
  bool IsRewardedVideoPlacementCapped(const std::string& placement) const override {
    return capped.contains(placement);
  }
  void LoadBanner(sdk::BannerSize, sdk::BannerPosition position, const std::string& placement) override {
    // The banner size is left out of the text, so a test cannot see a change of size here.
    calls.push_back(std::string("LoadBanner ") + (position == sdk::BannerPosition::Bottom ? "bottom " : "top ") +
                    placement);
  }
  void DestroyBanner() override { calls.push_back("DestroyBanner"); }
  bool IsBannerPlacementCapped(const std::string& placement) const override { return capped.contains(placement); }

  // Counts by prefix, so "ShowInterstitial" matches whatever the placement, and "Load" matches the
  // loads of all three ad types.
  int CountCalls(const std::string& prefix) const {
    int count = 0;
    // With start position 0, rfind can match only at the beginning of the text, which makes it a
    // starts-with test.
    for (const auto& call : calls) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  sdk::AdMediationEvents events;
  std::vector<std::string> calls;
  std::map<std::string, std::string> metaData;
  // Empty until SetConsent is called, which keeps "never told" apart from "told false".
  std::optional<bool> consent;
  bool interstitialReady = false;
  bool rewardedAvailable = false;
  std::set<std::string> capped;
};

// Holds one "ads" document; every other document is empty.
class AdsRemoteConfig final : public game::IRemoteConfigManager {
 public:
  // Text that does not parse, or does not convert to ads data, leaves ads at its defaults without
  // a message. A typo in a test's document therefore behaves like an empty one.
  explicit AdsRemoteConfig(const std::string& adsDocument) {
    if (adsDocument.empty()) return;
    std::string error;
    auto json = engine::ParseJson(adsDocument, &error);
    if (json) {
      if (auto parsed = game::AdsRemoteData::Parse(*json, error)) ads = *parsed;
    }
  }
  const game::BasicRemoteData& GetBasicRemoteData() const override { return basic; }
  const game::ChestsRemoteData& Chests() const override { return chests; }
  const game::CoinsRemoteData& Coins() const override { return coins; }
  const game::SlotResultsRemoteData& SlotResults() const override { return slotResults; }
  const game::SlotItemRandomRemoteData& SlotItemsRandom() const override { return slotItems; }
  const game::StorageTransferChestData& GetStorageTransferChestData() const override { return transfer; }
  const game::TransferPiecesToRewardData& GetTransferPiecesToRewardData() const override { return pieces; }
  const game::PrivacyPolicyData& GetPrivacyPolicyData() const override { return privacy; }
  const std::vector<game::SelfExclusionData>& SelfExcludedPlayers() const override { return excluded; }
  // Returns the member itself, so a test that changes ads after construction changes what the next
  // call here sees.
  const game::AdsRemoteData& GetAdsRemoteData() const override { return ads; }

  game::AdsRemoteData ads;
  game::BasicRemoteData basic;
  game::ChestsRemoteData chests;
  game::CoinsRemoteData coins;
  game::SlotResultsRemoteData slotResults;
  game::SlotItemRandomRemoteData slotItems;
  game::StorageTransferChestData transfer;
  game::TransferPiecesToRewardData pieces;
  game::PrivacyPolicyData privacy;
  std::vector<game::SelfExclusionData> excluded;
};

class CountingSaveManager final : public game::ISaveManager {
 public:
  // The manager writes straight into this object, so a test sees changes even before Save() is
  // called.
  game::GameSave& CurrentSave() override { return save; }
  bool IsInit() const override { return true; }
  // Nothing is stored; the counter shows how often the manager asked for it.
  void Save() override { ++saves; }
  void CanSave(bool) override {}

  game::GameSave save;
  int saves = 0;
};

class CountingPopupManager final : public game::IPopupManager {
 public:
  // No popup object is created, so code under test gets a null pointer from here.
  game::IPopup* ShowPopup(const game::PopupTemplate&, bool, bool, bool) override { return nullptr; }
  void ShowRewardAdPopup() override {}
  void ShowNoGridSpacePopup() override {}
  void ShowNoChestsPopup() override {}
  void ShowComingSoonPopup(bool, bool) override {}
  // The one popup that is counted; the others do nothing, so a wrongly chosen popup shows up only
  // as a missing count.
  void ShowNoAdsPopup() override { ++noAdsPopups; }

  int noAdsPopups = 0;
};

}  // namespace ads_test
