// The small shared helpers: list shuffle and random pick, button listeners, clipboard, the
// scroll-list effect, the safe-area fitter and the two designed-sequence steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Random.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/ListExtension.h"
#include "game/ui/SafeAreaHandler.h"
#include "game/ui/SequenceSteps.h"
#include "game/ui/StringExtension.h"
#include "game/ui/UpDownMoveEffect.h"
#include "support/ManualLoop.h"

namespace game {
namespace {

// Tests each helper on its own, without booting the game. The statistical tests pass a seeded
// random source, so their counts repeat from run to run. Tests that need nodes build a bare scene
// on a manual loop, and those that depend on time advance that loop by hand, so checks can be
// placed just before and just after a change.
TEST(ListExtensionTest, ShortListsStayAsTheyAre) {
  std::vector<int> empty;
  std::vector<int> one{7};
  ListExtension::Shuffle(empty);
  ListExtension::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
}

// A forward Fisher–Yates shuffle gives every order of three elements with probability 1/6 (a
// shuffle that never leaves an element in place, or swaps from the wrong range, does not).
TEST(ListExtensionTest, ShuffleGivesEveryOrderEquallyOften) {
  engine::Random random(42);
  std::map<std::vector<char>, int> seen;
  constexpr int kRuns = 60000;
  for (int run = 0; run < kRuns; ++run) {
    // Rebuilt for every run so that each shuffle starts from the same order; shuffling the
    // previous result again would even out a bias and hide it.
    std::vector<char> list{'a', 'b', 'c'};
    ListExtension::Shuffle(list, random);
    ++seen[list];
  }
  // Three elements have 3! = 6 orders, and a missing one would leave fewer keys in the map.
  ASSERT_EQ(seen.size(), 6u);
  // Expects 10000 of each order, give or take 1000. Chance alone strays by roughly 90, while
  // swapping each place with any of the three gives orders with probability 4/27 or 5/27, about
  // 8889 or 11111, and both fall outside.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, kRuns / 60) << std::string(order.begin(), order.end());
}

TEST(ListExtensionTest, GetRandomElementPicksEachOfThreeAThirdOfTheTime) {
  engine::Random random(7);
  const std::vector<int> list{10, 20, 30};
  std::map<int, int> seen;
  constexpr int kRuns = 30000;
  for (int run = 0; run < kRuns; ++run) ++seen[ListExtension::GetRandomElement(list, random)];
  ASSERT_EQ(seen.size(), 3u);
  // The same margin of a tenth: 10000 of each value, give or take 1000.
  for (const auto& [value, count] : seen) EXPECT_NEAR(count, kRuns / 3, kRuns / 30) << value;
}

TEST(ListExtensionTest, GetRandomElementOfAnEmptyListLogsAndGivesADefault) {
  // Has to exist before the call so that it catches the error logged there.
  engine::ScopedLogCapture log;
  // The default is a value-initialised element, which is 0 for int.
  EXPECT_EQ(ListExtension::GetRandomElement(std::vector<int>{}), 0);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[ListExtension] "), 1);
}

TEST(ButtonExtensionTest, SetListenerReplacesAddListenerAddsRemoveListenersClears) {
  testing_support::ManualLoop loop;
  engine::Scene scene(loop.scheduler);
  auto* button = scene.Root()->AddChild("Button")->AddComponent<engine::Button>();
  int first = 0;
  int second = 0;
  ButtonExtension::SetListener(button, [&first] { ++first; });
  ButtonExtension::SetListener(button, [&first] { ++first; });
  button->Click();
  EXPECT_EQ(first, 1) << "wiring twice never doubles the action";
  ButtonExtension::AddListener(button, [&second] { ++second; });
  button->Click();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  ButtonExtension::RemoveListeners(button);
  button->Click();
  // Two calls of the first action plus one of the second, so the third click reached neither.
  EXPECT_EQ(first + second, 3);
}

TEST(StringExtensionTest, CopyToClipboardPutsTheTextOnTheClipboard) {
  EXPECT_TRUE(StringExtension::CopyToClipboard("3f9a0c5b"));
  // Read back through the engine, so the helper's return value is not the only evidence.
  EXPECT_EQ(engine::GetClipboardText(), "3f9a0c5b");
}

// One displacement and the height expected for it. The values follow 200 * (1 - |displacement|): 0
// gives the full 200, -0.25 gives 150, and 1 or -1 gives 0.
struct EffectCase {
  float displacement;
  float y;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EffectCase; without it the parameter would be printed as raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << "displacement " << c.displacement; }

class UpDownMoveEffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(UpDownMoveEffectTest, RaisesTheItemByItsClosenessToTheSnappedPosition) {
  testing_support::ManualLoop loop;
  engine::Scene scene(loop.scheduler);
  engine::Node* item = scene.Root()->AddChild("Item");
  // The starting height shows that the effect sets y rather than adding to it: displacement 0 must
  // give 200, not 120. The x of 35 must come through untouched.
  item->Transform().SetLocalPosition({35.0f, -80.0f});
  UpDownMoveEffect effect;
  effect.OnItemUpdated(item->Transform(), GetParam().displacement);
  EXPECT_FLOAT_EQ(item->Transform().LocalPosition().x, 35.0f);
  EXPECT_FLOAT_EQ(item->Transform().LocalPosition().y, GetParam().y);
}

// Covers the snapped position, both ends and a point on each side, so a lost absolute value would
// show.
INSTANTIATE_TEST_SUITE_P(Displacements, UpDownMoveEffectTest,
                         ::testing::Values(EffectCase{0.0f, 200.0f}, EffectCase{1.0f, 0.0f}, EffectCase{-1.0f, 0.0f},
                                           EffectCase{0.5f, 100.0f}, EffectCase{-0.25f, 150.0f}));

TEST(SafeAreaHandlerTest, OnADesktopThePanelCoversTheWholeCanvas) {
  testing_support::ManualLoop loop;
  engine::Scene scene(loop.scheduler);
  engine::Node* panel = scene.Root()->AddChild("SafeArea");
  // No screen source is passed here, and the anchors are checked without advancing a frame, so the
  // handler has to apply them as it is added.
  panel->AddComponent<SafeAreaHandler>();
  EXPECT_EQ(panel->Transform().anchorMin, (engine::Vec2{0.0f, 0.0f}));
  EXPECT_EQ(panel->Transform().anchorMax, (engine::Vec2{1.0f, 1.0f}));
}

TEST(SafeAreaHandlerTest, APhoneSafeAreaIsFollowedWhenItChangesAndOnlyThen) {
  testing_support::ManualLoop loop;
  engine::Scene scene(loop.scheduler);
  // Screen size, then the safe rectangle as x, y, width and height. The anchors are its edges
  // divided by the screen: 48 / 2400 = 0.02 at the low end and (48 + 2232) / 2400 = 0.95 at the
  // high end.
  ScreenSafeArea screen{{1080.0f, 2400.0f}, {0.0f, 48.0f, 1080.0f, 2232.0f}};
  engine::Node* panel = scene.Root()->AddChild("SafeArea");
  // Captured by reference, so assigning to screen later changes what the handler reads.
  panel->AddComponent<SafeAreaHandler>([&screen] { return screen; });
  EXPECT_FLOAT_EQ(panel->Transform().anchorMin.y, 0.02f);
  EXPECT_FLOAT_EQ(panel->Transform().anchorMax.y, 0.95f);

  // Unchanged: the layout is left alone (an edit by hand survives the frame).
  panel->Transform().anchorMin = {0.3f, 0.3f};
  loop.Advance(16);
  // Applying the layout again would have put this back to 0, since the safe rectangle starts at x
  // = 0.
  EXPECT_FLOAT_EQ(panel->Transform().anchorMin.x, 0.3f);

  // Turned to landscape: applied on the next frame.
  screen = {{2400.0f, 1080.0f}, {120.0f, 0.0f, 2160.0f, 1080.0f}};
  // Landscape insets the sides instead: 120 / 2400 = 0.05 and (120 + 2160) / 2400 = 0.95, while
  // the full height gives 1080 / 1080 = 1.
  loop.Advance(16);
  EXPECT_FLOAT_EQ(panel->Transform().anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(panel->Transform().anchorMax.x, 0.95f);
  EXPECT_FLOAT_EQ(panel->Transform().anchorMax.y, 1.0f);
}

class SequenceStepsTest : public ::testing::Test {
 protected:
  // Stays first: the tween manager and the scene are built from its scheduler and, as later
  // members, are destroyed before it.
  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};
  engine::Scene scene{loop.scheduler};
};

TEST_F(SequenceStepsTest, SetObjectActiveStepSwitchesAfterItsDelayAndResetsToTheEarlierState) {
  engine::Node* target = scene.Root()->AddChild("Target");
  AnimationSequence sequence;
  sequence.Add(std::make_unique<SetObjectActiveStep>(target, false, StepFlowType::Append, 0.2));
  sequence.Play();
  // Still inside the 0.2 s delay; the next advance brings the total to 250 ms and passes it.
  loop.Advance(150);
  EXPECT_TRUE(target->ActiveSelf());
  loop.Advance(100);
  EXPECT_FALSE(target->ActiveSelf());
  // Puts back the state the node had before the step switched it off, which here is active.
  sequence.ResetToInitialState();
  EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(SequenceStepsTest, AJoinedStepStartsWithThePreviousOneAnAppendedOneAfterIt) {
  engine::Node* joined = scene.Root()->AddChild("Joined");
  engine::Node* appended = scene.Root()->AddChild("Appended");
  AnimationSequence sequence;
  // An empty 0.3 s stretch that gives the next two steps something to run alongside and something
  // to wait for.
  sequence.Add(std::make_unique<TweenStep>([] { return engine::tween::NewSequence()->AppendInterval(0.3); }));
  sequence.Add(std::make_unique<SetObjectActiveStep>(joined, false, StepFlowType::Join));
  sequence.Add(std::make_unique<SetObjectActiveStep>(appended, false, StepFlowType::Append));
  sequence.Play();
  // At 100 ms the joined step, which has no delay, has already acted, while the appended one waits
  // for the interval to end at 300 ms.
  loop.Advance(100);
  EXPECT_FALSE(joined->ActiveSelf());
  EXPECT_TRUE(appended->ActiveSelf());
  loop.Advance(300);
  EXPECT_FALSE(appended->ActiveSelf());
}

TEST_F(SequenceStepsTest, PlayParticlePlaysForItsDurationAndStopsOnlyWhenAskedTo) {
  for (bool stop : {true, false}) {
    auto* emitter = scene.Root()->AddChild("Puff")->AddComponent<engine::ParticleEmitter>();
    AnimationSequence sequence;
    sequence.Add(std::make_unique<PlayParticle>(emitter, 0.5, stop));
    sequence.Play();
    loop.Advance(100);
    EXPECT_TRUE(emitter->IsPlaying());
    // 600 ms in total, past the 0.5 s duration.
    loop.Advance(500);
    EXPECT_EQ(emitter->IsPlaying(), !stop) << "stopEmittingWhenOver " << stop;
    // The sequence ends on time in both passes, even when the emitter is left playing.
    EXPECT_FALSE(sequence.IsPlaying());
  }
}

}  // namespace
}  // namespace game
