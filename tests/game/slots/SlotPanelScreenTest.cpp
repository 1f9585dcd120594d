// The slot machine on the storage tab, driven through the input router and the keyboard: a paid
// spin turns the reels one after the other and flies its items to the first free open cells, a
// press during the reels spins nothing and the button shakes, holding spins on its own, refused spins open the shell's
// popups, and the rules popup turns its pages. Auto spin runs only while the player can stop it:
// a popup or the settings screen opening stops it, and a tab pressed during it stops it and opens
// once the running spin is done; a tab pressed during a single spin shakes and stays.
#include "game/storage/StorageTabFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Random.h"
#include "engine/scene/Button.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/audio/AudioManager.h"
#include "game/core/DataRecords.h"
#include "game/slots/HoldButton.h"
#include "game/slots/SlotEmptyItem.h"
#include "game/slots/SlotInfoPopup.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SlotSignItem.h"
#include "game/slots/SlotStorageItem.h"
#include "game/slots/SpinButton.h"
#include "game/slots/Tray.h"
#include "game/slots/TrayContainer.h"
#include "game/slots/TrayElement.h"
#include "game/ui/AnimationManager.h"
#include "game/shell/GameWindow.h"
#include "game/ui/TabButton.h"

namespace game::storage_screen {
namespace {

// Reels stop after about 1.3 s each, 250 ms apart; a won item is shown 2 s; flights take 0.5 s.
constexpr int kReelsStoppedMs = 1900;
// 1900 + 2000 + 100 = 4000 ms after the press: the reels, the time the won items are shown, and a
// small margin so that the flights have begun.
constexpr int kFlightsStartMs = kReelsStoppedMs + 2000 + 100;
// 4000 + 700 = 4700 ms, which covers the 500 ms flight with 200 ms to spare.
constexpr int kSpinDoneMs = kFlightsStartMs + 700;

class SlotPanelScreenTest : public StorageTabTest {
 protected:
  // The helpers look their object up on every call and keep nothing, so a test that calls Start
  // again reaches the game now running.
  SlotPanel& Slot() { return *Panel().GetView().slotPanel; }
  SpinButton& Spin() { return *Slot().GetView().spinButton; }
  TrayContainer& Trays() { return *Slot().GetView().tray; }
  ISlotManager& Slots() { return *ManagerHandler::Instance()->SlotManager(); }
  engine::Vec2 SpinButtonCentre() { return Spin().GetNode()->Transform().WorldPosition(); }

  // It returns a reference, so a missing family ends the test with an exception and not with a
  // null pointer inside a symbol.
  const IStorageItemData& Family(StorageItemType type) {
    for (const IStorageItemData* family : ManagerHandler::Instance()->DataManager()->StorageData().BasicStorageItems())
      if (family->GetType() == type) return *family;
    throw std::logic_error("no family");
  }
  // The symbol points at the family's data in the running game, so make it after the last Start of
  // a test.
  SlotItemPtr Item(StorageItemType type, int level) {
    return std::make_shared<SlotStorageItem>(&Family(type), level);
  }
  // Every sign made here has the same image, so a test can tell a forced sign from one the reels
  // chose themselves.
  SlotItemPtr Sign() { return std::make_shared<SlotSignItem>("art/signs/gemini.svg"); }
  // The symbols are given in reel order: the first entry stops on the first reel.
  void Force(std::vector<SlotItemPtr> symbols) { Slots().ForceNextSpinResult(symbols); }
  int Coins() { return Currency().BasicCurrency(); }
  // What each reel shows on its reward row: "sign", "item:" and the image for a storage item,
  // "hidden" or "empty"; RewardSprites names the images.
  std::vector<std::string> RewardFaces() {
    // The order of the checks matters: a hidden face is reported as hidden whatever item it holds,
    // and a null item has to be caught before it is asked whether it is a sign.
    std::vector<std::string> faces;
    for (Tray* reel : Trays().Trays()) {
      const TrayElement& face = *reel->RewardElement();
      const SlotItemPtr& item = face.Item();
      if (!face.IsOn()) faces.push_back("hidden");
      else if (!item || item->IsEmpty()) faces.push_back("empty");
      else if (!item->IsSign()) faces.push_back("item:" + item->Sprite());
      else faces.push_back("sign");
    }
    return faces;
  }
  std::vector<std::string> RewardSprites() {
    std::vector<std::string> sprites;
    // A reel without an item gives an empty string, so the result keeps one entry per reel and can
    // be indexed by reel.
    for (Tray* reel : Trays().Trays())
      sprites.push_back(reel->RewardElement()->Item() ? reel->RewardElement()->Item()->Sprite() : "");
    return sprites;
  }
  // Holds SPIN until auto spin is on and lets go.
  void StartAutoSpin() {
    // 600 ms is past the hold time: the tests below find auto spin off after 300 ms and on after
    // 520 ms. Letting go afterwards does not end it.
    Input().Press(SpinButtonCentre());
    Advance(600);
    Input().Release(SpinButtonCentre());
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Slot().IsAutoSpin());
  }
  engine::Node* TabNode(int index) {
    return GameWindow::Instance()->GetReferences().tabs[static_cast<std::size_t>(index)].TabButton()->GetNode();
  }
};

TEST_F(SlotPanelScreenTest, ASpinPaysTurnsTheReelsInTurnAndFliesItsItemsToTheFirstFreeOpenCells) {
  Force({Item(StorageItemType::Coins, 1), Sign(), Item(StorageItemType::BasicChest, 1)});
  Input().Click(SpinButtonCentre());
  // The price is taken in the press itself, before any time has passed.
  EXPECT_EQ(Coins(), kStartCoins - 10);
  EXPECT_TRUE(Slot().IsSpinning());
  // Both items are on the grid model at once; their views wait hidden behind the reels.
  EXPECT_EQ(Storage().FreeCellsCount(), 25 - 16 - 2);

  // The resting positions have to be read before the clock moves, to have something to compare
  // with.
  const engine::Vec2 reel0 = Trays().Trays()[0]->Elements()[0]->GetNode()->Transform().WorldPosition();
  const engine::Vec2 reel2 = Trays().Trays()[2]->Elements()[0]->GetNode()->Transform().WorldPosition();
  // The reels start 250 ms apart, at about 0, 250 and 500 ms, so 300 ms falls before the start of
  // the third.
  Advance(300);
  // The first reel runs; the last one has not started yet.
  EXPECT_NE(Trays().Trays()[0]->Elements()[0]->GetNode()->Transform().WorldPosition(), reel0);
  EXPECT_EQ(Trays().Trays()[2]->SpinCounter(), 0);
  EXPECT_EQ(Trays().Trays()[2]->Elements()[0]->GetNode()->Transform().WorldPosition(), reel2);

  // The 300 ms already spent are subtracted, so the clock stands at 1900 ms after the press.
  Advance(kReelsStoppedMs - 300);
  for (int reel = 0; reel < 3; ++reel) {
    SCOPED_TRACE(reel);
    Tray& tray = *Trays().Trays()[reel];
    // The counter at its full number shows that the reel ended its turns, and the position shows
    // that the winning face came to rest exactly on the reward row, the third position.
    EXPECT_EQ(tray.SpinCounter(), tray.GetSettings().spinsNumber);
    EXPECT_EQ(tray.RewardElement()->GetNode()->Transform().WorldPosition(), tray.ElementsPositions()[2]);
  }
  EXPECT_EQ(Trays().Trays()[0]->RewardElement()->GetView().itemImage->sprite, "art/items/coin_1.svg");
  EXPECT_EQ(Trays().Trays()[1]->RewardElement()->GetView().signImage->sprite, "art/signs/gemini.svg");
  // The model has had the coin since the press, but the cell must look free until the coin lands.
  EXPECT_FALSE(Cell(5).IsOccupied());

  Advance(kFlightsStartMs - kReelsStoppedMs);
  // The flights have started: signs have taken the items' places on reels 0 and 2, reel 1 keeps its sign.
  EXPECT_EQ(RewardFaces(), (std::vector<std::string>{"sign", "sign", "sign"}));
  EXPECT_EQ(RewardSprites()[1], "art/signs/gemini.svg");
  Advance(kSpinDoneMs - kFlightsStartMs);
  // The coin goes to cell 5 and the chest to cell 7, so the free open cells are filled in reel
  // order, skipping the sign. The null checks stop the test before the items are read.
  ASSERT_NE(ModelItem(5), nullptr);
  ASSERT_NE(ModelItem(7), nullptr);
  EXPECT_EQ(ModelItem(5)->Type(), StorageItemType::Coins);
  EXPECT_EQ(ModelItem(7)->Type(), StorageItemType::BasicChest);
  EXPECT_EQ(CellSprite(5), "art/items/coin_1.svg");
  EXPECT_EQ(CellSprite(7), "art/items/basic_chest_1.svg");
  EXPECT_EQ(Cell(7).CurrentItem()->GetNode()->Transform().WorldPosition(), CellCentre(7));
  EXPECT_FALSE(Slot().IsSpinning());
  const auto& saved = Run().Save().storageItemStates;
  // Only the two won items are added to the save. The sign leaves no trace in it.
  EXPECT_EQ(saved.size(), DesignedItems().size() + 2);
  EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const StorageItemSave& s) {
    return s.gridPosition == 7 && s.type == StorageItemType::BasicChest && s.level == 1;
  }));
  EXPECT_EQ(Run().Save().basicCurrency, kStartCoins - 10);
}

TEST_F(SlotPanelScreenTest, ASpinSendsItsEventWithTheBalancesTheGridAndTheItemsInReelOrder) {
  // The chest comes before the coin here, the reverse of the test above, so the order in the event
  // can only come from the reels.
  Force({Item(StorageItemType::BasicChest, 1), Sign(), Item(StorageItemType::Coins, 1)});
  Input().Click(SpinButtonCentre());
  // The event is expected within 100 ms of the press, long before the reels stop.
  Advance(100);
  nlohmann::json spin;
  std::ifstream events(Run().data / "analytics" / "events.jsonl");
  // The file holds one JSON object per line. Other events are passed over, and without a match the
  // variable stays null, which the ASSERT below catches.
  for (std::string line; std::getline(events, line);) {
    if (line.empty()) continue;
    const auto event = nlohmann::json::parse(line);
    if (event["name"] == "treasury_action" && event["params"]["action_type"] == "spin") spin = event["params"];
  }
  ASSERT_FALSE(spin.is_null());
  EXPECT_EQ(spin["coins_balance_start"], kStartCoins);
  EXPECT_EQ(spin["coins_balance_end"], kStartCoins - 10);
  EXPECT_EQ(spin["coins_spent"], 10);
  EXPECT_EQ(spin["grid_size"], 25);
  EXPECT_EQ(spin["grid_occupied_start"], 16);
  // 16 + 2 = 18: the end count already includes both items although neither has landed yet.
  EXPECT_EQ(spin["grid_occupied_end"], 18);
  // Each item is followed by the separator, including the last, and the sign between them adds
  // nothing. The four outcome fields share this layout, so their entries can be matched by
  // position.
  EXPECT_EQ(spin["outcome_item_id"], "basic_chest ; coin ; ");
  EXPECT_EQ(spin["outcome_item_name"], "Twig Crate ; Copper Penny ; ");
  EXPECT_EQ(spin["outcome_item_type"], "BasicChest ; Coins ; ");
  EXPECT_EQ(spin["outcome_item_level"], "1 ; 1 ; ");
}

TEST_F(SlotPanelScreenTest, TheReelsRestOnSignsNeverThreeAlikeAtTheStartAndWhereAnItemLeft) {
  // The check covers every face of every reel and not just the visible row: each is on, holds a
  // sign and has its item image switched off.
  const auto expectOnlySigns = [this] {
    for (Tray* reel : Trays().Trays())
      for (TrayElement* element : reel->Elements()) {
        EXPECT_TRUE(element->IsOn());
        ASSERT_NE(element->Item(), nullptr);
        EXPECT_TRUE(element->Item()->IsSign());
        EXPECT_TRUE(element->GetView().signObject->ActiveSelf());
        EXPECT_FALSE(element->GetView().itemObject->ActiveSelf());
      }
    const std::vector<std::string> row = RewardSprites();
    // Two equal signs are allowed. Only three alike would look like a jackpot nobody won.
    EXPECT_FALSE(row[0] == row[1] && row[1] == row[2]) << row[0];
  };
  // The launch: every slot of every reel shows a sign, and the reward row promises nothing.
  expectOnlySigns();
  // ShowSigns draws at random, so one launch proves little. Forty seeds repeat the draw without a
  // spin.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Shared().Seed(seed);
    Trays().ShowSigns(Slots().GetPossibleElements());
    expectOnlySigns();
  }

  // An item flew from the middle reel between two equal signs: a sign takes its place, never
  // theirs, and stays until the next spin turns the reel.
  Force({Sign(), Item(StorageItemType::Coins, 1), Sign()});
  Input().Click(SpinButtonCentre());
  // The extra second shows that the replacement sign stays once the spin is over.
  Advance(kSpinDoneMs + 1000);
  EXPECT_NE(ModelItem(5), nullptr);
  EXPECT_EQ(RewardFaces(), (std::vector<std::string>{"sign", "sign", "sign"}));
  const std::vector<std::string> row = RewardSprites();
  EXPECT_EQ(row[0], "art/signs/gemini.svg");
  EXPECT_EQ(row[2], "art/signs/gemini.svg");
  // The outer reels still show the forced sign, so the same sign in the middle would make three
  // alike.
  EXPECT_NE(row[1], "art/signs/gemini.svg");
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Shared().Seed(seed);
    // The replacement is repeated directly. The outer reels keep their signs through all rounds,
    // so each seed faces the same forbidden image.
    Trays().TurnOffImageInTray(1);
    EXPECT_EQ(RewardFaces(), (std::vector<std::string>{"sign", "sign", "sign"}));
    EXPECT_NE(RewardSprites()[1], "art/signs/gemini.svg");
  }
}

TEST_F(SlotPanelScreenTest, OneReelLoopSoundPlaysFromTheFirstReelTurningUntilTheLastStops) {
  auto* audio = dynamic_cast<AudioManager*>(ManagerHandler::Instance()->AudioManager());
  ASSERT_NE(audio, nullptr);
  // Counting the sources tells one shared loop from one loop per reel, which a plain check for a
  // playing sound could not.
  const auto loops = [audio] { return audio->SourcesOf(SoundPlacementType::SlotsSpinningSound).size(); };
  Force({Sign(), Sign(), Sign()});
  Input().Click(SpinButtonCentre());
  // The last reel starts at about 500 ms and the first stops at about 1300 ms, so 700 ms lies
  // where all three overlap.
  Advance(700);  // all three reels turn
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  EXPECT_EQ(loops(), 1u);
  Advance(600);  // the first reel has stopped, the last one still turns
  const std::vector<Tray*>& reels = Trays().Trays();
  // These two checks pin the moment: the first reel is done and the last is not. If the timing of
  // the reels changes, the test stops here and does not test the sound at the wrong time.
  ASSERT_EQ(reels.front()->SpinCounter(), reels.front()->GetSettings().spinsNumber);
  ASSERT_LT(reels.back()->SpinCounter(), reels.back()->GetSettings().spinsNumber);
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  EXPECT_EQ(loops(), 1u);
  // 700 + 600 + 600 = 1900 ms, when the last reel has stopped and the loop must end with it.
  Advance(kReelsStoppedMs - 1300);
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::SlotsSpinningSound));
  EXPECT_EQ(loops(), 0u);
}

TEST_F(SlotPanelScreenTest, ItemsCanBeDraggedWhileTheReelsTurnButNotTapped) {
  // Three signs bring no items, so the dragged coin is the only thing that changes on the grid.
  Force({Sign(), Sign(), Sign()});
  Input().Click(SpinButtonCentre());
  Advance(400);
  // The blocker is on during the spin, and still the drag below has to get through.
  ASSERT_TRUE(InputBlocker::Instance().IsBlocked());
  DragCell(10, CellCentre(14));
  Advance(300);
  EXPECT_EQ(ModelItem(10), nullptr);
  ASSERT_NE(ModelItem(14), nullptr);
  EXPECT_EQ(CellSprite(14), "art/items/coin_5.svg");
  // By now about 700 ms have passed and the reels are still turning. A double tap would cash the
  // coin, so the unchanged balance and the coin still in cell 14 show that both taps were dropped.
  Tap(14);
  Tap(14);
  Advance(300);
  EXPECT_EQ(Coins(), kStartCoins - 10);  // the double tap was ignored
  EXPECT_NE(ModelItem(14), nullptr);
}

TEST_F(SlotPanelScreenTest, AJackpotIsPaidAtOnceAndCelebratedWhenTheReelsHaveStopped) {
  // Remote documents activated in an earlier launch: every spin is three equal storage items.
  Start([](GameSave&) {},
        [](const std::filesystem::path& data) {
          // The folder is prepared before the game launches, so the documents are found as if an
          // earlier run had saved them.
          std::filesystem::create_directories(data / "remote_config");
          nlohmann::json results = {
              {"Results", {{"all_items", {{"Content", {1, 1, 1}}, {"Weight", 1}, {"ItemSame", true}, {"SignSame", false}}}}},
              {"JackpotReward", {{"Items", {{"CoinReward", 50}}}}}};
          // The document is stored as text inside the outer JSON, so it is dumped once as a value
          // and the whole once more into the file.
          nlohmann::json activated = {{"fetchTime", 1767225600}, {"values", {{"slot_results", results.dump()}}}};
          std::ofstream(data / "remote_config" / "activated.json") << activated.dump();
        });
  Input().Click(SpinButtonCentre());
  // The press takes 10 and pays 50 at once. Closing the game during the animation would therefore
  // not lose the reward.
  EXPECT_EQ(Coins(), kStartCoins - 10 + 50);
  // The coins are already paid, but the reels must not give the jackpot away while they turn.
  for (Tray* tray : Trays().Trays()) EXPECT_FALSE(tray->IsShining());
  // 1900 + 2100 = 4000 ms: the celebration waits for the reels and for the pause that shows the
  // won items.
  Advance(kReelsStoppedMs + 2100);  // the reels and the won items' pause
  for (Tray* tray : Trays().Trays()) EXPECT_TRUE(tray->IsShining());
  EXPECT_TRUE(Slot().GetView().jackpotShineParticles->IsPlaying());
  // At 5600 ms the shine and the particles are over, and the last second below leaves time for the
  // flights.
  Advance(1600);
  for (Tray* tray : Trays().Trays()) EXPECT_FALSE(tray->IsShining());
  EXPECT_FALSE(Slot().GetView().jackpotShineParticles->IsPlaying());
  Advance(1000);
  // The three equal items landed after the celebration.
  EXPECT_EQ(CellSprite(5), CellSprite(7));
  EXPECT_EQ(CellSprite(7), CellSprite(9));
  // Three empty cells would be equal as well, so one of them has to show an image.
  EXPECT_NE(CellSprite(5), "");
  EXPECT_EQ(Run().Save().basicCurrency, kStartCoins + 40);
}

TEST_F(SlotPanelScreenTest, AnEmptyEntryStopsItsReelOnAnEmptyFace) {
  Force({Sign(), std::make_shared<SlotEmptyItem>(), Sign()});
  Input().Click(SpinButtonCentre());
  Advance(kSpinDoneMs);
  const TrayElement& face = *Trays().Trays()[1]->RewardElement();
  // The face is on but shows neither image. An empty face differs in this from a hidden one, which
  // is off.
  EXPECT_TRUE(face.IsOn());
  EXPECT_FALSE(face.GetView().itemObject->ActiveSelf());
  EXPECT_FALSE(face.GetView().signObject->ActiveSelf());
  // Neither signs nor the empty entry take a cell, so all 9 free cells are left, and the spin
  // still ends normally without a flight.
  EXPECT_EQ(Storage().FreeCellsCount(), 25 - 16);
  EXPECT_FALSE(Slot().IsSpinning());
}

TEST_F(SlotPanelScreenTest, ASpinPressedWhileTheReelsStillRunIsRefusedWithAShake) {
  Force({Sign(), Sign(), Item(StorageItemType::Coins, 1)});
  Input().Click(SpinButtonCentre());
  Advance(600);
  engine::Node* button = Spin().GetNode();
  // The resting place is read before the refused press, so that the shake can be measured against
  // it.
  const engine::Vec2 rest = button->Transform().anchoredPosition;
  Input().Click(SpinButtonCentre());
  // 60 ms is in the middle of the shake.
  Advance(60);
  EXPECT_NE(button->Transform().anchoredPosition, rest) << "the refused press is answered";
  Advance(540);
  // The button must return to exactly the same place, or repeated presses would slowly move it
  // away.
  EXPECT_EQ(button->Transform().anchoredPosition, rest);
  Input().Click(SpinButtonCentre());
  // 600 + 60 + 540 = 1200 ms after the first press the reels still run, so this press is refused
  // too. Three presses have cost one spin and brought one item.
  EXPECT_EQ(Coins(), kStartCoins - 10);
  EXPECT_EQ(Storage().FreeCellsCount(), 25 - 16 - 1);
  // A refused press is not kept for later: no second payment follows when the spin ends.
  Advance(kSpinDoneMs);
  EXPECT_EQ(Coins(), kStartCoins - 10);
}

TEST_F(SlotPanelScreenTest, APressShorterThanTheHoldTimeSpinsOnce) {
  Input().Press(SpinButtonCentre());
  // 300 ms is below the hold time, so the release counts as a click.
  Advance(300);
  Input().Release(SpinButtonCentre());
  EXPECT_EQ(Coins(), kStartCoins - 10);
  EXPECT_FALSE(Slot().IsAutoSpin());
  EXPECT_EQ(Spin().CurrentState(), SpinButton::ButtonState::Spin);
  // Two full spin times pass, enough for an unwanted second spin to show in the balance.
  Advance(2 * kSpinDoneMs);
  EXPECT_EQ(Coins(), kStartCoins - 10);
}

TEST_F(SlotPanelScreenTest, AHoldReleasedBeforeTheSecondSpinKeepsSpinningUntilStopped) {
  Input().Press(SpinButtonCentre());
  // 520 ms is just past the hold time and well before the first spin can end.
  Advance(520);
  EXPECT_TRUE(Slot().IsAutoSpin());
  EXPECT_EQ(Spin().CurrentState(), SpinButton::ButtonState::AutoSpin);
  EXPECT_TRUE(Spin().GetStopButton()->GetNode()->ActiveInHierarchy());
  Input().Release(SpinButtonCentre());  // before the second spin: the release does nothing
  // The balance after the first payment is the base for counting the spins that follow without a
  // finger on the button.
  const int afterFirst = Coins();
  EXPECT_LT(afterFirst, kStartCoins);
  Advance(2 * kSpinDoneMs);
  // At least one more price of 10 must be gone. The exact number of spins is left open.
  EXPECT_LE(Coins(), afterFirst - 10);  // further spins followed on their own
  ASSERT_TRUE(Input().ClickNode(Spin().GetStopButton()->GetNode()));
  EXPECT_FALSE(Slot().IsAutoSpin());
  EXPECT_EQ(Spin().CurrentState(), SpinButton::ButtonState::Spin);
  // Stopping does not cancel the spin under way. It runs out first, and only then is the balance
  // read that must no longer change.
  Advance(kSpinDoneMs);
  const int stopped = Coins();
  Advance(2 * kSpinDoneMs);
  EXPECT_EQ(Coins(), stopped);
}

TEST_F(SlotPanelScreenTest, SpaceIsTheSpinButtonATapSpinsOnceAndAHoldAutoSpins) {
  engine::Keyboard& keys = Run().scene.Keys();
  keys.KeyDown(engine::Key::Space);
  Advance(100);
  keys.KeyUp(engine::Key::Space);
  EXPECT_EQ(Coins(), kStartCoins - 10);
  EXPECT_FALSE(Slot().IsAutoSpin());
  // The first spin has to finish, because a press during it would be refused and the hold would
  // prove nothing.
  Advance(kSpinDoneMs);
  keys.KeyDown(engine::Key::Space);
  Advance(600);
  EXPECT_TRUE(Slot().IsAutoSpin());
  keys.KeyUp(engine::Key::Space);
  keys.KeyDown(engine::Key::Space);  // during auto spin Space is the stop button
  // The key goes down and up at once, like a tap. It must stop auto spin and not start a spin of
  // its own.
  keys.KeyUp(engine::Key::Space);
  EXPECT_FALSE(Slot().IsAutoSpin());
}

TEST_F(SlotPanelScreenTest, SpaceDoesNotSpinUnderAPopupThatCoversTheButton) {
  ASSERT_TRUE(Input().ClickNode(Slot().GetView().iButton->GetNode()));
  Advance(300);
  ASSERT_NE(Run().scene.Root()->GetComponentInChildren<SlotInfoPopup>(), nullptr);
  engine::Keyboard& keys = Run().scene.Keys();
  keys.KeyDown(engine::Key::Space);
  // 900 ms is longer than the hold time, so neither the press, the hold nor the release may reach
  // the covered button.
  Advance(900);
  keys.KeyUp(engine::Key::Space);
  // Waiting a full spin time also catches a spin that would start late.
  Advance(kSpinDoneMs);
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_FALSE(Slot().IsAutoSpin());
}

TEST_F(SlotPanelScreenTest, AutoSpinStopsWhenTheCoinsRunOutAndOffersCoins) {
  // 25 coins pay for two spins: 25, 15, 5. The third costs more than is left.
  Start([](GameSave& save) { save.basicCurrency = 25; });
  Input().Press(SpinButtonCentre());
  Advance(600);
  Input().Release(SpinButtonCentre());
  // Four spin times are 18.8 s, enough for both paid spins and the refused third.
  Advance(4 * kSpinDoneMs);
  EXPECT_EQ(Coins(), 5);
  EXPECT_FALSE(Slot().IsAutoSpin());
  EXPECT_EQ(Spin().CurrentState(), SpinButton::ButtonState::Spin);
  // Either popup is a valid answer to too few coins, so the test accepts both.
  EXPECT_TRUE(Run().Find("NoCurrencyPopup") != nullptr || Run().Find("NoAdsPopup") != nullptr);
}

TEST_F(SlotPanelScreenTest, AutoSpinStopsWhenAPopupOrTheSettingsScreenOpens) {
  struct Case {
    const char* name;
    const char* opener;  // the button pressed during auto spin
    const char* screen;  // what it opens
  };
  const Case cases[] = {
      {"the settings screen", "SettingsButton", "SettingsView"},
      {"the rules popup", "IButton", "SlotInfoPopup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a new game, so the first one leaves no open screen or spent coins to the
    // second.
    Start([](GameSave&) {});
    StartAutoSpin();
    Advance(1000);
    ASSERT_TRUE(Run().Click(c.opener));
    Advance(100);
    ASSERT_NE(Run().Find(c.screen), nullptr);
    EXPECT_FALSE(Slot().IsAutoSpin());
    EXPECT_EQ(Spin().CurrentState(), SpinButton::ButtonState::Spin);
    // The balance is read after auto spin has stopped, so the price of the running spin is already
    // in it and any later change would be a new spin.
    const int paid = Coins();  // the spin under way was paid before
    Advance(3 * kSpinDoneMs);
    EXPECT_EQ(Coins(), paid) << "nothing spends behind it";
    Run().scene.Keys().KeyDown(engine::Key::Escape);  // closes as its close button would
    Run().scene.Keys().KeyUp(engine::Key::Escape);
    Advance(300);
    EXPECT_EQ(Run().Find(c.screen), nullptr);
  }
}

TEST_F(SlotPanelScreenTest, ATabPressedDuringAutoSpinStopsItAndOpensOnceTheRunningSpinIsDone) {
  Force({Item(StorageItemType::Coins, 1), Sign(), Sign()});  // the first spin flies an item: it lasts
  StartAutoSpin();
  Advance(1000);
  // The click must succeed while a spin runs: the tab is accepted and remembered, but not opened
  // yet.
  ASSERT_TRUE(Run().Click("TabButton", 0));
  EXPECT_FALSE(Slot().IsAutoSpin());
  EXPECT_EQ(Spin().CurrentState(), SpinButton::ButtonState::Spin);
  EXPECT_EQ(GameWindow::Instance()->PendingTab(), PanelType::Puzzle);
  const int paid = Coins();
  // 600 + 1000 + 1000 = 2600 ms after the press the coin is still on show before its flight, so
  // the animation is sure to be running.
  Advance(1000);
  ASSERT_TRUE(GameWindow::Instance()->GetAnimationManager().IsRunning());
  EXPECT_NE(Run().Find("StoragePanel"), nullptr) << "tabs do not change while the spin animates";
  // A full spin time is more than what is left of the spin, and the waiting tab opens without
  // another press.
  Advance(kSpinDoneMs);
  EXPECT_EQ(Run().Find("StoragePanel"), nullptr);
  EXPECT_NE(Run().Find("JigsawPuzzlePanel"), nullptr);
  EXPECT_TRUE(GameWindow::Instance()->GetReferences().tabs[0].TabButton()->IsActive());
  // The waiting tab is cleared once used, so it cannot open a second time.
  EXPECT_FALSE(GameWindow::Instance()->PendingTab().has_value());
  // With the storage tab gone, nothing may go on spinning and paying in the background.
  Advance(2 * kSpinDoneMs);
  EXPECT_EQ(Coins(), paid);
}

TEST_F(SlotPanelScreenTest, AutoSpinStopsWhenTheWindowShowsAnotherPanel) {
  StartAutoSpin();
  // As the window's own sequences do (a finished part carries the player to the collection).
  GameWindow::Instance()->SetTabAndBackground(PanelType::Collection);
  // No time passes between the switch and this check: auto spin ends in the switch itself, before
  // another spin can be paid.
  EXPECT_FALSE(Slot().IsAutoSpin());
  const int paid = Coins();
  Advance(3 * kSpinDoneMs);
  EXPECT_EQ(Coins(), paid);
}

TEST_F(SlotPanelScreenTest, ATabWaitingForTheSpinIsDroppedWhenAPopupOpensFirst) {
  Force({Item(StorageItemType::Coins, 1), Sign(), Sign()});
  StartAutoSpin();
  Advance(1000);
  ASSERT_TRUE(Run().Click("TabButton", 2));
  // The tab has to be waiting first, otherwise the check after the popup opens would pass without
  // anything being dropped.
  ASSERT_TRUE(GameWindow::Instance()->PendingTab().has_value());
  ASSERT_TRUE(Input().ClickNode(Slot().GetView().iButton->GetNode()));
  // The waiting tab is dropped in the click that opens the popup, not when the spin ends.
  EXPECT_FALSE(GameWindow::Instance()->PendingTab().has_value());
  // By now the spin is long over, which is when the tab would have opened. The storage tab and the
  // popup are both still there.
  Advance(2 * kSpinDoneMs);
  EXPECT_NE(Run().Find("SlotInfoPopup"), nullptr) << "the popup is not left behind a tab switch";
  EXPECT_NE(Run().Find("StoragePanel"), nullptr);
}

TEST_F(SlotPanelScreenTest, ATabPressedDuringASingleSpinShakesAndTheTabStays) {
  Input().Click(SpinButtonCentre());
  Advance(300);
  // The position is read while the spin runs but before the tab is pressed, so any move after it
  // comes from the press.
  const engine::Vec2 rest = TabNode(2)->Transform().anchoredPosition;
  ASSERT_TRUE(Run().Click("TabButton", 2));
  Advance(60);
  EXPECT_NE(TabNode(2)->Transform().anchoredPosition, rest) << "the refused press is answered";
  // This is the difference from auto spin: a tab pressed during a single spin is refused outright
  // and not kept.
  EXPECT_FALSE(GameWindow::Instance()->PendingTab().has_value());
  Advance(500);
  EXPECT_EQ(TabNode(2)->Transform().anchoredPosition, rest);
  // The spin ends here. The tab must still not open, which shows the press was not just delayed.
  Advance(kSpinDoneMs);
  EXPECT_NE(Run().Find("StoragePanel"), nullptr);
  EXPECT_EQ(Run().Find("PictureCollectionPanel"), nullptr);
}

TEST_F(SlotPanelScreenTest, ARefusedSpinOpensTheShellsPopupAndTakesNothing) {
  struct Case {
    const char* name;
    int coins;
    bool fullGrid;
    // Any one of these popups is enough, since too few coins can be answered in two ways.
    std::vector<const char*> popups;
  };
  // Each case leaves only one reason for the refusal: 5 coins are below the price of 10 but the
  // grid has room, and 100 coins are plenty but no cell is free.
  const std::vector<Case> cases = {
      {"too few coins", 5, false, {"NoCurrencyPopup", "NoAdsPopup"}},
      {"a full grid", 100, true, {"NoGridSpacePopup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start([&c](GameSave& save) {
      save.basicCurrency = c.coins;
      if (!c.fullGrid) return;
      // All 25 cells are walked, and a coin is put only where the save has no item, so no two
      // items share a cell.
      for (int cell = 0; cell < 25; ++cell) {
        const bool taken = std::any_of(save.storageItemStates.begin(), save.storageItemStates.end(),
                                       [cell](const StorageItemSave& s) { return s.gridPosition == cell; });
        if (taken) continue;
        StorageItemSave coin;
        coin.type = StorageItemType::Coins;
        coin.level = 1;
        coin.gridPosition = cell;
        save.storageItemStates.push_back(coin);
      }
    });
    Input().Click(SpinButtonCentre());
    Advance(300);
    // The full grid must be noticed before the price is taken, or the balance would be 90.
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_FALSE(Slot().IsSpinning());
    bool shown = false;
    for (const char* popup : c.popups) shown = shown || Run().Find(popup) != nullptr;
    EXPECT_TRUE(shown);
  }
}

TEST_F(SlotPanelScreenTest, TheRulesPopupTurnsItsPagesAndClosesOnTheLast) {
  ASSERT_TRUE(Input().ClickNode(Slot().GetView().iButton->GetNode()));
  Advance(300);
  auto* popup = Run().scene.Root()->GetComponentInChildren<SlotInfoPopup>();
  ASSERT_NE(popup, nullptr);
  // Confirming the last page destroys the popup, so its end is watched through a weak pointer. The
  // plain pointer and the view taken from it must not be used after the loop.
  const std::weak_ptr<engine::Node> popupNode = popup->GetNode()->Weak();
  const auto& view = popup->GetView();
  ASSERT_EQ(view.content.size(), 3u);
  const std::vector<std::string> captions = {"Next", "Next", "I understand"};
  // Each round checks the page before it clicks: the first two clicks turn the page and the third
  // closes the popup.
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(view.buttonText->text, captions[page]);
    EXPECT_EQ(view.headerText->text, view.headers[page]);
    // Besides the right page being shown, the other two must be hidden and only one dot lit, so a
    // page left on by mistake is caught.
    for (int other = 0; other < 3; ++other) {
      EXPECT_EQ(view.content[other]->ActiveSelf(), other == page);
      EXPECT_EQ(view.dots[other]->sprite, other == page ? view.activeDot : view.inactiveDot);
    }
    ASSERT_TRUE(Input().ClickNode(view.confirmButton->GetNode()));
    Advance(100);
  }
  EXPECT_TRUE(IsGone(popupNode));
}

}  // namespace
}  // namespace game::storage_screen
