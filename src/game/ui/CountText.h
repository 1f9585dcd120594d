// A count with its noun in the number it needs: "1 coin", "5 coins", "0 coins".
#pragma once

#include <string>
#include <string_view>

namespace game {

inline std::string CountText(long long count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace game
