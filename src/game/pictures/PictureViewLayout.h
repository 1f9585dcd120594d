// Where each part of a picture sits in the picture view, as a grid of columns and rows.
//
// A picture's data gives its grid in one of two forms. In the cell form GridSize holds the number
// of columns and rows and each part's Position its column and row (row 0 at the top). In the
// layout form GridSize is the picture's designed size and each Position the part's centre relative
// to the picture's centre (y up), as the shipped catalogue has it; the columns and rows are then
// the distinct x and y centres, left to right and top to bottom. Both give the same grid. The
// cell form is taken when every position is a whole cell inside GridSize and the grid has at most
// four cells per part; anything else reads as the layout form.
#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace game {

class IPictureData;

struct PictureGrid {
  float columns = 1.0f;
  float rows = 1.0f;
  // One per part, in the picture's part order: (column, row) from the top-left.
  std::vector<engine::Vec2> cells;
};

PictureGrid PictureGridOf(const IPictureData& picture);

}  // namespace game
