/*
 * Picks one action per look by asking a chain of helpers in order of urgency: the first with
 * something to do wins, and std::nullopt passes the turn on. Decide runs the chain, which ends in
 * the routine of the open tab. BotMemory carries what one look cannot show, and the helpers change
 * it while deciding, before any gesture is made, so Decide belongs once to each look. The text of
 * a merge, cash or chest move is also its key in memory.refused.
 */
#include "game/autoplay/BotPolicy.h"

#include <optional>

#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridRules.h"

namespace game::autoplay {
namespace {

using Kind = BotAction::Kind;

BotAction Tap(engine::Vec2 point, std::string what) { return {Kind::Tap, point, {}, 0, std::move(what)}; }
BotAction DoubleTap(engine::Vec2 point, std::string what) { return {Kind::DoubleTap, point, {}, 0, std::move(what)}; }
BotAction Wait(std::string what) { return {Kind::Wait, {}, {}, 0, std::move(what)}; }

bool IsOpen(const CellOnScreen& cell) { return cell.lock == StorageGridCellLockLevel::unlocked; }

// Makes the gesture the hand shows, else taps the continue button, else returns nothing so that
// ordinary play goes on.
std::optional<BotAction> Tutorial(const Screen& screen, BotMemory& memory, std::int64_t nowMicros) {
  using Gesture = HelpingHand::GestureKind;
  if (screen.hand != Gesture::None || screen.tutorialStepShown) memory.sawTutorial = true;
  const engine::Vec2 at = screen.hand == Gesture::Move ? screen.handFrom : screen.handPoint;
  // A new gesture or a new place restarts the watch. None is stored too, so a hand that goes and
  // comes back to the same spot is watched afresh.
  if (static_cast<int>(screen.hand) != memory.handGesture || at.x != memory.handAt.x || at.y != memory.handAt.y) {
    memory.handGesture = static_cast<int>(screen.hand);
    memory.handAt = at;
    memory.handSinceMicros = nowMicros;
  }
  // A hand first seen at 2.0 s is followed from 2.6 s, or later if itemsAway is still above zero
  // by then.
  if (screen.hand != Gesture::None && (nowMicros - memory.handSinceMicros < kWatchHandMicros || screen.itemsAway > 0)) {
    return Wait("the tutorial's hand");
  }
  switch (screen.hand) {
    case Gesture::Tap: return Tap(screen.handPoint, "the tutorial's tap");
    case Gesture::DoubleTap: return DoubleTap(screen.handPoint, "the tutorial's double tap");
    case Gesture::Hold: return BotAction{Kind::Hold, screen.handPoint, {}, kHoldMillis, "the tutorial's hold"};
    case Gesture::Move: return BotAction{Kind::Drag, screen.handFrom, screen.handTo, 0, "the tutorial's drag"};
    case Gesture::None: break;
  }
  if (screen.continueButton) return Tap(*screen.continueButton, "the tutorial's continue button");
  return std::nullopt;
}

// An open popup always takes the turn: the bot taps a button on it or waits. advertDeclined
// outlives the popup and later turns Storage from tapping spin to waiting for the refill.
std::optional<BotAction> Popup(const Screen& screen, BotMemory& memory) {
  if (screen.popup.empty()) return std::nullopt;
  if (screen.popup == "NoCurrencyPopup") {
    if (screen.watchAdvert) return Tap(*screen.watchAdvert, "watch a rewarded advert");
    memory.advertDeclined = true;
  }
  // No advert to watch now (none loaded, or the day's adverts are used up): wait for the refill.
  if (screen.popup == "NoAdsPopup") memory.advertDeclined = true;
  if (screen.popupClose) return Tap(*screen.popupClose, "close " + screen.popup);
  return Wait(screen.popup);
}

// The dragged item must lie in an unlocked cell, while the target may still be needMerge. Targets
// at their last level are passed over.
std::optional<BotAction> Merge(const std::vector<CellOnScreen>& cells, const std::set<std::string>& refused) {
  for (StorageGridCellLockLevel wanted : {StorageGridCellLockLevel::needMerge, StorageGridCellLockLevel::unlocked}) {
    for (const CellOnScreen& target : cells) {
      if (!target.item || target.item->IsLastLevel() || target.lock != wanted) continue;
      for (const CellOnScreen& source : cells) {
        if (source.index == target.index || !source.item || !IsOpen(source)) continue;
        if (!IsSameItem(*source.item, *target.item)) continue;
        BotAction merge{Kind::Drag, source.point, target.point, 0,
                        "merge " + std::to_string(source.index) + " -> " + std::to_string(target.index)};
        // The text names both cells and the direction, so refusing "merge 7 -> 12" still leaves
        // "merge 12 -> 7" and the other pairs to try.
        if (!refused.contains(merge.what)) return merge;
      }
    }
  }
  return std::nullopt;
}

// Coins worth nothing yet are skipped and stay on the grid for Merge.
std::optional<BotAction> CashCoins(const std::vector<CellOnScreen>& cells, const std::set<std::string>& refused) {
  for (const CellOnScreen& cell : cells) {
    const ICoinsStorageItemState* coins = cell.item && IsOpen(cell) ? AsCoinsState(cell.item.get()) : nullptr;
    if (!coins || coins->CoinsValue() <= 0) continue;
    BotAction cash = DoubleTap(cell.point, "cash the coins in " + std::to_string(cell.index));
    if (!refused.contains(cash.what)) return cash;
  }
  return std::nullopt;
}

// Without anyChest only highlighted chests qualify; with it, the first chest in an unlocked cell
// that has not been refused does.
std::optional<BotAction> SendChest(const std::vector<CellOnScreen>& cells, bool anyChest, BotMemory& memory) {
  for (const CellOnScreen& cell : cells) {
    if (!cell.item || !IsOpen(cell) || !cell.item->IsChest() || !(anyChest || cell.highlighted)) continue;
    BotAction send = DoubleTap(cell.point, "send the chest in " + std::to_string(cell.index) + " to the puzzle");
    if (memory.refused.contains(send.what)) continue;
    // Counted on deciding, so the next look at the storage tab heads for the puzzle tab.
    // openAnyChest tells that tab to open a chest it would otherwise pass by for lack of a
    // highlight.
    memory.chestsSent += 1;
    memory.openAnyChest = memory.openAnyChest || !cell.highlighted;
    return send;
  }
  return std::nullopt;
}

bool HasFreeCell(const std::vector<CellOnScreen>& cells) {
  for (const CellOnScreen& cell : cells)
    if (IsOpen(cell) && !cell.item) return true;
  return false;
}

// The stop button takes taps while the spins' animations hold the rest of the screen.
std::optional<BotAction> AutomaticSpins(const Screen& screen, BotMemory& memory, std::int64_t nowMicros) {
  if (!screen.stopAutoSpin) {
    memory.autoSpinSinceMicros = -1;
    return std::nullopt;
  }
  // -1 means no automatic spins are running. The clock starts at the first look that shows the
  // stop button; once 12 s have passed, each look taps it until it is gone.
  if (memory.autoSpinSinceMicros < 0) memory.autoSpinSinceMicros = nowMicros;
  if (nowMicros - memory.autoSpinSinceMicros < kAutoSpinMicros) return Wait("automatic spins");
  return Tap(*screen.stopAutoSpin, "stop the automatic spins");
}

BotAction Storage(const Screen& screen, BotMemory& memory) {
  if (memory.chestsSent > 0 && screen.tabButtons[0]) return Tap(*screen.tabButtons[0], "the puzzle tab");
  if (auto merge = Merge(screen.cells, memory.refused)) return *merge;
  if (auto cash = CashCoins(screen.cells, memory.refused)) return *cash;
  if (auto chest = SendChest(screen.cells, false, memory)) return *chest;

  // A negative balance or cost never counts as payable.
  const bool canPay = screen.coins >= 0 && screen.spinCost >= 0 && screen.coins >= screen.spinCost;
  if (canPay) memory.advertDeclined = false;
  if (HasFreeCell(screen.cells) && screen.spin) {
    if (canPay) {
      // With a spin cost of 10, holding is considered from 60 coins. The random draw comes second
      // and is skipped below that, so swapping the two conditions would change the moves a given
      // seed leads to.
      const bool hold = screen.coins >= kAutoSpinMinimumSpins * screen.spinCost &&
                        std::uniform_int_distribution<int>(0, kAutoSpinOneIn - 1)(memory.random) == 0;
      if (hold) return BotAction{Kind::Hold, *screen.spin, {}, kHoldMillis, "hold spin for automatic spins"};
      return Tap(*screen.spin, "spin");
    }
    // Spin is tapped without coins until Popup sets advertDeclined; being able to pay clears the
    // flag again.
    if (!memory.advertDeclined) return Tap(*screen.spin, "spin without coins");
    if (screen.refillComing) return BotAction{Kind::WaitForRefill, {}, {}, 0, "wait for the refill"};
    return BotAction{Kind::Stall, {}, {}, 0, "no coins, no advert and no refill coming"};
  }
  // Reached when there is no free cell or no spin button. Highlighted chests were tried above, so
  // this is the last move before giving up.
  if (auto chest = SendChest(screen.cells, true, memory)) return *chest;
  return BotAction{Kind::Stall, {}, {}, 0, "the grid is full with nothing to merge, cash or open"};
}

}  // namespace

// The order matters: an advert hides the rest, and a self-excluded device stops before the notice
// could be accepted. Automatic spins come ahead of the animation wait, or the stop button would
// not be tapped while input is blocked.
BotAction Decide(const Screen& screen, BotMemory& memory, std::int64_t nowMicros) {
  if (screen.advertShowing) {
    return screen.advertClose ? Tap(*screen.advertClose, "close the advert") : Wait("the advert");
  }
  if (screen.selfExcluded) return BotAction{Kind::Stall, {}, {}, 0, "this device is self-excluded"};
  if (screen.accept) return Tap(*screen.accept, "accept the privacy notice");
  if (!screen.InGame() && screen.play) return Tap(*screen.play, "play");
  if (auto tutorial = Tutorial(screen, memory, nowMicros)) return *tutorial;
  if (auto popup = Popup(screen, memory)) return *popup;
  if (auto spins = AutomaticSpins(screen, memory, nowMicros)) return *spins;
  if (screen.inputBlocked || screen.finishingPart || screen.itemsAway > 0) return Wait("an animation");
  switch (screen.tab) {
    case Tab::Storage: return Storage(screen, memory);
    case Tab::Puzzle:
      // One chest is opened per look. Clearing openAnyChest lets a single chest without a
      // highlight through, not the ones after it.
      if (screen.openChest && (screen.openChestHighlighted || memory.openAnyChest)) {
        memory.openAnyChest = false;
        return Tap(*screen.openChest, "open a chest");
      }
      // Nothing is left to open. If chestsSent stayed above zero, Storage would come straight back
      // here and the bot would swing between the two tabs.
      memory.chestsSent = 0;
      memory.openAnyChest = false;
      [[fallthrough]];
    case Tab::Collection:
      if (screen.tabButtons[1]) return Tap(*screen.tabButtons[1], "the storage tab");
      return Wait("the tab buttons");
    case Tab::None: break;
  }
  return Wait("the game window");
}

}  // namespace game::autoplay
