// The printf- and strtod-based charconv of the WebAssembly build writes and reads what the
// standard functions do, for the values the game writes (save times, analytics doubles, reel
// offsets) and for the edges of the formats.
#include "engine/platform/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace engine {
namespace {

// With no format argument this calls the shortest round-trip form of to_chars, with one the form
// for that chars_format. The buffer has room for the longest fixed output used here, the smallest
// denormal with over 320 decimals.
template <class Real, class... Format>
std::string Standard(Real value, Format... format) {
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  return std::string(buffer, result.ptr);
}

// Takes the same arguments as Standard, so the two texts compare directly. An error code fails the
// test here, before a half-written buffer is compared.
template <class Real, class... Format>
std::string Fallback(Real value, Format... format) {
  char buffer[512];
  const auto result = charconv_fallback::ToChars(buffer, buffer + sizeof buffer, value, format...);
  EXPECT_EQ(result.ec, std::errc{});
  return std::string(buffer, result.ptr);
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is stored as the even neighbour
// ending in 992.
const double kDoubles[] = {0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 0.2, 1.0 / 3.0, 2.0 / 3.0, 10.0, 100.0,
                           1e5, 123456.0, 1e15, 1e16, 1e21, 1e22, 1e23, 1.5e-5, 1e-5, 1e-7,
                           1799999999.0, 1767225600.0, 45658.0, 45658.25, 12.375, 9007199254740993.0,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(), 5e-324, 1.7976931348623157e308};
const float kFloats[] = {0.0f, -0.0f, 1.0f, 0.5f, 0.1f, 1.0f / 3.0f, 16.6666f, 1080.0f, 1e10f, 3e-8f,
                         std::numeric_limits<float>::max(), std::numeric_limits<float>::min()};

TEST(FloatCharsTest, WritesWhatTheStandardWritesInEveryFormat) {
  for (double value : kDoubles) {
    SCOPED_TRACE(Standard(value));
    EXPECT_EQ(Fallback(value), Standard(value));
    EXPECT_EQ(Fallback(value, std::chars_format::scientific), Standard(value, std::chars_format::scientific));
    EXPECT_EQ(Fallback(value, std::chars_format::fixed), Standard(value, std::chars_format::fixed));
  }
  // Floats need their own pass because the shortest text depends on the type: 0.1f is "0.1" as a
  // float but 0.10000000149011612 once widened to double.
  for (float value : kFloats) {
    SCOPED_TRACE(Standard(value));
    EXPECT_EQ(Fallback(value), Standard(value));
  }
}

TEST(FloatCharsTest, RandomValuesComeOutAsTheStandardWritesThem) {
  // The fixed seed makes a failing index repeatable with the same standard library; the
  // distributions may give other values in another one.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 2000; ++i) {
    // Three times an exponent of -30 to 30 scales the values by 2^-90 up to 2^90. That stays below
    // float's limit near 2^128, so the narrowing below cannot overflow.
    const double value = std::ldexp(mantissa(random), exponent(random) * 3);
    ASSERT_EQ(Fallback(value), Standard(value)) << i;
    ASSERT_EQ(Fallback(value, std::chars_format::fixed), Standard(value, std::chars_format::fixed)) << i;
    ASSERT_EQ(Fallback(static_cast<float>(value)), Standard(static_cast<float>(value))) << i;
  }
}

TEST(FloatCharsTest, NonFiniteValuesAndAShortBuffer) {
  EXPECT_EQ(Fallback(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(Fallback(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(Fallback(std::numeric_limits<double>::quiet_NaN()), "nan");
  char tiny[3];
  // "0.125" needs five characters and the buffer holds three.
  EXPECT_EQ(charconv_fallback::ToChars(tiny, tiny + sizeof tiny, 0.125).ec, std::errc::value_too_large);
}

// consumed counts the characters read from the start: 3 for "1e3x", which stops at the x, and 0
// where no number begins. An out-of-range number is still read to its end, so "1e999" gives 5.
struct ReadCase {
  const char* text;
  std::errc error;
  std::size_t consumed;
};

TEST(FloatCharsTest, ReadsWhatTheStandardReads) {
  const ReadCase cases[] = {
      {"1.5", std::errc{}, 3},         {"-0.25", std::errc{}, 5},        {"1e3x", std::errc{}, 3},
      {"12abc", std::errc{}, 2},       {"", std::errc::invalid_argument, 0},
      {" 1", std::errc::invalid_argument, 0}, {"+1", std::errc::invalid_argument, 0},
      {"abc", std::errc::invalid_argument, 0}, {"-", std::errc::invalid_argument, 0},
      {"1e999", std::errc::result_out_of_range, 5}, {"inf", std::errc{}, 3},
      {"1767225600", std::errc{}, 10},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    double fromStandard = 0, fromFallback = 0;
    const auto standard = std::from_chars(text.data(), text.data() + text.size(), fromStandard);
    const auto fallback = charconv_fallback::FromChars(text.data(), text.data() + text.size(), fromFallback);
    EXPECT_EQ(standard.ec, c.error);
    EXPECT_EQ(fallback.ec, c.error);
    EXPECT_EQ(static_cast<std::size_t>(fallback.ptr - text.data()), c.consumed);
    EXPECT_EQ(fallback.ptr, standard.ptr);
    // Values are compared only after a success, since std::from_chars leaves its output untouched
    // on an error.
    if (c.error == std::errc{}) {
      EXPECT_EQ(fromFallback, fromStandard);
    }
  }
  // 1e39 fits a double but lies above float's maximum of about 3.4e38, so the range must be judged
  // for the type asked for.
  float narrow = 0;
  const std::string big = "1e39";
  EXPECT_EQ(charconv_fallback::FromChars(big.data(), big.data() + big.size(), narrow).ec,
            std::errc::result_out_of_range);
}

}  // namespace
}  // namespace engine
