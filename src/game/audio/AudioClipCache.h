// Finds and loads the clips the catalogue names. A clip path is relative to the content folder;
// it is looked for in each given folder in turn (the content folder, then the folder this build
// generates its sound cues into), and loaded once: later requests, including ones that failed,
// get the same answer without touching the disk again.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace game {

// The content folder, then this build's generated content.
std::vector<std::filesystem::path> DefaultClipFolders(const std::filesystem::path& contentFolder);

class AudioClipCache {
 public:
  explicit AudioClipCache(std::vector<std::filesystem::path> folders);

  // nullptr (the device logs why) when the clip cannot be found or read, or (logged here) when its
  // path leaves the folders.
  std::shared_ptr<engine::AudioClip> Get(engine::AudioDevice& device, const std::string& clipPath);
  // Where `clipPath` resolves: the first folder holding it, else the first folder (or the path
  // itself when there are no folders); an empty path when `clipPath` is absolute or climbs out of
  // the folders (engine/platform/ContentPath.h).
  std::filesystem::path Resolve(const std::string& clipPath) const;

 private:
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> loaded_;
};

}  // namespace game
