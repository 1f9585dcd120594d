// Small content folders and remote documents for the validator's tests: the shipped catalogue
// (changed by the test) in a temporary folder, optionally with a stand-in file for every sprite
// and clip it names, and remote documents served from a file:// URL.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/validation/ValidationReport.h"

namespace validation_testing {

using Json = nlohmann::ordered_json;

std::filesystem::path ShippedContentFolder();
Json ShippedCatalogue();
// Every sprite and clip path the catalogue names, in the order they appear.
std::vector<std::string> SpritePaths(const Json& catalogue);
std::vector<std::string> ClipPaths(const Json& catalogue);

// Writes `catalogue` as <folder>/catalogue.json; with `withFiles`, a stand-in file for every
// sprite and clip it names.
void WriteContentFolder(const std::filesystem::path& folder, const Json& catalogue, bool withFiles);

// The built-in default documents, key → parsed document (the keys that have one).
Json DefaultDocuments();
// Writes `documents` as one JSON object and returns its file:// URL.
std::string WriteDocuments(const std::filesystem::path& file, const Json& documents);

// The problems whose record and member are exactly these.
std::vector<game::ValidationProblem> ProblemsAt(const game::ValidationReport& report, const std::string& record,
                                                const std::string& member);
// Every problem, one per line, for failure messages.
std::string Describe(const game::ValidationReport& report);

}  // namespace validation_testing
