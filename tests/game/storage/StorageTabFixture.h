// The storage tab of the whole game booted headless, over a save written for the test: consent
// given, the tutorial done, coins in hand and a designed grid (below). Gestures go through the
// input router at the cells' canvas positions, and time moves only with Advance.
//
// The designed grid, row by row from the top (L = locked, H = half open, . = open):
//   row 0  L L L L L     coins level 1 under full clouds
//   row 1  . . . . .     5 -, 6 coin 3, 7 -, 8 coin 3, 9 -
//   row 2  . . . . .     10 coin 5, 11 oak box, 12 -, 13 -, 14 -
//   row 3  . . . . .     15 -, 16 coin 2, 17 -, 18 oak box, 19 -
//   row 4  L L H L L     20 coin 1, 21 coin 1, 22 coin 3 (half open), 23 coin 1, 24 coin 1
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StorageGridItem.h"
#include "game/storage/StoragePanel.h"
#include "game/ui/InputBlocker.h"
#include "game/shell/ShellFixture.h"

namespace game::storage_screen {

constexpr int kStartCoins = 100;

struct DesignedItem {
  int cell;
  StorageItemType type;
  int level;
};

inline const std::vector<DesignedItem>& DesignedItems() {
  static const std::vector<DesignedItem> items = {
      {0, StorageItemType::Coins, 1},      {1, StorageItemType::Coins, 1},      {2, StorageItemType::Coins, 1},
      {3, StorageItemType::Coins, 1},      {4, StorageItemType::Coins, 1},      {6, StorageItemType::Coins, 3},
      {8, StorageItemType::Coins, 3},      {10, StorageItemType::Coins, 5},     {11, StorageItemType::BasicChest, 2},
      {16, StorageItemType::Coins, 2},     {18, StorageItemType::BasicChest, 2}, {20, StorageItemType::Coins, 1},
      {21, StorageItemType::Coins, 1},     {22, StorageItemType::Coins, 3},     {23, StorageItemType::Coins, 1},
      {24, StorageItemType::Coins, 1},
  };
  return items;
}

inline StorageGridCellLockLevel DesignedLock(int cell) {
  if (cell < 5 || (cell >= 20 && cell != 22)) return StorageGridCellLockLevel::locked;
  if (cell == 22) return StorageGridCellLockLevel::needMerge;
  return StorageGridCellLockLevel::unlocked;
}

// A save for a returning player. `edit` may change it further before it is written.
template <class Edit>
void WriteStorageSave(const std::filesystem::path& dataFolder, Edit&& edit) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  GameSave& record = save.CurrentSave();
  record.isPrivacyPolicyAccepted = true;
  record.isBaseTutorialCompleted = true;
  record.gameCount = 3;
  record.basicCurrency = kStartCoins;
  record.storageCellStates.assign(25, {});
  for (int i = 0; i < 25; ++i) record.storageCellStates[i].lockLevel = DesignedLock(i);
  record.storageItemStates.clear();
  for (const DesignedItem& item : DesignedItems()) {
    StorageItemSave itemSave;
    itemSave.type = item.type;
    itemSave.level = item.level;
    itemSave.gridPosition = item.cell;
    record.storageItemStates.push_back(itemSave);
  }
  record.unlockedElements = {"coin_1", "coin_2", "coin_3", "coin_5", "basic_chest_1", "basic_chest_2"};
  edit(record);
  save.Save();
}

// Whether the popup (or any screen object) whose node this handle watches has closed and gone: a
// closed popup destroys its node at the end of the frame, so tests keep a handle, not the pointer.
inline bool IsGone(const std::weak_ptr<engine::Node>& node) {
  const std::shared_ptr<engine::Node> alive = node.lock();
  return !alive || alive->IsDestroyed();
}

class StorageTabTest : public ::testing::Test {
 protected:
  void SetUp() override { Start([](GameSave&) {}); }

  // `prepare` may put more into the data folder (remote documents activated earlier) before the boot.
  template <class Edit, class Prepare = void (*)(const std::filesystem::path&)>
  void Start(Edit&& edit, Prepare&& prepare = [](const std::filesystem::path&) {}) {
    run_.reset();
    data_ = std::make_unique<testing_support::TempDir>();
    WriteStorageSave(data_->Path(), edit);
    prepare(data_->Path());
    run_ = std::make_unique<testing::ShellRun>(data_->Path());
    ASSERT_TRUE(run_->EnterGame());
    panel_ = run_->scene.Root()->GetComponentInChildren<StoragePanel>();
    ASSERT_NE(panel_, nullptr);
    run_->loop.Advance(500);  // the tab's own entrance settles
  }

  testing::ShellRun& Run() { return *run_; }
  StoragePanel& Panel() { return *panel_; }
  StorageGridCell& Cell(int index) { return *panel_->Cell(index); }
  engine::Vec2 CellCentre(int index) { return Cell(index).GetNode()->Transform().WorldPosition(); }
  IStorageManager& Storage() { return *ManagerHandler::Instance()->StorageManager(); }
  ICurrencyManager& Currency() { return *ManagerHandler::Instance()->CurrencyManager(); }
  const StorageItemStatePtr& ModelItem(int cell) { return Storage().ItemsInStorage()[cell]; }
  void Advance(std::int64_t millis) { run_->loop.Advance(millis); }
  engine::InputSimulator& Input() { return run_->input; }

  // The sprite the cell's item view shows ("" for an empty cell).
  std::string CellSprite(int index) {
    StorageGridItem* item = Cell(index).CurrentItem();
    return item ? item->GetView().image->sprite : std::string();
  }
  void Tap(int cell) { Input().Click(CellCentre(cell)); }
  void DragCell(int from, engine::Vec2 to) { Input().Drag(CellCentre(from), to, 8); }
  // The text of the first visible node of this name.
  std::string TextOf(const char* name, int index = 0) {
    engine::Node* node = run_->Find(name, index);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string("<none>");
  }
  std::size_t SavedItemCount() { return run_->Save().storageItemStates.size(); }

 private:
  std::unique_ptr<testing_support::TempDir> data_;
  std::unique_ptr<testing::ShellRun> run_;
  StoragePanel* panel_ = nullptr;
};

}  // namespace game::storage_screen
