/*
 * Copies the parsed slot documents into the data the draws use and swaps a part that cannot be
 * drawn from for its built-in counterpart. Each From adds up the weights, and a total of 0 or less
 * sends it to DefaultRecord, which parses the built-in text at that moment. Each replacement is
 * logged.
 */
#include "game/slots/SlotDrawData.h"

#include "engine/platform/Log.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ConfigKeys.h"
#include "game/config/DefaultRemoteDocuments.h"

namespace game {
namespace {

constexpr const char* kLogTag = "[SlotManager] ";

// If the built-in text is missing or its record cannot be read, the error is logged and the caller
// gets an empty Record.
template <typename Record>
Record DefaultRecord(ConfigKeys key) {
  std::string error;
  const auto text = DefaultRemoteDocument(key);
  if (text) {
    auto parsed = Record::Parse(RemoteJson::parse(*text), error);
    if (parsed) return *parsed;
  }
  engine::Log::Error(std::string(kLogTag) + "the built-in '" + ConfigKeyName(key) +
                     "' document cannot be read: " + error);
  return Record{};
}

// An empty map gives 0 and so counts as undrawable, just like weights that cancel out, such as 5
// and -5.
template <typename Map>
long long SumOfWeights(const Map& entries) {
  long long total = 0;
  for (const auto& entry : entries) total += entry.second.Weight();
  return total;
}

}  // namespace

SlotResultsDrawData SlotResultsDrawData::From(const SlotResultsRemoteData& document) {
  SlotResultsDrawData data;
  data.results_ = document.Results();
  // A jackpot never takes coins: one rewarded with a negative amount is treated as the built-in
  // results treat every jackpot, unrewarded (it pays nothing and counts as none).
  for (const auto& [type, reward] : document.JackpotReward()) {
    // A reward of exactly 0 is kept; only a negative one is left out.
    if (reward.CoinReward() >= 0) {
      data.jackpotReward_.Add(type, reward);
      continue;
    }
    engine::Log::Error(std::string(kLogTag) + "the " + JackpotTypeName(type) + " jackpot of 'slot_results' pays " +
                       std::to_string(reward.CoinReward()) +
                       " coins; a jackpot cannot take coins, so it pays nothing, as with the built-in results");
  }
  const long long total = SumOfWeights(data.results_);
  if (total <= 0) {
    engine::Log::Error(std::string(kLogTag) + "the weights of 'slot_results' sum to " +
                       std::to_string(total) + "; the built-in results apply");
    // Only the results are replaced; the jackpot rewards gathered above still come from the
    // document.
    data.results_ = DefaultRecord<SlotResultsRemoteData>(ConfigKeys::slot_results).Results();
  }
  return data;
}

SlotItemsDrawData SlotItemsDrawData::From(const SlotItemRandomRemoteData& document) {
  SlotItemsDrawData data;
  data.slotStorageItems_ = document.SlotStorageItems();
  data.pictureSignWeight_ = document.PictureSignWeight();
  data.noPictureSignWeight_ = document.NoPictureSignWeight();

  // Widened before the addition, so two weights of 2,000,000,000 give 4,000,000,000 instead of
  // overflowing an int.
  const long long signTotal = static_cast<long long>(data.pictureSignWeight_) + data.noPictureSignWeight_;
  const long long itemTotal = SumOfWeights(data.slotStorageItems_);
  // The usual case ends here, without parsing the built-in document.
  if (signTotal > 0 && itemTotal > 0) return data;

  const auto defaults = DefaultRecord<SlotItemRandomRemoteData>(ConfigKeys::slot_items);
  if (signTotal <= 0) {
    engine::Log::Error(std::string(kLogTag) + "the sign weights of 'slot_items' sum to " +
                       std::to_string(signTotal) + "; the built-in sign weights apply");
    // Both sign weights are replaced together, even if only one was bad, because a draw depends on
    // their proportion.
    data.pictureSignWeight_ = defaults.PictureSignWeight();
    data.noPictureSignWeight_ = defaults.NoPictureSignWeight();
  }
  if (itemTotal <= 0) {
    engine::Log::Error(std::string(kLogTag) + "the storage item weights of 'slot_items' sum to " +
                       std::to_string(itemTotal) + "; the built-in storage items apply");
    data.slotStorageItems_ = defaults.SlotStorageItems();
  }
  return data;
}

// A cost of 0 is accepted as it is. The built-in document is parsed only for a negative cost, and
// its value is returned without a further check.
int CheckedSpinCost(int spinCost) {
  if (spinCost >= 0) return spinCost;
  const int fallback = DefaultRecord<BasicRemoteData>(ConfigKeys::basic).SpinCost();
  engine::Log::Error(std::string(kLogTag) + "the spin cost " + std::to_string(spinCost) +
                     " is negative; the built-in cost " + std::to_string(fallback) + " applies");
  return fallback;
}

}  // namespace game
