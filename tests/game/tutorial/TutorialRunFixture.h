// The whole game booted headless over a first-play grid with consent given, for tests that play
// the first-time tutorial through the real input path: the spin button, drags between the grid's
// cells, double taps, the overlay's continue buttons, the puzzle tab's chest and a tab button.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "game/core/ManagerHandler.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StoragePanel.h"
#include "game/tutorial/ATutorialStep.h"
#include "game/tutorial/TutorialManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/ShellFixture.h"
#include "support/game/SaveOnDisk.h"

namespace game::tutorial_run {

// A save as the first launch leaves it (the first-play grid), with consent given so analytics
// collects, and the tutorial done or not.
inline void WriteFirstPlaySave(const std::filesystem::path& dataFolder, bool tutorialCompleted) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  save.CurrentSave().isPrivacyPolicyAccepted = true;
  save.CurrentSave().isBaseTutorialCompleted = tutorialCompleted;
  save.Save();
}

// The bytes of a file, once the running game's saves are on the disk.
inline std::string FileBytes(const std::filesystem::path& path) {
  testing_support::FlushSaves();
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The save file as a fresh launch would read it.
inline GameSave ReadSaveFile(const std::filesystem::path& dataFolder) { return testing_support::SaveOnDisk(dataFolder); }

class TutorialRun {
 public:
  static constexpr std::int64_t kFrameMs = 50;

  explicit TutorialRun(bool tutorialCompleted) {
    WriteFirstPlaySave(data_.Path(), tutorialCompleted);
    run_ = std::make_unique<testing::ShellRun>(data_.Path());
  }

  // Boots and presses play on the loading screen.
  bool PressPlay() {
    if (!run_->BootToPlay()) return false;
    savedBeforePlay_ = FileBytes(SavePath());
    if (!run_->Click("PlayButton")) return false;
    Advance(100);
    return true;
  }

  TutorialManager& Manager() const {
    return *run_->scene.Root()->Find("Game/TutorialManager")->GetComponent<TutorialManager>();
  }
  // The running step's analytics name; empty when none runs.
  std::string CurrentStepName() const {
    const ATutorialStep* step = Manager().CurrentStep();
    return step ? step->StepName() : "";
  }
  // Runs frames until `done` holds; false when it does not within `limitMs`.
  bool AdvanceUntil(const std::function<bool()>& done, std::int64_t limitMs = 15000) {
    for (std::int64_t waited = 0; waited <= limitMs; waited += kFrameMs) {
      if (done()) return true;
      Advance(kFrameMs);
    }
    return done();
  }
  bool AdvanceUntilStep(const std::string& name) {
    return AdvanceUntil([this, name] { return CurrentStepName() == name; });
  }
  void Advance(std::int64_t millis) { run_->loop.Advance(millis); }

  // ---- gestures at the real targets -----------------------------------------------------------
  StoragePanel& Storage() const { return *GameWindow::Instance()->GetReferences().storagePanel; }
  engine::Vec2 CellCentre(int cell) const { return Storage().Cell(cell)->GetNode()->Transform().WorldCenter(); }
  void Tap(engine::Vec2 at) {
    run_->input.Click(at);
    Advance(kFrameMs);
  }
  void DoubleTap(engine::Vec2 at) {
    run_->input.Click(at);
    Advance(100);
    run_->input.Click(at);
    Advance(kFrameMs);
  }
  void DragCell(int from, int to) {
    run_->input.Drag(CellCentre(from), CellCentre(to), 8);
    Advance(kFrameMs);
  }
  bool ClickNamed(const std::string& name, int index = 0) {
    const bool clicked = run_->Click(name, index);
    Advance(kFrameMs);
    return clicked;
  }
  // Clicks the first button of the overlay's step object `stepName` ("Step7_0").
  bool ClickContinue(const std::string& stepName) {
    engine::Node* step = run_->Find(stepName);
    engine::Button* button = step ? step->GetComponentInChildren<engine::Button>() : nullptr;
    if (!button) return false;
    const bool clicked = run_->input.ClickNode(button->GetNode());
    Advance(kFrameMs);
    return clicked;
  }
  ChestQueue* Queue() const {
    JigsawPuzzlePanel* board = GameWindow::Instance()->GetJigsawPuzzlePanel();
    return board ? board->GetReferences().chestQueue : nullptr;
  }

  // ---- what the game recorded -----------------------------------------------------------------
  std::vector<nlohmann::ordered_json> FtueEvents() const {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream file(data_.Path() / "analytics" / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
      if (line.empty()) continue;
      auto event = nlohmann::ordered_json::parse(line);
      if (event["name"] == "ftue_step") events.push_back(std::move(event));
    }
    return events;
  }
  std::filesystem::path SavePath() const { return data_.Path() / "gameSave.dat"; }
  const std::string& SavedBeforePlay() const { return savedBeforePlay_; }
  const std::filesystem::path& Data() const { return data_.Path(); }
  testing::ShellRun& Shell() { return *run_; }

 private:
  testing_support::TempDir data_;
  std::unique_ptr<testing::ShellRun> run_;
  std::string savedBeforePlay_;
};

}  // namespace game::tutorial_run
