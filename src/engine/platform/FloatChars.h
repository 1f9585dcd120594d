// Floating-point numbers to and from text as std::to_chars and std::from_chars write and read
// them (the shortest exact form). libc++ (the WebAssembly toolchain's standard library) has no
// floating-point charconv, so there these are built on printf and strtod in the "C" locale;
// everywhere else they are the standard functions.
#pragma once

#include <charconv>
#include <type_traits>
#include <utility>

namespace engine {

// The printf- and strtod-based forms, on every platform (so that they can be checked against the
// standard functions where those exist).
namespace charconv_fallback {
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace charconv_fallback

#if defined(_LIBCPP_VERSION)
namespace charconv = charconv_fallback;
#else
namespace charconv {
template <class... Args>
auto ToChars(Args&&... args) {
  return std::to_chars(std::forward<Args>(args)...);
}
template <class Real>
std::from_chars_result FromChars(const char* first, const char* last, Real& value) {
  return std::from_chars(first, last, value);
}
}  // namespace charconv
#endif

inline std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return charconv::ToChars(first, last, value);
}
inline std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return charconv::ToChars(first, last, value);
}
inline std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format) {
  return charconv::ToChars(first, last, value, format);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return charconv::FromChars(first, last, value);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return charconv::FromChars(first, last, value);
}

// Whole numbers through std::from_chars, floating-point ones through FloatFromChars.
template <class Number>
std::from_chars_result NumberFromChars(const char* first, const char* last, Number& value) {
  if constexpr (std::is_floating_point_v<Number>) {
    return FloatFromChars(first, last, value);
  } else {
    return std::from_chars(first, last, value);
  }
}

}  // namespace engine
