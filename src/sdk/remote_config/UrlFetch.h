// One blocking transfer of a URL's body through libcurl, for the fetch worker thread. Only http,
// https and file URLs are taken (redirects only to http and https); an HTTP error status is a
// failure. `abort`, when given, ends the transfer early once it turns true. A body longer than
// `maxBodyBytes` ends the transfer as a failure as soon as it passes the limit, so a hostile or
// broken server cannot fill the memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace sdk {

struct UrlFetchResult {
  bool ok = false;
  std::string body;   // when ok
  std::string error;  // when not ok: what went wrong, for the log
};

// The whole set of remote documents is far below this.
inline constexpr std::size_t kMaxFetchBodyBytes = 16 * 1024 * 1024;

UrlFetchResult FetchUrlText(const std::string& url, std::uint64_t timeoutMs,
                            const std::atomic<bool>* abort = nullptr,
                            std::size_t maxBodyBytes = kMaxFetchBodyBytes);

// Starts one transfer of `url` off the frame loop and calls `done` with its result once. On the
// desktop the transfer runs on a thread of its own, which the returned thread object is (join it);
// in the browser the browser's own fetch runs it and `done` is called on the main thread between
// frames, and the returned thread object is empty. Once `abort` turns true the result is the
// abort's failure, as early as the transfer allows.
std::thread StartUrlFetch(const std::string& url, std::uint64_t timeoutMs,
                          std::shared_ptr<const std::atomic<bool>> abort,
                          std::function<void(UrlFetchResult)> done);

// Sets up libcurl once per process; call on the main thread before the first transfer.
void EnsureCurlInitialised();

}  // namespace sdk
