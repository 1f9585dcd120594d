// Checks of the remote documents on their own and against the catalogue they refer to: chest
// odds for every chest level, coin values for every coin level, slot patterns and items that the
// slot machine can draw, chest transfers to basic chests, rarity maps with known names and
// positive weights. Problems found in the catalogue's records name `catalogueFile`.
#pragma once

#include <string>

#include "game/core/DataRecords.h"
#include "game/validation/RemoteDocumentSet.h"
#include "game/validation/ValidationReport.h"

namespace game {

// The checks that need no catalogue.
void CheckDocuments(const RemoteDocumentSet& documents, ValidationReport& report);
// The checks across the documents and the catalogue.
void CheckDocumentsAgainstCatalogue(const RemoteDocumentSet& documents, const InGameDataSo& data,
                                    const std::string& catalogueFile, ValidationReport& report);

}  // namespace game
