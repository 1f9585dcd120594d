// One blocking transfer of a URL's body through libcurl, for the fetch worker thread. Only http,
// https and file URLs are taken (redirects only to http and https); an HTTP error status is a
// failure. `abort`, when given, ends the transfer early once it turns true.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace sdk {

struct UrlFetchResult {
  bool ok = false;
  std::string body;   // when ok
  std::string error;  // when not ok: what went wrong, for the log
};

UrlFetchResult FetchUrlText(const std::string& url, std::uint64_t timeoutMs,
                            const std::atomic<bool>* abort = nullptr);

// Sets up libcurl once per process; call on the main thread before the first transfer.
void EnsureCurlInitialised();

}  // namespace sdk
