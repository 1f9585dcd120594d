/*
 * Checks the easing curves as plain functions of progress, with no tween or loop. First come the
 * rules that hold for every curve in kAllEases, such as exact ends and clamped input, then single
 * values, then overshoot and steady rise over many samples. The later tests list their own curves,
 * since those rules do not fit them all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

// Filled by hand: a curve added to Ease is tested for its ends only once it is listed here too.
constexpr Ease kAllEases[] = {Ease::Linear,     Ease::InQuad,   Ease::OutQuad,  Ease::InOutQuad,
                              Ease::InCubic,    Ease::OutCubic, Ease::InOutCubic, Ease::InBack,
                              Ease::OutBack,    Ease::InOutBack, Ease::InSine,  Ease::OutSine,
                              Ease::InOutSine,  Ease::OutBounce, Ease::OutElastic};

}  // namespace

// Compares the ends without tolerance, because a tween's last frame must land on its end value and
// not just beside it.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(engine::EaseName(ease));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    // Outside 0..1 the progress is clamped; NaN counts as the start.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 3.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // Near the ends every curve is near its end values (no jump at the last frame).
    EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.02f);
    EXPECT_NEAR(Evaluate(ease, 0.001f), 0.0f, 0.02f);
  }
}

TEST(Ease, CurvesHaveTheirShapeInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The in-out curves join two halves: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at a quarter, and
  // by symmetry 1 - 0.125 = 0.875 at three quarters.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, BackAndElasticOvershootWhileTheOthersStayInRange) {
  // Each extreme starts at the opposite end of the range, so the samples must move it.
  float lowest = 1.0f;
  float highest = 0.0f;
  float outBackPeak = 0.0f;
  float inBackDip = 0.0f;
  float elasticPeak = 0.0f;
  // 1001 samples, with both 0 and 1 among them.
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    outBackPeak = std::max(outBackPeak, Evaluate(Ease::OutBack, t));
    inBackDip = std::min(inBackDip, Evaluate(Ease::InBack, t));
    elasticPeak = std::max(elasticPeak, Evaluate(Ease::OutElastic, t));
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine,
                      Ease::InOutSine, Ease::OutBounce}) {
      lowest = std::min(lowest, Evaluate(ease, t));
      highest = std::max(highest, Evaluate(ease, t));
    }
  }
  EXPECT_GT(outBackPeak, 1.05f);
  EXPECT_LT(inBackDip, -0.05f);
  EXPECT_GT(elasticPeak, 1.1f);
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, 1.0f);
}

// OutBounce is left out because it falls back between its bounces, and the back and elastic curves
// because they overshoot.
TEST(Ease, QuadraticAndCubicCurvesRiseMonotonically) {
  for (Ease ease : {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                    Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
    SCOPED_TRACE(engine::EaseName(ease));
    // The value at progress 0, so the first sample is compared with the start of the curve.
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
      const float value = Evaluate(ease, static_cast<float>(i) / 100.0f);
      EXPECT_GE(value, previous);
      previous = value;
    }
  }
}
