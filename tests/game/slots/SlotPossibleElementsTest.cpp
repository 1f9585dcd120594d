// The symbols the reels may show while spinning: every picture's sign, then the storage items a
// spin may bring now.
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/slots/SlotFixture.h"

namespace game::slots_test {
namespace {

// Sign images and "family_level" ids of the storage items, in order.
std::vector<std::string> Describe(const std::vector<SlotItemPtr>& elements) {
  std::vector<std::string> described;
  for (const auto& element : elements) {
    if (element->IsSign()) {
      described.push_back(element->Sprite());
      continue;
    }
    const auto& item = dynamic_cast<const ISlotStorageItem&>(*element);
    described.push_back(item.StorageItemData()->Id() + "_" + std::to_string(item.Level()));
  }
  return described;
}

struct PossibleCase {
  const char* name;
  std::size_t currentPicture;
  std::vector<std::string> unlockedIds;
  std::vector<std::string> items;  // after the signs of every picture
};

void PrintTo(const PossibleCase& c, std::ostream* os) { *os << c.name; }

class PossibleElementsTest : public SlotTest, public ::testing::WithParamInterface<PossibleCase> {};

TEST_P(PossibleElementsTest, SignsThenAllowedItemsInDocumentOrder) {
  const PossibleCase& c = GetParam();
  storage.unlockedIds = c.unlockedIds;
  Start();
  collection.SetCurrent(data->PicturesData().at(c.currentPicture));

  std::vector<std::string> expected;
  for (const IPictureData* picture : data->PicturesData()) expected.push_back(picture->PictureSign());
  ASSERT_EQ(expected.front(), "art/signs/taurus.svg");
  expected.insert(expected.end(), c.items.begin(), c.items.end());
  EXPECT_EQ(Describe(slot.GetPossibleElements()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedContent, PossibleElementsTest,
    ::testing::Values(
        // A fresh game owns no level yet: level 1 of each basic family and of the current chests.
        PossibleCase{"FreshGame", 0, {}, {"picture_taurus_chest_1", "coin_1", "basic_chest_1"}},
        PossibleCase{"OwnedLevelsJoinInDocumentOrder",
                     1,
                     {"coin_3", "picture_gemini_chest_2", "basic_chest_7"},
                     {"coin_1", "coin_3", "basic_chest_1", "picture_gemini_chest_1", "picture_gemini_chest_2",
                      "basic_chest_7"}},
        // Another picture's owned chest level is offered as the current picture's chest.
        PossibleCase{"OtherPicturesChestLevel", 2, {"picture_taurus_chest_4"},
                     {"picture_cancer_chest_4", "coin_1", "basic_chest_1", "picture_cancer_chest_1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One slot machine through a game: what it may offer follows every level unlocked since the last
// spin and every change of the current picture, never an earlier answer.
TEST_F(SlotTest, PossibleElementsFollowEachUnlockAndEachPictureChange) {
  Start();
  const auto items = [this] {
    std::vector<std::string> described = Describe(slot.GetPossibleElements());
    described.erase(described.begin(), described.begin() + static_cast<std::ptrdiff_t>(data->PicturesData().size()));  // one sign per picture
    return described;
  };
  collection.SetCurrent(data->PicturesData().at(0));
  EXPECT_EQ(items(), (std::vector<std::string>{"picture_taurus_chest_1", "coin_1", "basic_chest_1"}));
  storage.unlockedIds.push_back("coin_3");
  EXPECT_EQ(items(), (std::vector<std::string>{"picture_taurus_chest_1", "coin_1", "coin_3", "basic_chest_1"}));
  storage.unlockedIds.push_back("picture_taurus_chest_2");
  EXPECT_EQ(items(), (std::vector<std::string>{"picture_taurus_chest_1", "picture_taurus_chest_2", "coin_1", "coin_3",
                                               "basic_chest_1"}));
  // The owned taurus chest level is offered as the current picture's chest, where the document
  // lists it.
  collection.SetCurrent(data->PicturesData().at(1));
  EXPECT_EQ(items(), (std::vector<std::string>{"picture_gemini_chest_2", "coin_1", "coin_3", "basic_chest_1",
                                               "picture_gemini_chest_1"}));
  // A list of the same length with another level last (the record rebuilt) is a change too.
  storage.unlockedIds.back() = "basic_chest_7";
  EXPECT_EQ(items(), (std::vector<std::string>{"coin_1", "coin_3", "basic_chest_1", "picture_gemini_chest_1",
                                               "basic_chest_7"}));
}

TEST_F(SlotTest, PossibleElementsShowTheLevelImagesAndDrawNothing) {
  Start();
  engine::Random::Shared().Seed(5);
  const auto elements = slot.GetPossibleElements();
  engine::Random reference(5);
  EXPECT_EQ(engine::Random::Shared().Range(0, 1 << 30), reference.Range(0, 1 << 30));
  const std::size_t signs = PictureCount();
  ASSERT_EQ(elements.size(), signs + 3);
  EXPECT_EQ(elements[signs + 1]->Sprite(), data->StorageData().BasicStorageItems()[0]->Levels()[0]->Sprite());
  EXPECT_FALSE(elements[signs + 1]->Sprite().empty());
}

}  // namespace
}  // namespace game::slots_test
