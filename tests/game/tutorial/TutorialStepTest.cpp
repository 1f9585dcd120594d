// The step framework on a booted game with the tutorial done (so nothing else drives it): the
// four phases in turn and one "ftue_step" with the step's duration on the game's clock only when
// all four completed; handlers that die with their step; the sequence stopping with its manager;
// and where the board message puts its circle.
#include <gtest/gtest.h>

#include <optional>

#include "engine/tasks/Cancellation.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/IPiece.h"
#include "game/slots/SlotPanel.h"
#include "game/tutorial/BasicTutorialMessageSteps.h"
#include "game/tutorial/TutorialRunFixture.h"
#include "game/tutorial/TutorialUi.h"

namespace game::tutorial_run {
namespace {

// Records its phases; waits in ProgressStep until `done`.
class RecordingStep final : public ABasicTutorialStep {
 public:
  // The 7 comes back as "step_number" in the reported event. The overlay pointer can be null
  // because no phase here touches an overlay. The step keeps a reference to `phases`, so the
  // vector must outlive it.
  explicit RecordingStep(std::vector<std::string>& phases) : ABasicTutorialStep(7, nullptr), phases_(phases) {}
  std::string StepName() const override { return "step_recorded"; }
  engine::Task<> CreateStep(engine::CancellationToken) override { return Record("create"); }
  engine::Task<> PrepareStep(engine::CancellationToken) override { return Record("prepare"); }
  // The phase is recorded before the wait begins, so "progress" marks the phase as entered, not as
  // finished. The wait gets both the flag and the token, which gives it two ways to end.
  engine::Task<> ProgressStep(engine::CancellationToken ct) override {
    phases_.push_back("progress");
    return WaitForFlag(done, ct);
  }
  engine::Task<> FinishStep(engine::CancellationToken) override { return Record("finish"); }

  using ATutorialStep::Listen;
  using ATutorialStep::ListenOnce;
  // Setting this does not resume the step by itself; the tests advance the loop a frame afterwards
  // so that the wait can notice it.
  bool done = false;

 private:
  // Hands back an already completed task, so create and prepare cost no frame and StartStep gets
  // as far as the wait in ProgressStep before it returns.
  engine::Task<> Record(const char* phase) {
    phases_.push_back(phase);
    return engine::CompletedTask();
  }
  std::vector<std::string>& phases_;
};

class TutorialStepTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can rely on a game that has
  // reached play.
  void SetUp() override { ASSERT_TRUE(run.PressPlay()); }
  TutorialRun run{/*tutorialCompleted=*/true};
};

TEST_F(TutorialStepTest, AStepRunsItsFourPhasesThenReportsItsDurationOnTheGamesClock) {
  std::vector<std::string> phases;
  RecordingStep step(phases);
  // The clock is set before the start because the duration spans from the start of the step to its
  // end.
  step.SetTimeSource(&run.Shell().loop.time);
  engine::Task<> running = step.StartStep({});
  EXPECT_EQ(phases, (std::vector<std::string>{"create", "prepare", "progress"}));
  run.Advance(1500);
  EXPECT_TRUE(run.FtueEvents().empty()) << "nothing before the step is over";
  step.done = true;
  // One frame lets the waiting phase see the flag; finishing and reporting then follow within the
  // same advance.
  run.Advance(TutorialRun::kFrameMs);

  ASSERT_TRUE(running.IsCompletedSuccessfully());
  EXPECT_EQ(phases.back(), "finish");
  const auto events = run.FtueEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["params"]["step_number"], 7);
  EXPECT_EQ(events[0]["params"]["step_name"], "step_recorded");
  // The flag travels as the text "False", not as a JSON boolean.
  EXPECT_EQ(events[0]["params"]["is_final_step"], "False");
  const double duration = events[0]["params"]["step_duration"];
  EXPECT_GE(duration, 1.5);
  // The step waits 1500 ms and then one frame to notice the flag, so 1.5 s is the floor; the
  // second frame in the upper bound is slack.
  EXPECT_LE(duration, 1.5 + 2 * TutorialRun::kFrameMs / 1000.0);
}

TEST_F(TutorialStepTest, ACancelledStepEndsWithoutFinishingOrReporting) {
  std::vector<std::string> phases;
  RecordingStep step(phases);
  engine::CancellationSource source;
  engine::Task<> running = step.StartStep(source.Token());
  run.Advance(500);
  source.Cancel();
  run.Advance(TutorialRun::kFrameMs);
  // The flag is raised only after the cancellation, to show that a cancelled wait cannot be
  // revived into the finish phase.
  step.done = true;
  run.Advance(TutorialRun::kFrameMs);

  EXPECT_TRUE(running.IsCanceled());
  EXPECT_EQ(phases, (std::vector<std::string>{"create", "prepare", "progress"}));
  EXPECT_TRUE(run.FtueEvents().empty());
}

TEST_F(TutorialStepTest, HandlersRunOnlyWhileTheirStepLivesAndAOnceHandlerRemovesItself) {
  // The list is class-wide and the booted game may have its own listeners, so the test compares
  // with this starting count instead of zero.
  const std::size_t tapListeners = StoragePanel::OnDoubleTap.Count();
  std::size_t mergeListenersWithStep = 0;
  Event managerEvent;
  int merges = 0, taps = 0, managerCalls = 0;
  {
    std::vector<std::string> phases;
    RecordingStep step(phases);
    step.Listen(StoragePanel::OnItemMergeStart, [&merges] { ++merges; });
    step.ListenOnce(StoragePanel::OnDoubleTap, [&taps] { ++taps; });
    step.Listen(managerEvent, [&managerCalls] { ++managerCalls; });
    StoragePanel::OnItemMergeStart.Invoke();
    StoragePanel::OnDoubleTap.Invoke();
    // The second invocation finds the once handler already removed, so `taps` stays at 1.
    StoragePanel::OnDoubleTap.Invoke();
    managerEvent.Invoke(nullptr);
    EXPECT_EQ(StoragePanel::OnDoubleTap.Count(), tapListeners) << "the once handler is gone";
    // Counted while the step is still alive; after the scope closes, exactly one handler fewer is
    // expected.
    mergeListenersWithStep = StoragePanel::OnItemMergeStart.Count();
  }
  StoragePanel::OnItemMergeStart.Invoke();
  managerEvent.Invoke(nullptr);

  EXPECT_EQ(merges, 1);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(managerCalls, 1) << "a manager's event may outlive the step; its handler does nothing then";
  EXPECT_EQ(StoragePanel::OnItemMergeStart.Count(), mergeListenersWithStep - 1)
      << "class-wide lists drop the step's handler";
}

// Records where the board message's circle goes; shows no object (so the step goes on at once).
class CircleRecorder final : public TutorialUi {
 public:
  void ResetSteps() override {}
  // Keeps the position for the test and returns null, so the step has no button to wait for.
  engine::Node* TurnOnStep8_2(engine::Vec2 circlePosition) override {
    circle = circlePosition;
    return nullptr;
  }
  std::optional<engine::Vec2> circle;
};

TEST_F(TutorialStepTest, TheBoardMessageCirclesTheFirstCommonCoverOrTheBoardsCentreWhenNoneIsLeft) {
  GameWindow::Instance()->ShowJigsawPuzzlePanel();
  run.Advance(600);
  JigsawPuzzlePanel& board = *GameWindow::Instance()->GetJigsawPuzzlePanel();
  // Read before any cover is lifted, because the second pass removes the common ones and this
  // position could not be asked for afterwards.
  const std::optional<engine::Vec2> firstCommon = board.GetPuzzleWIthRarity(PieceRarity::RARITY_1);
  ASSERT_TRUE(firstCommon) << "the first part has common pieces";
  const engine::Vec2 centre = board.GetReferences().gridSpawner->GetNode()->Transform().WorldCenter();

  // The order matters: lifting covers changes the board that both passes share, so the pass with
  // covers must come first.
  for (const bool liftCommonCovers : {false, true}) {
    SCOPED_TRACE(liftCommonCovers ? "no common cover left" : "common covers");
    if (liftCommonCovers) {
      for (std::size_t position = 0; position < board.Pieces().size(); ++position) {
        // A position on the board can hold no piece, hence the null check before the rarity is
        // read.
        IPiece* piece = board.Pieces()[position].Get();
        if (piece && piece->Rarity() == PieceRarity::RARITY_1) board.RevelPieceAnimation(static_cast<int>(position));
      }
      run.Advance(100);
      ASSERT_FALSE(board.GetPuzzleWIthRarity(PieceRarity::RARITY_1));
    }
    // Declared before the step that points to it, so it is destroyed after the step.
    CircleRecorder ui;
    BasicTutorialStep8_2 step(15, &ui);
    engine::Task<> running = step.StartStep({});
    run.Advance(TutorialRun::kFrameMs);
    ASSERT_TRUE(running.IsCompletedSuccessfully()) << "a message without a button does not hold the tutorial";
    ASSERT_TRUE(ui.circle);
    const engine::Vec2 expected = liftCommonCovers ? centre : *firstCommon;
    EXPECT_FLOAT_EQ(ui.circle->x, expected.x);
    EXPECT_FLOAT_EQ(ui.circle->y, expected.y);
  }
}

// The sequence stopping with its manager: the waiting step ends, no later step runs and the
// restrictions of the sequence stay (nothing is completed or saved).
TEST(TutorialManagerGone, DestroyingTheManagerStopsTheSequenceWithoutCompletingIt) {
  TutorialRun run(/*tutorialCompleted=*/false);
  ASSERT_TRUE(run.PressPlay());
  ASSERT_TRUE(run.ClickNamed("SpinButton"));
  ASSERT_TRUE(run.AdvanceUntilStep("step_2_1"));
  // The baseline is taken while the sequence waits in step_2_1; an unchanged count later means
  // that neither this step nor a later one reported.
  const std::size_t reported = run.FtueEvents().size();
  EXPECT_EQ(reported, 2u);

  run.Manager().GetNode()->Destroy();
  run.Advance(500);
  // This is the drag that the hand of step 2_1 demonstrates, from cell 12 to cell 13, so a step
  // still listening would have its chance to go on.
  run.DragCell(12, 13);
  run.Advance(2000);

  EXPECT_EQ(run.FtueEvents().size(), reported);
  EXPECT_TRUE(StoragePanel::BlockOpeningPopup);
  EXPECT_TRUE(SlotPanel::BlockAutoSpin);
  // An explicit save is requested so that the unchanged file shows saving is off, and not merely
  // that nobody asked for it.
  ManagerHandler::Instance()->SaveManager()->Save();
  EXPECT_EQ(FileBytes(run.SavePath()), run.SavedBeforePlay()) << "saving stays off";
  EXPECT_FALSE(ReadSaveFile(run.Data()).isBaseTutorialCompleted);

  // The class-wide flags outlive this game; the next test starts from a clean slate.
  StoragePanel::BlockOpeningPopup = StoragePanel::BlockDoubleTap = StoragePanel::BlockMergeSuggestion = false;
  SlotPanel::BlockAutoSpin = SlotPanel::BlockSpin = false;
}

}  // namespace
}  // namespace game::tutorial_run
