// The chest queue and its reward screen over the whole game booted headless: a save with chests on
// an open grid, and the queue built from its view under a stage on top of the scene, standing on a
// recording board (the covering pieces sit in a row; removals are remembered). Gestures go through
// the input router at canvas positions and time moves only with Advance.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/Carousel.h"
#include "engine/scene/Node.h"
#include "game/core/ManagerHandler.h"
#include "game/core/StorageEnums.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/puzzle/ChestQueueView.h"
#include "game/puzzle/ChestRewards.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/shell/ShellFixture.h"
#include "game/ui/ViewParts.h"
#include "support/game/SaveOnDisk.h"

namespace game::chest_queue {

constexpr int kStartCoins = 100;
constexpr int kGameCount = 4;

// Covering pieces at x = 100 * position along the top of the canvas; removals are recorded.
class RecordingBoard final : public JigsawPuzzlePanel {
 public:
  RecordingBoard() : JigsawPuzzlePanel(References{}) {}
  static engine::Vec2 CoverAt(int position) { return {100.0f + 100.0f * static_cast<float>(position), 1700.0f}; }
  engine::Vec2 GetPieceTransformPosition(int position) const override { return CoverAt(position); }
  engine::Task<> RevelPieceAnimation(int gridId) override {
    removed.push_back(gridId);
    co_return;
  }
  std::vector<int> removed;
};

struct Chest {
  int cell;
  int level;
};

// A returning player's save: consent, tutorial done, every cell open, basic chests where given.
inline void WriteSave(const std::filesystem::path& dataFolder, const std::vector<Chest>& chests,
                      const std::function<void(GameSave&)>& edit) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  GameSave& record = save.CurrentSave();
  record.isPrivacyPolicyAccepted = true;
  record.isBaseTutorialCompleted = true;
  record.gameCount = kGameCount;
  record.basicCurrency = kStartCoins;
  record.storageCellStates.assign(25, {});
  for (auto& cell : record.storageCellStates) cell.lockLevel = StorageGridCellLockLevel::unlocked;
  record.storageItemStates.clear();
  for (const Chest& chest : chests) {
    StorageItemSave item;
    item.type = StorageItemType::BasicChest;
    item.level = chest.level;
    item.gridPosition = chest.cell;
    record.storageItemStates.push_back(item);
  }
  for (int level = 1; level <= 7; ++level) record.unlockedElements.push_back("basic_chest_" + std::to_string(level));
  if (edit) edit(record);
  save.Save();
}

// Every part of every shipped picture revealed.
inline void CompleteEveryPicture(GameSave& record) {
  std::ifstream file(testing::ShippedContent() / "catalogue.json");
  const nlohmann::json catalogue = nlohmann::json::parse(file);
  record.pictureStates.clear();
  for (const auto& picture : catalogue["pictures"]) {
    PictureStateSave state;
    state.pictureId = picture["id"].get<std::string>();
    for (std::size_t i = 0; i < picture["parts"].size(); ++i) state.partsStates.push_back({true, true, {}});
    record.pictureStates.push_back(state);
  }
}

class ChestQueueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The stage is no part of the game session: it goes while the managers it follows still live.
    if (stage_ && run_) {
      stage_->Destroy();
      run_->scene.FlushDestroyed();
    }
    ChestQueue::BlockSingleTap = false;
    ChestQueue::DontShowNoChestPopup = false;
  }

  void Start(const std::vector<Chest>& chests, const std::function<void(GameSave&)>& edit = {}) {
    data_ = std::make_unique<testing_support::TempDir>();
    WriteSave(data_->Path(), chests, edit);
    run_ = std::make_unique<testing::ShellRun>(data_->Path());
    ASSERT_TRUE(run_->EnterGame());
    engine::Random::Shared().Seed(7);
    Advance(500);
    stage_ = view::AddStretched(*run_->scene.Root(), "ChestQueueStage");
    engine::Node* queueArea = view::AddNode(*stage_, "QueueArea", {1000.0f, 420.0f}, {0.0f, -560.0f});
    engine::Node* rewardsLayer = view::AddNode(*stage_, "RewardsLayer", {1000.0f, 1000.0f}, {0.0f, 200.0f});
    board_ = stage_->AddComponent<RecordingBoard>();
    queue_ = BuildChestQueue(*queueArea, *rewardsLayer);
    queue_->Init(*board_);
    queue_->Load();
    queue_->Show();
    Advance(100);
  }

  void Advance(std::int64_t millis) { run_->loop.Advance(millis); }
  testing::ShellRun& Run() { return *run_; }
  ChestQueue& Queue() { return *queue_; }
  ChestRewards& Rewards() { return *queue_->GetChestRewards(); }
  RecordingBoard& Board() { return *board_; }
  const ChestQueue::View& View() { return queue_->GetView(); }
  IStorageManager& Storage() { return *ManagerHandler::Instance()->StorageManager(); }
  ICurrencyManager& Currency() { return *ManagerHandler::Instance()->CurrencyManager(); }
  std::size_t ChestsInStorage() { return Storage().GetPossessChestsInStorage().size(); }

  engine::Vec2 CentredChest() { return View().carousel->GetNode()->Transform().WorldPosition(); }
  void TapChest() { run_->input.Click(CentredChest()); }
  bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
  // The chest information popup on screen, if any.
  engine::Node* InfoPopup() { return run_->Find("ChestsItemPopup"); }

  // The analytics events of that name, in order.
  std::vector<nlohmann::json> Events(const std::string& name) {
    std::vector<nlohmann::json> found;
    std::ifstream events(run_->data / "analytics" / "events.jsonl");
    for (std::string line; std::getline(events, line);) {
      if (line.empty()) continue;
      auto event = nlohmann::json::parse(line);
      if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
  }

  // The save as written to disk now.
  GameSave SavedOnDisk() { return testing_support::SaveOnDisk(run_->data); }

 private:
  std::unique_ptr<testing_support::TempDir> data_;
  std::unique_ptr<testing::ShellRun> run_;
  engine::Node* stage_ = nullptr;
  RecordingBoard* board_ = nullptr;
  ChestQueue* queue_ = nullptr;
};

}  // namespace game::chest_queue
