// Fetching over http from a loopback server: a 200 answer is fetched, an error status is a failed
// fetch that leaves the values held before.
#include <gtest/gtest.h>

#include <chrono>

#include "LoopbackHttpServer.h"
#include "engine/platform/Log.h"
#include "sdk/remote_config/CurlRemoteConfigService.h"
#include "sdk/remote_config/UrlFetch.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

using remote_config_test::LoopbackHttpServer;

// Runs one whole session: a new service on the given folder fetches, activates, and reports the
// value of "basic" through the last parameter. Because the service ends with the call, a later
// call sees earlier values only through the folder.
sdk::LastFetchStatus FetchFrom(const std::string& url, const std::filesystem::path& dataFolder,
                               testing_support::ManualLoop& loop, std::string& basic) {
  sdk::CurlRemoteConfigService service(dataFolder, loop.time, {2'000, 0, url}, &loop.scheduler);
  auto fetch = service.FetchAsync(std::chrono::milliseconds(0));
  for (int frame = 0; frame < 5 && !fetch.IsCompleted(); ++frame) {
    service.JoinFetchWorkers();
    loop.Advance(17);
  }
  EXPECT_TRUE(fetch.IsCompleted());
  // Activation is attempted after a failed fetch too. It then has nothing new to apply, so
  // GetValue returns what an earlier session activated.
  service.ActivateAsync().Result();
  basic = service.GetValue("basic");
  return service.Info().lastFetchStatus;
}

TEST(HttpFetchTest, OkAnswerIsFetchedAndErrorStatusKeepsThePreviousValues) {
  testing_support::ManualLoop loop;
  testing_support::TempDir dataFolder;
  std::string basic;
  {
    // A server answers a single request, so each fetch gets its own, confined to a block.
    LoopbackHttpServer server(200, R"({"basic": {"SpinCost": 12}})");
    ASSERT_TRUE(server.IsListening());
    EXPECT_EQ(FetchFrom(server.Url(), dataFolder.Path(), loop, basic), sdk::LastFetchStatus::Success);
    EXPECT_EQ(basic, R"({"SpinCost":12})");
  }
  {
    // The body is well-formed and carries a different cost, 99, so keeping 12 proves that the
    // status alone made the fetch fail.
    LoopbackHttpServer server(500, R"({"basic": {"SpinCost": 99}})");
    ASSERT_TRUE(server.IsListening());
    engine::ScopedLogCapture log;
    EXPECT_EQ(FetchFrom(server.Url(), dataFolder.Path(), loop, basic), sdk::LastFetchStatus::Failure);
    EXPECT_EQ(basic, R"({"SpinCost":12})");
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "500"), 1);
  }
}

TEST(HttpFetchTest, AnAnswerOverTheSizeLimitIsAFailedFetchNamingTheLimit) {
  const std::string body = R"({"basic": {"SpinCost": 12}})";
  LoopbackHttpServer server(200, body);
  ASSERT_TRUE(server.IsListening());
  // The body is 27 bytes long, so a limit of 26 is one byte too small. The fetch must fail without
  // handing back a partial body.
  const sdk::UrlFetchResult refused = sdk::FetchUrlText(server.Url(), 2'000, nullptr, body.size() - 1);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.body.empty());
  EXPECT_NE(refused.error.find("larger than " + std::to_string(body.size() - 1) + " bytes"), std::string::npos)
      << refused.error;

  LoopbackHttpServer again(200, body);
  ASSERT_TRUE(again.IsListening());
  // The limit is inclusive: 27 bytes under a limit of 27 are accepted in full.
  const sdk::UrlFetchResult atTheLimit = sdk::FetchUrlText(again.Url(), 2'000, nullptr, body.size());
  EXPECT_TRUE(atTheLimit.ok) << atTheLimit.error;
  EXPECT_EQ(atTheLimit.body, body);
}

}  // namespace
