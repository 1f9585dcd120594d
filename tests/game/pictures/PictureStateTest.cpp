// A picture's state: parts matched to records by index, the next part unlocked when one
// completes, the completion passed on with the picture, and the record written back.
#include <gtest/gtest.h>

#include "game/pictures/CollectionTestDoubles.h"
#include "game/pictures/PictureEvents.h"
#include "game/pictures/PictureState.h"

namespace game {
namespace {

using R = PieceRarity;
// Four entries per part; Complete relies on this number when it reveals positions 0 to 3.
const testing::TestCatalogue::Board kBoard = {R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1};

// The catalogue is a member so that it outlives the pictures the tests build locally, which are
// given a pointer into its data.
class PictureStateTest : public ::testing::Test {
 protected:
  // Three parts give a first, a middle and a last one, so unlocking exactly one part ahead can be
  // told from unlocking all the rest.
  PictureStateTest() {
    catalogue.AddPicture("aries", {kBoard, kBoard, kBoard});
    catalogue.Finish();
  }
  const IPictureData* Data() const { return catalogue.PicturesData().front(); }
  static void Complete(IPicturePartState& part) {
    for (int position = 0; position < 4; ++position) part.RevealPiece(position);
  }
  static std::vector<bool> Unlocked(const PictureState& picture) {
    std::vector<bool> unlocked;
    for (const IPicturePartState* part : picture.Parts()) unlocked.push_back(part->IsUnlock());
    return unlocked;
  }

  testing::TestCatalogue catalogue;
};

// A record without any part entries still yields one state per catalogue part, each locked and
// empty.
TEST_F(PictureStateTest, AnEmptyRecordStartsLockedWithNothingRevealed) {
  PictureState picture(Data(), PictureStateSave{"aries", {}});
  ASSERT_EQ(picture.Parts().size(), 3u);
  EXPECT_EQ(Unlocked(picture), (std::vector<bool>{false, false, false}));
  for (const IPicturePartState* part : picture.Parts()) EXPECT_TRUE(part->RevealedPositions().empty());
  EXPECT_FALSE(picture.IsUnlock());
  EXPECT_FALSE(picture.IsRevealed());

  // Unlocking a picture opens its first part only; the others wait for the part before them.
  picture.SetAsUnlocked();
  EXPECT_EQ(Unlocked(picture), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(picture.IsUnlock());
}

TEST_F(PictureStateTest, EachCompletedPartUnlocksExactlyTheNextAndTheLastRevealsThePicture) {
  PictureState picture(Data(), PictureStateSave{"aries", {}});
  picture.SetAsUnlocked();
  std::vector<const IPicturePartData*> completed;
  picture.OnPartReveled().AddTyped<OnPartRevealedEventArgs>([&](const void* sender, const OnPartRevealedEventArgs& args) {
    // The sender is an untyped pointer, so it is compared through the interface type: the address
    // of a base can differ from that of the whole object.
    EXPECT_EQ(sender, static_cast<const IPictureState*>(&picture));
    EXPECT_EQ(args.PictureState, &picture);
    completed.push_back(args.Data);
  });

  Complete(*picture.Parts()[0]);
  EXPECT_EQ(Unlocked(picture), (std::vector<bool>{true, true, false}));
  Complete(*picture.Parts()[1]);
  EXPECT_EQ(Unlocked(picture), (std::vector<bool>{true, true, true}));
  // Having every part unlocked is not enough; the picture counts as revealed only once the last
  // part is complete.
  EXPECT_FALSE(picture.IsRevealed());
  Complete(*picture.Parts()[2]);
  EXPECT_TRUE(picture.IsRevealed());
  EXPECT_EQ(completed, (std::vector<const IPicturePartData*>{Data()->Parts()[0], Data()->Parts()[1],
                                                             Data()->Parts()[2]}));
}

TEST_F(PictureStateTest, PassesOnEverySaveRequestWithTheNextPartsUnlockBeforeTheCompletion) {
  PictureState picture(Data(), PictureStateSave{"aries", {}});
  // Done before the handlers are attached, so that no save request from this unlock ends up in the
  // recorded list.
  picture.SetAsUnlocked();
  std::vector<std::string> events;
  picture.OnSave().Add([&](const void*, const EventArgs&) { events.push_back("save"); });
  picture.OnPartReveled().Add([&](const void*, const EventArgs&) { events.push_back("part"); });
  Complete(*picture.Parts()[0]);
  // Three reveals, then: next part unlocked (save), completion passed on, the last reveal's save.
  EXPECT_EQ(events, (std::vector<std::string>{"save", "save", "save", "save", "part", "save"}));
}

// Extra part records come from a content whose picture has more parts: kept, after the known ones.
TEST_F(PictureStateTest, MatchesRecordsByIndexCompletesShortListsAndKeepsExtraOnes) {
  PictureStateSave shortRecord{"aries", {PicturePartSave{true, true, {0, 1, 2, 3}}}};
  PictureState shortPicture(Data(), shortRecord);
  // Loading a completed first part does not open the second; the next part is unlocked by a
  // completion that happens while the picture is live.
  EXPECT_EQ(Unlocked(shortPicture), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(shortPicture.Parts()[0]->IsRevealed());
  // The two missing part records are filled in, so the written list matches the catalogue's three
  // parts.
  EXPECT_EQ(shortPicture.Save().partsStates.size(), 3u);

  PictureStateSave longRecord{"old_id", std::vector<PicturePartSave>(3, PicturePartSave{true, false, {1}})};
  // Position 7 is off a four-piece board, yet it must survive: no catalogue part stands behind
  // this fourth record, so it is carried along unchanged.
  longRecord.partsStates.push_back({true, true, {0, 7}});
  longRecord.partsStates.push_back({false, false, {}});
  PictureState longPicture(Data(), longRecord);
  EXPECT_EQ(longPicture.Parts().size(), 3u);
  const PictureStateSave& written = longPicture.Save();
  // The id written back is the catalogue's, not the "old_id" the record came with.
  EXPECT_EQ(written.pictureId, "aries");
  EXPECT_EQ(written.partsStates, longRecord.partsStates);
}

}  // namespace
}  // namespace game
