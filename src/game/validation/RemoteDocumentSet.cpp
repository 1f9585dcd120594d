/*
 * Turns a map of key to document text into typed records, with one ReadDocument call per document,
 * and reports each value that cannot be read. The built-in defaults and a URL both end in
 * ReadRemoteDocuments: the first passes an empty map, the second downloads a body and splits it
 * into the map. The same set and report go through all the calls, so a bad document costs only its
 * own record. Only a failed download or a body that cannot be split gives no set.
 */
#include "game/validation/RemoteDocumentSet.h"

#include "engine/json/JsonParse.h"
#include "game/config/DefaultRemoteDocuments.h"
#include "sdk/remote_config/FetchedDocuments.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "sdk/remote_config/UrlFetch.h"

namespace game {
namespace {

std::string DocumentName(ConfigKeys key) { return std::string("remote document \"") + ConfigKeyName(key) + "\""; }

// The record the game would hold for `key`: the value parsed, else (with an error) the built-in
// default, else an empty record.
template <typename Record, typename Parse>
Record ReadDocument(ConfigKeys key, const std::map<std::string, std::string>& fetched, const std::string& source,
                    Parse parse, RemoteDocumentSet& set, ValidationReport& report) {
  // Empty when the key has no built-in default, which decides both the text read here and how a
  // failure is reported further down.
  const auto fallback = DefaultRemoteDocument(key);
  // Held by reference and filled in before parsing, so the errors below and later readers of the
  // set can name the source. The enum value is the index, so the values must stay below the size
  // of kAllConfigKeys.
  std::string& label = set.labels[static_cast<std::size_t>(key)];
  std::string text;
  // A fetched key wins even when its text is empty; the default is taken only when the key is
  // absent.
  if (auto found = fetched.find(ConfigKeyName(key)); found != fetched.end()) {
    text = found->second;
    label = DocumentName(key) + " (" + source + ")";
  } else if (fallback) {
    text = std::string(*fallback);
    label = DocumentName(key) + " (built-in default)";
  } else {
    label = DocumentName(key);
  }

  // Two cases meet here: a fetched empty value, which is an error if the key has a default, and a
  // key with neither a value nor a default, which gives an empty record without a report.
  if (text.empty()) {
    if (fallback)
      report.AddError(label, "", "", "the value is empty: the game then reads every member as 0, false or empty "
                                     "(it does not fall back to the built-in default)");
    return Record{};
  }

  std::string error;
  if (auto document = engine::ParseJson(text, &error)) {
    // A failed parse leaves its reason in `error`, unprefixed, so the report tells a record that
    // does not fit from text that is not JSON.
    if (auto record = parse(*document, error)) return std::move(*record);
  } else {
    error = "not JSON: " + error;
  }
  if (!fallback) {
    report.AddError(label, "", "", "the game cannot read it (" + error + "); it has no built-in default, so "
                                   "the game runs with an empty record");
    return Record{};
  }
  report.AddError(label, "", "", "the game cannot read it (" + error + "), falls back to the built-in default "
                                 "and logs an error at every start");
  std::string defaultError;
  // The record now comes from the default, while the label keeps naming the source of the rejected
  // text.
  if (auto document = engine::ParseJson(*fallback, &defaultError)) {
    if (auto record = parse(*document, defaultError)) return std::move(*record);
  }
  // Builds its own label because `label` may name the fetched source, and this failure belongs to
  // the default.
  report.AddError(DocumentName(key) + " (built-in default)", "", "",
                  "the built-in default cannot be read either (" + defaultError + ")");
  return Record{};
}

}  // namespace

RemoteDocumentSet ReadRemoteDocuments(const std::map<std::string, std::string>& fetched,
                                      const std::string& source, ValidationReport& report) {
  RemoteDocumentSet set;
  // The record type is spelt out in each call because it appears only as the return type and
  // cannot be deduced.
  set.basic = ReadDocument<BasicRemoteData>(ConfigKeys::basic, fetched, source, &BasicRemoteData::Parse, set,
                                            report);
  set.chestsOdds = ReadDocument<ChestsRemoteData>(ConfigKeys::chests_odds, fetched, source,
                                                  &ChestsRemoteData::Parse, set, report);
  set.coinItems = ReadDocument<CoinsRemoteData>(ConfigKeys::coin_items, fetched, source, &CoinsRemoteData::Parse,
                                                set, report);
  set.slotResults = ReadDocument<SlotResultsRemoteData>(ConfigKeys::slot_results, fetched, source,
                                                        &SlotResultsRemoteData::Parse, set, report);
  set.slotItems = ReadDocument<SlotItemRandomRemoteData>(ConfigKeys::slot_items, fetched, source,
                                                         &SlotItemRandomRemoteData::Parse, set, report);
  set.storageChestTransfer = ReadDocument<StorageTransferChestData>(
      ConfigKeys::storage_chest_transfer, fetched, source, &StorageTransferChestData::Parse, set, report);
  set.piecesToRewardTransfer = ReadDocument<TransferPiecesToRewardData>(
      ConfigKeys::pieces_to_reward_transfer, fetched, source, &TransferPiecesToRewardData::Parse, set, report);
  set.privacyPolicy = ReadDocument<PrivacyPolicyData>(ConfigKeys::privacy_policy, fetched, source,
                                                      &PrivacyPolicyData::Parse, set, report);
  // This document is a list, hence ParseList; its empty record is an empty vector.
  set.selfExcluded = ReadDocument<std::vector<SelfExclusionData>>(ConfigKeys::self_excluded, fetched, source,
                                                                  &SelfExclusionData::ParseList, set, report);
  set.ads = ReadDocument<AdsRemoteData>(ConfigKeys::ads, fetched, source, &AdsRemoteData::Parse, set, report);

  // Runs over what was fetched rather than the known keys, since a misspelt key is never looked up
  // above and its document would silently take the default.
  for (const auto& [key, text] : fetched) {
    if (!ConfigKeyFromName(key))
      report.AddWarning("remote documents (" + source + ")", "key \"" + key + "\"", "",
                        "the game reads no such key; is it misspelt?");
  }
  return set;
}

// With nothing fetched, each key that has a default is labelled as built-in, and the source name
// given here reaches no message.
RemoteDocumentSet ReadDefaultRemoteDocuments(ValidationReport& report) {
  return ReadRemoteDocuments({}, "built-in defaults", report);
}

// Returns nothing rather than a set of defaults on failure, so a caller can tell a failed fetch
// from documents that were read with errors.
std::optional<RemoteDocumentSet> FetchRemoteDocuments(const std::string& url, ValidationReport& report) {
  sdk::EnsureCurlInitialised();
  const sdk::UrlFetchResult result = sdk::FetchUrlText(url, sdk::RemoteConfigSettings::kDefaultFetchTimeoutMs);
  if (!result.ok) {
    report.AddError(url, "", "", "cannot be fetched (" + result.error + "): the game would keep its earlier values");
    return std::nullopt;
  }
  std::string error;
  auto documents = sdk::ParseFetchedDocuments(result.body, error);
  if (!documents) {
    report.AddError(url, "", "", "is not one JSON object of key → document (" + error +
                                 "): the game treats the fetch as failed and keeps its earlier values");
    return std::nullopt;
  }
  return ReadRemoteDocuments(*documents, url, report);
}

}  // namespace game
