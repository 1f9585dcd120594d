// Reading a whole number from text: the entire text must be the number (no sign for unsigned
// types, no spaces, no trailing characters).
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/platform/FloatChars.h"

namespace engine {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = NumberFromChars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
