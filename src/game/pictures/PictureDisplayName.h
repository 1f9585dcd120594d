// The name a player reads for a picture: its id with a capital first letter ("taurus" -> "Taurus").
#pragma once

#include <string>

namespace game {

class IPictureData;

std::string PictureDisplayName(const IPictureData& picture);

}  // namespace game
