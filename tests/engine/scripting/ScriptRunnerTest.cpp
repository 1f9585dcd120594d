/*
 * Plays short scripts against a scene with a real input router and checks what reaches the nodes,
 * the keyboard, the output folder and the error text. A test places its boxes and fills `settings`
 * first, then calls Run, which parses the text, builds a runner and steps the manual scheduler
 * until the runner is done. Clock, scene, journal and settings live in the fixture, so they carry
 * over from one Run to the next within a test. The last test builds its own runner, because it has
 * to destroy it in the middle of a wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestScene.h"
#include "engine/input/PointerEvents.h"
#include "engine/json/FileText.h"
#include "engine/scene/Button.h"
#include "engine/scripting/ScriptRunner.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Notes pointer events with the frame time in milliseconds: "down@50".
class Recorder : public Component, public IPointerHandler {
 public:
  // The journal is borrowed and must outlive the events. Recorders on different nodes may share
  // one, which then holds their events in order of arrival.
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnEndDrag(PointerEventData& e) override {
    Note("end");
    endPosition = e.position;
  }
  // In canvas coordinates with y up, while scripts give y down from the top.
  Vec2 endPosition;

 private:
  void Note(const char* what) {
    // The division drops the part below a millisecond: 50,999 microseconds are noted as "@50".
    journal_->push_back(std::string(what) + "@" +
                        std::to_string(GetScene()->GetScheduler().NowMicros() / 1000));
  }
  std::vector<std::string>* journal_;
};

struct ScriptRun : ::testing::Test, scripting_test::ScriptScene {
  // Runs the script to its end (at most a minute of game time).
  ScriptRunner& Run(const std::string& text) {
    const ParsedScript parsed = ParseScript(text);
    // EXPECT, not ASSERT: gtest's fatal checks return without a value, which a method returning a
    // reference does not allow.
    EXPECT_TRUE(parsed.Ok()) << (parsed.error ? parsed.error->message : "");
    settings.scriptName = "test.script";
    // Replaces the runner of an earlier Run, so a reference returned by that call is no longer
    // valid. The scene keeps what the earlier script did to it.
    runner = std::make_unique<ScriptRunner>(scene, router, parsed.commands, settings);
    runner->Start();
    // The frame limit keeps a script that never ends from hanging the test; the check after the
    // loop then reports it.
    for (int frame = 0; frame < 3600 && !runner->IsDone(); ++frame) loop.scheduler.AdvanceFrames(1);
    EXPECT_TRUE(runner->IsDone());
    return *runner;
  }

  std::vector<std::string> journal;
  ScriptRunnerSettings settings;
  // Declared last, so it is destroyed first, before the settings and before the scene and router
  // it was built on.
  std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRun, ClicksGoThroughTheRouterAtTheTargetsCentre) {
  Node* cells[3];
  // The boxes start at x = 100, 300 and 500, so their centres are at x = 175, 375 and 575, all at
  // y = 175.
  for (int i = 0; i < 3; ++i) cells[i] = Box("Cell", 100.0f + 200.0f * i, 100, 150, 150);
  // A hidden node is not counted by an index in a script, so Cell[0] now means the second box.
  cells[0]->SetActive(false);
  int clicks[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // `i` is captured by value, since the clicks come long after the loop variable is gone.
    cells[i]->AddComponent<Button>()->AddListener([&clicks, i] { ++clicks[i]; });
  }
  // Cell[1] is the second visible one: the third box. 375,175 is the centre of the second box.
  ASSERT_FALSE(Run("click Cell[1]\nclick 375,175\ndouble-click Cell[0]").Failed()) << runner->Error();
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(clicks[1], 3) << "one click by position, two of the double click";
  EXPECT_EQ(clicks[2], 1);
}

// A script finds its target by name among the visible nodes, but the press goes through the
// router's hit test. The run can therefore succeed while the button hears nothing.
TEST_F(ScriptRun, AClickOnACoveredButtonIsCaughtByWhatCoversIt) {
  int clicks = 0;
  Box("SpinButton", 100, 100, 300, 200)->AddComponent<Button>()->AddListener([&clicks] { ++clicks; });
  Box("Backdrop", 0, 0, 1080, 1920);  // drawn above, takes the hit
  ASSERT_FALSE(Run("click SpinButton").Failed()) << "the button is visible, only covered";
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRun, PressWaitReleaseHoldsAndDragMovesOverFrames) {
  Node* hold = Box("Hold", 0, 0, 200, 200);
  hold->AddComponent<Recorder>(&journal);
  ASSERT_FALSE(Run("press Hold\nwait 900\nrelease").Failed()) << runner->Error();
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0].substr(0, 5), "down@");
  // substr(5) skips "down@" and substr(3) skips "up@", leaving the milliseconds for stoi.
  const int down = std::stoi(journal[0].substr(5));
  const int up = std::stoi(journal[1].substr(3));
  EXPECT_GE(up - down, 900);
  // However long the hold, a release over the same node still counts as a click, and it is noted
  // after the up.
  EXPECT_EQ(journal[2].substr(0, 6), "click@");

  // The recorder on the next node writes to the same journal, so the first script's events must
  // go.
  journal.clear();
  Node* piece = Box("Piece", 0, 400, 100, 100);
  auto* recorder = piece->AddComponent<Recorder>(&journal);
  Box("Slot", 600, 1200, 100, 100);
  ASSERT_FALSE(Run("drag Piece Slot").Failed()) << runner->Error();
  ASSERT_EQ(journal.size(), 4u) << "down, begin-drag, up, end-drag: no click";
  EXPECT_EQ(journal[0].substr(0, 5), "down@");
  EXPECT_EQ(journal[1].substr(0, 6), "begin@");
  EXPECT_EQ(journal[2].substr(0, 3), "up@");
  EXPECT_EQ(journal[3].substr(0, 4), "end@");
  // Measured from the press to the end of the drag; a pointer that jumped to the slot in one frame
  // would stay well below 100 ms.
  EXPECT_GE(std::stoi(journal[3].substr(4)) - std::stoi(journal[0].substr(5)), 100)
      << "the move takes several frames";
  // Slot's centre is 600 + 50 and 1200 + 50 from the top left, which is (650, 670) with y up on a
  // canvas 1920 high.
  EXPECT_EQ(recorder->endPosition, (Vec2{650, 1920 - 1250}));
}

// Moving while pressed is what turns the press into a drag, so the events match those of the
// single drag command, but the script decides when to let go.
TEST_F(ScriptRun, PressThenMoveHoldsADragInProgressUntilRelease) {
  Node* piece = Box("Piece", 0, 400, 100, 100);
  auto* recorder = piece->AddComponent<Recorder>(&journal);
  Box("Slot", 600, 1200, 100, 100);
  ASSERT_FALSE(Run("press Piece\nmove Slot\nwait 500\nrelease").Failed()) << runner->Error();
  ASSERT_EQ(journal.size(), 4u) << "down, begin-drag, up, end-drag: no click";
  EXPECT_EQ(journal[1].substr(0, 6), "begin@");
  EXPECT_EQ(journal[3].substr(0, 4), "end@");
  // Counted from the begin-drag, not from the press, so that the time before the drag cannot make
  // up for a wait cut short.
  EXPECT_GE(std::stoi(journal[3].substr(4)) - std::stoi(journal[1].substr(6)), 500)
      << "the drag stays in progress while the press is held after the move";
  EXPECT_EQ(recorder->endPosition, (Vec2{650, 1920 - 1250}));
}

// A plain `key` command sends both down and up, while the forms with `down` and `up` send one each
// and leave the key held between them.
TEST_F(ScriptRun, KeysAreTappedOrHeldOnTheScenesKeyboard) {
  std::vector<std::string> keys;
  auto down = scene.Keys().OnKeyDown([&](Key key) {
    keys.push_back("down:" + std::string(KeyName(key)) + "@" + std::to_string(loop.scheduler.NowMicros() / 1000));
  });
  auto up = scene.Keys().OnKeyUp([&](Key key) { keys.push_back("up:" + std::string(KeyName(key))); });
  ASSERT_FALSE(Run("key escape\nkey space down\nwait 900\nkey space up").Failed());
  ASSERT_EQ(keys.size(), 4u);
  // Compares only the part before the time, so the test does not depend on the frame on which the
  // key went down.
  EXPECT_EQ(keys[0].substr(0, 12), "down:escape@");
  EXPECT_EQ(keys[1], "up:escape");
  EXPECT_EQ(keys[2].substr(0, 11), "down:space@");
  EXPECT_EQ(keys[3], "up:space");
  EXPECT_FALSE(scene.Keys().IsDown(Key::Space));
}

TEST_F(ScriptRun, UntilWaitsForATargetToShow) {
  Node* play = Box("PlayButton", 400, 1500, 280, 120);
  play->SetActive(false);
  // Shows the target 1.5 s into game time, half of the script's 3000 ms limit. It sits on the root
  // because the button itself is inactive until then.
  struct Reveal : Component {
    Node* target = nullptr;
    void Update(const FrameInfo& frame) override {
      if (frame.nowMicros >= 1'500'000) target->SetActive(true);
    }
  };
  scene.Root()->AddComponent<Reveal>()->target = play;
  ASSERT_FALSE(Run("until PlayButton 3000\ndump after.json").Failed()) << runner->Error();
  EXPECT_GE(loop.scheduler.NowMicros(), 1'500'000);
  EXPECT_LT(loop.scheduler.NowMicros(), 1'600'000) << "it goes on as soon as the button shows";
}

// All cases share one scene, with one hidden and one visible box, and each gets a new runner.
TEST_F(ScriptRun, FailuresStopTheRunAndNameTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  Box("Hidden", 0, 0, 100, 100)->SetActive(false);
  Box("Cell", 0, 200, 100, 100);
  const Case cases[] = {
      {"wait 10\nclick Hidden\nwait 10", "test.script:2: click Hidden: nothing named 'Hidden' is visible"},
      {"click Cell[1]", "test.script:1: click Cell[1]: 'Cell[1]': only 1 visible (indices from 0)"},
      {"\n\nclick 1200,10", "test.script:3: click 1200,10: '1200,10' is off the canvas (1080 x 1920)"},
      {"until Hidden 500", "test.script:1: until Hidden 500: nothing named 'Hidden' is visible after 500 ms"},
      {"release", "test.script:1: release: nothing is pressed"},
      {"move Cell", "test.script:1: move Cell: nothing is pressed"},
      {"drag Cell Hidden", "test.script:1: drag Cell Hidden: nothing named 'Hidden' is visible"},
      {"screenshot a.png", "screenshots are not available"},
      {"dump no/such/folder/a.json", "cannot write the scene dump"},
  };
  for (const Case& c : cases) {
    ScriptRunner& run = Run(c.script);
    EXPECT_TRUE(run.Failed()) << c.script;
    EXPECT_NE(run.Error().find(c.error), std::string::npos) << run.Error();
  }
}

TEST_F(ScriptRun, UntilFailsOnlyAfterItsTime) {
  Box("Hidden", 0, 0, 100, 100)->SetActive(false);
  // The wait is measured from here, so the clock need not start at zero.
  const std::int64_t start = loop.scheduler.NowMicros();
  ASSERT_TRUE(Run("until Hidden 500").Failed());
  EXPECT_GE(loop.scheduler.NowMicros() - start, 500'000);
  EXPECT_LT(loop.scheduler.NowMicros() - start, 600'000);
}

TEST_F(ScriptRun, FilesLandInTheOutputFolder) {
  testing_support::TempDir folder;
  std::vector<std::filesystem::path> shots;
  settings.outputFolder = folder.Path();
  // Stands in for the real capture: it only notes the path asked for, and returns true to report
  // success.
  settings.screenshot = [&shots](const std::filesystem::path& path) {
    shots.push_back(path);
    return true;
  };
  // An absolute path is used as it stands, while the relative names are placed under the output
  // folder.
  const auto absolute = folder.Path() / "absolute.json";
  ASSERT_FALSE(Run("screenshot loading.png\ndump scene.json\ndump " + absolute.string()).Failed())
      << runner->Error();
  EXPECT_EQ(shots, (std::vector<std::filesystem::path>{folder.Path() / "loading.png"}));
  EXPECT_TRUE(ReadFileText(folder.Path() / "scene.json"));
  EXPECT_TRUE(ReadFileText(absolute));
}

TEST_F(ScriptRun, ARunnerGoneMidRunEndsQuietly) {
  const ParsedScript parsed = ParseScript("wait 1000\nclick 10,10");
  {
    ScriptRunner doomed(scene, router, parsed.commands);
    // After three frames the 1000 ms wait is still pending, so leaving the block destroys the
    // runner in the middle of it.
    doomed.Start();
    loop.scheduler.AdvanceFrames(3);
  }
  loop.scheduler.Advance(2000);  // the cancelled wait resumes without touching the runner
  // Nothing may be left behind in the scheduler, which outlives the runner.
  EXPECT_EQ(loop.scheduler.PendingWaits(), 0u);
}

}  // namespace
