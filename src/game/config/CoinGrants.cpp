/*
 * Maps each coin grant to its member of the "basic" document and replaces negative amounts with
 * the built-in ones. Only that fallback reads the built-in document, which is parsed anew each
 * time.
 */
#include "game/config/CoinGrants.h"

#include <string>

#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"
#include "game/config/DefaultRemoteDocuments.h"

namespace game {
namespace {

// If the text, the JSON or the record fails, the result is a default record whose amounts are all
// 0.
BasicRemoteData BuiltInBasicDocument() {
  std::string error;
  if (const auto text = DefaultRemoteDocument(ConfigKeys::basic)) {
    if (const auto json = engine::ParseJson(*text, &error)) {
      if (auto record = BasicRemoteData::Parse(*json, error)) return *record;
    }
  }
  engine::Log::Error("[RemoteConfig] The built-in 'basic' document cannot be read (" + error + "); it grants no coins");
  return BasicRemoteData{};
}

}  // namespace

int CoinGrantAmount(const BasicRemoteData& document, CoinGrant grant) {
  switch (grant) {
    case CoinGrant::StartCurrency: return document.StartCurrency();
    case CoinGrant::RewardAdCurrencyValue: return document.RewardAdCurrencyValue();
    case CoinGrant::RewardAfterFinishPart: return document.RewardAfterFinishPart();
  }
  // Reached only by a value outside the enumerators.
  return 0;
}

const char* CoinGrantName(CoinGrant grant) {
  switch (grant) {
    case CoinGrant::StartCurrency: return "StartCurrency";
    case CoinGrant::RewardAdCurrencyValue: return "RewardAdCurrencyValue";
    case CoinGrant::RewardAfterFinishPart: return "RewardAfterFinishPart";
  }
  return "?";
}

int BuiltInCoinGrant(CoinGrant grant) { return CoinGrantAmount(BuiltInBasicDocument(), grant); }

// Zero is accepted and paid as it stands; -50 is replaced by the built-in amount.
int CheckedCoinGrant(const BasicRemoteData& document, CoinGrant grant, std::string_view logTag) {
  const int coins = CoinGrantAmount(document, grant);
  if (IsUsableCoinGrant(coins)) return coins;
  const int builtIn = BuiltInCoinGrant(grant);
  // The tag is joined directly to the name, so it must bring its own trailing space.
  engine::Log::Error(std::string(logTag) + CoinGrantName(grant) + " is " + std::to_string(coins) +
                     " coins; a reward cannot take coins, so the built-in " + std::to_string(builtIn) + " applies");
  return builtIn;
}

}  // namespace game
