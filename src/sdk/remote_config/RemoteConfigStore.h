// The remote-configuration values kept in the data folder, so that what was fetched or activated
// in an earlier launch is there in the next one: <data>/remote_config/fetched.json and
// activated.json, each {"fetchTime": <Unix seconds of the fetch>, "values": {<key>: <text>}}.
// Files are replaced atomically (temporary file, flush, rename). A missing file is an empty set;
// an unreadable one is logged and read as empty.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace sdk {

struct RemoteConfigValueSet {
  std::map<std::string, std::string> values;
  // Unix seconds (UTC) of the fetch these values came from.
  std::optional<double> fetchTimeUnix;

  bool operator==(const RemoteConfigValueSet&) const = default;
};

class RemoteConfigStore {
 public:
  explicit RemoteConfigStore(const std::filesystem::path& dataFolder);

  RemoteConfigValueSet LoadFetched() const { return Load(fetchedFile_); }
  RemoteConfigValueSet LoadActivated() const { return Load(activatedFile_); }
  // False (after an error line) when the file could not be written.
  bool SaveFetched(const RemoteConfigValueSet& set) const { return Save(fetchedFile_, set); }
  bool SaveActivated(const RemoteConfigValueSet& set) const { return Save(activatedFile_, set); }

  const std::filesystem::path& FetchedFile() const { return fetchedFile_; }
  const std::filesystem::path& ActivatedFile() const { return activatedFile_; }

 private:
  static RemoteConfigValueSet Load(const std::filesystem::path& file);
  static bool Save(const std::filesystem::path& file, const RemoteConfigValueSet& set);

  std::filesystem::path fetchedFile_;
  std::filesystem::path activatedFile_;
};

}  // namespace sdk
