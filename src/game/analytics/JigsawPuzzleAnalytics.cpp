/*
 * Builds one event from the record of a collected piece, joining the chest it came from, the
 * puzzle and picture it belongs to and its rarity. Both flags go out as the text "True" or
 * "False", and nothing is built while events are discarded.
 */
#include "game/analytics/JigsawPuzzleAnalytics.h"

#include "game/analytics/AnalyticValues.h"

namespace game {

void JigsawPuzzleAnalytics::SendGetPuzzleEvent(const CollectPuzzleAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  DescribeAndSend(std::make_shared<CollectPuzzleAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"chest_id", parameters.ChestId},
      {"chest_name", parameters.ChestName},
      {"chest_rarity", parameters.ChestRarity},
      {"puzzle_id", parameters.PuzzleId},
      {"puzzle_name", parameters.PuzzleName},
      {"picture_part_id", parameters.PicturePartId},
      {"picture_id", parameters.PictureId},
      {"puzzle_piece_rarity", parameters.PuzzlePieceRarity},
      {"is_new_piece", AnalyticsBool(parameters.IsNewPiece)},
      {"is_last_piece", AnalyticsBool(parameters.IsLastPiece)},
  }));
}

}  // namespace game
