/*
 * Runs one libcurl transfer from start to end, either in the calling thread through FetchUrlText
 * or on a new thread through StartUrlFetch, which hands the result to a callback on that thread.
 * While the transfer runs, libcurl calls back to append each chunk to the result and to poll the
 * abort flag; either callback can stop it. Global libcurl setup comes before the first handle is
 * made.
 */
#include "sdk/remote_config/UrlFetch.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <mutex>

namespace sdk {
namespace {

struct BodySink {
  std::string* body;
  std::size_t maxBytes;
  bool tooLarge = false;
};

// Returning less than it was given makes libcurl stop the transfer with a write error.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto* sink = static_cast<BodySink*>(target);
  const std::size_t bytes = size * count;
  // The body never grows past maxBytes, so this subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, a chunk of 2 is taken and a chunk of 3 stops the transfer.
  if (bytes > sink->maxBytes - sink->body->size()) {
    sink->tooLarge = true;
    return 0;
  }
  sink->body->append(data, bytes);
  return bytes;
}

// A non-zero return makes libcurl end the transfer; a null flag means it cannot be aborted.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* flag = static_cast<const std::atomic<bool>*>(abort);
  return (flag && flag->load()) ? 1 : 0;
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::thread StartUrlFetch(const std::string& url, std::uint64_t timeoutMs,
                          std::shared_ptr<const std::atomic<bool>> abort,
                          std::function<void(UrlFetchResult)> done) {
  EnsureCurlInitialised();
  // The captured shared pointer keeps the flag alive while the transfer polls it through a raw
  // pointer.
  return std::thread([url, timeoutMs, abort = std::move(abort), done = std::move(done)] {
    done(FetchUrlText(url, timeoutMs, abort.get()));
  });
}

UrlFetchResult FetchUrlText(const std::string& url, std::uint64_t timeoutMs,
                            const std::atomic<bool>* abort, std::size_t maxBodyBytes) {
  EnsureCurlInitialised();
  UrlFetchResult result;
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  // Without this an HTTP error page would come back as a successful body.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
  BodySink sink{&result.body, maxBodyBytes};
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckAbort);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));
  // Progress callbacks are off by default, and CheckAbort would not be called.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) {
    // The size limit is tested first because libcurl itself would report only a write error.
    result.error = sink.tooLarge ? "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes"
                   : errorText[0]  ? errorText
                                   : curl_easy_strerror(code);
    // Chunks received before the failure are dropped, so a failed result carries no partial body.
    result.body.clear();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace sdk
