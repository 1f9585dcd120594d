// The coins the "basic" document grants: the first balance, a watched rewarded advert, a finished
// picture part. A grant never takes coins: where the document holds a negative amount, the game
// pays the built-in document's amount instead and says so in an error line (as it does for a
// negative spin cost or a refill reward under one coin); the content validator reports the member.
#pragma once

#include <string_view>

#include "game/config/BasicRemoteData.h"

namespace game {

enum class CoinGrant { StartCurrency, RewardAdCurrencyValue, RewardAfterFinishPart };
inline constexpr CoinGrant kCoinGrants[] = {CoinGrant::StartCurrency, CoinGrant::RewardAdCurrencyValue,
                                            CoinGrant::RewardAfterFinishPart};

// The member's name in the document ("RewardAfterFinishPart").
const char* CoinGrantName(CoinGrant grant);

inline bool IsUsableCoinGrant(int coins) { return coins >= 0; }

// The document's own amount, usable or not.
int CoinGrantAmount(const BasicRemoteData& document, CoinGrant grant);

// The amount of the built-in "basic" document.
int BuiltInCoinGrant(CoinGrant grant);

// The amount the game pays: the document's, or the built-in one when the document's is negative,
// with an error line that starts with `logTag`.
int CheckedCoinGrant(const BasicRemoteData& document, CoinGrant grant, std::string_view logTag);

}  // namespace game
