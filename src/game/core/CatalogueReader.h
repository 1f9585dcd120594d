// Reads the design-time catalogue (content/catalogue.json) into an InGameDataSo. The schema is
// described in content/README.md. Every problem is reported with the path of the member at fault
// ("pictures[1].parts[0].grid.pieces: …"); a catalogue with any problem is not used at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/DataRecords.h"

namespace game {

inline constexpr const char* kCatalogueFileName = "catalogue.json";
// A catalogue over this size is refused unread (the shipped one is a few tens of kilobytes).
inline constexpr std::uintmax_t kMaxCatalogueBytes = 8 * 1024 * 1024;

// The loaded tree (InGameDataSo::Load already run), or nullptr with `error` set.
std::unique_ptr<InGameDataSo> ReadCatalogueFile(const std::filesystem::path& file, std::string& error);
std::unique_ptr<InGameDataSo> ReadCatalogueText(std::string_view text, std::string& error);

}  // namespace game
