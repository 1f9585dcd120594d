// Summaries of one figure across simulated players: how many players gave a value, and the 10th
// percentile, the median and the 90th percentile. Percentiles interpolate linearly between the
// two nearest ranks of the sorted values (rank q × (n − 1), counted from 0), so the median of an
// even count is the mean of the two middle values.
#pragma once

#include <vector>

namespace game::simulation {

struct Summary {
  int count = 0;
  double p10 = 0.0;
  double median = 0.0;
  double p90 = 0.0;
};

// `q` in [0, 1] (clamped); 0 for no values.
double Percentile(std::vector<double> values, double q);

Summary Summarise(std::vector<double> values);

}  // namespace game::simulation
