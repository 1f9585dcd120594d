/*
 * Checks a loaded catalogue and adds each problem to the caller's report, with the record and
 * member it concerns, changing nothing in the data. CheckCatalogue runs the family, picture and
 * audio checks, which share no state and can also be called alone. CheckPictures hands the grid of
 * each picture part to CheckJigsawGrid. A problem does not end the run, so one pass can list many;
 * only a grid of the wrong size cuts its own check short.
 */
#include "game/validation/CatalogueChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/core/StorageEnums.h"
#include "game/validation/CatalogueLocations.h"

namespace game {
namespace {

// The message in CheckPictures spells this number out, so the two have to change together.
constexpr int kRequiredPictures = 3;

const char* EdgeName(Edge edge) {
  switch (edge) {
    case Edge::Left: return "left";
    case Edge::Up: return "top";
    case Edge::Right: return "right";
    case Edge::Down: return "bottom";
  }
  return "?";
}

// Uses the Edge value as an index, so a shape's Edges() must be stored in the order of the Edge
// enum.
PieceEdge SideOf(const IPieceData& shape, Edge edge) { return shape.Edges()[static_cast<std::size_t>(edge)]; }

// True only for one Nipple against one Hole, in either order; two of a kind or a Straight side
// give false.
bool Interlocks(PieceEdge a, PieceEdge b) {
  return (a == PieceEdge::Nipple && b == PieceEdge::Hole) || (a == PieceEdge::Hole && b == PieceEdge::Nipple);
}

// Compares each level with its place in the list: entry 0 must be level 1, entry 1 level 2 and so
// on. A gap, a repeat or a wrong order therefore shows up as a wrong number.
void CheckFamilyLevels(const FamilyLocation& where, const std::string& file, ValidationReport& report) {
  const StorageItemSo& family = *where.family;
  for (std::size_t i = 0; i < family._levels.size(); ++i) {
    const StorageItemLevelDataSo& level = family._levels[i];
    const int expectedLevel = static_cast<int>(i) + 1;
    if (level._level != expectedLevel)
      report.AddError(file, where.record, LevelMember(i, "level"),
                      "is " + std::to_string(level._level) + ", expected " + std::to_string(expectedLevel) +
                          ": levels are numbered 1…n, and a merge makes the level one above");
    // Built from the number the level states, not from its place, so that one slip is not reported
    // twice. In a family "coin", a third entry with level 4 and id "coin_4" gets only the level
    // error; with id "coin_3" it gets both.
    const std::string expectedId = family._id + "_" + std::to_string(level._level);
    if (level._id != expectedId)
      report.AddError(file, where.record, LevelMember(i, "id"),
                      Quoted(level._id) + " should be " + Quoted(expectedId) +
                          " (family id, \"_\", level): the slot machine and \"coin_items\" find levels by that form");
    // An empty key is reported here only; CheckChestLevelsHaveOdds passes over it.
    if (IsChest(family._itemType) && level._remoteDataChestId.empty())
      report.AddError(file, where.record, LevelMember(i, "remoteDataChestId"),
                      "is missing: a chest level needs its key into \"chests_odds\" to yield pieces");
  }
}

}  // namespace

// Goes through the basic families and the pictures' chest families in one loop, because family ids
// and level ids must be unique across both groups. What has to exist at least once is gathered in
// flags and judged after the loop.
void CheckItemFamilies(const InGameDataSo& data, const std::string& file, ValidationReport& report) {
  std::map<std::string, std::string> familyIds;  // id → the record holding it first
  std::map<std::string, std::string> levelIds;
  bool hasBasicChest = false;
  bool hasCoins = false;
  for (const FamilyLocation& where : AllFamilies(data)) {
    const StorageItemSo& family = *where.family;
    // The type rule holds both ways: a family owned by a picture must be a PictureChest, and a
    // basic family must not be one.
    if (where.picture) {
      if (family._itemType != StorageItemType::PictureChest)
        report.AddError(file, where.record, "type",
                        std::string("is ") + ItemTypeName(family._itemType) +
                            ": a picture's chests must be \"PictureChest\" so that they turn into basic chests "
                            "when the picture is finished");
    } else if (family._itemType == StorageItemType::PictureChest) {
      report.AddError(file, where.record, "type",
                      "is \"PictureChest\" among the basic families: picture chests belong to a picture");
    }
    // Only basic families count here, so a picture's family mistyped as BasicChest does not hide
    // that the basic list has none.
    hasBasicChest |= !where.picture && family._itemType == StorageItemType::BasicChest;
    hasCoins |= !where.picture && family._itemType == StorageItemType::Coins;

    // emplace keeps the first holder of an id, so a third family with the same id is also reported
    // against the first, not the second.
    if (auto [it, added] = familyIds.emplace(family._id, where.record); !added)
      report.AddError(file, where.record, "id",
                      Quoted(family._id) + " is also the id of " + it->second +
                          ": the slot machine takes the first family with an id");
    for (std::size_t i = 0; i < family._levels.size(); ++i) {
      const std::string& id = family._levels[i]._id;
      // A repeat inside the same record is left out because CheckFamilyLevels already catches it:
      // two entries sharing an id cannot both have the right number for their place and the id
      // that goes with it.
      if (auto [it, added] = levelIds.emplace(id, where.record); !added && it->second != where.record)
        report.AddError(file, where.record, LevelMember(i, "id"),
                        Quoted(id) + " is also a level id in " + it->second +
                            ": the save records owned levels by id, so the two would unlock together");
    }
    CheckFamilyLevels(where, file, report);
  }

  if (!hasBasicChest)
    report.AddError(file, "storage.basicStorageItems", "",
                    "has no \"BasicChest\" family: finished pictures' chests turn into basic chests");
  if (!hasCoins)
    report.AddError(file, "storage.basicStorageItems", "", "has no \"Coins\" family: the grid would never pay coins");
  // Looked up by id, apart from the type flags above: a Coins family with the id "gold" satisfies
  // hasCoins and is still reported here.
  for (const char* needed : {"coin", "basic_chest"}) {
    const auto& basic = data._storageData._basicStorageItems;
    if (std::none_of(basic.begin(), basic.end(), [&](const StorageItemSo& f) { return f._id == needed; }))
      report.AddError(file, "storage.basicStorageItems", "",
                      std::string("has no family \"") + needed + "\": the tutorial's forced spins put one on the grid");
  }
}

void CheckJigsawGrid(const InGameDataSo& data, const GridDataSo& grid, const std::string& record,
                     const std::string& file, ValidationReport& report) {
  const int n = grid._gridEdgeSize;
  // A negative edge size is raised to 0 before the cast, since it would otherwise become a huge
  // unsigned number. Edge size 3 expects 9 pieces.
  const auto expected = static_cast<std::size_t>(std::max(n, 0)) * static_cast<std::size_t>(std::max(n, 0));
  // n < 1 is tested by itself because edge size 0 with no pieces would match the expected count of
  // 0. The return matters: the code below divides by the edge size and indexes pieces up to
  // expected.
  if (n < 1 || grid._gridPieces.size() != expected) {
    report.AddError(file, record, "grid.pieces",
                    "has " + std::to_string(grid._gridPieces.size()) + " entries for gridEdgeSize " +
                        std::to_string(n) + ": a board is square with gridEdgeSize² positions");
    return;
  }
  // One pointer per board position into data._allPieces, null where the id matches no shape.
  std::vector<const IPieceData*> shapes(expected, nullptr);
  for (std::size_t k = 0; k < expected; ++k) {
    for (const PieceDataSo& shape : data._allPieces)
      if (shape._id == grid._gridPieces[k]._id) shapes[k] = &shape;
    // The position stays null and is skipped below, both as a piece and as a neighbour, so an
    // unknown shape brings no further errors about its sides.
    if (!shapes[k])
      report.AddError(file, record, "grid.pieces[" + std::to_string(k) + "].id",
                      Quoted(grid._gridPieces[k]._id) + " is not a shape of \"pieces\": the board cannot draw it");
  }

  const auto size = static_cast<std::size_t>(n);
  for (std::size_t k = 0; k < expected; ++k) {
    if (!shapes[k]) continue;
    // Positions run row by row from the top left: with edge size 3, position 5 is row 1, column 2,
    // which lies on the right border only.
    const std::size_t row = k / size;
    const std::size_t column = k % size;
    const std::string member = "grid.pieces[" + std::to_string(k) + "] (row " + std::to_string(row) + ", column " +
                               std::to_string(column) + ", " + shapes[k]->Id() + ")";
    // Listed as left, top, right, bottom and indexed by the Edge value, so this order must follow
    // the enum. On a 1 × 1 board all four are true.
    const bool onBorder[4] = {column == 0, row == 0, column + 1 == size, row + 1 == size};
    for (Edge edge : {Edge::Left, Edge::Up, Edge::Right, Edge::Down}) {
      const bool border = onBorder[static_cast<int>(edge)];
      const bool straight = SideOf(*shapes[k], edge) == PieceEdge::Straight;
      if (border && !straight)
        report.AddError(file, record, member,
                        std::string("its ") + EdgeName(edge) + " side is " + PieceEdgeName(SideOf(*shapes[k], edge)) +
                            " on the board's border: border sides must be Straight");
      else if (!border && straight)
        report.AddError(file, record, member,
                        std::string("its ") + EdgeName(edge) +
                            " side is Straight inside the board: inner sides must be a Nipple or a Hole");
    }
    // Each facing pair once: against the left and the upper neighbour.
    const std::pair<std::size_t, Edge> neighbours[2] = {{k - 1, Edge::Left}, {k - size, Edge::Up}};
    // With edge size 3, position 4 is compared with position 3 on its left and position 1 above
    // it; its right and lower sides get their turn when positions 5 and 7 are reached.
    for (const auto& [other, edge] : neighbours) {
      // In the first column or row the neighbour's index may have wrapped around below zero, as k
      // - 1 does for position 0. The border tests must stay ahead of shapes[other], so that such
      // an index is never used.
      if ((edge == Edge::Left && column == 0) || (edge == Edge::Up && row == 0) || !shapes[other]) continue;
      const Edge facing = edge == Edge::Left ? Edge::Right : Edge::Down;
      const PieceEdge mine = SideOf(*shapes[k], edge);
      const PieceEdge theirs = SideOf(*shapes[other], facing);
      // A Straight side between two neighbours is already an error of the inner-side check above,
      // so only Nipple against Nipple and Hole against Hole are left to report.
      if (mine == PieceEdge::Straight || theirs == PieceEdge::Straight || Interlocks(mine, theirs)) continue;
      report.AddError(file, record, member,
                      std::string("its ") + EdgeName(edge) + " side (" + PieceEdgeName(mine) + ") faces the " +
                          EdgeName(facing) + " side (" + PieceEdgeName(theirs) + ") of grid.pieces[" +
                          std::to_string(other) + "]: neighbouring sides must be one Nipple and one Hole");
    }
  }
}

void CheckPictures(const InGameDataSo& data, const std::string& file, ValidationReport& report) {
  if (data._pictures.size() < static_cast<std::size_t>(kRequiredPictures))
    report.AddError(file, "pictures", "",
                    "has " + std::to_string(data._pictures.size()) +
                        " pictures, at least 3 are needed: a sign reel shows signs of two pictures besides the "
                        "current one");
  for (std::size_t i = 0; i < data._pictures.size(); ++i) {
    const PictureDataSo& picture = data._pictures[i];
    for (std::size_t j = 0; j < picture._parts.size(); ++j)
      CheckJigsawGrid(data, picture._parts[j]._gridData, PartRecord(data, i, j), file, report);
  }
  // Only the first part of the first picture matters here. A catalogue without pictures, or whose
  // first picture has no parts, skips this check, as there is no front element to read.
  if (!data._pictures.empty() && !data._pictures.front()._parts.empty()) {
    const auto& pieces = data._pictures.front()._parts.front()._gridData._gridPieces;
    if (std::none_of(pieces.begin(), pieces.end(),
                     [](const PieceWithRarity& p) { return p._rarity == PieceRarity::RARITY_1; }))
      report.AddError(file, PartRecord(data, 0, 0), "grid.pieces",
                      "has no RARITY_1 position: the tutorial points at one on the first part");
  }
}

void CheckAudioCues(const InGameDataSo& data, const std::string& file, ValidationReport& report) {
  // Generic so that one body serves both lists, whose entry types differ. It walks the enum values
  // from 0 to count - 1 rather than the entries, since only that way can a cue without an entry be
  // noticed.
  auto check = [&](const auto& settings, int count, const char* list, auto nameOf) {
    for (int value = 0; value < count; ++value) {
      std::vector<std::size_t> entries;
      for (std::size_t i = 0; i < settings.size(); ++i)
        if (static_cast<int>(settings[i].placementType) == value) entries.push_back(i);
      using Placement = typename std::decay_t<decltype(settings)>::value_type;
      // The number is cast back to the type of the entry's own placementType, which lets nameOf be
      // the name function of either enum.
      const char* name = nameOf(static_cast<decltype(Placement::placementType)>(value));
      if (entries.empty())
        report.AddError(file, std::string("audio.") + list, "",
                        std::string("has no entry for ") + Quoted(name) + ": the cue would play nothing and log "
                                                                          "\"There is no audio settings\"");
      // Entries are collected in list order, so entries[0] is the one that plays. If a cue stands
      // at 1, 4 and 6, then 4 and 6 each get a warning that points to 1.
      for (std::size_t extra = 1; extra < entries.size(); ++extra)
        report.AddWarning(file, std::string("audio.") + list + "[" + std::to_string(entries[extra]) + "]",
                          "placement",
                          Quoted(name) + " has an earlier entry (audio." + list + "[" + std::to_string(entries[0]) +
                              "]); only that one is played");
    }
  };
  check(data._audioData._musics, kMusicPlacementCount, "musics", &MusicPlacementName);
  check(data._audioData._sounds, kSoundPlacementCount, "sounds", &SoundPlacementName);
}

void CheckCatalogue(const InGameDataSo& data, const std::string& file, ValidationReport& report) {
  CheckItemFamilies(data, file, report);
  CheckPictures(data, file, report);
  CheckAudioCues(data, file, report);
}

}  // namespace game
