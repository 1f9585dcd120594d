/*
 * Turns catalogue JSON into an InGameDataSo tree, or into one error message that names the first
 * problem met. ReadCatalogueFile loads the text and passes it to ReadCatalogueText, which parses
 * it, lets ReadInto fill the tree and runs Load last. The small readers take a JSON value together
 * with its path in the document, and callers lengthen that path as they descend, so a failure deep
 * in a picture still says where it is. Problems travel as exceptions up to ReadCatalogueText,
 * which drops the half-filled tree. Piece shapes must be read before pictures, because grids refer
 * to shapes by id.
 */
#include "game/core/CatalogueReader.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/json/FileText.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/ContentPath.h"
#include "game/core/StorageEnums.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// A type of its own, so that ReadCatalogueText can tell a problem found by these readers, already
// carrying its path, from the JSON library's exceptions.
struct CatalogueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Never returns, so callers can use a value on the very next line after checking it. The message
// reads like "pictures[1].id: expected a string".
[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
  throw CatalogueError(path + ": " + problem);
}

// The reference points into the parsed document, so it is valid only while the root lives. A null
// member counts as present and is left to the caller's type check.
const Json& Member(const Json& object, const std::string& path, const char* name) {
  if (!object.is_object()) Fail(path, "expected an object");
  auto found = object.find(name);
  if (found == object.end()) Fail(path, std::string("missing member \"") + name + "\"");
  return *found;
}

// An empty path stands for the root, so "pieces" there stays "pieces" and does not become
// ".pieces".
std::string Join(const std::string& path, const char* name) {
  return path.empty() ? std::string(name) : path + "." + name;
}
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

const Json& Array(const Json& object, const std::string& path, const char* name) {
  const Json& value = Member(object, path, name);
  if (!value.is_array()) Fail(Join(path, name), "expected an array");
  return value;
}

// Characters of UTF-8 text (the parser has checked the encoding): every byte but a continuation.
std::size_t CharacterCount(const std::string& text) {
  // The top two bits of a UTF-8 continuation byte are 10, which the mask turns into 0x80. For "é"
  // (C3 A9), C3 gives C0 and counts, A9 gives 80 and does not, so the result is 1.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Passes the text through unchanged when it fits; a text of exactly `limit` characters is
// accepted.
std::string Checked(std::string text, const std::string& where, std::size_t limit) {
  if (const std::size_t length = CharacterCount(text); length > limit)
    Fail(where, std::to_string(length) + " characters, over the limit of " + std::to_string(limit));
  return text;
}

std::string String(const Json& object, const std::string& path, const char* name,
                   std::size_t limit = kMaxCatalogueIdLength) {
  const Json& value = Member(object, path, name);
  if (!value.is_string()) Fail(Join(path, name), "expected a string");
  return Checked(value.get<std::string>(), Join(path, name), limit);
}

// A member that is missing, null or of another type reads as empty text; only a string that is too
// long is a failure.
std::string OptionalString(const Json& object, const std::string& path, const char* name, std::size_t limit) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return {};
  return Checked(found->get<std::string>(), Join(path, name), limit);
}

// The text in quotes, control characters written as JSON escapes (a NUL would end the message).
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Bytes of multi-byte characters are negative where char is signed; without the cast they
    // would be taken for control characters and escaped.
    if (static_cast<unsigned char>(c) >= 0x20) {
      quoted += c;
      continue;
    }
    constexpr const char* kHex = "0123456789abcdef";
    quoted += std::string("\\u00") + kHex[(c >> 4) & 0xF] + kHex[c & 0xF];
  }
  return quoted + "\"";
}

// A sprite or clip path; empty (naming nothing) is for the validator to report.
std::string ContentPath(std::string text, const std::string& where) {
  text = Checked(std::move(text), where, kMaxCataloguePathLength);
  // The empty test comes first so that an absent optional path, which OptionalString hands over as
  // empty text, passes.
  if (!text.empty() && !engine::IsPathInsideFolder(text)) Fail(where, Quoted(text) + " is not a path inside the content folder");
  return text;
}
// For a required path: the member has to be there and be a string, though the string may be empty.
std::string ContentPath(const Json& object, const std::string& path, const char* name) {
  return ContentPath(String(object, path, name, kMaxCataloguePathLength), Join(path, name));
}

// A number written with a fraction, such as 1.5 or 2.0, is refused and not rounded.
int Int(const Json& object, const std::string& path, const char* name) {
  const Json& value = Member(object, path, name);
  if (!value.is_number_integer()) Fail(Join(path, name), "expected an integer");
  return value.get<int>();
}

// Takes the value itself and not a member name, so it serves array elements and the optional
// volume alike. Whole numbers are accepted too.
float Float(const Json& value, const std::string& path) {
  if (!value.is_number()) Fail(path, "expected a number");
  return value.get<float>();
}

engine::Vec2 Pair(const Json& object, const std::string& path, const char* name) {
  const Json& value = Member(object, path, name);
  const std::string where = Join(path, name);
  if (!value.is_array() || value.size() != 2) Fail(where, "expected two numbers [x, y]");
  return {Float(value[0], where + "[0]"), Float(value[1], where + "[1]")};
}

// `parse` must return an optional of the enum; an empty one becomes the "unknown" message. The
// string check comes first so that a wrong type is reported with its path and not by the JSON
// library's own exception.
template <typename Enum, typename Parse>
Enum Named(const Json& value, const std::string& path, Parse parse, const char* what) {
  if (!value.is_string()) Fail(path, std::string("expected a ") + what + " name");
  auto parsed = parse(value.get<std::string>());
  if (!parsed) Fail(path, std::string("unknown ") + what + " \"" + value.get<std::string>() + "\"");
  return *parsed;
}

// The match is exact, including letter case: "coins" is unknown.
std::optional<StorageItemType> ParseItemType(std::string_view name) {
  if (name == "BasicChest") return StorageItemType::BasicChest;
  if (name == "PictureChest") return StorageItemType::PictureChest;
  if (name == "Coins") return StorageItemType::Coins;
  return std::nullopt;
}

// No id is read from the JSON; ReadInto uses the piece's _id as it stands after SetData.
PieceDataSo ReadPiece(const Json& json, const std::string& path) {
  const Json& edges = Array(json, path, "edges");
  // Has to precede the loop: indexing a const JSON array past its end is undefined, and the loop
  // reads four elements regardless.
  if (edges.size() != 4) Fail(Join(path, "edges"), "expected four edges (left, up, right, down)");
  PieceEdges parsed{};
  for (std::size_t i = 0; i < 4; ++i)
    parsed[i] = Named<PieceEdge>(edges[i], Index(Join(path, "edges"), i), ParsePieceEdge, "piece edge");
  PieceDataSo piece;
  piece.SetData(parsed);
  return piece;
}

// `shapeIds` holds the ids of the shapes ReadInto has already read; a grid can place only those.
GridDataSo ReadGrid(const Json& json, const std::string& path, const std::set<std::string>& shapeIds) {
  GridDataSo grid;
  grid._id = String(json, path, "id");
  grid._gridEdgeSize = Int(json, path, "gridEdgeSize");
  // Also guards the square below: an edge of -2 would give 4 and be accepted with four pieces, and
  // 0 would accept an empty list.
  if (grid._gridEdgeSize < 1) Fail(Join(path, "gridEdgeSize"), "must be at least 1");
  const Json& pieces = Array(json, path, "pieces");
  const std::string piecesPath = Join(path, "pieces");
  // An edge of 3 needs 9 pieces. The cast makes the product a size_t, so a large edge such as
  // 50000 does not overflow int.
  const auto expected = static_cast<std::size_t>(grid._gridEdgeSize) * grid._gridEdgeSize;
  if (pieces.size() != expected)
    Fail(piecesPath, "expected " + std::to_string(expected) + " entries, found " +
                         std::to_string(pieces.size()));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string entryPath = Index(piecesPath, i);
    PieceWithRarity entry;
    entry._id = String(pieces[i], entryPath, "id");
    if (!shapeIds.contains(entry._id)) Fail(Join(entryPath, "id"), "no piece shape \"" + entry._id + "\"");
    entry._rarity = Named<PieceRarity>(Member(pieces[i], entryPath, "rarity"), Join(entryPath, "rarity"),
                                       ParsePieceRarity, "rarity");
    grid._gridPieces.push_back(std::move(entry));
  }
  return grid;
}

// Reads both the storage's item families and the chests of each picture, so the same rules hold
// for the two.
StorageItemSo ReadFamily(const Json& json, const std::string& path) {
  StorageItemSo family;
  family._id = String(json, path, "id");
  family._itemType = Named<StorageItemType>(Member(json, path, "type"), Join(path, "type"), ParseItemType,
                                            "item type");
  family._familyName = String(json, path, "familyName", kMaxCatalogueNameLength);
  const Json& levels = Array(json, path, "levels");
  if (levels.empty()) Fail(Join(path, "levels"), "a family needs at least one level");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string levelPath = Index(Join(path, "levels"), i);
    StorageItemLevelDataSo level;
    level._id = String(levels[i], levelPath, "id");
    level._name = String(levels[i], levelPath, "name", kMaxCatalogueNameLength);
    level._description = String(levels[i], levelPath, "description", kMaxCatalogueDescriptionLength);
    level._level = Int(levels[i], levelPath, "level");
    level._sprite = ContentPath(levels[i], levelPath, "sprite");
    level._chestQueueObject = ContentPath(OptionalString(levels[i], levelPath, "chestQueueObject", kMaxCataloguePathLength),
                                          Join(levelPath, "chestQueueObject"));
    level._remoteDataChestId = OptionalString(levels[i], levelPath, "remoteDataChestId", kMaxCatalogueIdLength);
    // Compares with the level stored last, so it must run before the push below, and the empty
    // test keeps back() off an empty list. Gaps are allowed: 1, 2, 5 passes, while 1, 2, 2 fails
    // at levels[2].level.
    if (!family._levels.empty() && level._level <= family._levels.back()._level)
      Fail(Join(levelPath, "level"), "levels must be listed lowest first, each above the one before");
    family._levels.push_back(std::move(level));
  }
  return family;
}

// The parts keep their document order. `shapeIds` is only passed on to ReadGrid for each part.
PictureDataSo ReadPicture(const Json& json, const std::string& path, const std::set<std::string>& shapeIds) {
  PictureDataSo picture;
  picture._id = String(json, path, "id");
  picture._gridSize = Pair(json, path, "gridSize");
  picture._thumbnailImage = ContentPath(json, path, "thumbnailImage");
  picture._pictureSign = ContentPath(json, path, "pictureSign");
  const Json& parts = Array(json, path, "parts");
  if (parts.empty()) Fail(Join(path, "parts"), "a picture needs at least one part");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string partPath = Index(Join(path, "parts"), i);
    PicturePartDataSo part;
    part._position = Pair(parts[i], partPath, "position");
    part._partImage = ContentPath(parts[i], partPath, "partImage");
    part._gridData = ReadGrid(Member(parts[i], partPath, "grid"), Join(partPath, "grid"), shapeIds);
    picture._parts.push_back(std::move(part));
  }
  picture._chests = ReadFamily(Member(json, path, "chests"), Join(path, "chests"));
  return picture;
}

// Serves any setting type with placementType, audioClip and volume. The enum comes from the type
// of placementType, so `parse` has to yield that same enum. Entries keep their order, and a
// repeated placement is kept as another entry.
template <typename Setting, typename Parse>
std::vector<Setting> ReadAudioList(const Json& audio, const char* name, Parse parse, const char* what) {
  std::vector<Setting> settings;
  const Json& list = Array(audio, "audio", name);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = Index(Join("audio", name), i);
    Setting setting;
    setting.placementType = Named<decltype(setting.placementType)>(Member(list[i], path, "placement"),
                                                                   Join(path, "placement"), parse, what);
    setting.audioClip = ContentPath(list[i], path, "clip");
    // Safe to search here because Member above has already established that the entry is an
    // object. Without a volume the clip gets 1.0; a volume that is null or text fails in Float.
    auto volume = list[i].find("volume");
    setting.volume = volume == list[i].end() ? 1.0f : Float(*volume, Join(path, "volume"));
    settings.push_back(std::move(setting));
  }
  return settings;
}

// Appends to `data` as it goes, so after an exception the tree is partly filled and must be
// discarded.
void ReadInto(InGameDataSo& data, const Json& root) {
  if (!root.is_object()) Fail("(root)", "expected an object");

  const Json& pieces = Array(root, "", "pieces");
  std::set<std::string> shapeIds;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    PieceDataSo piece = ReadPiece(pieces[i], Index("pieces", i));
    // insert reports false in `second` when the id was already in the set. The set then serves the
    // pictures below as the list of known shapes.
    if (!shapeIds.insert(piece._id).second) Fail(Index("pieces", i), "duplicate piece shape " + piece._id);
    data._allPieces.push_back(std::move(piece));
  }

  const Json& pieceTemplate = Member(root, "", "pieceTemplate");
  const Json& sides = Array(pieceTemplate, "pieceTemplate", "sideSprites");
  const Json& rarities = Array(pieceTemplate, "pieceTemplate", "raritySprites");
  // Both counts are checked before the loops below, which index the JSON arrays up to these fixed
  // sizes.
  if (sides.size() != 3) Fail("pieceTemplate.sideSprites", "expected three sprites (Hole, Straight, Nipple)");
  if (rarities.size() != kPieceRarityCount) Fail("pieceTemplate.raritySprites", "expected five sprites");
  // An element that is not a string makes get throw the JSON library's exception, which
  // ReadCatalogueText also catches.
  for (std::size_t i = 0; i < 3; ++i)
    data._pieceTemplate.sideSprites[i] = ContentPath(sides[i].get<std::string>(), Index("pieceTemplate.sideSprites", i));
  for (std::size_t i = 0; i < kPieceRarityCount; ++i)
    data._pieceTemplate.raritySprites[i] =
        ContentPath(rarities[i].get<std::string>(), Index("pieceTemplate.raritySprites", i));

  const Json& pictures = Array(root, "", "pictures");
  std::set<std::string> pictureIds;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    PictureDataSo picture = ReadPicture(pictures[i], Index("pictures", i), shapeIds);
    // Picture ids must be unique in the whole catalogue; the message gives the position of the
    // later of the two.
    if (!pictureIds.insert(picture._id).second) Fail(Index("pictures", i), "duplicate picture id " + picture._id);
    data._pictures.push_back(std::move(picture));
  }

  const Json& storage = Member(root, "", "storage");
  const Json& gridSize = Member(storage, "storage", "gridSize");
  // The order of the tests matters: the size is known before elements are indexed, and each
  // element is known to be an integer before get<int> reads it.
  if (!gridSize.is_array() || gridSize.size() != 2 || !gridSize[0].is_number_integer() ||
      !gridSize[1].is_number_integer() || gridSize[0].get<int>() < 1 || gridSize[1].get<int>() < 1)
    Fail("storage.gridSize", "expected two positive integers [columns, rows]");
  // Well-formed sizes reach this point, yet just one is accepted: [5, 5] passes and [6, 5] is
  // refused. Changing the grid means changing the constants along with the catalogue.
  if (gridSize[0].get<int>() != kStorageGridColumns || gridSize[1].get<int>() != kStorageGridRows)
    Fail("storage.gridSize", "expected [" + std::to_string(kStorageGridColumns) + ", " + std::to_string(kStorageGridRows) +
                                 "]: the storage screens draw a " + std::to_string(kStorageGridColumns) + " × " +
                                 std::to_string(kStorageGridRows) + " grid, not " + gridSize[0].dump() + " × " +
                                 gridSize[1].dump());
  data._storageData._gridSize = {gridSize[0].get<int>(), gridSize[1].get<int>()};
  const Json& families = Array(storage, "storage", "basicStorageItems");
  for (std::size_t i = 0; i < families.size(); ++i)
    data._storageData._basicStorageItems.push_back(ReadFamily(families[i], Index("storage.basicStorageItems", i)));

  const Json& audio = Member(root, "", "audio");
  data._audioData._musics = ReadAudioList<MusicAudioSetting>(audio, "musics", ParseMusicPlacement, "music placement");
  data._audioData._sounds = ReadAudioList<SoundAudioSetting>(audio, "sounds", ParseSoundPlacement, "sound placement");
}

}  // namespace

// `error` is written only on failure, so callers should test the returned pointer and not the
// text. A text of exactly kMaxCatalogueBytes is still accepted.
std::unique_ptr<InGameDataSo> ReadCatalogueText(std::string_view text, std::string& error) {
  if (text.size() > kMaxCatalogueBytes) {
    error = "the catalogue is " + std::to_string(text.size()) + " bytes, over the limit of " +
            std::to_string(kMaxCatalogueBytes);
    return nullptr;
  }
  std::string parseError;
  auto root = engine::ParseJson(text, &parseError);
  if (!root) {
    error = "not valid JSON: " + parseError;
    return nullptr;
  }
  // Owned here until the end, so returning nullptr from either handler frees whatever ReadInto had
  // built.
  auto data = std::make_unique<InGameDataSo>();
  try {
    ReadInto(*data, *root);
  } catch (const CatalogueError& problem) {
    error = problem.what();
    return nullptr;
  } catch (const nlohmann::json::exception& problem) {  // a wrong type where a plain value was read
    error = problem.what();
    return nullptr;
  }
  // Runs once the entire tree is in place; a failed read returns earlier and never gets here.
  data->Load();
  return data;
}

std::unique_ptr<InGameDataSo> ReadCatalogueFile(const std::filesystem::path& file, std::string& error) {
  std::error_code sizeError;
  // Looks at the size first so that an oversized file is not loaded into memory. When the size
  // cannot be found, the reading below goes ahead and reports its own error, and ReadCatalogueText
  // checks the size of the text again.
  if (const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
      !sizeError && size > kMaxCatalogueBytes) {
    error = file.string() + " is " + std::to_string(size) + " bytes, over the limit of " +
            std::to_string(kMaxCatalogueBytes) + "; not read";
    return nullptr;
  }
  std::string readError;
  auto text = engine::ReadFileText(file, &readError);
  if (!text) {
    error = "cannot read " + file.string() + ": " + readError;
    return nullptr;
  }
  auto data = ReadCatalogueText(*text, error);
  // Puts the file in front of the member path, as in "catalogue.json: pictures[1].id: expected a
  // string".
  if (!data) error = file.string() + ": " + error;
  return data;
}

}  // namespace game
