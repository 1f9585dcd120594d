#include "engine/platform/FloatChars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace engine::charconv_fallback {
namespace {

template <class Real>
Real ReadBack(const char* text) {
  if constexpr (std::is_same_v<Real, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

std::string Printed(const char* format, int precision, double value) {
  char small[64];
  const int length = std::snprintf(small, sizeof small, format, precision, value);
  if (length < static_cast<int>(sizeof small)) return std::string(small, static_cast<std::size_t>(length));
  std::string large(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(large.data(), large.size(), format, precision, value);
  large.resize(static_cast<std::size_t>(length));
  return large;
}

// The fewest significant digits that read back as the same value, and the decimal exponent of
// the first one: 0.015 → {"15", -2}.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

template <class Real>
ShortestDigits Shortest(Real value) {
  constexpr int kMaxPrecision = std::is_same_v<Real, float> ? 8 : 16;
  std::string text;
  for (int precision = 0; precision <= kMaxPrecision; ++precision) {
    text = Printed("%.*e", precision, static_cast<double>(value));
    if (ReadBack<Real>(text.c_str()) == value) break;
  }
  ShortestDigits result;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] >= '0' && text[i] <= '9') result.digits += text[i];
  }
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  result.exponent = std::atoi(text.c_str() + e + 1);
  return result;
}

// Fixed notation with as many decimals as the shortest digits need; a whole number comes out with
// its exact digits, as printf writes it ("%.0f" of 1e23 is 99999999999999991611392).
std::string FixedFrom(const ShortestDigits& d, double magnitude) {
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exponent);
  return Printed("%.*f", decimals, magnitude);
}

std::string ScientificFrom(const ShortestDigits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

// NaN and infinities as std::to_chars writes them; false for finite values.
bool NonFinite(double value, std::string& text) {
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
    return true;
  }
  if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
    return true;
  }
  return false;
}

template <class Real>
std::to_chars_result RealToChars(char* first, char* last, Real value, std::chars_format format) {
  std::string text;
  if (NonFinite(static_cast<double>(value), text)) return Put(first, last, text);
  const std::string sign = std::signbit(value) ? "-" : "";
  const ShortestDigits digits = Shortest<Real>(std::fabs(value));
  const std::string fixed = sign + FixedFrom(digits, std::fabs(static_cast<double>(value)));
  const std::string scientific = sign + ScientificFrom(digits);
  switch (format) {
    case std::chars_format::fixed: return Put(first, last, fixed);
    case std::chars_format::scientific: return Put(first, last, scientific);
    default: return Put(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
  }
}

template <class Real>
std::from_chars_result RealFromChars(const char* first, const char* last, Real& value) {
  const std::string text(first, last);
  // std::from_chars takes no leading space, no plus sign and no hexadecimal prefix.
  const char* start = text.c_str();
  const char* digits = start + (text[0] == '-' ? 1 : 0);
  const bool refused = text.empty() || std::strchr(" \t\n\v\f\r+", text[0]) != nullptr ||
                       (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
  if (refused) return {first, std::errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(start, &end);
  if (end == start) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - start);
  if constexpr (std::is_same_v<Real, float>) {
    const float narrow = std::strtof(start, nullptr);
    if (errno == ERANGE || (std::isinf(narrow) && !std::isinf(read))) return {stop, std::errc::result_out_of_range};
    value = narrow;
  } else {
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
  }
  return {stop, std::errc{}};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
  return RealToChars(first, last, value, std::chars_format::general);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
  return RealToChars(first, last, value, std::chars_format::general);
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
  return RealToChars(first, last, value, format);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return RealFromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return RealFromChars(first, last, value);
}

}  // namespace engine::charconv_fallback
