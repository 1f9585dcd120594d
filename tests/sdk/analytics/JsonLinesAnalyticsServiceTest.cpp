/*
 * Drives the analytics writer on a temporary data folder with a hand-moved clock, then reads
 * events.jsonl back and compares whole lines, parsed values or event names. The last tests put the
 * file in the states that a full disk or a killed run leaves behind, and check that one more event
 * still lands on a line of its own. Collection starts off, so each service has to be enabled
 * before LogEvent writes anything. A second service on the same folder plays the part of the next
 * run.
 */
#include "sdk/analytics/JsonLinesAnalyticsService.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "support/TempDir.h"

namespace {

using sdk::AnalyticsParameter;
using sdk::JsonLinesAnalyticsService;

// A missing file gives no lines. A last line without its newline is returned like the others, so
// the count alone does not show a cut line.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Files of this process cannot grow past `bytes` while it lives: a write that crosses the limit
// stops there, as on a disk that fills up mid-line.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The default action of SIGXFSZ ends the process; when it is ignored, the write past the limit
    // fails with an error the service can handle.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit goes back before the handler, so no write can meet the low limit while the signal
    // is deadly again.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class JsonLinesAnalyticsServiceTest : public ::testing::Test {
 protected:
  testing_support::TempDir dataFolder;
  engine::ManualTimeSource time{engine::ManualTimeSource::FromUnixSeconds(1'767'225'600)};  // 2026-01-01
  // Declared after the folder and the clock because its initialiser uses both; members are built
  // in declaration order.
  JsonLinesAnalyticsService service{dataFolder.Path(), time};

  std::filesystem::path EventsFile() const { return dataFolder.Path() / "analytics" / "events.jsonl"; }
  std::vector<std::string> Lines() const { return ReadLines(EventsFile()); }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    // parse throws on a line that is not whole JSON, so a leftover fragment fails the test instead
    // of being skipped.
    for (const std::string& line : Lines()) names.push_back(nlohmann::json::parse(line).at("name"));
    return names;
  }
};

TEST_F(JsonLinesAnalyticsServiceTest, WritesOneLinePerEventWithParametersInOrderAndTypesKept) {
  service.SetAnalyticsCollectionEnabled(true);
  time.AdvanceSeconds(1.25);
  service.LogEvent("loading_step", {{"step_number", -1},
                                    {"step_name", "Init end"},
                                    {"step_duration", 1.0},
                                    {"is_final_step", "False"}});
  // 3'000'000'000 is above the 32-bit maximum of 2'147'483'647, so a value narrowed to int on the
  // way would show.
  service.LogEvent("zeta", {{"z", 0.25}, {"a", std::int64_t{3'000'000'000}}, {"m", ""}});

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            R"({"time": "2026-01-01T00:00:01.250Z", "name": "loading_step", "params": )"
            R"({"step_number": -1, "step_name": "Init end", "step_duration": 1.0, "is_final_step": "False"}})");

  // Parameter order is the caller's, not alphabetical; whole doubles stay doubles.
  const auto second = nlohmann::ordered_json::parse(lines[1]);
  // ordered_json keeps the order of the text. Plain nlohmann::json sorts its keys and would give
  // a, m, z whatever was written.
  std::vector<std::string> names;
  for (const auto& [name, value] : second["params"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_TRUE(second["params"]["z"].is_number_float());
  EXPECT_TRUE(second["params"]["a"].is_number_integer());
  EXPECT_EQ(second["params"]["a"].get<std::int64_t>(), 3'000'000'000);
  EXPECT_TRUE(second["params"]["m"].is_string());
  EXPECT_TRUE(nlohmann::json::parse(lines[0])["params"]["step_duration"].is_number_float());
}

TEST_F(JsonLinesAnalyticsServiceTest, BareEventHasEmptyParameters) {
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("privacy_policy_shown");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"time": "2026-01-01T00:00:00.000Z", "name": "privacy_policy_shown", "params": {}})");
}

TEST_F(JsonLinesAnalyticsServiceTest, EventsAreDroppedWhileCollectionIsOff) {
  EXPECT_FALSE(service.IsAnalyticsCollectionEnabled());  // off until the game turns it on
  service.LogEvent("before", {{"n", 1}});
  service.LogEvent("before_bare");
  // Dropped events do not even create the file.
  EXPECT_FALSE(std::filesystem::exists(service.EventsFile()));

  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("during", {{"n", 2}});
  service.SetAnalyticsCollectionEnabled(false);
  service.LogEvent("after", {{"n", 3}});
  service.LogEvent("after_bare");

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "during");
}

TEST_F(JsonLinesAnalyticsServiceTest, AppendsToTheEventsOfAnEarlierRun) {
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("first_run");
  JsonLinesAnalyticsService nextRun(dataFolder.Path(), time);
  nextRun.SetAnalyticsCollectionEnabled(true);
  // The first service is still alive here, so its line must already be in the file and must
  // survive the second one opening it.
  nextRun.LogEvent("second_run");

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "first_run");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "second_run");
}

TEST_F(JsonLinesAnalyticsServiceTest, TextThatIsNotUtf8StillGivesAValidLine) {
  service.SetAnalyticsCollectionEnabled(true);
  // The bytes 0xff and 0xfe occur in no valid UTF-8 text, and nlohmann's dump throws on such text
  // by default.
  const std::string broken = "chest\xff\xfe";
  service.LogEvent("collection", {{"chest_name", broken}, {"quote", "say \"hi\"\n"}});

  const auto lines = Lines();
  // One line also proves that the newline inside "quote" was escaped; written raw, it would split
  // the event in two.
  ASSERT_EQ(lines.size(), 1u);
  const auto parsed = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(parsed["params"]["quote"], "say \"hi\"\n");
  // Only the readable start is checked, which leaves open what stands in for the broken bytes.
  EXPECT_EQ(parsed["params"]["chest_name"].get<std::string>().rfind("chest", 0), 0u);
}

TEST_F(JsonLinesAnalyticsServiceTest, UnwritableFolderIsLoggedNotFatal) {
  // A plain file already holds the folder's name, so the folder cannot be created.
  std::ofstream(dataFolder.Path() / "analytics") << "a file where the folder should be";
  engine::ScopedLogCapture log;
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("app_open", {{"is_first_open", "True"}});
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[AnalyticsService] "), 1);
}

TEST_F(JsonLinesAnalyticsServiceTest, AFullDiskDropsTheWholeEventAndTheNextLineStartsClean) {
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("app_open", {{"is_first_open", "True"}});
  const std::uintmax_t before = std::filesystem::file_size(EventsFile());
  {
    // The limit counts from the start of the file. An event line opens with {"time": "2026-01-01,
    // which is exactly 20 bytes, so the write would stop inside the timestamp.
    const FileSizeLimit diskFull(before + 20);  // room for part of the next line only
    engine::ScopedLogCapture log;
    service.LogEvent("treasury_action", {{"action_id", "1_1"}, {"action_type", "spin"}});
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[AnalyticsService] Cannot append to"), 1);
    EXPECT_TRUE(log->Contains("the event is dropped"));
  }
  // Measured before the next event is logged, so the partial line has to be removed when the write
  // fails, not by a later call.
  EXPECT_EQ(std::filesystem::file_size(EventsFile()), before) << "no part of the dropped line is left";

  service.LogEvent("ad", {{"ad_type", "Rewarded"}});
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_open", "ad"})) << "every line whole and apart";
}

TEST_F(JsonLinesAnalyticsServiceTest, ACutLineLeftByAKilledRunIsDroppedBeforeTheNextEvent) {
  struct Case {
    const char* name;
    std::string leftOver;
    std::vector<std::string> names;
  };
  // The formatted line carries no newline, so the cases add it. Its first 25 characters end inside
  // the timestamp, which makes them a fragment that cannot be parsed.
  const std::string whole = JsonLinesAnalyticsService::FormatEventLine("2026-01-01T00:00:00.000Z", "app_open", {});
  const Case cases[] = {
      {"whole lines, then a cut one", whole + "\n" + whole.substr(0, 25), {"app_open", "next"}},
      {"nothing but a cut line", whole.substr(0, 25), {"next"}},
      {"a cut line longer than a read block", whole + "\n" + std::string(10'000, 'x'), {"app_open", "next"}},
      {"whole lines only", whole + "\n", {"app_open", "next"}},
      {"an empty file", "", {"next"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(EventsFile().parent_path());
    // Truncation clears what the previous case wrote, and the temporary stream closes at the end
    // of the statement, so the bytes are in the file before the next service opens it.
    std::ofstream(EventsFile(), std::ios::binary | std::ios::trunc) << c.leftOver;
    JsonLinesAnalyticsService nextRun(dataFolder.Path(), time);
    nextRun.SetAnalyticsCollectionEnabled(true);
    nextRun.LogEvent("next");
    EXPECT_EQ(EventNames(), c.names);
  }
}

}  // namespace
