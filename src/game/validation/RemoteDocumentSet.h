// The ten remote documents as the game would read them at start: each key's value from the given
// source (fetched values first, then the key's built-in default), parsed by the game's own record
// readers. A value the game would not take (not JSON, or not fitting its record) is reported as an
// error naming the key and the reason, and the record then holds what the game falls back to.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/config/AdsRemoteData.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/CoinsRemoteData.h"
#include "game/config/ConfigKeys.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/config/SelfExclusionData.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/config/TransferPiecesToRewardData.h"
#include "game/validation/ValidationReport.h"

namespace game {

struct RemoteDocumentSet {
  BasicRemoteData basic;
  ChestsRemoteData chestsOdds;
  CoinsRemoteData coinItems;
  SlotResultsRemoteData slotResults;
  SlotItemRandomRemoteData slotItems;
  StorageTransferChestData storageChestTransfer;
  TransferPiecesToRewardData piecesToRewardTransfer;
  PrivacyPolicyData privacyPolicy;
  std::vector<SelfExclusionData> selfExcluded;
  AdsRemoteData ads;
  // Per key, where its document came from, for the report: "remote document \"basic\" (built-in
  // default)".
  std::array<std::string, kAllConfigKeys.size()> labels;

  const std::string& Label(ConfigKeys key) const { return labels[static_cast<std::size_t>(key)]; }
};

// `fetched`: key → document text as a fetch delivers it; `source` names where it came from (a URL).
// Keys absent from `fetched` take their built-in default, as in the game.
RemoteDocumentSet ReadRemoteDocuments(const std::map<std::string, std::string>& fetched,
                                      const std::string& source, ValidationReport& report);
RemoteDocumentSet ReadDefaultRemoteDocuments(ValidationReport& report);
// Fetches `url` with the game's fetch code and reads the documents; nothing (and an error in the
// report) when the URL cannot be fetched or its body is not one JSON object of documents.
std::optional<RemoteDocumentSet> FetchRemoteDocuments(const std::string& url, ValidationReport& report);

}  // namespace game
