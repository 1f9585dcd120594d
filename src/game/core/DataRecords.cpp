/*
 * Builds the read side of the data tree. Each Load() clears its pointer list and refills it with
 * addresses of the authored records, so running it again adds no duplicates. InGameDataSo::Load()
 * starts the walk down to pictures, parts, chests and basic families; growing an authored vector
 * later can leave the lists dangling until it runs again.
 */
#include "game/core/DataRecords.h"

namespace game {

void PieceDataSo::SetData(const PieceEdges& edges) {
  _edges = edges;
  _id = MakeId(edges);
}

std::string PieceDataSo::MakeId(const PieceEdges& edges) {
  // Edges are written as enum numbers in array order: values 0, 1, 2, 1 give "jp_0_1_2_1".
  // Renumbering PieceEdge would change the ids.
  std::string id = "jp";
  for (PieceEdge edge : edges) id += "_" + std::to_string(static_cast<int>(edge));
  return id;
}

void GridDataSo::SetData(const IGridData& other) {
  SetData(other.Id(), other.GridEdgeSize(), other.GridPieces());
}

void GridDataSo::SetData(std::string id, int gridEdgeSize, std::vector<PieceWithRarity> pieces) {
  _id = std::move(id);
  _gridEdgeSize = gridEdgeSize;
  _gridPieces = std::move(pieces);
}

void StorageItemSo::Load() {
  _levelsLoaded.clear();
  for (const auto& level : _levels) _levelsLoaded.push_back(&level);
}

void PictureDataSo::Load() {
  _partsLoaded.clear();
  for (auto& part : _parts) {
    // GridData() is null until this runs, and a copied part would still point at the grid of its
    // source.
    part._gridDataLoaded = &part._gridData;
    _partsLoaded.push_back(&part);
  }
  _chests.Load();
}

void StorageDataSo::Load() {
  _basicStorageItemsLoaded.clear();
  for (auto& family : _basicStorageItems) {
    family.Load();
    _basicStorageItemsLoaded.push_back(&family);
  }
}

void InGameDataSo::Load() {
  _allPiecesLoaded.clear();
  for (const auto& piece : _allPieces) _allPiecesLoaded.push_back(&piece);
  _picturesLoaded.clear();
  for (auto& picture : _pictures) {
    picture.Load();
    _picturesLoaded.push_back(&picture);
  }
  _storageData.Load();
}

}  // namespace game
