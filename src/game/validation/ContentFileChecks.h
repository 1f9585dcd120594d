// Checks that every sprite and sound the catalogue names is a file: sprites in the content folder
// (where the renderer reads them), clips in the first of `clipFolders` that holds them (the content
// folder, then the folder the build synthesises its sound cues into).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/validation/ValidationReport.h"

namespace game {

void CheckContentFiles(const InGameDataSo& data, const std::filesystem::path& contentFolder,
                       const std::vector<std::filesystem::path>& clipFolders, const std::string& file,
                       ValidationReport& report);

}  // namespace game
