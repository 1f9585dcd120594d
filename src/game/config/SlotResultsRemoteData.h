// Document "slot_results": the results the slot machine draws from by weight, and the coins each
// kind of jackpot pays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/OrderedMap.h"
#include "game/config/RemoteDocumentReader.h"
#include "game/config/SlotTypes.h"

namespace game {

class SlotResultRemoteData {
 public:
  // What each reel shows, left to right.
  const std::vector<SlotItemType>& Content() const { return _content; }
  int Weight() const { return _weight; }
  bool ItemSame() const { return _itemSame; }
  bool SignSame() const { return _signSame; }

 private:
  friend class SlotResultsRemoteData;
  std::vector<SlotItemType> _content;
  int _weight = 0;
  bool _itemSame = false;
  bool _signSame = false;
};

class JackpotRewardRemoteData {
 public:
  int CoinReward() const { return _coinReward; }

 private:
  friend class SlotResultsRemoteData;
  int _coinReward = 0;
};

// The view the slot machine's draw needs.
class ISlotResultsData {
 public:
  virtual ~ISlotResultsData() = default;
  virtual const OrderedMap<std::string, SlotResultRemoteData>& Results() const = 0;
};

class SlotResultsRemoteData final : public ISlotResultsData {
 public:
  // Result identifier → result, in document order.
  const OrderedMap<std::string, SlotResultRemoteData>& Results() const override { return _results; }
  // Empty when the document has no "JackpotReward" (as the built-in default).
  const OrderedMap<JackpotType, JackpotRewardRemoteData>& JackpotReward() const { return _jackpotReward; }

  static std::optional<SlotResultsRemoteData> Parse(const RemoteJson& document, std::string& error);

 private:
  OrderedMap<std::string, SlotResultRemoteData> _results;
  OrderedMap<JackpotType, JackpotRewardRemoteData> _jackpotReward;
};

}  // namespace game
