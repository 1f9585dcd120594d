// How much of a text can show in its box: no glyph of the fonts is narrower than a quarter of the
// font size nor a line shorter than the font size, so a box holds at most
// (width / (size / 4) + 2) × (height / size + 2) characters. The renderer rasterises no more than
// that (the rest would be cut at the box's edges anyway), so an overlong text costs what a full
// box costs, not what the whole text would.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Characters a box of `width` × `height` pixels can show at `pixelSize`.
std::size_t CharactersThatFit(float width, float height, int pixelSize);

// `text` cut after `characters` UTF-8 characters (whole ones); the text itself when shorter.
std::string_view FirstCharacters(std::string_view text, std::size_t characters);

}  // namespace engine
