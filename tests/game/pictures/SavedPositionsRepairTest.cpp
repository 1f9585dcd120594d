// Saved revealed positions that cannot be true are repaired when the collection loads: positions
// off the board or repeated are dropped with an error line, and a part whose record already holds
// every position without being complete finishes at start, once, with its reward and the next part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/pictures/CollectionFixture.h"
#include "game/pictures/PicturePartState.h"

namespace game {
namespace {

using R = PieceRarity;
const testing::TestCatalogue::Board kBoard(4, R::RARITY_1);

struct PositionsCase {
  const char* name;
  std::vector<int> saved;
  std::vector<int> kept;
  bool dropLogged;
};

void PrintTo(const PositionsCase& c, std::ostream* os) { *os << c.name; }

class SavedPositionsTest : public ::testing::TestWithParam<PositionsCase> {};

TEST_P(SavedPositionsTest, BadPositionsAreDroppedWithAnErrorAndTheRestKeptInOrder) {
  const PositionsCase& c = GetParam();
  testing::TestCatalogue catalogue;
  catalogue.AddPicture("p", {kBoard});
  catalogue.Finish();
  engine::ScopedLogCapture log;
  PicturePartState part(catalogue.PicturesData().front()->Parts().front(), PicturePartSave{true, false, c.saved});
  EXPECT_EQ(part.RevealedPositions(), c.kept);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[PicturePartState]"), c.dropLogged ? 1 : 0);
  EXPECT_FALSE(part.IsRevealed());
  // A repeated position no longer counts towards the board: three distinct of four leave one cover.
  EXPECT_EQ(part.Save().revealedPositions, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SavedPositionsTest,
    ::testing::Values(PositionsCase{"Sound", {2, 0, 3}, {2, 0, 3}, false},
                      PositionsCase{"Repeated", {1, 1, 2, 3}, {1, 2, 3}, true},
                      PositionsCase{"Negative", {-1, 0, 2}, {0, 2}, true},
                      PositionsCase{"OffTheBoard", {0, 4, 99, 3}, {0, 3}, true},
                      PositionsCase{"AllBad", {7, -3, 4}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

class FilledPartTest : public ::testing::Test, protected testing::CollectionFixture {
 protected:
  FilledPartTest() {
    catalogue.AddPicture("taurus", {kBoard, kBoard});
    catalogue.AddPicture("gemini", {kBoard});
    catalogue.Finish();
  }
  int Reward() const { return config.GetBasicRemoteData().RewardAfterFinishPart(); }
};

TEST_F(FilledPartTest, APartSavedWithEveryPositionButNotCompleteFinishesOnceAtStart) {
  save.save.pictureStates = {{"taurus", {{true, false, {3, 1, 0, 2}}, {false, false, {}}}}};
  Start();
  IPictureState* taurus = collection.PicturesStates()[0].get();
  ASSERT_EQ(collection.CurrentPart(), taurus->Parts()[0]) << "loading alone changes nothing";
  int raised = 0;
  collection.OnPicturePartRevealed().Add([&](const void*, const EventArgs&) { ++raised; });
  engine::ScopedLogCapture log;

  collection.CompleteFilledParts();

  EXPECT_TRUE(taurus->Parts()[0]->IsRevealed());
  EXPECT_EQ(collection.CurrentPart(), taurus->Parts()[1]) << "the next part is open";
  EXPECT_EQ(currency.silentAdds, std::vector<int>{Reward()});
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Info, "taurus_part_1"), 1);
  EXPECT_TRUE(save.written.pictureStates.at(0).partsStates.at(0).isRevealed) << "saved";

  collection.CompleteFilledParts();
  EXPECT_EQ(currency.silentAdds.size(), 1u) << "once";
}

TEST_F(FilledPartTest, FilledPartsInARowFinishThroughTheNextPicture) {
  save.save.pictureStates = {{"taurus", {{true, true, {0, 1, 2, 3}}, {true, false, {0, 1, 2, 3}}}},
                             {"gemini", {{false, false, {}}}}};
  Start();
  collection.CompleteFilledParts();
  EXPECT_TRUE(collection.PicturesStates()[0]->IsRevealed());
  EXPECT_EQ(storage.transfers, 1) << "the finished picture's chests turn into basic chests";
  EXPECT_EQ(collection.CurrentPart(), collection.PicturesStates()[1]->Parts()[0]);
  EXPECT_EQ(currency.silentAdds, std::vector<int>{Reward()});
}

// Duplicates no longer finish a part early: the repeated position is dropped, so the part
// completes only with its last cover revealed.
TEST_F(FilledPartTest, ARepeatedSavedPositionLeavesTheLastCoverToReveal) {
  save.save.pictureStates = {{"taurus", {{true, false, {0, 0, 1, 2}}, {false, false, {}}}}};
  Start();
  collection.CompleteFilledParts();
  IPicturePartState* part = collection.CurrentPart();
  ASSERT_EQ(part, collection.PicturesStates()[0]->Parts()[0]);
  EXPECT_FALSE(part->IsRevealed());
  part->RevealPiece(3);
  EXPECT_TRUE(part->IsRevealed());
  EXPECT_EQ(currency.silentAdds, std::vector<int>{Reward()});
}

}  // namespace
}  // namespace game
