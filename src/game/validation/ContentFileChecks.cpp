/*
 * Walks the piece template, pictures, item levels and audio entries of the catalogue and reports
 * an error for a path that is empty or that matches no regular file in the folders searched. Two
 * FileCheck objects carry the folder list, the catalogue label and the report: one for sprites,
 * which searches the content folder alone, and one for clips, which searches the caller's folders.
 * Only existence is tested; the files are not opened.
 */
#include "game/validation/ContentFileChecks.h"

#include <system_error>

#include "game/validation/CatalogueLocations.h"

namespace game {
namespace {

// Passing an error_code makes a missing or unreadable folder count as a miss instead of throwing,
// so the search goes on to the next folder. An empty folder list gives false.
bool IsFileIn(const std::vector<std::filesystem::path>& folders, const std::string& relative) {
  std::error_code ignored;
  for (const std::filesystem::path& folder : folders)
    if (std::filesystem::is_regular_file(folder / relative, ignored)) return true;
  return false;
}

struct FileCheck {
  const std::vector<std::filesystem::path>& folders;
  const std::string& file;
  ValidationReport& report;

  void Sprite(const std::string& record, const std::string& member, const std::string& path,
              const char* consequence) const {
    Check(record, member, path, "sprite", consequence);
  }
  void Check(const std::string& record, const std::string& member, const std::string& path, const char* kind,
             const char* consequence) const {
    // An empty path gets its own message and skips the search, because joined to a folder it would
    // name the folder itself.
    if (path.empty()) {
      report.AddError(file, record, member, std::string("names no ") + kind + ": " + consequence);
    } else if (!IsFileIn(folders, path)) {
      // Folders a and b read "a or b" in the message. An empty list reads "nowhere", which also
      // keeps front() from being called on an empty vector.
      std::string where = folders.empty() ? std::string("nowhere") : folders.front().string();
      for (std::size_t i = 1; i < folders.size(); ++i) where += " or " + folders[i].string();
      report.AddError(file, record, member, Quoted(path) + " is not a file in " + where + ": " + consequence);
    }
  }
};

}  // namespace

void CheckContentFiles(const InGameDataSo& data, const std::filesystem::path& contentFolder,
                       const std::vector<std::filesystem::path>& clipFolders, const std::string& file,
                       ValidationReport& report) {
  // FileCheck keeps a reference to this list, so the list must live as long as `sprites` does.
  const std::vector<std::filesystem::path> spriteFolders = {contentFolder};
  const FileCheck sprites{spriteFolders, file, report};
  constexpr const char* kBlank = "the game draws nothing in its place";

  for (std::size_t i = 0; i < data._pieceTemplate.sideSprites.size(); ++i)
    sprites.Sprite("pieceTemplate", "sideSprites[" + std::to_string(i) + "]", data._pieceTemplate.sideSprites[i],
                   kBlank);
  for (std::size_t i = 0; i < data._pieceTemplate.raritySprites.size(); ++i)
    sprites.Sprite("pieceTemplate", "raritySprites[" + std::to_string(i) + "]", data._pieceTemplate.raritySprites[i],
                   kBlank);

  for (std::size_t i = 0; i < data._pictures.size(); ++i) {
    const PictureDataSo& picture = data._pictures[i];
    sprites.Sprite(PictureRecord(data, i), "thumbnailImage", picture._thumbnailImage, kBlank);
    sprites.Sprite(PictureRecord(data, i), "pictureSign", picture._pictureSign, "the reels would show a blank sign");
    for (std::size_t j = 0; j < picture._parts.size(); ++j)
      sprites.Sprite(PartRecord(data, i, j), "partImage", picture._parts[j]._partImage, kBlank);
  }

  for (const FamilyLocation& where : AllFamilies(data)) {
    for (std::size_t i = 0; i < where.family->_levels.size(); ++i) {
      const StorageItemLevelDataSo& level = where.family->_levels[i];
      sprites.Sprite(where.record, LevelMember(i, "sprite"), level._sprite,
                     "the item would be invisible on the grid and the reels");
      // Asked of chest families alone: a Coins level with an empty chestQueueObject passes without
      // a report.
      if (IsChest(where.family->_itemType))
        sprites.Sprite(where.record, LevelMember(i, "chestQueueObject"), level._chestQueueObject,
                       "the chest queue would show a blank chest");
    }
  }

  const FileCheck clips{clipFolders, file, report};
  for (std::size_t i = 0; i < data._audioData._musics.size(); ++i)
    clips.Check("audio.musics[" + std::to_string(i) + "]", "clip", data._audioData._musics[i].audioClip, "clip",
                "the music would not play");
  for (std::size_t i = 0; i < data._audioData._sounds.size(); ++i)
    clips.Check("audio.sounds[" + std::to_string(i) + "]", "clip", data._audioData._sounds[i].audioClip, "clip",
                "the cue would not play");
}

}  // namespace game
