// The coins the "basic" document grants are never negative as the game pays them: a negative
// amount gives way to the built-in one with an error line; 0 and positive amounts are the document's.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"
#include "game/config/CoinGrants.h"

namespace game {
namespace {

// Parses small "basic" documents and asks for each coin grant twice: as written, and after the
// check that stands between the document and the player's balance. Parse reports trouble through
// its error text and an empty result, which this helper turns into a test failure and a default
// record. The expected built-in amounts are spelled out in the cases, so changing one in the game
// means changing it here.
BasicRemoteData Basic(const std::string& text) {
  std::string error;
  auto record = BasicRemoteData::Parse(*engine::ParseJson(text), error);
  EXPECT_TRUE(record) << error;
  return record.value_or(BasicRemoteData{});
}

TEST(CoinGrantsTest, ANegativeGrantGivesWayToTheBuiltInAmountWithAnErrorLine) {
  struct Case {
    CoinGrant grant;
    int builtIn;
  };
  const Case cases[] = {
      {CoinGrant::StartCurrency, 500},
      {CoinGrant::RewardAdCurrencyValue, 100},
      {CoinGrant::RewardAfterFinishPart, 250},
  };
  for (const Case& c : cases) {
    const std::string member = CoinGrantName(c.grant);
    SCOPED_TRACE(member);
    EXPECT_EQ(BuiltInCoinGrant(c.grant), c.builtIn);
    for (const int coins : {-5000, -1}) {
      engine::ScopedLogCapture log;
      const BasicRemoteData document = Basic("{\"" + member + "\": " + std::to_string(coins) + "}");
      // The plain reading hands back the negative amount untouched; the replacement and the error
      // line belong to CheckedCoinGrant.
      EXPECT_EQ(CoinGrantAmount(document, c.grant), coins);
      EXPECT_EQ(CheckedCoinGrant(document, c.grant, "[Tag] "), c.builtIn);
      EXPECT_EQ(log->Count(engine::LogLevel::Error, "[Tag] " + member + " is " + std::to_string(coins) +
                                                        " coins; a reward cannot take coins, so the built-in " +
                                                        std::to_string(c.builtIn) + " applies"),
                1);
    }
    // Zero is the edge: it counts as a valid grant and is paid as 0, not replaced by the built-in
    // amount.
    for (const int coins : {0, 1, 7000}) {
      engine::ScopedLogCapture log;
      const BasicRemoteData document = Basic("{\"" + member + "\": " + std::to_string(coins) + "}");
      EXPECT_EQ(CheckedCoinGrant(document, c.grant, "[Tag] "), coins);
      EXPECT_EQ(log->Count(engine::LogLevel::Error, ""), 0);
    }
  }
}

}  // namespace
}  // namespace game
