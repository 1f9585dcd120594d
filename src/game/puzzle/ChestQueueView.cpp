#include "game/puzzle/ChestQueueView.h"

#include "engine/scene/Node.h"
#include "game/puzzle/ChestQueue.h"

namespace game {

ChestQueue* BuildChestQueue(engine::Node& queueArea, engine::Node&) { return queueArea.AddComponent<ChestQueue>(); }

}  // namespace game
