// The remote-configuration manager: once per launch (inside the services manager's Load) it gives
// the service the built-in default documents, fetches the server's values when a network is
// reachable, activates them when the fetch succeeded, and reads every key's document into its
// typed, read-only record. The records do not change afterwards; before Load has finished they are
// all empty.
//
// Created by the services manager:
//   RemoteConfigManager(remoteConfigService, networkReachability)
// where the service is the data folder's sdk::CurlRemoteConfigService (its settings carry the
// fetch URL, from sdk::ResolveRemoteConfigUrl) and the reachability is the platform's (nullptr:
// no probe, a fetch is always tried). Both must outlive the manager.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "game/config/AdsRemoteData.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/CoinsRemoteData.h"
#include "game/config/ConfigKeys.h"
#include "game/config/InternetConnectionCheck.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/config/RemoteRecordCache.h"
#include "game/config/SelfExclusionData.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/config/TransferPiecesToRewardData.h"
#include "game/core/ManagerInterfaces.h"
#include "sdk/remote_config/RemoteConfigService.h"

namespace game {

class RemoteConfigManager final : public IRemoteConfigManager, public IManager {
 public:
  static constexpr const char* kLogTag = "[RemoteConfig] ";
  static constexpr std::uint64_t kMinimumFetchIntervalMs = 300;

  // `records`, when given, keeps the records read by earlier games of this process (and takes
  // this one's); it must outlive the manager's Load.
  RemoteConfigManager(sdk::IRemoteConfigService& service,
                      const engine::INetworkReachability* reachability, RemoteRecordCache* records = nullptr);

  // Settings, defaults, fetch, activation, then every record. Never fails on bad documents or a
  // failed fetch: those are logged and the defaults (or earlier activated values) apply.
  engine::Task<> Load(engine::CancellationToken ct) override;

  const BasicRemoteData& GetBasicRemoteData() const override { return _basicRemoteData; }
  const ChestsRemoteData& Chests() const override { return _chests; }
  const CoinsRemoteData& Coins() const override { return _coins; }
  const SlotResultsRemoteData& SlotResults() const override { return _slotResults; }
  const SlotItemRandomRemoteData& SlotItemsRandom() const override { return _slotItemsRandom; }
  const StorageTransferChestData& GetStorageTransferChestData() const override {
    return _storageTransferChestData;
  }
  const TransferPiecesToRewardData& GetTransferPiecesToRewardData() const override {
    return _transferPiecesToRewardData;
  }
  const PrivacyPolicyData& GetPrivacyPolicyData() const override { return _privacyPolicyData; }
  const std::vector<SelfExclusionData>& SelfExcludedPlayers() const override {
    return _selfExcludedPlayers;
  }
  const AdsRemoteData& GetAdsRemoteData() const override { return _adsRemoteData; }

  // The debug lines of the load; off unless diagnostics turn them on.
  bool IsDebugLogOn() const { return _isDebugLogOn; }
  void SetDebugLogOn(bool isOn) { _isDebugLogOn = isOn; }

 private:
  engine::Task<> SetDefaults();
  engine::Task<> FetchAsync();
  engine::Task<> ApplyData();
  bool IsFetchComplete() const;
  void DeserializeData();
  // The key's current document read into its record; see the .cpp for the fallbacks.
  template <typename Record, typename Parse>
  Record DeserializeData(ConfigKeys key, Parse parse) const;

  void DebugLog(const std::string& message) const;

  sdk::IRemoteConfigService& service_;
  InternetConnectionCheck internetConnectionCheck_;
  RemoteRecordCache* records_ = nullptr;
  bool _isDebugLogOn = false;

  BasicRemoteData _basicRemoteData;
  ChestsRemoteData _chests;
  CoinsRemoteData _coins;
  SlotResultsRemoteData _slotResults;
  SlotItemRandomRemoteData _slotItemsRandom;
  StorageTransferChestData _storageTransferChestData;
  TransferPiecesToRewardData _transferPiecesToRewardData;
  PrivacyPolicyData _privacyPolicyData;
  std::vector<SelfExclusionData> _selfExcludedPlayers;
  AdsRemoteData _adsRemoteData;
};

}  // namespace game
