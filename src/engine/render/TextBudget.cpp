/*
 * Estimates how much text a box can show and cuts a UTF-8 string to a number of characters without
 * splitting one.
 */
#include "engine/render/TextBudget.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t CharactersThatFit(float width, float height, int pixelSize) {
  const double size = std::max(1, pixelSize);
  // At size 10 a 100 × 20 box gives (40 + 2) × (2 + 2) = 168; a negative width or height counts as
  // 0.
  const double perLine = std::ceil(std::max(0.0f, width) / (size / 4.0)) + 2.0;
  const double lines = std::ceil(std::max(0.0f, height) / size) + 2.0;
  const double characters = perLine * lines;
  constexpr double kMost = 1'000'000.0;  // a box larger than any screen
  return static_cast<std::size_t>(std::min(characters, kMost));
}

std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
  if (text.size() <= characters) return text;  // a character is at least one byte
  std::size_t counted = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // The cut falls at the lead byte of the first character over the limit.
    if (starts && counted++ == characters) return text.substr(0, i);
  }
  return text;
}

}  // namespace engine
