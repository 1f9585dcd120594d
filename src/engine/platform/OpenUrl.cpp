#include "engine/platform/OpenUrl.h"

#include <cstring>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "[OpenUrl] ";

// Only `text` is lowered, so `prefix` has to be given in lower case to match.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string_view AfterScheme(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithIgnoringCase(url, scheme)) return url.substr(scheme.size());
  }
  return {};
}

// The address as it may appear in a log line: control bytes shown as \xNN.
std::string Printable(std::string_view url) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast and pass for
    // control bytes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      shown.push_back(kDigits[byte >> 4]);
      shown.push_back(kDigits[byte & 0x0f]);
    } else {
      shown.push_back(c);
    }
  }
  return shown;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;  // controls and the space
  }
  const std::string_view rest = AfterScheme(url);
  // Something must follow the scheme, and it must start with a host, not a path.
  return !rest.empty() && rest.front() != '/';
}

bool OpenUrl(const std::string& url) { return OpenUrl(url, SpawnDetachedProgram); }

bool OpenUrl(const std::string& url, const ProgramLauncher& launcher) {
  if (!IsOpenableUrl(url)) {
    Log::Warning(kTag + std::string("refused to open '") + Printable(url) +
                 "': only http:// and https:// addresses without spaces or control characters");
    return false;
  }
  if (!launcher({kSystemUrlOpener, url})) {
    Log::Warning(kTag + std::string("could not start ") + kSystemUrlOpener + " for '" + url + "'");
    return false;
  }
  return true;
}

std::string FileUrl(const std::filesystem::path& absolutePath) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (char c : absolutePath.generic_string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       std::strchr("/-._~", c) != nullptr;
    // strchr also finds the zero that ends its list, so without the second test a zero byte would
    // count as plain.
    if (plain && byte != 0) {
      url.push_back(c);
    } else {
      url.push_back('%');
      // High half first: the byte 0xC3 becomes %C3.
      url.push_back(kDigits[byte >> 4]);
      url.push_back(kDigits[byte & 0x0f]);
    }
  }
  return url;
}

bool OpenLocalFile(const std::filesystem::path& file, const ProgramLauncher& launcher) {
  std::error_code ec;
  // With `ec` a failed lookup does not throw; it counts as no file.
  if (!file.is_absolute() || !std::filesystem::is_regular_file(file, ec)) {
    Log::Warning(kTag + std::string("no such file to open: ") + Printable(file.string()));
    return false;
  }
  const std::string url = FileUrl(file);
  if (!launcher({kSystemUrlOpener, url})) {
    Log::Warning(kTag + std::string("could not start ") + kSystemUrlOpener + " for '" + url + "'");
    return false;
  }
  return true;
}

}  // namespace engine
