// One remote document's text through every record's reader, as the remote configuration manager
// reads a key's value (the size limit first, then JSON, then the record).
#include <string>

#include "engine/json/JsonParse.h"
#include "fuzz/FuzzSupport.h"
#include "game/config/AdsRemoteData.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/CoinsRemoteData.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/config/RemoteConfigManager.h"
#include "game/config/SelfExclusionData.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/config/TransferPiecesToRewardData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::AsText(data, size);
  // A text of exactly the limit still goes on to the parser; only a longer one stops here.
  if (text.size() > game::kMaxRemoteDocumentBytes) return 0;  // refused unread
  const auto document = engine::ParseJson(text);
  if (!document) return 0;
  std::string error;
  // Every reader gets the same document whatever its shape, so each must also cope with records
  // meant for another. The results are dropped: the target checks no property of its own and finds
  // only crashes, sanitizer reports and hangs. The error string is shared by all the calls and
  // never read.
  game::BasicRemoteData::Parse(*document, error);
  game::ChestsRemoteData::Parse(*document, error);
  game::CoinsRemoteData::Parse(*document, error);
  game::SlotResultsRemoteData::Parse(*document, error);
  game::SlotItemRandomRemoteData::Parse(*document, error);
  game::StorageTransferChestData::Parse(*document, error);
  game::TransferPiecesToRewardData::Parse(*document, error);
  game::PrivacyPolicyData::Parse(*document, error);
  game::SelfExclusionData::ParseList(*document, error);
  game::AdsRemoteData::Parse(*document, error);
  // Refused inputs return 0 too, so libFuzzer may still keep them in its corpus.
  return 0;
}
