/*
 * Gathers the records of many players into figures per part and per picture and prints them as
 * text tables or JSON. BuildReport first learns which parts and pictures occur, then collects one
 * sample per player who completed each, and finally summarises the samples. FormatReport and
 * ReportToJson only present the finished report and share the name functions with the player
 * records, so labels and keys agree.
 */
#include "game/simulation/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <utility>

namespace game::simulation {
namespace {

// Both outputs walk this list, so it sets the order of the ends, and an end left out of it would
// appear in neither.
constexpr RunEnd kAllEnds[] = {RunEnd::Finished, RunEnd::GridStall, RunEnd::CoinStall, RunEnd::Limit};

// The figures of one stage for each player who completed it.
struct StageSamples {
  std::string pictureId;
  // Stays 0 for a whole picture; StageName and StageJson rely on that to leave the part number
  // out.
  int partNumber = 0;
  // Each Add appends one value to every list, so they stay equally long and the size of any of
  // them is the number of players.
  std::vector<double> spins, chests, piecesToCoins, ads, spent, playMinutes, waitMinutes;
  std::array<std::vector<double>, kCoinSourceCount> earned;

  void Add(const PartFigures& figures) {
    spins.push_back(figures.spins);
    chests.push_back(figures.chestsOpened);
    piecesToCoins.push_back(figures.piecesToCoins);
    ads.push_back(figures.rewardedAds);
    spent.push_back(figures.coinsSpentOnSpins);
    playMinutes.push_back(figures.playSeconds / 60.0);
    waitMinutes.push_back(figures.refillWaitSeconds / 60.0);
    for (int i = 0; i < kCoinSourceCount; ++i) earned[i].push_back(figures.coinsEarned[i]);
  }

  StageFigures Summarised() const {
    StageFigures stage;
    stage.pictureId = pictureId;
    stage.partNumber = partNumber;
    stage.players = static_cast<int>(spins.size());
    stage.spins = Summarise(spins);
    stage.chestsOpened = Summarise(chests);
    stage.piecesToCoins = Summarise(piecesToCoins);
    stage.rewardedAds = Summarise(ads);
    stage.coinsSpentOnSpins = Summarise(spent);
    stage.playMinutes = Summarise(playMinutes);
    stage.refillWaitMinutes = Summarise(waitMinutes);
    for (int i = 0; i < kCoinSourceCount; ++i) stage.coinsEarned[i] = Summarise(earned[i]);
    return stage;
  }
};

// Adds up one player's parts into a single sample for the picture. The picture id, part number and
// completed flag keep their defaults, which Add does not read.
PartFigures Sum(const std::vector<const PartFigures*>& parts) {
  PartFigures total;
  for (const PartFigures* part : parts) {
    total.spins += part->spins;
    total.chestsOpened += part->chestsOpened;
    total.piecesToCoins += part->piecesToCoins;
    total.rewardedAds += part->rewardedAds;
    total.coinsSpentOnSpins += part->coinsSpentOnSpins;
    total.playSeconds += part->playSeconds;
    total.refillWaitSeconds += part->refillWaitSeconds;
    for (int i = 0; i < kCoinSourceCount; ++i) total.coinsEarned[i] += part->coinsEarned[i];
  }
  return total;
}

// Index of `key` in `order`, appending it when new.
template <typename Key>
std::size_t IndexOf(std::vector<Key>& order, const Key& key) {
  // New keys go to the end, so the order is that of first appearance in the records, which becomes
  // the row order of the report.
  auto it = std::find(order.begin(), order.end(), key);
  if (it != order.end()) return static_cast<std::size_t>(it - order.begin());
  order.push_back(key);
  return order.size() - 1;
}

std::string Number(double value) {
  char text[32];
  // Drops the decimal where it would say little: 12.03 gives "12", 12.34 gives "12.3" and 123.4
  // gives "123".
  if (std::fabs(value - std::round(value)) < 0.05 || std::fabs(value) >= 100.0)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Cell(const Summary& summary) {
  // A dash tells "no samples" apart from a real median of 0.
  if (summary.count == 0) return "-";
  return Number(summary.median) + " [" + Number(summary.p10) + "-" + Number(summary.p90) + "]";
}

std::string StageName(const StageFigures& stage) {
  return stage.partNumber > 0 ? stage.pictureId + " " + std::to_string(stage.partNumber) : stage.pictureId;
}

void Table(std::ostringstream& out, const std::string& title, const std::vector<std::string>& header,
           const std::vector<std::vector<std::string>>& rows) {
  // Each column is as wide as its longest cell, heading included, so the padding computed below
  // cannot go negative. Row cells beyond the heading's columns are ignored.
  std::vector<std::size_t> widths(header.size());
  for (std::size_t c = 0; c < header.size(); ++c) widths[c] = header[c].size();
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  auto line = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < widths.size(); ++c) {
      // A row shorter than the heading is filled up with blanks.
      const std::string cell = c < cells.size() ? cells[c] : std::string();
      // The first column holds names and is aligned left; the others are aligned right after a gap
      // of two spaces.
      if (c == 0)
        out << cell << std::string(widths[c] - cell.size(), ' ');
      else
        out << "  " << std::string(widths[c] - cell.size(), ' ') << cell;
    }
    out << '\n';
  };
  out << title << '\n';
  line(header);
  std::size_t total = 0;
  for (std::size_t w : widths) total += w + 2;
  // The sum counts a gap for every column, but the first has none, hence the 2 less: widths 8, 5
  // and 6 sum to 25 and give a rule of 23. The heading needs at least one column.
  out << std::string(total - 2, '-') << '\n';
  for (const auto& row : rows) line(row);
  out << '\n';
}

void StageTables(std::ostringstream& out, const std::string& what, const std::vector<StageFigures>& stages) {
  std::vector<std::vector<std::string>> play, coins;
  for (const StageFigures& stage : stages) {
    play.push_back({StageName(stage), std::to_string(stage.players), Cell(stage.spins), Cell(stage.chestsOpened),
                    Cell(stage.piecesToCoins), Cell(stage.rewardedAds), Cell(stage.playMinutes),
                    Cell(stage.refillWaitMinutes)});
    std::vector<std::string> row{StageName(stage), Cell(stage.coinsSpentOnSpins)};
    // These cells follow the numbering of CoinSource, as do the headings built below, so the
    // columns match.
    for (const Summary& earned : stage.coinsEarned) row.push_back(Cell(earned));
    coins.push_back(std::move(row));
  }
  Table(out, "Per " + what + ", median [p10-p90] over the players who completed it",
        {what, "players", "spins", "chests", "pieces->coins", "ads", "play min", "refill wait min"}, play);
  std::vector<std::string> header{what, "spent: spins"};
  for (int i = 0; i < kCoinSourceCount; ++i) header.push_back(CoinSourceName(static_cast<CoinSource>(i)));
  Table(out, "Coins per " + what + " (spent, then earned by source), median [p10-p90]", header, coins);
}

nlohmann::json SummaryJson(const Summary& summary) {
  return {{"count", summary.count}, {"p10", summary.p10}, {"median", summary.median}, {"p90", summary.p90}};
}

nlohmann::json StageJson(const StageFigures& stage) {
  nlohmann::json earned = nlohmann::json::object();
  for (int i = 0; i < kCoinSourceCount; ++i)
    earned[CoinSourceName(static_cast<CoinSource>(i))] = SummaryJson(stage.coinsEarned[i]);
  nlohmann::json json = {{"picture", stage.pictureId}};
  // Whole pictures carry no "part" key, which lets a reader tell the two kinds of stage apart.
  if (stage.partNumber > 0) json["part"] = stage.partNumber;
  json["players"] = stage.players;
  json["spins"] = SummaryJson(stage.spins);
  json["chests_opened"] = SummaryJson(stage.chestsOpened);
  json["pieces_to_coins"] = SummaryJson(stage.piecesToCoins);
  json["rewarded_ads"] = SummaryJson(stage.rewardedAds);
  json["coins_spent"] = {{"spins", SummaryJson(stage.coinsSpentOnSpins)}};
  json["coins_earned"] = earned;
  json["play_minutes"] = SummaryJson(stage.playMinutes);
  json["refill_wait_minutes"] = SummaryJson(stage.refillWaitMinutes);
  return json;
}

}  // namespace

SimulationReport BuildReport(const std::vector<PlayerRecord>& records, std::uint64_t seed) {
  SimulationReport report;
  report.seed = seed;
  report.players = static_cast<int>(records.size());

  // The first pass only fixes the order of rows and the size of each picture, because the second
  // pass needs both complete.
  std::vector<std::pair<std::string, int>> partOrder;
  std::vector<std::string> pictureOrder;
  std::map<std::string, int> partsPerPicture;
  for (const PlayerRecord& record : records)
    for (const PartFigures& part : record.parts) {
      IndexOf(partOrder, std::make_pair(part.pictureId, part.partNumber));
      IndexOf(pictureOrder, part.pictureId);
      // The highest part number seen in any record stands for the picture's number of parts.
      // Unfinished parts count too: if one player stopped in part 3, two completed parts do not
      // make the picture complete.
      partsPerPicture[part.pictureId] = std::max(partsPerPicture[part.pictureId], part.partNumber);
    }

  // Has the same indices as partOrder. The second pass looks up only keys the first has stored, so
  // IndexOf appends nothing there and its result stays in range.
  std::vector<StageSamples> parts(partOrder.size());
  for (std::size_t i = 0; i < partOrder.size(); ++i) {
    parts[i].pictureId = partOrder[i].first;
    parts[i].partNumber = partOrder[i].second;
  }
  std::vector<StageSamples> pictures(pictureOrder.size());
  for (std::size_t i = 0; i < pictureOrder.size(); ++i) pictures[i].pictureId = pictureOrder[i];

  std::vector<double> finishHours, spinsToFinish;
  for (const PlayerRecord& record : records) {
    ++report.ends[static_cast<int>(record.end)];
    report.totalSpins += record.totalSpins;
    // Only finished runs enter the finishing figures; a stalled or limited run would pass off its
    // stopping point as a finish.
    if (record.end == RunEnd::Finished) {
      finishHours.push_back(record.totalSeconds / 3600.0);
      spinsToFinish.push_back(record.totalSpins);
    }
    // Holds pointers into this record's parts, which stay valid because the records are not
    // changed here.
    std::map<std::string, std::vector<const PartFigures*>> completedByPicture;
    for (const PartFigures& part : record.parts) {
      // An unfinished part has only some of its spins and coins and would pull the figures down.
      if (!part.completed) continue;
      parts[IndexOf(partOrder, std::make_pair(part.pictureId, part.partNumber))].Add(part);
      completedByPicture[part.pictureId].push_back(&part);
    }
    // A picture gets a sample only from a player who completed all its parts. With 4 parts known,
    // a player with 3 adds to the part rows but not to the picture row.
    for (const auto& [pictureId, completed] : completedByPicture)
      if (static_cast<int>(completed.size()) == partsPerPicture[pictureId])
        pictures[IndexOf(pictureOrder, pictureId)].Add(Sum(completed));
  }
  // A part that nobody completed still gets its row, with 0 players.
  for (const StageSamples& samples : parts) report.parts.push_back(samples.Summarised());
  for (const StageSamples& samples : pictures) report.pictures.push_back(samples.Summarised());
  report.finishHours = Summarise(finishHours);
  report.spinsToFinish = Summarise(spinsToFinish);
  return report;
}

std::string FormatReport(const SimulationReport& report) {
  std::ostringstream out;
  out << "Simulated players: " << report.players << " (seed " << report.seed << "), " << report.totalSpins
      << " spins in all\n\n";
  StageTables(out, "part", report.parts);
  StageTables(out, "picture", report.pictures);
  out << "How the runs ended\n";
  for (RunEnd end : kAllEnds) {
    char share[32];
    // The share is a fraction, so 0.25 prints as "25.0%"; the doubled percent sign prints a single
    // one.
    std::snprintf(share, sizeof share, "%.1f%%", 100.0 * report.Share(end));
    out << "  " << RunEndName(end) << ": " << report.Ended(end) << " (" << share << ")\n";
  }
  out << "\nTime to finish the collection (hours, " << report.finishHours.count
      << " players): " << Cell(report.finishHours) << "\n";
  out << "Spins to finish the collection: " << Cell(report.spinsToFinish) << "\n";
  return out.str();
}

nlohmann::json ReportToJson(const SimulationReport& report) {
  nlohmann::json ends = nlohmann::json::object();
  // Here the share stays a fraction, unlike in the text report.
  for (RunEnd end : kAllEnds) ends[RunEndName(end)] = {{"players", report.Ended(end)}, {"share", report.Share(end)}};
  nlohmann::json parts = nlohmann::json::array();
  for (const StageFigures& stage : report.parts) parts.push_back(StageJson(stage));
  nlohmann::json pictures = nlohmann::json::array();
  for (const StageFigures& stage : report.pictures) pictures.push_back(StageJson(stage));
  return {{"players", report.players},
          {"seed", report.seed},
          {"total_spins", report.totalSpins},
          {"ends", ends},
          {"finish_hours", SummaryJson(report.finishHours)},
          {"spins_to_finish", SummaryJson(report.spinsToFinish)},
          {"parts", parts},
          {"pictures", pictures}};
}

}  // namespace game::simulation
