/*
 * Reads and writes value sets as JSON files. Loading tolerates damage: a bad file gives an empty
 * set, and a bad entry is skipped while the others are kept. Saving writes a temporary file beside
 * the target and renames it over the target only once the data has been flushed, so a failed write
 * leaves the earlier file in place.
 */
#include "sdk/remote_config/RemoteConfigStore.h"

#include <cstdio>
#include <system_error>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/json/FileText.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[RemoteConfigService] ";

// Each step is called before `ok` is consulted, so the file is closed even after a failed write,
// and one failure makes the whole result false.
bool WriteAndFlush(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  // fsync covers only what the kernel already has, so the stdio buffer must be flushed first.
  ok = ::fsync(::fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

}  // namespace

RemoteConfigStore::RemoteConfigStore(const std::filesystem::path& dataFolder)
    : fetchedFile_(dataFolder / "remote_config" / "fetched.json"),
      activatedFile_(dataFolder / "remote_config" / "activated.json") {}

RemoteConfigValueSet RemoteConfigStore::Load(const std::filesystem::path& file) {
  RemoteConfigValueSet set;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return set;
  std::string error;
  const auto text = engine::ReadFileText(file, &error);
  if (!text) {
    engine::Log::Warning(std::string(kTag) + "Cannot read " + file.string() + ": " + error);
    return set;
  }
  const auto document = engine::ParseJson(*text, &error);
  if (!document || !document->is_object()) {
    // `error` stays empty when the text parses but is, say, an array, so the parenthesised detail
    // is left out.
    engine::Log::Warning(std::string(kTag) + "Ignoring " + file.string() +
                         ": not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
    return set;
  }
  // A missing or non-numeric time leaves `fetchTimeUnix` unset, and the values are still read.
  if (auto time = document->find("fetchTime"); time != document->end() && time->is_number()) {
    set.fetchTimeUnix = time->get<double>();
  }
  if (auto values = document->find("values"); values != document->end() && values->is_object()) {
    for (auto it = values->begin(); it != values->end(); ++it) {
      if (it.value().is_string()) {
        set.values[it.key()] = it.value().get<std::string>();
      } else {
        engine::Log::Warning(std::string(kTag) + "Ignoring value of \"" + it.key() + "\" in " +
                             file.string() + ": not text");
      }
    }
  }
  return set;
}

bool RemoteConfigStore::Save(const std::filesystem::path& file, const RemoteConfigValueSet& set) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  if (set.fetchTimeUnix) document["fetchTime"] = *set.fetchTimeUnix;
  document["values"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : set.values) document["values"][key] = value;

  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Being in the same folder keeps the rename within one file system.
  const std::filesystem::path temporary = file.string() + ".tmp";
  const std::string text =
      document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // `ec` still holds the result of create_directories here. The clean-up below reuses it, so the
  // message has to be built first.
  if (ec || !WriteAndFlush(temporary, text)) {
    engine::Log::Error(std::string(kTag) + "Cannot write " + temporary.string() +
                       (ec ? ": " + ec.message() : ""));
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    engine::Log::Error(std::string(kTag) + "Cannot replace " + file.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace sdk
