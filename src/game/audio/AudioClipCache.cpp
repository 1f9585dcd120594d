/*
 * Turns a catalogue clip path into a loaded clip. Get answers from the map when it can; otherwise
 * Resolve picks the file and the device loads it, and the result is stored under the path as
 * requested, null included.
 */
#include "game/audio/AudioClipCache.h"

#include <system_error>

#include "GeneratedContent.h"
#include "engine/platform/ContentPath.h"
#include "engine/platform/Log.h"

namespace game {

std::vector<std::filesystem::path> DefaultClipFolders(const std::filesystem::path& contentFolder) {
  return {contentFolder, std::filesystem::path(build_settings::kGeneratedContentDir)};
}

AudioClipCache::AudioClipCache(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

std::filesystem::path AudioClipCache::Resolve(const std::string& clipPath) const {
  if (!engine::IsPathInsideFolder(clipPath)) return {};
  const std::filesystem::path relative(clipPath);
  if (folders_.empty()) return relative;
  for (const std::filesystem::path& folder : folders_) {
    // The error_code overload reports a failed lookup as false instead of throwing, so the search
    // goes on to the next folder.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / relative, ignored)) return folder / relative;
  }
  // No folder holds the file, but a path is still returned, so the device's load is what fails.
  return folders_.front() / relative;
}

std::shared_ptr<engine::AudioClip> AudioClipCache::Get(engine::AudioDevice& device, const std::string& clipPath) {
  // Tests for the entry, not the pointer: a stored null is an answer too.
  if (auto found = loaded_.find(clipPath); found != loaded_.end()) return found->second;
  const std::filesystem::path file = Resolve(clipPath);
  if (file.empty()) {
    engine::Log::Warning("[AudioClipCache] The clip '" + clipPath + "' is not a path inside the content folder; it is not played");
    loaded_.emplace(clipPath, nullptr);
    return nullptr;
  }
  std::shared_ptr<engine::AudioClip> clip = device.LoadClip(file.string());
  loaded_.emplace(clipPath, clip);
  return clip;
}

}  // namespace game
