// Summaries over players: a part counts the players who completed it, a picture those who
// completed all its parts, the finishing time only those who finished.
#include <gtest/gtest.h>

#include "game/simulation/SimulationReport.h"

namespace game::simulation {
namespace {

// Spin cost follows from the spins at 10 coins each, and only a completed part earns the 215 coin
// reward. What is not set here keeps its default.
PartFigures Part(const char* picture, int number, bool completed, int spins, double seconds) {
  PartFigures part;
  part.pictureId = picture;
  part.partNumber = number;
  part.completed = completed;
  part.spins = spins;
  part.coinsSpentOnSpins = spins * 10;
  part.playSeconds = seconds;
  part.coinsEarned[static_cast<int>(CoinSource::PartRewards)] = completed ? 215 : 0;
  return part;
}

// Derives the totals from the parts, unfinished ones included. The sums have to be taken before
// the parts are moved into the record, since the loop reads the parameter.
PlayerRecord Player(int index, RunEnd end, std::vector<PartFigures> parts) {
  PlayerRecord record;
  record.playerIndex = index;
  record.end = end;
  for (const auto& part : parts) {
    record.totalSpins += part.spins;
    record.totalSeconds += part.playSeconds;
  }
  record.parts = std::move(parts);
  return record;
}

TEST(SimulationReportTest, CountsEachStageOverThePlayersWhoCompletedIt) {
  // The totals come to 60 spins in 3600 s, 120 spins in 7800 s and 119 spins in 11199 s. The
  // unfinished part has far larger figures than the rest, so it would visibly shift a median it
  // leaked into.
  const std::vector<PlayerRecord> records = {
      Player(0, RunEnd::Finished, {Part("a", 1, true, 10, 600), Part("a", 2, true, 20, 1200),
                                   Part("b", 1, true, 30, 1800)}),
      Player(1, RunEnd::Finished, {Part("a", 1, true, 30, 1800), Part("a", 2, true, 40, 2400),
                                   Part("b", 1, true, 50, 3600)}),
      Player(2, RunEnd::GridStall, {Part("a", 1, true, 20, 1200), Part("a", 2, false, 99, 9999)}),
  };
  const SimulationReport report = BuildReport(records, 5);

  EXPECT_EQ(report.players, 3);
  // The overall spin count does include the stalled player's unfinished part: 299 in all.
  EXPECT_EQ(report.totalSpins, 10 + 20 + 30 + 30 + 40 + 50 + 20 + 99);
  EXPECT_EQ(report.Ended(RunEnd::Finished), 2);
  EXPECT_NEAR(report.Share(RunEnd::GridStall), 1.0 / 3.0, 1e-12);
  EXPECT_EQ(report.Ended(RunEnd::CoinStall), 0);

  ASSERT_EQ(report.parts.size(), 3u);
  EXPECT_EQ(report.parts[0].pictureId, "a");
  EXPECT_EQ(report.parts[0].players, 3);
  EXPECT_DOUBLE_EQ(report.parts[0].spins.median, 20.0);
  // Play time is reported in minutes: 600, 1800 and 1200 s are 10, 30 and 20 minutes, with 20 in
  // the middle.
  EXPECT_DOUBLE_EQ(report.parts[0].playMinutes.median, 20.0);
  EXPECT_EQ(report.parts[1].players, 2);  // the stalled player's unfinished part is left out
  EXPECT_DOUBLE_EQ(report.parts[1].spins.median, 30.0);
  EXPECT_DOUBLE_EQ(report.parts[1].coinsSpentOnSpins.median, 300.0);
  EXPECT_EQ(report.parts[2].pictureId, "b");
  EXPECT_EQ(report.parts[2].partNumber, 1);

  ASSERT_EQ(report.pictures.size(), 2u);
  // Picture rows have the same shape as part rows, and part number 0 marks a whole picture.
  EXPECT_EQ(report.pictures[0].partNumber, 0);
  EXPECT_EQ(report.pictures[0].players, 2);
  EXPECT_DOUBLE_EQ(report.pictures[0].spins.p10, 30.0 + 0.1 * 40.0);  // totals 30 and 70
  // Both players who completed picture "a" earned two part rewards, 2 * 215 = 430.
  EXPECT_DOUBLE_EQ(report.pictures[0].coinsEarned[static_cast<int>(CoinSource::PartRewards)].median, 430.0);

  EXPECT_EQ(report.finishHours.count, 2);
  // The median of two finishers is their mean, 5700 s or about 1.58 hours; the stalled player's
  // 11199 s stay out.
  EXPECT_DOUBLE_EQ(report.finishHours.median, (3600.0 + 7800.0) / 2.0 / 3600.0);
  EXPECT_DOUBLE_EQ(report.spinsToFinish.median, (60.0 + 120.0) / 2.0);

  const nlohmann::json json = ReportToJson(report);
  EXPECT_EQ(json["ends"]["grid_stall"]["players"], 1);
  EXPECT_EQ(json["parts"][1]["players"], 2);
  EXPECT_DOUBLE_EQ(json["parts"][1]["spins"]["median"].get<double>(), 30.0);
  // In JSON a picture row omits the "part" key instead of writing the 0.
  EXPECT_FALSE(json["pictures"][0].contains("part"));
  const std::string table = FormatReport(report);
  EXPECT_NE(table.find("a 2"), std::string::npos);
  EXPECT_NE(table.find("grid_stall: 1 (33.3%)"), std::string::npos);
}

TEST(SimulationReportTest, RecordsSurviveTheTripThroughJson) {
  PlayerRecord record = Player(7, RunEnd::CoinStall, {Part("a", 1, true, 3, 12.5), Part("b", 1, false, 1, 4)});
  // Non-zero values here and in the wait below, because a field lost while reading back would
  // otherwise equal its default and go unnoticed.
  record.parts[0].coinsEarned[static_cast<int>(CoinSource::Refill)] = 9;
  record.parts[0].refillWaitSeconds = 630.0;
  std::string error;
  const auto back = PlayerRecordFromJson(ToJson(record), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(ToJson(*back), ToJson(record));
  EXPECT_EQ(back->end, RunEnd::CoinStall);

  nlohmann::json broken = ToJson(record);
  broken["end"] = "bored";
  EXPECT_FALSE(PlayerRecordFromJson(broken, error));
  EXPECT_NE(error.find("bored"), std::string::npos);
  // Starts again from an intact copy, so the missing "spins" alone causes the refusal; an absent
  // figure is not read as 0.
  broken = ToJson(record);
  broken["parts"][0].erase("spins");
  EXPECT_FALSE(PlayerRecordFromJson(broken, error));
}

}  // namespace
}  // namespace game::simulation
