// The whole game booted headless over a returning player's save whose collection a test chooses
// (the shipped three pictures of four parts each), opened on the collection tab's grid.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/boot/EarlierContent.h"
#include "game/pictures/PictureCollectionPanel.h"
#include "game/pictures/PictureCollectionView.h"
#include "game/pictures/PictureView.h"
#include "game/puzzle/ChestQueueFixture.h"
#include "game/shell/GameWindow.h"
#include "game/shell/ShellFixture.h"

namespace game::testing {

inline PicturePartSave Locked() { return {}; }
inline PicturePartSave Playing(std::vector<int> revealed) { return {true, false, std::move(revealed)}; }
inline PicturePartSave Revealed() { return {true, true, {}}; }
inline std::vector<PicturePartSave> AllRevealed() { return {Revealed(), Revealed(), Revealed(), Revealed()}; }
inline std::vector<PicturePartSave> AllLocked() { return {Locked(), Locked(), Locked(), Locked()}; }

// Positions 0 .. count-1.
inline std::vector<int> FirstPositions(int count) {
  std::vector<int> positions;
  for (int i = 0; i < count; ++i) positions.push_back(i);
  return positions;
}

// A returning player's save (the chest queue tests' one: consent, tutorial done, every cell open,
// no items) with the pictures as given, by id.
inline void WriteCollectionSave(const std::filesystem::path& dataFolder,
                                const std::vector<std::pair<std::string, std::vector<PicturePartSave>>>& pictures) {
  chest_queue::WriteSave(dataFolder, {}, [&pictures](GameSave& record) {
    record.pictureStates.clear();
    for (const auto& [id, parts] : pictures) record.pictureStates.push_back({id, parts});
  });
}

struct CollectionScreen {
  // Over the shipped content, or, with `firstPictures`, over a content with only that many
  // pictures (as an earlier, smaller collection).
  explicit CollectionScreen(const std::vector<std::pair<std::string, std::vector<PicturePartSave>>>& pictures,
                            std::size_t firstPictures = 0) {
    WriteCollectionSave(data.Path(), pictures);
    run = firstPictures == 0
              ? std::make_unique<ShellRun>(data.Path())
              : std::make_unique<ShellRun>(data.Path(), WriteContentWithFirstPictures(content.Path(), firstPictures));
    entered = run->EnterGame();
    if (entered) OpenTab();
  }

  // Presses the collection tab (which also closes a coming-soon popup in the way).
  bool OpenTab() {
    const bool clicked = run->Click("TabButton", 2);
    run->loop.Advance(100);
    return clicked;
  }
  PictureCollectionPanel& Panel() const { return *GameWindow::Instance()->GetReferences().pictureCollectionPanel; }
  PictureCollectionView& Grid() const { return *Panel().GetReferences().pictureCollectionView; }
  PictureView& Picture() const { return *Panel().GetReferences().pictureView; }
  PictureCollectionViewElement& Element(int index) const { return *Grid().Elements()[static_cast<std::size_t>(index)]; }
  // Whether `path` below `root` is on screen.
  static bool Shows(const engine::Node& root, std::string_view path) {
    const engine::Node* node = root.Find(path);
    return node && node->ActiveInHierarchy();
  }

  testing_support::TempDir data;
  testing_support::TempDir content;
  std::unique_ptr<ShellRun> run;
  bool entered = false;
};

}  // namespace game::testing
