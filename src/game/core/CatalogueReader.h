// Reads the design-time catalogue (content/catalogue.json) into an InGameDataSo. The schema is
// described in content/README.md. Every problem is reported with the path of the member at fault
// ("pictures[1].parts[0].grid.pieces: …"); a catalogue with any problem is not used at all. Every
// sprite and clip path must stay inside the content folder (engine/platform/ContentPath.h).
#pragma once

#include <cstddef>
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

// The merge grid the storage screens draw, cells and tutorial steps laid out for it: a catalogue
// with another grid size is refused.
inline constexpr int kStorageGridColumns = 5;
inline constexpr int kStorageGridRows = 5;

// The longest texts a catalogue may hold, in characters; a longer one is refused. Names and
// descriptions are drawn on cards, ids are stored in the save, paths name content files.
inline constexpr std::size_t kMaxCatalogueIdLength = 64;
inline constexpr std::size_t kMaxCatalogueNameLength = 48;
inline constexpr std::size_t kMaxCatalogueDescriptionLength = 300;
inline constexpr std::size_t kMaxCataloguePathLength = 256;

// The loaded tree (InGameDataSo::Load already run), or nullptr with `error` set.
std::unique_ptr<InGameDataSo> ReadCatalogueFile(const std::filesystem::path& file, std::string& error);
std::unique_ptr<InGameDataSo> ReadCatalogueText(std::string_view text, std::string& error);

}  // namespace game
