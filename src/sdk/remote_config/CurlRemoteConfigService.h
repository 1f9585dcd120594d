// The real remote-configuration service: fetches one JSON object of documents from the settings'
// URL through libcurl (http, https or file) on a worker thread and posts the completion to the
// frame loop, so awaiting FetchAsync resumes on the main thread. Fetched and activated values are
// kept in the data folder (RemoteConfigStore), so values activated in an earlier launch are active
// from the start of the next one. Without a URL nothing is fetched and the fetch is a failure.
// A body that is not a JSON object is a failed fetch: the values held before stay as they were.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/time/TimeSource.h"
#include "sdk/remote_config/RemoteConfigService.h"

namespace sdk {

class CurlRemoteConfigService final : public IRemoteConfigService {
 public:
  // `time` gives the fetch times; completions go to `scheduler`, or to the current scheduler when
  // a fetch starts if none is given. The time source and the scheduler must outlive the service.
  CurlRemoteConfigService(const std::filesystem::path& dataFolder, const engine::TimeSource& time,
                          RemoteConfigSettings settings = {}, engine::Scheduler* scheduler = nullptr);
  // Ends transfers still running (their completions are dropped) and waits for their threads.
  ~CurlRemoteConfigService() override;
  CurlRemoteConfigService(const CurlRemoteConfigService&) = delete;
  CurlRemoteConfigService& operator=(const CurlRemoteConfigService&) = delete;

  const RemoteConfigSettings& ConfigSettings() const override;
  engine::Task<> SetConfigSettingsAsync(RemoteConfigSettings settings) override;
  engine::Task<> SetDefaultsAsync(RemoteConfigDefaults defaults) override;
  engine::Task<> FetchAsync(std::chrono::milliseconds cacheExpiration) override;
  engine::Task<> FetchAsync() override;
  engine::Task<bool> ActivateAsync() override;
  RemoteConfigFetchInfo Info() const override;
  std::string GetValue(const std::string& key) const override;

  // Blocks until every transfer started so far has ended; their completions then run on the
  // scheduler's next frame. For an orderly shutdown and for tests that step the frame loop.
  void JoinFetchWorkers();

 private:
  struct State;
  std::shared_ptr<State> state_;
  engine::Scheduler* scheduler_;
  std::shared_ptr<std::atomic<bool>> abort_;
  std::vector<std::thread> workers_;
};

}  // namespace sdk
