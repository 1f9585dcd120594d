/*
 * Turns parsed JSON into weighted slot results and jackpot rewards, both checked through one
 * shared RemoteDocumentReader. ReadContent handles a result's reel list and reports trouble
 * through that reader, not through its return value. Parse therefore tests Failed() in its loops
 * and again before returning, and gives back either the complete data or nullopt with a message.
 */
#include "game/config/SlotResultsRemoteData.h"

namespace game {
namespace {

std::vector<SlotItemType> ReadContent(RemoteDocumentReader& reader, const RemoteJson& result,
                                      const std::string& resultId) {
  std::vector<SlotItemType> content;
  const RemoteJson* values = reader.Array(result, "Content");
  if (!values) return content;
  for (const auto& value : *values) {
    // Stays empty both for a non-integer and for an integer that is no SlotItemType, so 1.5, "1"
    // and 2 all end in the same failure.
    std::optional<SlotItemType> type;
    if (value.is_number_integer()) type = SlotItemTypeFromValue(value.get<long long>());
    if (!type) {
      reader.Fail("result '" + resultId + "' has Content value " + value.dump() +
                  ", not 0 (sign) or 1 (storage item)");
      // The entries read so far go back to Parse, which discards them because the reader has
      // failed.
      return content;
    }
    content.push_back(*type);
  }
  return content;
}

}  // namespace

std::optional<SlotResultsRemoteData> SlotResultsRemoteData::Parse(const RemoteJson& document,
                                                                  std::string& error) {
  RemoteDocumentReader reader;
  SlotResultsRemoteData data;
  if (reader.RequireObject(document, "the document")) {
    if (const RemoteJson* results = reader.Object(document, "Results")) {
      for (auto it = results->begin(); it != results->end() && !reader.Failed(); ++it) {
        if (!reader.RequireObject(it.value(), "result '" + it.key() + "'")) break;
        SlotResultRemoteData result;
        result._content = ReadContent(reader, it.value(), it.key());
        result._weight = reader.Int(it.value(), "Weight");
        result._itemSame = reader.Bool(it.value(), "ItemSame");
        result._signSame = reader.Bool(it.value(), "SignSame");
        data._results.Add(it.key(), std::move(result));
      }
    }
    if (const RemoteJson* rewards = reader.Object(document, "JackpotReward")) {
      for (auto it = rewards->begin(); it != rewards->end() && !reader.Failed(); ++it) {
        // The key is matched without regard to case, so "signs" gives JackpotType::Signs; one
        // unknown key rejects the whole document.
        const auto type = ParseJackpotType(it.key());
        if (!type) {
          reader.Fail("'" + it.key() + "' in 'JackpotReward' is not a jackpot type");
          break;
        }
        if (!reader.RequireObject(it.value(), "jackpot reward '" + it.key() + "'")) break;
        JackpotRewardRemoteData reward;
        reward._coinReward = reader.Int(it.value(), "CoinReward");
        data._jackpotReward.Add(*type, reward);
      }
    }
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
