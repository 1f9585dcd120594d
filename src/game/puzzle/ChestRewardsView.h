// The look of the reward screen: a row of glowing slots across the board and one flying jigsaw
// piece per slot (its body in the rarity's colours and stars, its four sides, a shine behind it,
// a sparkle tail and a reveal burst).
#pragma once

#include "game/puzzle/ChestRewards.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

// Builds the "ChestRewards" node stretched over `parent`; the pieces start at `startPiecesPosition`.
ChestRewards* BuildChestRewards(engine::Node& parent, engine::Node* startPiecesPosition);

// One flying piece under `parent` (the slots' pieces are made with this).
ChestRewards::RewardPiece MakeRewardPiece(engine::Node& parent);

// A burst emitter in canvas space (colour 0xRRGGBB; speed in canvas pixels a second).
engine::ParticleEmitter* AddRewardEmitter(engine::Node& parent, const char* name, const char* sprite, unsigned colour,
                                          float speed, float size);

}  // namespace game
