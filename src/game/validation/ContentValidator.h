// Validates a content folder and a set of remote documents together, with the game's own readers:
// the catalogue as the game reads it, the documents as the game would take them (built-in
// defaults, or the documents fetched from a URL), then every check of the catalogue, the
// documents, the two against each other, and the files the catalogue names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/validation/ValidationReport.h"

namespace game {

struct ValidationInputs {
  std::filesystem::path contentFolder;
  // Where sound clips are looked for, in order; empty means the content folder only.
  std::vector<std::filesystem::path> clipFolders;
  // The remote documents' URL (http, https or file); none means the built-in defaults.
  std::optional<std::string> remoteConfigUrl;
};

ValidationReport ValidateContent(const ValidationInputs& inputs);

}  // namespace game
