/*
 * Runs the tween factories on real nodes and checks the properties they write, how joined tweens
 * share a node, and what happens when the target is destroyed or missing. SceneLoop supplies a
 * scene on the same scheduler as the tween manager, so one Advance moves both. Tweens start by
 * themselves once made, and the manager keeps them going even when the test drops the returned
 * pointer. Destroying a node takes effect as the loop runs on, so those tests advance before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "TweenLoop.h"

using namespace engine;
using tween_testing::TweenLoop;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The base is built first, so its scheduler exists when the scene is made, and the scene is
// destroyed before the base with its tweens.
struct SceneLoop : TweenLoop {
  Scene scene{loop.scheduler};
  Node* panel = nullptr;

  SceneLoop() {
    // A parent that is moved and scaled, so world, local and anchored values differ.
    panel = scene.Root()->AddChild("Panel");
    panel->Transform().anchoredPosition = {100.0f, 50.0f};
    panel->Transform().localScale = {2.0f, 2.0f};
  }
  // Both anchors sit on the same corner of the panel, so a child does not stretch with its parent.
  // The scene owns the node; the pointer is good until the node is destroyed.
  Node* Child(const char* name) {
    Node* node = panel->AddChild(name);
    node->Transform().anchorMin = {0.0f, 0.0f};
    node->Transform().anchorMax = {0.0f, 0.0f};
    return node;
  }
};

}  // namespace

TEST(NodeTweens, EachFactoryBringsItsPropertyToTheEndValue) {
  // Each tween gets a node of its own, so no two write to the same transform or colour.
  SceneLoop loop;
  Node* moved = loop.Child("Moved");
  Node* local = loop.Child("Local");
  Node* anchored = loop.Child("Anchored");
  Node* scaled = loop.Child("Scaled");
  Node* uniform = loop.Child("Uniform");
  Node* sized = loop.Child("Sized");
  Node* rotated = loop.Child("Rotated");
  auto* group = loop.Child("Group")->AddComponent<CanvasGroup>();
  auto* image = loop.Child("Image")->AddComponent<Image>();
  auto* tinted = loop.Child("Tinted")->AddComponent<Image>();
  auto* text = loop.Child("Text")->AddComponent<Text>();
  auto* tintedText = loop.Child("TintedText")->AddComponent<Text>();

  tween::Move(moved, {500.0f, 600.0f}, 0.2);
  tween::MoveLocal(local, {-30.0f, 40.0f}, 0.2);
  tween::MoveAnchored(anchored, {70.0f, 80.0f}, 0.2);
  tween::Scale(scaled, Vec2{0.5f, 3.0f}, 0.2);
  tween::Scale(uniform, 0.0f, 0.2);
  tween::Size(sized, {320.0f, 120.0f}, 0.2);
  tween::Rotate(rotated, 90.0f, 0.2);
  tween::Fade(group, 0.25f, 0.2);
  tween::Fade(image, 0.0f, 0.2);
  tween::Tint(tinted, Color::FromHex(0x3366ff, 0.5f), 0.2);
  tween::Fade(text, 0.5f, 0.2);
  tween::Tint(tintedText, Color::Black(), 0.2);
  // Half of the 0.2 s: the rotation must be on its way by now, not still at the start or already
  // at the end.
  loop.Advance(100);
  EXPECT_GT(rotated->Transform().localRotation, 0.0f);
  EXPECT_LT(rotated->Transform().localRotation, 90.0f);
  loop.Advance(100);

  ExpectNear(moved->Transform().WorldPosition(), {500.0f, 600.0f});
  ExpectNear(local->Transform().LocalPosition(), {-30.0f, 40.0f});
  ExpectNear(anchored->Transform().anchoredPosition, {70.0f, 80.0f});
  ExpectNear(scaled->Transform().localScale, {0.5f, 3.0f});
  ExpectNear(uniform->Transform().localScale, {0.0f, 0.0f});
  ExpectNear(sized->Transform().sizeDelta, {320.0f, 120.0f});
  EXPECT_FLOAT_EQ(rotated->Transform().localRotation, 90.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FLOAT_EQ(image->color.r, 1.0f);  // a fade leaves the colour alone
  EXPECT_EQ(tinted->color, Color::FromHex(0x3366ff, 0.5f));
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_EQ(tintedText->color, Color::Black());
  // Finished tweens must leave the manager, or it would go on stepping them.
  EXPECT_EQ(loop.tweens.ActiveCount(), 0u);
}

TEST(NodeTweens, JoinedMovesOfEachAxisDoNotOverwriteEachOther) {
  SceneLoop loop;
  Node* coin = loop.Child("Coin");
  coin->Transform().SetWorldPosition({0.0f, 0.0f});
  auto fly = tween::NewSequence();
  // MoveY sets no ease of its own and is checked against OutQuad below, so that is the default.
  fly->Append(tween::MoveY(coin, 1000.0f, 0.2))
      ->Join(tween::MoveX(coin, 400.0f, 0.2)->SetEase(Ease::InQuad))
      ->Join(tween::Scale(coin, 1.0f, 0.1));
  // Set after the tween was made, so the joined scale has to bring the coin back to 1 within its
  // 0.1 s.
  coin->Transform().localScale = {0.0f, 0.0f};
  loop.Advance(100);
  // At half time x is 400 * 0.25 = 100 and y is 1000 * 0.75 = 750. If each move wrote the whole
  // position, one axis would be put back by the other.
  ExpectNear(coin->Transform().WorldPosition(),
             {400.0f * Evaluate(Ease::InQuad, 0.5f), 1000.0f * Evaluate(Ease::OutQuad, 0.5f)}, 0.05f);
  ExpectNear(coin->Transform().localScale, {1.0f, 1.0f});
  loop.Advance(100);
  ExpectNear(coin->Transform().WorldPosition(), {400.0f, 1000.0f}, 0.05f);
}

TEST(NodeTweens, FromSetsTheStartAtOnceAndPlaysTowardsTheValueBefore) {
  SceneLoop loop;
  auto* group = loop.Child("Screen")->AddComponent<CanvasGroup>();
  Node* badge = loop.Child("Badge");
  badge->Transform().localScale = {1.0f, 1.0f};
  // Without an argument, From() swaps the ends: the given 0 becomes the start, and the alpha from
  // before becomes the goal.
  tween::Fade(group, 0.0f, 0.1)->From();
  // With an argument, only the start is replaced, and the tween still ends at 2.
  tween::Scale(badge, 2.0f, 0.1)->From(Vec2{0.0f, 0.0f})->SetEase(Ease::Linear);
  // No frame has passed yet, so nothing is drawn at the old value first.
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  ExpectNear(badge->Transform().localScale, {0.0f, 0.0f});
  loop.Advance(50);
  // Halfway on a straight line from 0 to 2.
  ExpectNear(badge->Transform().localScale, {1.0f, 1.0f});
  loop.Advance(50);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  ExpectNear(badge->Transform().localScale, {2.0f, 2.0f});
}

TEST(NodeTweens, APunchSwingsAroundTheStartAndSettlesOnIt) {
  SceneLoop loop;
  Node* chest = loop.Child("Chest");
  chest->Transform().localScale = {1.0f, 1.0f};
  auto punch = tween::PunchScale(chest, {0.3f, 0.3f}, 0.2, 4, 0.5f);
  float highest = 1.0f;
  float lowest = 1.0f;
  // 20 steps of 10 ms cover exactly the 0.2 s of the punch.
  for (int frame = 0; frame < 20; ++frame) {
    loop.Advance(10);
    highest = std::max(highest, chest->Transform().localScale.x);
    lowest = std::min(lowest, chest->Transform().localScale.x);
  }
  // Below the possible peak of 1.3, since a sample every 10 ms may miss the top of the swing.
  EXPECT_GT(highest, 1.15f);
  EXPECT_LE(highest, 1.3f + 1e-4f);
  EXPECT_LT(lowest, 0.97f);
  // The swing back may reach 0.3 * 0.5 = 0.15 below the start, so 0.85.
  EXPECT_GE(lowest, 1.0f - 0.15f - 1e-4f);  // elasticity halves the swing back
  // A much tighter tolerance than elsewhere: a rest left by each punch would add up and slowly
  // change the size.
  ExpectNear(chest->Transform().localScale, {1.0f, 1.0f}, 1e-6f);
  EXPECT_TRUE(punch->IsComplete());
}

TEST(NodeTweens, ADestroyedNodeEndsItsTweensQuietly) {
  struct Case {
    const char* name;
    double delay;
    bool paused;
  };
  // The second tween waits a full second, so at 50 ms it has not begun to move its node when that
  // node is destroyed.
  const Case cases[] = {{"playing", 0.0, false}, {"in its delay", 1.0, false}, {"paused", 0.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneLoop loop;
    Node* node = loop.Child("Item");
    // The shared pointer keeps the node's memory after the scene has let it go; `node` alone would
    // dangle.
    const std::shared_ptr<Node> keep = node->shared_from_this();  // to look at it afterwards
    int updates = 0, completes = 0, kills = 0;
    auto moving = tween::MoveAnchored(node, {100.0f, 0.0f}, 0.2);
    moving->SetDelay(c.delay)
        ->OnUpdate([&] { ++updates; })
        ->OnComplete([&] { ++completes; })
        ->OnKill([&] { ++kills; });
    loop.Advance(50);
    if (c.paused) moving->Pause();
    const Vec2 before = node->Transform().anchoredPosition;
    const int updatesBefore = updates;
    node->Destroy();
    // Well past the 0.2 s of the move, so the playing tween would have completed if it had not
    // been ended.
    loop.Advance(300);
    EXPECT_EQ(keep->Transform().anchoredPosition, before);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completes, 0);
    // A destroyed target counts as a kill, reported once, and never as a completion.
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(moving->IsDone());
    EXPECT_EQ(moving->Target(), nullptr);
    // Completing it now changes nothing either.
    moving->Complete();
    EXPECT_EQ(keep->Transform().anchoredPosition, before);
  }
}

TEST(NodeTweens, InASequenceAPieceOnADestroyedNodeDropsOutAndTheRestPlaysOn) {
  SceneLoop loop;
  Node* doomed = loop.Child("Doomed");
  Node* survivor = loop.Child("Survivor");
  int doomedKills = 0;
  int completes = 0;
  bool calledBack = false;
  auto sequence = tween::NewSequence();
  // Both moves fill the same 0.2 s, with the callback after them. Losing one piece must neither
  // shorten the sequence nor keep it from completing.
  sequence->Append(tween::MoveAnchored(doomed, {100.0f, 0.0f}, 0.2)->OnKill([&] { ++doomedKills; }))
      ->Join(tween::MoveAnchored(survivor, {0.0f, 100.0f}, 0.2))
      ->AppendCallback([&] { calledBack = true; })
      ->OnComplete([&] { ++completes; });
  loop.Advance(50);
  doomed->Destroy();
  loop.Advance(300);
  EXPECT_EQ(doomedKills, 1);
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(completes, 1);
  ExpectNear(survivor->Transform().anchoredPosition, {0.0f, 100.0f});
}

TEST(NodeTweens, ASequenceBoundToANodeEndsWithIt) {
  SceneLoop loop;
  Node* hand = loop.Child("Hand");
  int kills = 0;
  bool calledBack = false;
  // Here the sequence itself has the target, so the node's end stops all of it, unlike the
  // sequence above, which loses only one piece.
  auto sequence = tween::NewSequence()->SetTarget(hand);
  sequence->AppendInterval(0.1)->AppendCallback([&] { calledBack = true; })->OnKill([&] { ++kills; });
  // The node goes at 50 ms, before the callback due at 100 ms.
  loop.Advance(50);
  hand->Destroy();
  loop.Advance(200);
  EXPECT_FALSE(calledBack);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(sequence->IsActive());
}

TEST(NodeTweens, KillTweensOfStopsOnlyThatNodesTweens) {
  SceneLoop loop;
  Node* first = loop.Child("First");
  Node* second = loop.Child("Second");
  tween::MoveAnchored(first, {100.0f, 0.0f}, 0.2);
  tween::Scale(first, 2.0f, 0.2);
  auto other = tween::MoveAnchored(second, {100.0f, 0.0f}, 0.2);
  loop.Advance(50);
  // Returns how many tweens it ended. With `complete` they jump to their end values instead of
  // stopping where they are at 50 ms.
  EXPECT_EQ(loop.tweens.KillTweensOf(first, /*complete=*/true), 2);
  ExpectNear(first->Transform().anchoredPosition, {100.0f, 0.0f});
  ExpectNear(first->Transform().localScale, {2.0f, 2.0f});
  EXPECT_TRUE(other->IsPlaying());
  // Null matches no tween, so it cannot be used to stop them all.
  EXPECT_EQ(loop.tweens.KillTweensOf(nullptr), 0);
}

TEST(NodeTweens, AMissingTargetGivesAnInertTweenOfTheSameLength) {
  SceneLoop loop;
  ScopedLogCapture log;
  auto moving = tween::Move(nullptr, {1.0f, 1.0f}, 0.1);
  // The cast picks the overload for images; a bare nullptr would fit the ones for groups and texts
  // as well.
  auto fading = tween::Fade(static_cast<Image*>(nullptr), 0.0f, 0.1);
  // The length is kept, so a sequence or a wait built on the tween has the same timing as with a
  // real target.
  EXPECT_NEAR(moving->Duration(), 0.1, 1e-9);
  loop.Advance(100);
  EXPECT_TRUE(moving->IsComplete());
  EXPECT_TRUE(fading->IsComplete());
  // One warning from each of the two factories.
  EXPECT_EQ(log->Count(LogLevel::Warning, "was given no target"), 2);
}
