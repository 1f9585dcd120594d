/*
 * Takes the first move whose condition holds, in a fixed order, and then passes game time
 * according to whether anything was done.
 */
#include "playtest/Autoplay.h"

#include "game/core/ManagerHandler.h"
#include "game/core/PieceTypes.h"
#include "game/pictures/IPicturePartState.h"
#include "game/simulation/PlayerPolicy.h"
#include "game/slots/ISlotResult.h"
#include "game/slots/SpinItemsToGrid.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridRules.h"

namespace playtest {
namespace {

constexpr double kMoveSeconds = 2.0;
constexpr double kWaitSeconds = 60.0;

}  // namespace

std::string_view PlayMove(game::simulation::HeadlessGame& game) {
  using namespace game::simulation;
  game::ManagerHandler& m = game.Managers();
  game::IStorageManager& storage = *m.StorageManager();
  // Also decides how much time passes below, so a branch that acts must set it; the names are
  // literals, so the returned view stays valid.
  std::string_view move = "wait";
  if (auto merge = FindMerge(storage)) {
    game::DropItem(storage, merge->source, merge->target);
    move = "merge";
  } else if (game::StorageItemStatePtr coins = CoinsWorthCashing(storage)) {
    // The value is read and credited while the item is still in storage; removal comes after.
    m.CurrencyManager()->AddCurrencyWithAnimation(game::AsCoinsState(coins.get())->CoinsValue(), {}, {}, {});
    storage.RemoveItem(coins);
    move = "cash";
  } else if (game::StorageItemStatePtr chest = AnyChestToOpen(storage)) {
    if (m.PictureCollectionManager()->CurrentPart()) m.JigsawPuzzleManager()->TryLoadCurrentPart();
    m.ItemManager()->OpenChest(chest);
    move = "chest";
  } else if (m.SlotManager()->HasSpaceOnGrid() && m.SlotManager()->HasCurrencyForSpin()) {
    game::SlotResultPtr result;
    // A spin that is refused or yields no result leaves the move at "wait", so 60 seconds pass
    // instead of 2.
    if (m.SlotManager()->TrySpin(result) && result) {
      m.SlotManager()->TrySetJackpot(result);
      game::AddSpinItemsToGrid(*result, storage);
      move = "spin";
    }
  }
  game.Pass(move == "wait" ? kWaitSeconds : kMoveSeconds);
  return move;
}

}  // namespace playtest
