#include "game/puzzle/ChestQueue.h"

namespace game {

void ChestQueue::Init(JigsawPuzzlePanel&) {}
void ChestQueue::Load() {}
void ChestQueue::Show() {}
void ChestQueue::ScrollToChest(const IStorageItemState*) {}
bool ChestQueue::CanShowChestQueue() { return false; }

}  // namespace game
