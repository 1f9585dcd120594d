// The picture collection over a catalogue built in code, a remote configuration with its built-in
// documents (or server values a test sets before Start), an in-memory save and recording coin and
// storage doubles.
#pragma once

#include <string>

#include "game/config/RemoteConfigManager.h"
#include "game/pictures/CollectionTestDoubles.h"
#include "game/pictures/PictureCollectionManager.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "support/ManualLoop.h"

namespace game::testing {

struct CollectionFixture {
  // Loads the configuration and the collection (catalogue must be finished) and hands the storage over.
  void Start() {
    engine::Task<> configLoad = config.Load({});
    loop.Advance(100);
    configLoad.Result();
    collection.Init(&catalogue, &save, &currency, &config);
    save.saveables = {&collection};
    collection.Load({}).Result();
    collection.ResolveDependencies(&storage);
  }
  // Reveals every free position of the current part, in ascending order.
  void CompleteCurrentPart() {
    IPicturePartState* part = collection.CurrentPart();
    const int size = static_cast<int>(part->Data()->GridData()->GridPieces().size());
    for (int position = 0; position < size; ++position) {
      const auto& revealed = part->RevealedPositions();
      if (std::find(revealed.begin(), revealed.end(), position) == revealed.end()) part->RevealPiece(position);
    }
  }

  testing_support::ManualLoop loop;
  sdk::FakeRemoteConfigService service;
  RemoteConfigManager config{service, nullptr};
  TestCatalogue catalogue;
  MemorySaveManager save;
  RecordingCurrency currency;
  RecordingStorage storage;
  PictureCollectionManager collection;
};

}  // namespace game::testing
