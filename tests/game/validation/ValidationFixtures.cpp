/*
 * Builds the inputs of the validator's tests and searches its reports. The shipped catalogue is
 * read from the folder an environment variable names, and WriteContentFolder() writes a copy of it
 * elsewhere, creating a small file for each path that SpritePaths() and ClipPaths() collect.
 * DefaultDocuments() gathers the built-in documents into one object, which a test can break and
 * WriteDocuments() turns into a URL to fetch.
 */
#include "game/validation/ValidationFixtures.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/json/FileText.h"
#include "game/config/ConfigKeys.h"
#include "game/config/DefaultRemoteDocuments.h"

namespace validation_testing {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) {
  // Catalogue paths can contain subfolders, which must exist before the file is opened. The
  // temporary stream closes at the end of its statement, so the file is complete on return.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A member that is absent, null or not a string adds nothing, so optional images need no check by
// the caller.
void AddIfString(std::vector<std::string>& paths, const Json& object, const char* member) {
  if (auto found = object.find(member); found != object.end() && found->is_string()) paths.push_back(*found);
}

void AddLevelSprites(std::vector<std::string>& paths, const Json& family) {
  for (const Json& level : family["levels"]) {
    AddIfString(paths, level, "sprite");
    AddIfString(paths, level, "chestQueueObject");
  }
}

}  // namespace

std::filesystem::path ShippedContentFolder() {
  const char* folder = std::getenv("STARSPIN_CONTENT_DIR");
  // Unset and empty are treated alike; an empty value would otherwise become a path relative to
  // the working directory.
  if (!folder || !*folder) throw std::runtime_error("set STARSPIN_CONTENT_DIR to the shipped content folder");
  return folder;
}

Json ShippedCatalogue() {
  auto text = engine::ReadFileText(ShippedContentFolder() / "catalogue.json");
  if (!text) throw std::runtime_error("cannot read the shipped catalogue");
  return Json::parse(*text);
}

std::vector<std::string> SpritePaths(const Json& catalogue) {
  // Duplicates are kept: a sprite named twice is listed twice, and WriteContentFolder() just
  // writes its file again.
  std::vector<std::string> paths;
  for (const Json& sprite : catalogue["pieceTemplate"]["sideSprites"]) paths.push_back(sprite);
  for (const Json& sprite : catalogue["pieceTemplate"]["raritySprites"]) paths.push_back(sprite);
  for (const Json& picture : catalogue["pictures"]) {
    AddIfString(paths, picture, "thumbnailImage");
    AddIfString(paths, picture, "pictureSign");
    for (const Json& part : picture["parts"]) AddIfString(paths, part, "partImage");
    AddLevelSprites(paths, picture["chests"]);
  }
  for (const Json& family : catalogue["storage"]["basicStorageItems"]) AddLevelSprites(paths, family);
  return paths;
}

std::vector<std::string> ClipPaths(const Json& catalogue) {
  std::vector<std::string> paths;
  for (const char* list : {"musics", "sounds"})
    for (const Json& entry : catalogue["audio"][list]) paths.push_back(entry["clip"]);
  return paths;
}

void WriteContentFolder(const std::filesystem::path& folder, const Json& catalogue, bool withFiles) {
  WriteText(folder / "catalogue.json", catalogue.dump(2));
  if (!withFiles) return;
  // The contents are a few characters, not a drawable image or a playable sound, so these folders
  // suit checks for presence and no more.
  for (const std::string& path : SpritePaths(catalogue)) WriteText(folder / path, "<svg/>");
  for (const std::string& path : ClipPaths(catalogue)) WriteText(folder / path, "RIFF");
}

Json DefaultDocuments() {
  Json documents = Json::object();
  // A key without a built-in default is left out of the object, not stored as null.
  for (game::ConfigKeys key : game::kAllConfigKeys)
    if (auto text = game::DefaultRemoteDocument(key)) documents[game::ConfigKeyName(key)] = Json::parse(*text);
  return documents;
}

std::string WriteDocuments(const std::filesystem::path& file, const Json& documents) {
  WriteText(file, documents.dump(2));
  return "file://" + file.string();
}

std::vector<game::ValidationProblem> ProblemsAt(const game::ValidationReport& report, const std::string& record,
                                                const std::string& member) {
  std::vector<game::ValidationProblem> found;
  for (const game::ValidationProblem& problem : report.Problems())
    if (problem.record == record && problem.member == member) found.push_back(problem);
  return found;
}

std::string Describe(const game::ValidationReport& report) {
  std::string lines;
  for (const game::ValidationProblem& problem : report.Problems()) lines += game::FormatProblem(problem) + "\n";
  return lines;
}

}  // namespace validation_testing
