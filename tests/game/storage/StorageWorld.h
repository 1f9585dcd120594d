// The grid's collaborators over the shipped catalogue and the built-in remote documents: the real
// picture collection (for the picture chests), a recording analytics service behind the real
// analytics manager, and a registry for the item states' coins values and the merge event. Free of
// the test framework, so that the benchmarks can use it too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ICloudServicesStatus.h"
#include "game/config/RemoteConfigManager.h"
#include "game/core/DataManager.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/CollectionTestDoubles.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureCollectionManager.h"
#include "game/storage/StorageManager.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "support/ManualLoop.h"
#include "support/game/ReadyServices.h"

namespace game::storage_test {

inline std::filesystem::path ShippedContent() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

using ReadyServices = testing_support::ReadyServices;

// The design data and the remote documents of one test, and the collaborators that outlive a launch.
struct StorageWorld {
  StorageWorld() { services.analytics = &analytics; }

  // Reads the catalogue and the remote documents (after a test has set any server values).
  void Load() {
    if (!data.Init()) throw std::runtime_error("catalogue: " + data.LoadError());
    auto load = remoteConfig.Load({});
    for (int frame = 0; frame < 100 && !load.IsCompleted(); ++frame) loop.Advance(16);
    load.Result();
  }

  const IStorageItemData& Family(StorageItemType type) const {
    for (const IStorageItemData* family : data.StorageData().BasicStorageItems())
      if (family->GetType() == type) return *family;
    throw std::logic_error("no family");
  }
  const IStorageItemData& Coins() const { return Family(StorageItemType::Coins); }
  const IStorageItemData& BasicChests() const { return Family(StorageItemType::BasicChest); }

  testing_support::ManualLoop loop;
  DataManager data{ShippedContent()};
  sdk::FakeRemoteConfigService configService;
  RemoteConfigManager remoteConfig{configService, nullptr};
  sdk::RecordingAnalyticsService analyticsService{true};
  ReadyServices services{remoteConfig};
  AnalyticsManager analytics{analyticsService, services};
  testing::RecordingCurrency currency;
};

// One launch of the grid over a save manager the test owns. The registry (for the coins values and
// the merge event) is left out for a second launch that only inspects what was saved.
struct StorageSession {
  StorageSession(StorageWorld& world, ISaveManager& save, ICurrencyManager* currency = nullptr,
                 bool withRegistry = true) {
    if (!currency) currency = &world.currency;
    collection.Init(&world.data, &save, currency, &world.remoteConfig);
    collection.Load({}).Result();
    storage.Init(&world.data, &save, &collection, &world.remoteConfig, currency);
    storage.Load({}).Result();
    collection.ResolveDependencies(&storage);
    if (withRegistry)
      registry = std::make_unique<ManagerHandler>(&world.data, nullptr, &collection, &storage, currency, nullptr,
                                                  &world.services, &save, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr);
  }

  PictureCollectionManager collection;
  StorageManager storage;
  std::unique_ptr<ManagerHandler> registry;
};

}  // namespace game::storage_test
