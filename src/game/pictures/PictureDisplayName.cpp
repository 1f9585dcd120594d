/*
 * Copies the picture's id and raises its first character to upper case; an empty id stays empty.
 */
#include "game/pictures/PictureDisplayName.h"

#include <cctype>

#include "game/core/DataRecords.h"

namespace game {

std::string PictureDisplayName(const IPictureData& picture) {
  std::string name = picture.Id();
  // std::toupper is undefined for negative values, which a plain char can hold, hence the cast.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace game
