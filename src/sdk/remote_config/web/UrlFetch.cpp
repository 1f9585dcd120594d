// Transfers in the browser go through its own fetch (emscripten_fetch), which never blocks the
// page: only http and https addresses (the page's origin rules apply), an HTTP error status is a
// failure, and so is a body over the limit (the browser has read it by then; it is dropped).
// Redirects are the browser's. A blocking transfer is not available here.
#include "sdk/remote_config/UrlFetch.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace sdk {
namespace {

struct PendingFetch {
  std::shared_ptr<const std::atomic<bool>> abort;
  std::function<void(UrlFetchResult)> done;
};

bool IsWebAddress(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return url.find(':') != std::string::npos && (scheme == "http" || scheme == "https");
}

void Finish(emscripten_fetch_t* fetch, UrlFetchResult result) {
  std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
  emscripten_fetch_close(fetch);
  if (pending->abort && pending->abort->load()) result = {false, {}, "the transfer was abandoned"};
  pending->done(std::move(result));
}

void Succeeded(emscripten_fetch_t* fetch) {
  UrlFetchResult result;
  if (fetch->status < 200 || fetch->status >= 300) {
    result.error = "the server answered HTTP " + std::to_string(fetch->status);
  } else if (fetch->numBytes > kMaxFetchBodyBytes) {
    result.error = "the answer is larger than " + std::to_string(kMaxFetchBodyBytes) + " bytes";
  } else {
    result.ok = true;
    result.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  Finish(fetch, std::move(result));
}

void Failed(emscripten_fetch_t* fetch) {
  UrlFetchResult result;
  result.error = fetch->status == 0 ? "no answer (network, time-out or the page's origin rules)"
                                    : "the server answered HTTP " + std::to_string(fetch->status);
  Finish(fetch, std::move(result));
}

}  // namespace

std::thread StartUrlFetch(const std::string& url, std::uint64_t timeoutMs,
                          std::shared_ptr<const std::atomic<bool>> abort,
                          std::function<void(UrlFetchResult)> done) {
  if (!IsWebAddress(url)) {
    done({false, {}, "only http and https addresses are fetched in the browser"});
    return {};
  }
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = static_cast<unsigned long>(timeoutMs);
  attributes.userData = new PendingFetch{std::move(abort), std::move(done)};
  attributes.onsuccess = Succeeded;
  attributes.onerror = Failed;
  emscripten_fetch(&attributes, url.c_str());
  return {};
}

UrlFetchResult FetchUrlText(const std::string&, std::uint64_t, const std::atomic<bool>*, std::size_t) {
  return {false, {}, "a blocking transfer is not available in the browser"};
}

void EnsureCurlInitialised() {}

}  // namespace sdk
