// The real remote-configuration service against file:// URLs on a manual frame loop: fetches
// complete on a later frame, activation is explicit, values survive a restart on the same data
// folder, and failed fetches leave what was held before.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "sdk/remote_config/CurlRemoteConfigService.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

using sdk::CurlRemoteConfigService;
using sdk::LastFetchStatus;

// Services made by one test share dataFolder_, so making a second one acts as a restart.
// serverFolder_ holds the files that stand for the server's answers, and loop_ moves only when a
// test advances it.
class CurlRemoteConfigServiceTest : public ::testing::Test {
 protected:
  // Writing again under the same name replaces the body behind an unchanged URL, which is how a
  // test changes what the server answers.
  std::string WriteBody(const std::string& body, const std::string& name = "config.json") {
    const auto path = serverFolder_.Path() / name;
    std::ofstream(path, std::ios::binary) << body;
    return "file://" + path.string();
  }

  std::unique_ptr<CurlRemoteConfigService> MakeService(std::optional<std::string> url) {
    sdk::RemoteConfigSettings settings;
    settings.url = std::move(url);
    return std::make_unique<CurlRemoteConfigService>(dataFolder_.Path(), loop_.time, settings,
                                                     &loop_.scheduler);
  }

  // Steps the frame loop until the task ends (a transfer ends on its thread, its completion on
  // the next frame).
  template <typename Task>
  void Finish(CurlRemoteConfigService& service, Task& task) {
    // Joining first means the transfer has ended before the frame that delivers its completion.
    // The bound of five frames turns a task that never completes into a failure instead of a hang.
    for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) {
      service.JoinFetchWorkers();
      loop_.Advance(17);
    }
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(task.IsCompleted());
  }

  void FetchAndActivate(CurlRemoteConfigService& service) {
    // A zero expiry accepts no held values, so this starts a transfer even just after another
    // fetch.
    auto fetch = service.FetchAsync(std::chrono::milliseconds(0));
    Finish(service, fetch);
    service.ActivateAsync().Result();
  }

  testing_support::ManualLoop loop_;
  testing_support::TempDir dataFolder_;
  testing_support::TempDir serverFolder_;
};

TEST_F(CurlRemoteConfigServiceTest, FetchedValuesBecomeCurrentOnlyWhenActivatedAndSurviveARestart) {
  // The body covers an object, an array, a string that itself holds JSON, and a bare number, since
  // each is turned into text by GetValue's caller-visible rules checked below.
  const std::string url = WriteBody(
      R"({"basic": {"SpinCost": 25, "StartCurrency": 7}, "self_excluded": [{"DeviceId": "d"}],)"
      R"( "ads": "{\"RewardAdCap\": 3}", "number": 12})");
  auto service = MakeService(url);
  service->SetDefaultsAsync({{"basic", R"({"SpinCost": 10})"}, {"coin_items", "{}"}}).Result();
  EXPECT_EQ(service->GetValue("basic"), R"({"SpinCost": 10})");
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::NoFetchYet);

  const engine::UtcTime started = loop_.time.UtcNow();
  auto fetch = service->FetchAsync(std::chrono::milliseconds(0));
  service->JoinFetchWorkers();
  // The transfer thread is already joined here, so only the missing frame can hold the task back.
  EXPECT_FALSE(fetch.IsCompleted()) << "the completion must wait for the main thread's frame";
  loop_.Advance(17);
  ASSERT_TRUE(fetch.IsCompleted());

  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
  ASSERT_TRUE(service->Info().fetchTime.has_value());
  // The clock moved 17 ms between the start and the completion, so a time taken at the start of
  // the fetch would fail here.
  EXPECT_GT(*service->Info().fetchTime, started) << "the time the completion arrived";
  EXPECT_LE(*service->Info().fetchTime, loop_.time.UtcNow());
  EXPECT_EQ(service->GetValue("basic"), R"({"SpinCost": 10})") << "fetched is not active yet";

  EXPECT_TRUE(service->ActivateAsync().Result());
  EXPECT_FALSE(service->ActivateAsync().Result()) << "nothing new to activate";
  // Objects are written out again without spaces, so "SpinCost": 25 comes back as "SpinCost":25.
  // The string document below keeps its space because its text is passed through as it is.
  EXPECT_EQ(service->GetValue("basic"), R"({"SpinCost":25,"StartCurrency":7})") << "member order kept";
  EXPECT_EQ(service->GetValue("self_excluded"), R"([{"DeviceId":"d"}])");
  EXPECT_EQ(service->GetValue("ads"), R"({"RewardAdCap": 3})") << "a string document is its own text";
  EXPECT_EQ(service->GetValue("number"), "12");
  EXPECT_EQ(service->GetValue("coin_items"), "{}") << "a key the server lacks keeps its default";
  EXPECT_EQ(service->GetValue("unknown"), "");

  service.reset();
  // With no URL and no defaults set, the values can come only from the data folder. The fetch time
  // is restored with them, while the fetch status starts over.
  auto restarted = MakeService(std::nullopt);
  EXPECT_EQ(restarted->GetValue("basic"), R"({"SpinCost":25,"StartCurrency":7})");
  EXPECT_EQ(restarted->Info().lastFetchStatus, LastFetchStatus::NoFetchYet);
  EXPECT_TRUE(restarted->Info().fetchTime.has_value());
  EXPECT_FALSE(restarted->ActivateAsync().Result()) << "the restored fetch was activated already";
}

TEST_F(CurlRemoteConfigServiceTest, FailedFetchesKeepWhatWasActivatedBefore) {
  struct Case {
    const char* name;
    std::optional<std::string> body;  // none: the URL names no file
    const char* url;                  // used when not empty, instead of a file URL
    const char* logged;               // a fragment of the error line, if one is expected
  };
  const Case cases[] = {
      {"malformed body", std::string("{\"basic\": {oops"), "", "the body is not JSON"},
      {"body not an object", std::string("[1, 2]"), "", "not an object"},
      {"empty body", std::string(""), "", "the body is not JSON"},
      {"a document nested 50,000 deep",
       "{\"basic\": " + std::string(50'000, '[') + std::string(50'000, ']') + "}", "", "nested over the limit"},
      {"missing file", std::nullopt, "", "failed"},
      {"scheme not allowed", std::nullopt, "ftp://127.0.0.1/config.json", "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case keeps one case's stored values from answering for the next.
    testing_support::TempDir folder;
    const std::string goodUrl = WriteBody(R"({"basic": "good"})", "good.json");
    {
      CurlRemoteConfigService first(folder.Path(), loop_.time, {0, 0, goodUrl}, &loop_.scheduler);
      FetchAndActivate(first);
      ASSERT_EQ(first.GetValue("basic"), "good");
    }
    std::string url = c.url;
    // An empty body is still a body: it writes an empty file, while nullopt picks a path that does
    // not exist. The ftp case skips both because its URL is already set.
    if (url.empty()) url = c.body ? WriteBody(*c.body, "bad.json") : "file:///nonexistent/none.json";

    // Capture starts after the good fetch, so the counts cover the second service alone.
    engine::ScopedLogCapture log;
    CurlRemoteConfigService second(folder.Path(), loop_.time, {0, 0, url}, &loop_.scheduler);
    auto fetch = second.FetchAsync(std::chrono::milliseconds(0));
    Finish(second, fetch);
    EXPECT_EQ(second.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, c.logged), 1);
    // Together with the count above, this shows that the failure is reported once and that the one
    // line names the cause.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[RemoteConfigService] "), 1);
    EXPECT_FALSE(second.ActivateAsync().Result());
    EXPECT_EQ(second.GetValue("basic"), "good");

    // A third service reads the folder again, to show that the failed fetch did not damage the
    // stored values either.
    CurlRemoteConfigService third(folder.Path(), loop_.time, {}, &loop_.scheduler);
    EXPECT_EQ(third.GetValue("basic"), "good");
  }
}

TEST_F(CurlRemoteConfigServiceTest, WithoutAUrlNothingIsFetchedAndTheFetchFails) {
  auto service = MakeService(std::nullopt);
  engine::ScopedLogCapture log;
  auto fetch = service->FetchAsync(std::chrono::milliseconds(0));
  // No frame has run, so the failure is delivered at once rather than through the scheduler.
  EXPECT_TRUE(fetch.IsCompleted());
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_FALSE(service->Info().fetchTime.has_value());
  EXPECT_TRUE(log->Contains("No remote configuration URL"));
  EXPECT_FALSE(service->ActivateAsync().Result());
}

TEST_F(CurlRemoteConfigServiceTest, ACacheExpiryReusesARecentFetch) {
  const std::string url = WriteBody(R"({"basic": "first"})");
  auto service = MakeService(url);
  // The second number is the minimum fetch interval in milliseconds, which FetchAsync uses when it
  // is called without an expiry.
  service->SetConfigSettingsAsync({0, 300, url}).Result();
  FetchAndActivate(*service);

  // The server's answer changes first, so a transfer made by mistake could bring in "second".
  WriteBody(R"({"basic": "second"})");
  loop_.Advance(100);
  auto cached = service->FetchAsync();  // within the 300 ms minimum interval
  EXPECT_TRUE(cached.IsCompleted()) << "answered from the values held";
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_FALSE(service->ActivateAsync().Result());
  EXPECT_EQ(service->GetValue("basic"), "first");

  auto hourly = service->FetchAsync(std::chrono::hours(1));
  EXPECT_TRUE(hourly.IsCompleted());
  EXPECT_EQ(service->GetValue("basic"), "first");

  // The held fetch completed at 17 ms and the clock now reaches 417 ms. Its age of 400 ms is over
  // the 300 ms interval, where the earlier 100 ms was within it.
  loop_.Advance(300);
  auto refetch = service->FetchAsync();
  Finish(*service, refetch);
  EXPECT_TRUE(service->ActivateAsync().Result());
  EXPECT_EQ(service->GetValue("basic"), "second");
}

TEST_F(CurlRemoteConfigServiceTest, UnreadableStoredValuesAreIgnored) {
  std::filesystem::create_directories(dataFolder_.Path() / "remote_config");
  std::ofstream(dataFolder_.Path() / "remote_config" / "activated.json") << "{not json";
  // This file is valid JSON, but its fetch time is not a time, so it tests a different rejection
  // from the malformed file above.
  std::ofstream(dataFolder_.Path() / "remote_config" / "fetched.json")
      << R"({"fetchTime": "soon", "values": {"basic": 5, "coin_items": "{}"}})";
  // Capture begins before the service is built, so warnings given during construction are counted
  // too.
  engine::ScopedLogCapture log;
  auto service = MakeService(std::nullopt);
  service->SetDefaultsAsync({{"basic", "default"}}).Result();
  EXPECT_EQ(service->GetValue("basic"), "default");
  EXPECT_GE(log->Count(engine::LogLevel::Warning, "[RemoteConfigService] "), 2);
  EXPECT_FALSE(service->ActivateAsync().Result()) << "a fetch without a time is not a fetch";
}

TEST_F(CurlRemoteConfigServiceTest, ACompletionArrivingAfterTheServiceIsGoneDoesNothing) {
  const std::string url = WriteBody(R"({"basic": "x"})");
  auto service = MakeService(url);
  auto fetch = service->FetchAsync(std::chrono::milliseconds(0));
  service->JoinFetchWorkers();  // the completion is now queued for the next frame
  // The service goes away between the end of the transfer and the frame that runs its completion,
  // so that completion must not touch the service.
  service.reset();
  loop_.Advance(17);
  // The task still completes, so code waiting on it is not left hanging, but nothing is stored.
  EXPECT_TRUE(fetch.IsCompleted());
  EXPECT_FALSE(std::filesystem::exists(dataFolder_.Path() / "remote_config" / "fetched.json"));
}

}  // namespace
