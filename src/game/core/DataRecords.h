// The design-time data: pictures and their parts, jigsaw grids, piece shapes, item families and
// their levels, the merge grid size and the audio cues. Read-only after loading. Fields with a
// leading underscore are authored (read from the catalogue); the others are filled by Load().
// The loaded lists point into the authored records, so a loaded tree must stay where it is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

// Stored in the save and named in documents: BasicChest 0, PictureChest 1, Coins 2 (storage rules).
enum class StorageItemType : int;

using PieceEdges = std::array<PieceEdge, 4>;  // indexed by Edge

// ---- Piece shapes ------------------------------------------------------------------------------
class IPieceData {
 public:
  virtual ~IPieceData() = default;
  virtual const std::string& Id() const = 0;
  virtual const PieceEdges& Edges() const = 0;
};

class PieceDataSo final : public IPieceData {
 public:
  std::string _id;
  PieceEdges _edges{PieceEdge::Straight, PieceEdge::Straight, PieceEdge::Straight, PieceEdge::Straight};

  const std::string& Id() const override { return _id; }
  const PieceEdges& Edges() const override { return _edges; }
  // Takes the four edges and names the shape "jp_{left}_{up}_{right}_{down}".
  void SetData(const PieceEdges& edges);
  static std::string MakeId(const PieceEdges& edges);
};

// The visual template jigsaw pieces are made from: side sprites in PieceEdge order and rarity
// sprites in PieceRarity order.
class PieceTemplate {
 public:
  std::array<std::string, 3> sideSprites;
  std::array<std::string, kPieceRarityCount> raritySprites;
};

// ---- Jigsaw grids and picture parts ------------------------------------------------------------
class IGridData {
 public:
  virtual ~IGridData() = default;
  virtual const std::string& Id() const = 0;
  virtual int GridEdgeSize() const = 0;
  // One entry per position, row-major.
  virtual const std::vector<PieceWithRarity>& GridPieces() const = 0;
};

class GridDataSo final : public IGridData {
 public:
  std::string _id;
  int _gridEdgeSize = 0;
  std::vector<PieceWithRarity> _gridPieces;

  const std::string& Id() const override { return _id; }
  int GridEdgeSize() const override { return _gridEdgeSize; }
  const std::vector<PieceWithRarity>& GridPieces() const override { return _gridPieces; }
  void SetData(const IGridData& other);
  void SetData(std::string id, int gridEdgeSize, std::vector<PieceWithRarity> pieces);
};

class IPicturePartData {
 public:
  virtual ~IPicturePartData() = default;
  virtual engine::Vec2 Position() const = 0;
  virtual const IGridData* GridData() const = 0;
  virtual const std::string& PartImage() const = 0;
};

class PicturePartDataSo final : public IPicturePartData {
 public:
  engine::Vec2 _position;
  GridDataSo _gridData;
  std::string _partImage;
  const IGridData* _gridDataLoaded = nullptr;

  engine::Vec2 Position() const override { return _position; }
  const IGridData* GridData() const override { return _gridDataLoaded; }
  const std::string& PartImage() const override { return _partImage; }
};

// ---- Item families and levels ------------------------------------------------------------------
class IStorageItemLevelData {
 public:
  virtual ~IStorageItemLevelData() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Description() const = 0;
  virtual int Level() const = 0;
  virtual const std::string& Sprite() const = 0;
  virtual const std::string& ChestQueueObject() const = 0;
  virtual const std::string& RemoteDataChestId() const = 0;
};

class StorageItemLevelDataSo final : public IStorageItemLevelData {
 public:
  std::string _id;
  std::string _name;
  std::string _description;
  int _level = 1;
  std::string _sprite;
  std::string _chestQueueObject;
  std::string _remoteDataChestId;

  const std::string& Id() const override { return _id; }
  const std::string& Name() const override { return _name; }
  const std::string& Description() const override { return _description; }
  int Level() const override { return _level; }
  const std::string& Sprite() const override { return _sprite; }
  const std::string& ChestQueueObject() const override { return _chestQueueObject; }
  const std::string& RemoteDataChestId() const override { return _remoteDataChestId; }
};

class IStorageItemData {
 public:
  virtual ~IStorageItemData() = default;
  virtual const std::string& Id() const = 0;
  virtual StorageItemType GetType() const = 0;
  // Lowest level first.
  virtual const std::vector<const IStorageItemLevelData*>& Levels() const = 0;
  virtual const std::string& FamilyName() const = 0;
};

class StorageItemSo final : public IStorageItemData {
 public:
  std::string _id;
  StorageItemType _itemType{};
  std::vector<StorageItemLevelDataSo> _levels;
  std::string _familyName;
  std::vector<const IStorageItemLevelData*> _levelsLoaded;

  const std::string& Id() const override { return _id; }
  StorageItemType GetType() const override { return _itemType; }
  const std::vector<const IStorageItemLevelData*>& Levels() const override { return _levelsLoaded; }
  const std::string& FamilyName() const override { return _familyName; }
  void Load();
};

// ---- Pictures ----------------------------------------------------------------------------------
class IPictureData {
 public:
  virtual ~IPictureData() = default;
  virtual const std::string& Id() const = 0;
  virtual engine::Vec2 GridSize() const = 0;
  // In reveal order.
  virtual const std::vector<const IPicturePartData*>& Parts() const = 0;
  virtual const std::string& ThumbnailImage() const = 0;
  virtual const std::string& PictureSign() const = 0;
  virtual const IStorageItemData& Chests() const = 0;
};

class PictureDataSo final : public IPictureData {
 public:
  std::string _id;
  engine::Vec2 _gridSize;
  std::vector<PicturePartDataSo> _parts;
  std::string _thumbnailImage;
  std::string _pictureSign;
  StorageItemSo _chests;
  std::vector<const IPicturePartData*> _partsLoaded;

  const std::string& Id() const override { return _id; }
  engine::Vec2 GridSize() const override { return _gridSize; }
  const std::vector<const IPicturePartData*>& Parts() const override { return _partsLoaded; }
  const std::string& ThumbnailImage() const override { return _thumbnailImage; }
  const std::string& PictureSign() const override { return _pictureSign; }
  const IStorageItemData& Chests() const override { return _chests; }
  void Load();
};

// ---- Merge grid --------------------------------------------------------------------------------
class IStorageData {
 public:
  virtual ~IStorageData() = default;
  // Columns and rows of the merge grid.
  virtual Vector2Int GridSize() const = 0;
  // The families that do not belong to a picture (coins, basic chests).
  virtual const std::vector<const IStorageItemData*>& BasicStorageItems() const = 0;
};

class StorageDataSo final : public IStorageData {
 public:
  Vector2Int _gridSize{5, 5};
  std::vector<StorageItemSo> _basicStorageItems;
  std::vector<const IStorageItemData*> _basicStorageItemsLoaded;

  Vector2Int GridSize() const override { return _gridSize; }
  const std::vector<const IStorageItemData*>& BasicStorageItems() const override {
    return _basicStorageItemsLoaded;
  }
  void Load();
};

// ---- Audio -------------------------------------------------------------------------------------
template <typename Placement>
struct AudioSetting {
  Placement placementType{};
  std::string audioClip;  // relative to the content folder
  float volume = 1.0f;
};
using MusicAudioSetting = AudioSetting<MusicPlacementType>;
using SoundAudioSetting = AudioSetting<SoundPlacementType>;

class IAudioData {
 public:
  virtual ~IAudioData() = default;
  virtual const std::vector<MusicAudioSetting>& Musics() const = 0;
  virtual const std::vector<SoundAudioSetting>& Sounds() const = 0;
};

class AudioDataSo final : public IAudioData {
 public:
  std::vector<MusicAudioSetting> _musics;
  std::vector<SoundAudioSetting> _sounds;

  const std::vector<MusicAudioSetting>& Musics() const override { return _musics; }
  const std::vector<SoundAudioSetting>& Sounds() const override { return _sounds; }
};

// ---- Root --------------------------------------------------------------------------------------
class IInGameData {
 public:
  virtual ~IInGameData() = default;
  virtual const std::vector<const IPieceData*>& AllPieces() const = 0;
  virtual const PieceTemplate* GetPieceTemplate() const = 0;
  // In play order.
  virtual const std::vector<const IPictureData*>& Pictures() const = 0;
  virtual const IStorageData& Storage() const = 0;
  virtual const IAudioData& Audio() const = 0;
};

class InGameDataSo final : public IInGameData {
 public:
  InGameDataSo() = default;
  InGameDataSo(const InGameDataSo&) = delete;  // the loaded lists point into this record
  InGameDataSo& operator=(const InGameDataSo&) = delete;

  std::vector<PieceDataSo> _allPieces;
  PieceTemplate _pieceTemplate;
  std::vector<PictureDataSo> _pictures;
  StorageDataSo _storageData;
  AudioDataSo _audioData;
  std::vector<const IPieceData*> _allPiecesLoaded;
  std::vector<const IPictureData*> _picturesLoaded;

  const std::vector<const IPieceData*>& AllPieces() const override { return _allPiecesLoaded; }
  const PieceTemplate* GetPieceTemplate() const override { return &_pieceTemplate; }
  const std::vector<const IPictureData*>& Pictures() const override { return _picturesLoaded; }
  const IStorageData& Storage() const override { return _storageData; }
  const IAudioData& Audio() const override { return _audioData; }
  // Fills the loaded lists, pictures in authored order, each with its parts and chest levels.
  void Load();
};

}  // namespace game
