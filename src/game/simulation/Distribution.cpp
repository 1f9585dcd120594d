/*
 * Sorts its own copy of the values and reads percentiles off the sorted order, giving 0 for an
 * empty list.
 */
#include "game/simulation/Distribution.h"

#include <algorithm>
#include <cmath>

namespace game::simulation {
namespace {

double PercentileOfSorted(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0.0;
  q = std::clamp(q, 0.0, 1.0);
  // For 10, 20, 30, 40 and q = 0.9 the rank is 2.7, so the result is 30 + (40 − 30) × 0.7 = 37.
  const double rank = q * static_cast<double>(sorted.size() - 1);
  const auto lower = static_cast<std::size_t>(std::floor(rank));
  // At q = 1 `lower` is already the last index, so `upper` is held there too.
  const std::size_t upper = std::min(lower + 1, sorted.size() - 1);
  const double fraction = rank - static_cast<double>(lower);
  return sorted[lower] + (sorted[upper] - sorted[lower]) * fraction;
}

}  // namespace

double Percentile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return PercentileOfSorted(values, q);
}

Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  Summary summary;
  summary.count = static_cast<int>(values.size());
  summary.p10 = PercentileOfSorted(values, 0.1);
  summary.median = PercentileOfSorted(values, 0.5);
  summary.p90 = PercentileOfSorted(values, 0.9);
  return summary;
}

}  // namespace game::simulation
