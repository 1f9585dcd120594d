// Documents past the size and list limits are refused with an error line naming the key and the
// limit, and the key's built-in default (or an empty record) applies; documents at the limits read.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "game/config/RemoteConfigManager.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"

namespace {

using game::RemoteConfigManager;

// "{"k0": ENTRY, "k1": ENTRY, …}" or "[ENTRY, …]" with `count` entries.
std::string Entries(std::size_t count, bool asArray, const std::string& entry) {
  // Round brackets matter here: they make a string of one character, the opening bracket.
  std::string text(1, asArray ? '[' : '{');
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    // Numbered names keep the members distinct, so a repeated name can't make the object hold
    // fewer entries than `count`.
    if (!asArray) text += "\"k" + std::to_string(i) + "\":";
    text += entry;
  }
  text += asArray ? ']' : '}';
  return text;
}

// One limit under test. `document` builds a text that measures exactly the size it is given, and
// `entriesRead` reads back from the loaded manager a number that tells the sent document from the
// fallback.
struct LimitCase {
  const char* name;
  const char* key;
  std::size_t limit;
  std::function<std::string(std::size_t)> document;
  std::function<std::size_t(const RemoteConfigManager&)> entriesRead;
  std::size_t defaultEntries;  // what the fallback holds
  std::size_t readAtLimit = 0;  // what entriesRead gives at the limit; 0: the limit itself
};

// GoogleTest finds this by argument lookup and prints the case's name in failures; without it the
// struct would be dumped as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

std::vector<LimitCase> Cases() {
  return {
      {"chests", "chests_odds", game::kMaxRemoteListLength,
       [](std::size_t n) {
         // The entry is valid by itself, so only the number of entries can get the document
         // refused. The fallback's 57 is the chest count of the built-in default.
         return "{\"Chests\":" + Entries(n, false, R"({"PiecesAmount":1,"jpPieceRarities":{"RARITY_1":1}})") + "}";
       },
       [](const RemoteConfigManager& m) { return m.Chests().Chests().size(); }, 57},
      {"slot_results", "slot_results", game::kMaxRemoteListLength,
       [](std::size_t n) {
         return "{\"Results\":" + Entries(n, false, R"({"Content":[0,0,1],"Weight":1})") + "}";
       },
       [](const RemoteConfigManager& m) { return m.SlotResults().Results().size(); }, 7},
      {"slot_items", "slot_items", game::kMaxRemoteListLength,
       [](std::size_t n) {
         return "{\"SlotStorageItems\":" + Entries(n, false, R"({"StorageItemId":"coin","Level":1,"Weight":1})") + "}";
       },
       [](const RemoteConfigManager& m) { return m.SlotItemsRandom().SlotStorageItems().size(); }, 74},
      {"self_excluded", "self_excluded", game::kMaxSelfExclusionEntries,
       [](std::size_t n) {
         // The document is a bare array here, and its fallback is an empty list, hence 0.
         return Entries(n, true, R"({"DeviceId":"d","StartDate":"01/01/2026","DurationInDays":1})");
       },
       [](const RemoteConfigManager& m) { return m.SelfExcludedPlayers().size(); }, 0},
      // The whole text: a document one byte over the size limit, padded with spaces.
      {"document_bytes", "basic", game::kMaxRemoteDocumentBytes,
       [](std::size_t n) {
         std::string text = R"({"SpinCost": 25})";
         // Spaces after the opening brace are allowed in JSON, so the text grows to exactly `n`
         // bytes with its meaning unchanged. The bare text is 16 bytes, so `n` = 20 inserts 4
         // spaces; an `n` below 16 would wrap around, as the subtraction is unsigned.
         text.insert(1, n - text.size(), ' ');
         return text;
       },
       [](const RemoteConfigManager& m) { return static_cast<std::size_t>(m.GetBasicRemoteData().SpinCost()); }, 10,
       25},
      // Objects and arrays nested `n` deep, the document itself the outermost.
      {"nesting", "basic", static_cast<std::size_t>(engine::kMaxJsonDepth),
       [](std::size_t n) {
         // The object counts as the first level, so `n` - 1 arrays go inside it: `n` = 3 gives
         // "Deep": [[]]. Whether the text was read shows in the spin cost, 25 from this document
         // or 10 from the default.
         return R"({"SpinCost": 25, "Deep": )" + std::string(n - 1, '[') + std::string(n - 1, ']') + "}";
       },
       [](const RemoteConfigManager& m) { return static_cast<std::size_t>(m.GetBasicRemoteData().SpinCost()); }, 10,
       25},
  };
}

// Member order matters: the manager is built from the service and the network, so both must be
// declared before it and outlive it. The log capture comes first and so covers the manager's whole
// life.
class RemoteDocumentLimits : public ::testing::TestWithParam<LimitCase> {
 protected:
  void LoadWith(const std::string& document) {
    service_.SetConfigSettingsAsync({0, 0, "file:///srv/config.json"}).Result();
    service_.SetServerValue(GetParam().key, document);
    auto task = manager_.Load({});
    // The tests read the manager straight after this call, so the load must already be finished. A
    // fatal failure leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
  }

  engine::ScopedLogCapture log_;
  sdk::FakeRemoteConfigService service_;
  engine::FixedNetworkReachability network_{true};
  RemoteConfigManager manager_{service_, &network_};
};

TEST_P(RemoteDocumentLimits, ADocumentAtTheLimitIsRead) {
  const LimitCase& c = GetParam();
  LoadWith(c.document(c.limit));
  // For the four lists the number read is the limit itself; the two "basic" cases give the spin
  // cost of 25 instead.
  EXPECT_EQ(c.entriesRead(manager_), c.readAtLimit ? c.readAtLimit : c.limit);
  EXPECT_FALSE(log_->Contains("over the limit"));
}

TEST_P(RemoteDocumentLimits, ADocumentOverTheLimitIsRefusedForTheFallback) {
  const LimitCase& c = GetParam();
  // One step past the limit is enough to lose the whole document: the result is the fallback, not
  // a list cut to the limit.
  LoadWith(c.document(c.limit + 1));
  EXPECT_EQ(c.entriesRead(manager_), c.defaultEntries);
  // Exactly one line for the refused document, not one for each entry. The std::string is needed
  // because two C strings can't be joined with +.
  EXPECT_EQ(log_->Count(engine::LogLevel::Error, std::string("Document \"") + c.key + "\" is not valid"), 1);
  EXPECT_TRUE(log_->Contains("over the limit of " + std::to_string(c.limit)));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Limits, RemoteDocumentLimits, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
