/*
 * Runs the load as a chain of coroutines and turns the service's texts into records. Failures are
 * absorbed where they occur: a failed fetch or activation is logged and the chain goes on, and a
 * bad document costs only its own record. Cancellation is the exception and travels up through
 * Load.
 */
#include "game/config/RemoteConfigManager.h"

#include <exception>
#include <utility>

#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"
#include "game/config/DefaultRemoteDocuments.h"

namespace game {

RemoteConfigManager::RemoteConfigManager(sdk::IRemoteConfigService& service,
                                         const engine::INetworkReachability* reachability,
                                         RemoteRecordCache* records)
    : service_(service), internetConnectionCheck_(reachability), records_(records) {}

void RemoteConfigManager::DebugLog(const std::string& message) const {
  if (_isDebugLogOn) engine::Log::Debug(kLogTag + message);
}

// The order matters. Defaults must be registered before the documents are read, otherwise a key
// with no server value would give empty text and so an empty record. Reading comes last because a
// record is a snapshot and does not follow a later activation.
engine::Task<> RemoteConfigManager::Load(engine::CancellationToken) {
  sdk::RemoteConfigSettings settings = service_.ConfigSettings();  // keeps the fetch URL
  settings.minimumFetchIntervalMs = kMinimumFetchIntervalMs;
  settings.fetchTimeoutMs = 0;  // the service's own default
  co_await service_.SetConfigSettingsAsync(std::move(settings));
  co_await SetDefaults();
  co_await FetchAsync();
  DeserializeData();
}

engine::Task<> RemoteConfigManager::SetDefaults() {
  DebugLog("Set defaults");
  sdk::RemoteConfigDefaults defaults;
  for (ConfigKeys key : kAllConfigKeys) {
    if (auto document = DefaultRemoteDocument(key)) defaults.emplace_back(ConfigKeyName(key), *document);
  }
  co_await service_.SetDefaultsAsync(std::move(defaults));
  DebugLog("Set defaults finished");
}

engine::Task<> RemoteConfigManager::FetchAsync() {
  if (internetConnectionCheck_.IsInternetReachable()) {
    DebugLog("Fetching remote data");
    try {
      co_await service_.FetchAsync(std::chrono::milliseconds(0));
    } catch (const engine::OperationCanceled&) {
      // Handlers are tried in order, so this one stands before the general one, which would
      // otherwise be able to log a cancellation as a failed fetch and let the load continue.
      throw;
    } catch (const std::exception& error) {
      engine::Log::Error(std::string(kLogTag) + "Fetching remote data failed: " + error.what());
    }
    DebugLog("Fetching remote data finished");
  } else {
    DebugLog("Data not fetched. No internet");
  }
  DebugLog("Apply data");
  // Checked after a failed or skipped fetch too. The decision rests on the status the service
  // reports, not on whether this call fetched anything.
  if (IsFetchComplete()) co_await ApplyData();
  DebugLog("Apply data finished");
}

engine::Task<> RemoteConfigManager::ApplyData() {
  DebugLog("Start data activation");
  try {
    co_await service_.ActivateAsync();
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(kLogTag) + "Activating remote data failed: " + error.what());
  }
  DebugLog("Data activated finished");
}

bool RemoteConfigManager::IsFetchComplete() const {
  const sdk::RemoteConfigFetchInfo info = service_.Info();
  if (info.lastFetchStatus != sdk::LastFetchStatus::Success) {
    const std::string line = std::string(kLogTag) + "IsFetchComplete was unsuccessful\nLastFetchStatus: " +
                             sdk::LastFetchStatusName(info.lastFetchStatus);
    // Without a URL every launch ends here: the line is kept in the log, not shown to players.
    const auto& url = service_.ConfigSettings().url;
    if (!url || url->empty()) {
      engine::Log::Expected(engine::LogLevel::Error, line);
    } else {
      engine::Log::Error(line);
    }
    return false;
  }
  DebugLog("Remote data fetched. Last fetch time " +
           (info.fetchTime ? engine::ToIso8601Utc(*info.fetchTime) : std::string("unknown")) + ".");
  return true;
}

// Each line is independent of the others. The record type is spelled out because it cannot be
// deduced from the arguments; for self_excluded it is a whole vector, filled by ParseList.
void RemoteConfigManager::DeserializeData() {
  _basicRemoteData = DeserializeData<BasicRemoteData>(ConfigKeys::basic, &BasicRemoteData::Parse);
  _chests = DeserializeData<ChestsRemoteData>(ConfigKeys::chests_odds, &ChestsRemoteData::Parse);
  _coins = DeserializeData<CoinsRemoteData>(ConfigKeys::coin_items, &CoinsRemoteData::Parse);
  _slotResults =
      DeserializeData<SlotResultsRemoteData>(ConfigKeys::slot_results, &SlotResultsRemoteData::Parse);
  _slotItemsRandom = DeserializeData<SlotItemRandomRemoteData>(ConfigKeys::slot_items,
                                                                &SlotItemRandomRemoteData::Parse);
  _storageTransferChestData = DeserializeData<StorageTransferChestData>(
      ConfigKeys::storage_chest_transfer, &StorageTransferChestData::Parse);
  _transferPiecesToRewardData = DeserializeData<TransferPiecesToRewardData>(
      ConfigKeys::pieces_to_reward_transfer, &TransferPiecesToRewardData::Parse);
  _privacyPolicyData =
      DeserializeData<PrivacyPolicyData>(ConfigKeys::privacy_policy, &PrivacyPolicyData::Parse);
  _selfExcludedPlayers = DeserializeData<std::vector<SelfExclusionData>>(
      ConfigKeys::self_excluded, &SelfExclusionData::ParseList);
  _adsRemoteData = DeserializeData<AdsRemoteData>(ConfigKeys::ads, &AdsRemoteData::Parse);
}

// No value: an empty record, quietly. A value that is not JSON or does not fit the record: an error
// line naming the key, then the key's built-in default, or an empty record for a key without one.
template <typename Record, typename Parse>
Record RemoteConfigManager::DeserializeData(ConfigKeys key, Parse parse) const {
  const char* name = ConfigKeyName(key);
  const std::string text = service_.GetValue(name);
  if (text.empty()) return Record{};
  // A kept record is looked up by key and exact text, so a changed document is parsed afresh.
  if (records_) {
    if (std::optional<Record> known = records_->Find<Record>(key, text)) return std::move(*known);
  }

  std::string error;
  // Size is tested first, so an oversized text never reaches the parser.
  if (text.size() > kMaxRemoteDocumentBytes) {
    error = std::to_string(text.size()) + " bytes, over the limit of " + std::to_string(kMaxRemoteDocumentBytes);
  } else if (auto document = engine::ParseJson(text, &error)) {
    if (auto record = parse(*document, error)) {
      // Only records read from the service's own text are kept. A fallback is not, so the same bad
      // text is parsed and logged again on the next load.
      if (records_) records_->Keep(key, text, *record);
      return std::move(*record);
    }
  } else {
    error = "not JSON: " + error;
  }

  const auto fallback = DefaultRemoteDocument(key);
  if (!fallback) {
    engine::Log::Error(std::string(kLogTag) + "Document \"" + name + "\" is not valid (" + error +
                       "); it has no built-in default and stays empty");
    return Record{};
  }
  engine::Log::Error(std::string(kLogTag) + "Document \"" + name + "\" is not valid (" + error +
                     "); using its built-in default");
  std::string defaultError;
  // The default goes through the same parse function as the service's text, but skips the size
  // limit and the cache. If it fails as well, a second error line follows and the record stays
  // empty.
  if (auto document = engine::ParseJson(*fallback, &defaultError)) {
    if (auto record = parse(*document, defaultError)) return std::move(*record);
  }
  engine::Log::Error(std::string(kLogTag) + "Built-in default of \"" + name + "\" is not valid (" +
                     defaultError + ")");
  return Record{};
}

}  // namespace game
