// The slot machine over real documents and the shipped catalogue: the remote-configuration
// manager on its built-in defaults (or a test's documents, as activated in an earlier launch), the
// catalogue from content/, and doubles for the grid, the coins and the current picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Random.h"
#include "game/config/RemoteConfigManager.h"
#include "game/core/DataManager.h"
#include "game/slots/SlotManager.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "game/slots/SlotTestDoubles.h"
#include "support/ManualLoop.h"

namespace game::slots_test {

inline std::filesystem::path ShippedContent() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

class SlotTest : public ::testing::Test {
 protected:
  SlotTest() : content(ShippedContent()) {}

  // Loads the documents (on top of those of earlier calls) and a new slot machine over `catalogue`
  // (the shipped one by default), with the first picture current and 100 coins.
  void Start(const std::map<std::string, std::string>& documents = {}, const IDataManager* catalogue = nullptr) {
    for (const auto& [key, text] : documents) remoteService.SetActiveValue(key, text);
    remoteConfig.Load({}).Result();
    if (!catalogue) {
      if (!content.IsLoaded()) {
        ASSERT_TRUE(content.Init()) << content.LoadError();
      }
      catalogue = &content;
    }
    data = catalogue;
    if (!data->PicturesData().empty()) collection.SetCurrent(data->PicturesData().front());
    purse.balance = 100;
    slot = SlotManager();
    slot.Init(&remoteConfig, &storage, const_cast<IDataManager*>(data), &collection, &purse, &popups);
    slot.Load({}).Result();
  }

  // One paid spin that must succeed.
  SlotResultPtr Spin() {
    SlotResultPtr result;
    EXPECT_TRUE(slot.TrySpin(result));
    EXPECT_NE(result, nullptr);
    purse.balance = 100;
    return result;
  }

  static int StorageItemCount(const SlotResultPtr& result) {
    int count = 0;
    for (const auto& symbol : result->Result())
      if (dynamic_cast<const ISlotStorageItem*>(symbol.get())) ++count;
    return count;
  }

  const IPictureData& Picture(std::size_t index) const { return *data->PicturesData().at(index); }
  std::size_t PictureCount() const { return data->PicturesData().size(); }
  // Every picture's sign but the first (current) one's, in catalogue order.
  std::vector<std::string> OtherPictureSigns() const {
    std::vector<std::string> others;
    for (std::size_t i = 1; i < PictureCount(); ++i) others.push_back(Picture(i).PictureSign());
    return others;
  }

  testing_support::ManualLoop loop;
  sdk::FakeRemoteConfigService remoteService;
  engine::FixedNetworkReachability reachability{false};
  RemoteConfigManager remoteConfig{remoteService, &reachability};
  DataManager content;
  const IDataManager* data = nullptr;
  SettableStorage storage;
  CoinPurse purse;
  CurrentPictureCollection collection;
  RecordingPopups popups;
  SlotManager slot;
};

// A "slot_results" document of one result, drawn every time.
inline std::string OneResult(const std::string& content, bool itemSame, bool signSame,
                             const std::string& jackpotReward = {}) {
  std::string text = R"({"Results": {"only": {"Content": )" + content + R"(, "Weight": 1, "ItemSame": )" +
                     (itemSame ? "true" : "false") + R"(, "SignSame": )" + (signSame ? "true" : "false") + "}}";
  if (!jackpotReward.empty()) text += R"(, "JackpotReward": )" + jackpotReward;
  return text + "}";
}

}  // namespace game::slots_test
