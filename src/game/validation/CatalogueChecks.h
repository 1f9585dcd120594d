// Checks of the catalogue on its own: item families and their levels, the pictures and their
// jigsaw grids and the audio cues (the reader itself refuses a merge grid other than 5 × 5).
// `file` names the catalogue in the report.
#pragma once

#include <string>

#include "game/core/DataRecords.h"
#include "game/validation/ValidationReport.h"

namespace game {

void CheckCatalogue(const InGameDataSo& data, const std::string& file, ValidationReport& report);

// Each part of the checks, for callers that need only one.
void CheckItemFamilies(const InGameDataSo& data, const std::string& file, ValidationReport& report);
void CheckPictures(const InGameDataSo& data, const std::string& file, ValidationReport& report);
void CheckJigsawGrid(const InGameDataSo& data, const GridDataSo& grid, const std::string& record,
                     const std::string& file, ValidationReport& report);
void CheckAudioCues(const InGameDataSo& data, const std::string& file, ValidationReport& report);

}  // namespace game
