// The registry: empty until built, the one instance once built, each property the manager given.
#include <gtest/gtest.h>

#include <cstddef>

#include "game/core/DataManager.h"
#include "game/core/ManagerHandler.h"

namespace game {
namespace {

// Only the two managers the registry takes from its services owner.
class FakeServices final : public IServicesManager {
 public:
  FakeServices(IRemoteConfigManager& config, IAnalyticsManager& analytics) : config_(config), analytics_(analytics) {}
  IRemoteConfigManager& RemoteConfigManager() override { return config_; }
  IAnalyticsManager& AnalyticsManager() override { return analytics_; }
  bool IsInit() const override { return false; }

 private:
  IRemoteConfigManager& config_;
  IAnalyticsManager& analytics_;
};

// Distinct addresses stand in for the managers; the registry never calls them. Each is aligned
// as an object would be, so that binding a reference to it is no misaligned access.
template <typename Interface>
Interface* Marker(int index) {
  alignas(std::max_align_t) static char storage[32 * alignof(std::max_align_t)];
  return reinterpret_cast<Interface*>(&storage[index * alignof(std::max_align_t)]);
}

TEST(ManagerHandlerTest, IsEmptyUntilBuiltThenHoldsEachManagerInItsProperty) {
  ASSERT_EQ(ManagerHandler::Instance(), nullptr);
  auto* config = Marker<IRemoteConfigManager>(6);
  auto* analytics = Marker<IAnalyticsManager>(7);
  FakeServices services(*config, *analytics);
  {
    ManagerHandler registry(Marker<IDataManager>(0), Marker<IJigsawPuzzleManager>(1),
                            Marker<IPictureCollectionManager>(2), Marker<IStorageManager>(3),
                            Marker<ICurrencyManager>(4), Marker<IItemManager>(5), &services,
                            Marker<ISaveManager>(8), Marker<IPopupManager>(9), Marker<ISlotManager>(10),
                            Marker<IAdsManager>(11), Marker<IAudioManager>(12), Marker<IPrivacyPolicyManager>(13),
                            Marker<IMissionManager>(14), Marker<INotificationsManager>(15));
    ASSERT_EQ(ManagerHandler::Instance(), &registry);
    const ManagerHandler& r = *ManagerHandler::Instance();
    EXPECT_EQ(r.DataManager(), Marker<IDataManager>(0));
    EXPECT_EQ(r.JigsawPuzzleManager(), Marker<IJigsawPuzzleManager>(1));
    EXPECT_EQ(r.PictureCollectionManager(), Marker<IPictureCollectionManager>(2));
    EXPECT_EQ(r.StorageManager(), Marker<IStorageManager>(3));
    EXPECT_EQ(r.CurrencyManager(), Marker<ICurrencyManager>(4));
    EXPECT_EQ(r.ItemManager(), Marker<IItemManager>(5));
    EXPECT_EQ(r.RemoteConfigManager(), config);
    EXPECT_EQ(r.AnalyticsManager(), analytics);
    EXPECT_EQ(r.SaveManager(), Marker<ISaveManager>(8));
    EXPECT_EQ(r.PopupManager(), Marker<IPopupManager>(9));
    EXPECT_EQ(r.SlotManager(), Marker<ISlotManager>(10));
    EXPECT_EQ(r.AdsManager(), Marker<IAdsManager>(11));
    EXPECT_EQ(r.AudioManager(), Marker<IAudioManager>(12));
    EXPECT_EQ(r.PrivacyPolicyManager(), Marker<IPrivacyPolicyManager>(13));
    EXPECT_EQ(r.MissionManager(), Marker<IMissionManager>(14));
    EXPECT_EQ(r.NotificationManager(), Marker<INotificationsManager>(15));
  }
  EXPECT_EQ(ManagerHandler::Instance(), nullptr);
}

}  // namespace
}  // namespace game
