// The jigsaw and chest managers over the collection fixture: a catalogue built in code (with a few
// piece shapes for pieces off the board), the real collection, jigsaw and item managers.
#pragma once

#include "game/pictures/CollectionFixture.h"
#include "game/puzzle/ItemManager.h"
#include "game/puzzle/JigsawPuzzleManager.h"

namespace game::testing {

struct PuzzleFixture : CollectionFixture {
  static inline const std::vector<std::string> kShapeIds = {"jp_1_1_0_0", "jp_0_0_0_0", "jp_2_2_2_2"};

  // Adds the shapes, finishes the catalogue, loads everything and lets the board screen load the part.
  void StartPuzzle() {
    for (const auto& id : kShapeIds) catalogue.AddPieceShape(id);
    catalogue.Finish();
    Start();
    jigsaw.Init(&catalogue, &collection);
    items.Init(&jigsaw, &storage, &config, &collection);
    jigsaw.TryLoadCurrentPart();
  }

  JigsawPuzzleManager jigsaw;
  ItemManager items;
};

}  // namespace game::testing
