// Small stand-ins for the mission manager's collaborators: a jigsaw manager with a settable current
// part, a part whose rarity answers the test sets, a storage holding the chests on open cells, and
// a chest with odds read from a chests document.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/ChestsRemoteData.h"
#include "game/core/ManagerInterfaces.h"
#include "game/pictures/IPicturePartState.h"
#include "game/save/GameSave.h"
#include "game/storage/IStorageItemState.h"

namespace missions_test {

using game::PieceRarity;

// The answers are independent fields: RevealPiece only notes the position, and neither shrinks
// allToReveal, changes lowest nor raises onRevealed. A test that plays a reveal sets the new
// rarities itself.
class FakePartState final : public game::IPicturePartState {
 public:
  game::Event& OnRevealed() override { return onRevealed; }
  game::Event& OnSave() override { return onSave; }
  // No picture data stands behind this part, so code run against it must not read through this
  // pointer.
  const game::IPicturePartData* Data() const override { return nullptr; }
  bool IsUnlock() const override { return true; }
  // Follows allToReveal alone: emptying that list makes the part revealed, whatever revealed
  // holds.
  bool IsRevealed() const override { return allToReveal.empty(); }
  const std::vector<int>& RevealedPositions() const override { return revealed; }
  void RevealPiece(int piecePosition) override { revealed.push_back(piecePosition); }
  void SetUnlocked() override {}
  bool TryCompleteFilledBoard() override { return false; }
  const game::PicturePartSave& Save() override { return save; }
  PieceRarity GetLowestRarityToReveal() const override { return lowest; }
  // Fixed, unlike the lowest rarity: changing lowest or allToReveal does not move it.
  PieceRarity GetHighestRarityToReveal() const override { return PieceRarity::RARITY_1; }
  std::vector<PieceRarity> GetAllRarityToReveal() const override { return allToReveal; }

  PieceRarity lowest = PieceRarity::RARITY_1;
  std::vector<PieceRarity> allToReveal{PieceRarity::RARITY_1};
  std::vector<int> revealed;
  game::PicturePartSave save;
  game::Event onRevealed, onSave;
};

// With part left null there is no current part: both IsPartToReveal and TryLoadCurrentPart answer
// false. The two TryReveal calls refuse and raise nothing, so a test announces a reveal through
// Reveal().
class FakeJigsawPuzzleManager final : public game::IJigsawPuzzleManager {
 public:
  game::Event& OnPuzzlePieceRevealed() override { return onPuzzlePieceRevealed; }
  game::Event& OnPuzzlePieceRevealedDebug() override { return onPuzzlePieceRevealedDebug; }
  bool IsPartToReveal() const override { return part != nullptr; }
  bool TryLoadCurrentPart() override { return part != nullptr; }
  bool TryRevealPuzzleId(const game::PieceWithRarity&) override { return false; }
  bool TryRevealPuzzleAtPosition(int) override { return false; }
  game::IPicturePartState* CurrentPartState() const override { return part; }
  std::vector<game::GridPiece> GetPiecesPosition(const std::vector<PieceRarity>&) const override { return {}; }

  // What the jigsaw manager does after revealing a position of the current part.
  void Reveal() { onPuzzlePieceRevealed.Invoke(this); }

  // Borrowed: the test owns the part and keeps it alive while this manager can hand it out.
  game::IPicturePartState* part = nullptr;
  game::Event onPuzzlePieceRevealed, onPuzzlePieceRevealedDebug;
};

// Takes both interfaces so that one object can sit in the storage list as an item and still give
// its odds when seen as a chest.
class FakeChest final : public game::IStorageItemState, public game::IChestStorageItemState {
 public:
  // Keeps only the pointer, so the parsed chests document must outlive the chest. Null is allowed
  // and means a chest without odds, which the storage below skips.
  explicit FakeChest(const game::Chest* odds) : odds_(odds) {}
  game::Event& OnStateUpdate() override { return onStateUpdate; }
  game::Event& OnItemLevelUp() override { return onItemLevelUp; }
  game::StorageItemType Type() const override { return game::StorageItemType::BasicChest; }
  bool IsChest() const override { return true; }
  const game::IStorageItemLevelData* CurrentLevelData() const override { return nullptr; }
  game::StorageItemSave& GetSave() override { return save; }
  const game::StorageItemSave& GetSave() const override { return save; }
  // Level 1 is a constant with no entry behind it: levels starts empty and CurrentLevelData is
  // null.
  int CurrentLevel() const override { return 1; }
  const std::vector<const game::IStorageItemLevelData*>& Levels() const override { return levels; }
  bool IsLastLevel() const override { return false; }
  const std::string& FamilyName() const override { return familyName; }
  bool TryLevelUp() override { return false; }
  // Changes the saved cell only; onStateUpdate is not raised.
  void MoveItem(int gridPosition) override { save.gridPosition = gridPosition; }
  const game::Chest* CurrentLevelRemoteData() const override { return odds_; }

  game::StorageItemSave save;
  game::Event onStateUpdate, onItemLevelUp;
  std::vector<const game::IStorageItemLevelData*> levels;
  std::string familyName = "chest";

 private:
  const game::Chest* odds_;
};

// The chests on open cells, in cell order; IsChestWithPossibleRarity answers over them as the
// storage contract says, and records what it was asked.
class FakeStorageManager final : public game::IStorageManager {
 public:
  game::Event& OnItemAddedFromSlot() override { return events[0]; }
  game::Event& OnItemRemoved() override { return events[1]; }
  game::Event& OnNewItemUnlocked() override { return events[2]; }
  game::Event& OnItemChange() override { return events[3]; }
  // This list, the possessed chests and GetAllChests are all the same chests field, so one
  // push_back changes all three answers.
  const std::vector<game::StorageItemStatePtr>& ItemsInStorage() const override { return chests; }
  bool IsSpaceInGrid() const override { return true; }
  const std::vector<std::string>& UnlockedItemLevelsIds() const override { return ids; }
  // The grid size, the free space and the single free cell are constants, not worked out from
  // chests or cells.
  game::Vector2Int GridSize() const override { return {5, 5}; }
  std::vector<game::StorageCellSave>& CellsState() override { return cells; }
  std::vector<game::StorageItemStatePtr> GetPossessChestsInStorage() const override { return chests; }
  // Adding, removing and moving do nothing and raise no event. A test edits chests directly and
  // then invokes the matching entry of events.
  void TryAddNewItemToStorage(const game::IStorageItemData*, const game::StorageItemSave&, int) override {}
  void RemoveItem(const game::StorageItemStatePtr&) override {}
  void MoveItem(const game::StorageItemStatePtr&, int) override {}
  std::vector<std::string> GetIdItemListInStorage() const override { return {}; }
  void TransferPictureChestsToBasic() override {}
  int FreeCellsCount() const override { return 1; }
  bool IsChestWithPossibleRarity(const std::vector<PieceRarity>& piecesRarities) const override {
    // Recorded before the search, so a question answered with false is kept too, in the order
    // asked.
    askedRarities.push_back(piecesRarities);
    for (const auto& chest : chests) {
      // The result is used without a null check, so chests may hold only items that AsChestState
      // accepts.
      const game::Chest* odds = game::AsChestState(chest.get())->CurrentLevelRemoteData();
      // A chest without odds cannot match, but the ones after it still can, so the search goes on.
      if (!odds) continue;
      for (PieceRarity rarity : piecesRarities)
        if (odds->jpPieceRarities().Contains(rarity)) return true;
    }
    // Reached when no chest lists an asked rarity, which includes an empty storage or an empty
    // question. With one chest whose odds are {"RARITY_1":3}, asking for RARITY_1 returns true
    // above.
    return false;
  }
  std::vector<game::StorageItemStatePtr> GetAllChests() const override { return chests; }
  bool IsCellLockedForTutorial(int) const override { return false; }
  void SetLockedCells(const std::vector<int>&) override {}
  void UnlockCells() override {}

  std::vector<game::StorageItemStatePtr> chests;
  // Mutable because the question is recorded inside a const method.
  mutable std::vector<std::vector<PieceRarity>> askedRarities;
  std::vector<std::string> ids;
  std::vector<game::StorageCellSave> cells;
  // By index: 0 added from a slot, 1 removed, 2 new item unlocked, 3 item changed.
  game::Event events[4];
};

// Chests parsed from a "chests_odds" document, e.g. {"chests":{"a":{"JPpieceRarities":{"RARITY_1":3}}}}.
inline game::ChestsRemoteData ParseChests(const std::string& json) {
  std::string error;
  auto parsed = game::ChestsRemoteData::Parse(game::RemoteJson::parse(json), error);
  // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. A
  // document that does not parse fails the test with the parser's message.
  EXPECT_TRUE(parsed.has_value()) << error;
  // After a failed parse the caller gets an empty set and the test runs on, already marked as
  // failed. Keep the returned object in a variable: chests built from it point into it.
  return parsed.value_or(game::ChestsRemoteData{});
}

}  // namespace missions_test
