// The collection's progression: the current picture and part after a load, the part reward and
// its order against the event, the transfer of picture chests when a picture is finished, the end
// of the collection, the save written back, and the reward's transaction ids.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/config/CoinGrants.h"
#include "game/pictures/CollectionFixture.h"

namespace game {
namespace {

using R = PieceRarity;
// Four entries make AddPicture settle on edge 2 (1 × 1 is too few, 2 × 2 fits), so each part is
// complete after positions 0 to 3 are revealed.
const testing::TestCatalogue::Board kBoard = {R::RARITY_1, R::RARITY_2, R::RARITY_1, R::RARITY_1};
// What a part pays while no "basic" document is set; the tests that set one expect other amounts.
constexpr int kDefaultPartReward = 250;

// Start is left to each test, because balances, server values and saved records have to be in
// place before the collection loads.
class PictureCollectionManagerTest : public ::testing::Test, protected testing::CollectionFixture {
 protected:
  // The catalogue comes from a base class, so it already exists when this body runs. Two pictures
  // of two parts give four parts in all: the second and the fourth each finish a picture.
  PictureCollectionManagerTest() {
    catalogue.AddPicture("taurus", {kBoard, kBoard});
    catalogue.AddPicture("gemini", {kBoard, kBoard});
    catalogue.Finish();
  }
  // The raw pointer stays owned by the collection's list, and the index is not checked.
  IPictureState* Picture(int index) const { return collection.PicturesStates()[index].get(); }
  IPicturePartState* Part(int picture, int part) const { return Picture(picture)->Parts()[part]; }
};

TEST_F(PictureCollectionManagerTest, AFirstStartMakesTheFirstPicturesFirstPartCurrent) {
  Start();
  ASSERT_EQ(collection.PicturesStates().size(), 2u);
  EXPECT_EQ(collection.CurrentPicture(), Picture(0));
  EXPECT_EQ(collection.CurrentPart(), Part(0, 0));
  EXPECT_TRUE(Part(0, 0)->IsUnlock());
  EXPECT_FALSE(Part(0, 1)->IsUnlock());
  EXPECT_FALSE(Picture(1)->IsUnlock());
  // Opening the first part at start does not write the save; the count stays at 0 until a reveal
  // asks for it.
  EXPECT_EQ(save.saves, 0);
}

TEST_F(PictureCollectionManagerTest, FinishingAPartPaysTheRewardBeforeTheEventAndMovesToTheNextPart) {
  // A balance other than zero lets the start balance in the analytics be told apart from both 0
  // and the balance after the reward, 40 + 250 = 290.
  currency.balance = 40;
  Start();
  int raised = 0;
  // This handler runs inside CompleteCurrentPart, so its checks see the state halfway through: the
  // reward is added, the analytics are not yet sent.
  collection.OnPicturePartRevealed().AddTyped<OnPartRevealedEventArgs>(
      [&](const void* sender, const OnPartRevealedEventArgs& args) {
        ++raised;
        EXPECT_EQ(sender, static_cast<const IPictureState*>(Picture(0)));
        EXPECT_EQ(args.Data, Part(0, 0)->Data());
        EXPECT_EQ(args.PictureState, Picture(0));
        // Paid already; the receive analytics come after the listeners.
        EXPECT_EQ(currency.balance, 40 + kDefaultPartReward);
        EXPECT_TRUE(currency.receives.empty());
      });

  CompleteCurrentPart();

  // Without this count the test would also pass if the handler, and the checks inside it, never
  // ran.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(currency.silentAdds, std::vector<int>{kDefaultPartReward});
  // The start balance is 40 although the double already holds 290 when the analytics arrive, so
  // the balance has to be read before the reward is added.
  EXPECT_EQ(currency.receives, (std::vector<testing::RecordingCurrency::Receive>{{"1", 40, "RevealPicture"}}));
  EXPECT_EQ(collection.CurrentPart(), Part(0, 1));
  EXPECT_EQ(collection.CurrentPicture(), Picture(0));
  // Only one of the picture's two parts is done, so its chests must not be turned yet.
  EXPECT_EQ(storage.transfers, 0);
  // The file holds the finished part and the unlocked next one.
  ASSERT_EQ(save.written.pictureStates.size(), 2u);
  EXPECT_EQ(save.written.pictureStates[0].partsStates[0], (PicturePartSave{true, true, {0, 1, 2, 3}}));
  EXPECT_TRUE(save.written.pictureStates[0].partsStates[1].isUnlock);
}

TEST_F(PictureCollectionManagerTest, FinishingAPictureTurnsItsChestsAfterTheRewardAndOpensTheNextPicture) {
  Start();
  CompleteCurrentPart();
  // Each transfer stores how many rewards were paid by then, so the expected {2} checks two
  // things: there was one transfer, and it came after the second reward.
  std::vector<int> addsAtTransfer;
  IPictureState* currentAtTransfer = nullptr;
  // The current picture is read during the transfer because it moves on right afterwards; at this
  // moment it must still be the finished one.
  storage.onTransfer = [&] {
    addsAtTransfer.push_back(static_cast<int>(currency.silentAdds.size()));
    currentAtTransfer = collection.CurrentPicture();
  };

  CompleteCurrentPart();

  EXPECT_EQ(storage.transfers, 1);
  EXPECT_EQ(addsAtTransfer, std::vector<int>{2});
  EXPECT_EQ(currentAtTransfer, Picture(0));
  EXPECT_TRUE(Picture(0)->IsRevealed());
  EXPECT_EQ(collection.CurrentPicture(), Picture(1));
  EXPECT_EQ(collection.CurrentPart(), Part(1, 0));
  EXPECT_TRUE(save.written.pictureStates[1].partsStates[0].isUnlock);

  // The third part belongs to the second picture, so this shows that its completions reach the
  // collection's event too, and only once.
  int raised = 0;
  collection.OnPicturePartRevealed().Add([&](const void*, const EventArgs&) { ++raised; });
  CompleteCurrentPart();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(currency.silentAdds, std::vector<int>(3, kDefaultPartReward));
  // The second picture still has a part left, so the count stays at the one transfer of the first
  // picture.
  EXPECT_EQ(storage.transfers, 1);
  ASSERT_EQ(currency.receives.size(), 3u);
  EXPECT_EQ(currency.receives[0].transactionId, "1");
  EXPECT_EQ(currency.receives[1].transactionId, "2");
  EXPECT_EQ(currency.receives[2].transactionId, "3");
}

TEST_F(PictureCollectionManagerTest, FinishingTheLastPictureEndsTheCollection) {
  Start();
  // Two pictures of two parts take four completions. The transfers follow the second and the
  // fourth, and after the fourth there is no current picture or part.
  for (int part = 0; part < 4; ++part) CompleteCurrentPart();
  EXPECT_EQ(collection.CurrentPicture(), nullptr);
  EXPECT_EQ(collection.CurrentPart(), nullptr);
  EXPECT_EQ(storage.transfers, 2);
  EXPECT_EQ(currency.silentAdds.size(), 4u);
  for (const auto& record : save.written.pictureStates)
    for (const auto& part : record.partsStates) EXPECT_TRUE(part.isRevealed);
}

TEST_F(PictureCollectionManagerTest, ARestartResumesThePictureInProgressAndCountsTransactionsFromOne) {
  Start();
  for (int part = 0; part < 3; ++part) CompleteCurrentPart();
  // Three completions finish taurus and the first part of gemini. This single reveal leaves the
  // second part open with position 2, and the save it triggers is the record copied below.
  Part(1, 1)->RevealPiece(2);
  ASSERT_EQ(currency.receives.back().transactionId, "3");
  // A record of a picture the catalogue does not have (another content's) is kept, untouched,
  // after the catalogue's pictures.
  GameSave restarted = save.written;
  // Placed first, the extra record shifts taurus and gemini to indices 1 and 2, so matching saved
  // pictures by index instead of by id would give them the wrong state.
  restarted.pictureStates.insert(restarted.pictureStates.begin(), PictureStateSave{"retired", {{true, false, {}}}});

  // A second fixture plays the next run: it shares nothing with the first except the record handed
  // over, which must be set before its Start.
  testing::CollectionFixture next;
  next.catalogue.AddPicture("taurus", {kBoard, kBoard});
  next.catalogue.AddPicture("gemini", {kBoard, kBoard});
  next.catalogue.Finish();
  next.save.save = restarted;
  next.Start();
  IPictureState* gemini = next.collection.PicturesStates()[1].get();
  EXPECT_EQ(next.collection.CurrentPicture(), gemini);
  EXPECT_EQ(next.collection.CurrentPart(), gemini->Parts()[1]);
  EXPECT_EQ(gemini->Parts()[1]->RevealedPositions(), std::vector<int>{2});

  next.CompleteCurrentPart();
  ASSERT_EQ(next.currency.receives.size(), 1u);
  // The earlier run had reached "3", so the transaction number is not carried over by the save.
  EXPECT_EQ(next.currency.receives[0].transactionId, "1");
  ASSERT_EQ(next.save.written.pictureStates.size(), 3u);
  EXPECT_EQ(next.save.written.pictureStates[0].pictureId, "taurus");
  EXPECT_EQ(next.save.written.pictureStates[1].pictureId, "gemini");
  // The whole record is compared, so neither its id nor its part list may change while it moves
  // from the front to the end.
  EXPECT_EQ(next.save.written.pictureStates[2], restarted.pictureStates[0]);
}

TEST_F(PictureCollectionManagerTest, SavesEveryPictureLockedOnesIncludedInCatalogueOrder) {
  Start();
  Part(0, 0)->RevealPiece(1);
  EXPECT_EQ(save.saves, 1);
  ASSERT_EQ(save.written.pictureStates.size(), 2u);
  // Parts that were never touched still get full records, locked and without positions, so the
  // list lines up with the catalogue.
  EXPECT_EQ(save.written.pictureStates[0], (PictureStateSave{"taurus", {{true, false, {1}}, {false, false, {}}}}));
  EXPECT_EQ(save.written.pictureStates[1], (PictureStateSave{"gemini", {{false, false, {}}, {false, false, {}}}}));
}

TEST_F(PictureCollectionManagerTest, ThePreviousPictureIsTheOneBeforeTheCurrentAndNoneForTheFirst) {
  Start();
  // The capture stays open to the end of the test, so the final count of 1 proves that the later
  // calls found a picture and logged no further warning.
  engine::ScopedLogCapture log;
  EXPECT_EQ(collection.GetPreviousPictureState(), nullptr);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "No previous picture state"), 1);
  CompleteCurrentPart();
  CompleteCurrentPart();
  EXPECT_EQ(collection.GetPreviousPictureState(), Picture(0));

  // After the last picture the chest swap still needs the picture just finished.
  CompleteCurrentPart();
  CompleteCurrentPart();
  ASSERT_EQ(collection.CurrentPicture(), nullptr);
  // With no current picture there is nothing to step back from, so the last picture in the list is
  // the answer.
  EXPECT_EQ(collection.GetPreviousPictureState(), Picture(1));
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "No previous picture state"), 1);
}

TEST_F(PictureCollectionManagerTest, TheRewardComesFromTheBasicDocument) {
  service.SetServerValue("basic", R"({"RewardAfterFinishPart": 99, "SpinCost": 10})");
  Start();
  CompleteCurrentPart();
  EXPECT_EQ(currency.silentAdds, std::vector<int>{99});
}

// "RewardAfterFinishPart": -5000 once took a balance of 100 to -4900.
TEST_F(PictureCollectionManagerTest, ANegativeRewardPaysTheBuiltInReward) {
  // A negative amount is replaced as a whole, not clamped to zero: the part still pays the
  // built-in grant.
  service.SetServerValue("basic", R"({"RewardAfterFinishPart": -5000, "SpinCost": 10})");
  Start();
  // Opened after Start, the capture holds only what is logged while the part is finished, so the
  // error belongs to the payment and not to the load.
  engine::ScopedLogCapture log;
  CompleteCurrentPart();
  EXPECT_EQ(currency.silentAdds, std::vector<int>{BuiltInCoinGrant(CoinGrant::RewardAfterFinishPart)});
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[PictureCollectionManager] RewardAfterFinishPart is -5000 coins"), 1);
}

}  // namespace
}  // namespace game
