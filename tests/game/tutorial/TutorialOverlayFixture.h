// The tutorial overlay over the whole game booted headless: a returning player's save (consent
// given, the tutorial done, the first-play grid, coins in hand) so that nothing else drives the
// overlay, and an overlay of the test's own built where the boot puts it (above the game window,
// below the popups), shown and reset by the test through the overlay's operations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SpinButton.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StoragePanel.h"
#include "game/tutorial/HelpingHand.h"
#include "game/tutorial/TutorialUi.h"
#include "game/tutorial/TutorialUiView.h"
#include "game/shell/GameWindow.h"
#include "game/ui/TabButton.h"
#include "game/shell/ShellFixture.h"

namespace game::tutorial_overlay {

template <class Edit>
void WriteReturningSave(const std::filesystem::path& dataFolder, Edit&& edit) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  GameSave& record = save.CurrentSave();
  record.isPrivacyPolicyAccepted = true;
  record.isBaseTutorialCompleted = true;
  record.gameCount = 2;
  record.basicCurrency = 200;
  edit(record);
  save.Save();
}

class TutorialOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteReturningSave(data_.Path(), [this](GameSave& record) { EditSave(record); });
    run_ = std::make_unique<testing::ShellRun>(data_.Path());
    ASSERT_TRUE(run_->EnterGame());
    Advance(500);
    GameWindow* window = GameWindow::Instance();
    ASSERT_NE(window, nullptr);
    engine::Node* gameRoot = window->GetNode()->Parent();
    ui_ = BuildTutorialUi(*gameRoot);
    ui_->GetNode()->SetSiblingIndex(window->GetNode()->SiblingIndex() + 1);
    ui_->GetNode()->SetActive(true);
  }

  // A test may change the save before the boot.
  virtual void EditSave(GameSave&) {}

  TutorialUi& Ui() { return *ui_; }
  HelpingHand& Hand() { return *ui_->GetView().helpingHand; }
  engine::Node* Blocker() { return ui_->GetView().globalBlocker; }
  engine::Node* OverlayNode(const std::string& path) { return ui_->GetNode()->Find(path); }
  engine::Node* Step(const std::string& name) { return OverlayNode("Steps/" + name); }
  StoragePanel& Storage() { return *window()->GetReferences().storagePanel; }
  SlotPanel& Slots() { return *Storage().GetView().slotPanel; }
  engine::Node* SpinButtonNode() { return Slots().GetView().spinButton->GetNode(); }
  engine::Vec2 CellCentre(int index) { return Storage().Cell(index)->GetNode()->Transform().WorldCenter(); }
  engine::Node* TabNode(PanelType panel) {
    for (const PanelTabConnector& tab : window()->GetReferences().tabs)
      if (tab.PanelType() == panel) return tab.TabButton()->GetNode();
    return nullptr;
  }
  void Advance(std::int64_t millis) { run_->loop.Advance(millis); }
  testing::ShellRun& Run() { return *run_; }

  // The names of the step objects that are shown.
  std::vector<std::string> ShownSteps() {
    std::vector<std::string> shown;
    for (engine::Node* step : OverlayNode("Steps")->Children())
      if (step->ActiveSelf()) shown.push_back(step->Name());
    return shown;
  }

 private:
  static GameWindow* window() { return GameWindow::Instance(); }

  testing_support::TempDir data_;
  std::unique_ptr<testing::ShellRun> run_;
  TutorialUi* ui_ = nullptr;
};

}  // namespace game::tutorial_overlay
