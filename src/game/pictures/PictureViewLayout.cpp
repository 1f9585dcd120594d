/*
 * Turns the part positions of a picture into column and row indexes. IsCellForm decides how the
 * data is to be read: cell positions are copied as they are, while centres are sorted into
 * distinct columns and rows and each part is then looked up in both lists. Cells come out in part
 * order, which the picture view relies on when it pairs them by index.
 */
#include "game/pictures/PictureViewLayout.h"

#include <algorithm>
#include <cmath>

#include "game/core/DataRecords.h"

namespace game {
namespace {

constexpr float kSameCentre = 0.5f;  // design units: centres closer than this share a column or row
// A grid given as cells is mostly filled by its parts; a designed size is far larger than that.
constexpr float kMaxCellsPerPart = 4.0f;

bool IsCellForm(const IPictureData& picture) {
  const engine::Vec2 size = picture.GridSize();
  if (size.x < 1.0f || size.y < 1.0f) return false;
  // With 4 parts the limit is 16 cells: a size of 2 by 2 passes, while 800 by 600 gives 480000 and
  // is read as a designed size.
  if (size.x * size.y > kMaxCellsPerPart * static_cast<float>(picture.Parts().size())) return false;
  for (const IPicturePartData* part : picture.Parts()) {
    const engine::Vec2 at = part ? part->Position() : engine::Vec2{};
    const bool whole = std::floor(at.x) == at.x && std::floor(at.y) == at.y;
    if (!whole || at.x < 0.0f || at.y < 0.0f || at.x >= size.x || at.y >= size.y) return false;
  }
  return true;
}

// The distinct values, sorted by `before`.
template <class Before>
std::vector<float> Distinct(std::vector<float> values, Before before) {
  // Sorting first lets each value be compared with the last kept one alone. From 100, 100.3 and
  // 100.6 the values 100 and 100.6 stay, as the gap is measured from 100.
  std::sort(values.begin(), values.end(), before);
  std::vector<float> distinct;
  for (float value : values) {
    if (distinct.empty() || std::fabs(distinct.back() - value) >= kSameCentre) distinct.push_back(value);
  }
  return distinct;
}

// Uses the same tolerance as Distinct, so a value dropped there still finds the kept one that
// absorbed it.
float IndexOf(const std::vector<float>& distinct, float value) {
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    if (std::fabs(distinct[i] - value) < kSameCentre) return static_cast<float>(i);
  }
  return 0.0f;
}

}  // namespace

PictureGrid PictureGridOf(const IPictureData& picture) {
  PictureGrid grid;
  const auto& parts = picture.Parts();
  if (IsCellForm(picture)) {
    grid.columns = picture.GridSize().x;
    grid.rows = picture.GridSize().y;
    for (const IPicturePartData* part : parts) grid.cells.push_back(part->Position());
    return grid;
  }
  std::vector<float> xs;
  std::vector<float> ys;
  for (const IPicturePartData* part : parts) {
    xs.push_back(part ? part->Position().x : 0.0f);
    ys.push_back(part ? part->Position().y : 0.0f);
  }
  const std::vector<float> columns = Distinct(xs, std::less<float>());
  // Descending, because y points up and row 0 is the top. Centres at x -200 and 200, y 150 and
  // -150 give two columns and two rows, and the part at (200, -150) lands in cell (1, 1).
  const std::vector<float> rows = Distinct(ys, std::greater<float>());
  // At least one column and row, even without parts, since the view divides by these counts.
  grid.columns = static_cast<float>(std::max<std::size_t>(1, columns.size()));
  grid.rows = static_cast<float>(std::max<std::size_t>(1, rows.size()));
  for (std::size_t i = 0; i < parts.size(); ++i) grid.cells.push_back({IndexOf(columns, xs[i]), IndexOf(rows, ys[i])});
  return grid;
}

}  // namespace game
