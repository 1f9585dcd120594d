// The window on SDL's dummy video driver, fed with hand-made events.
#include "engine/render/SdlWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SdlEvents.h"

namespace engine {
namespace {

using testing_support::FingerEvent;
using testing_support::KeyEvent;
using testing_support::MouseEvent;
using testing_support::WheelEvent;
using testing_support::WindowEvent;

// One pointer callback as it arrived. The tests compare these by index, so the order in the list
// is the order of delivery.
struct Recorded {
  std::string kind;
  int id;
  Vec2 position;
};

// Opens a real SdlWindow and turns its callbacks into lists. Nothing here polls SDL's queue: a
// test passes an event to HandleEvent and reads the lists straight afterwards, so the handlers
// have to run inside that call.
class SdlWindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    window = SdlWindow::Create({});
    // Create gives null when no window can be opened. Skipping in SetUp also keeps the test body
    // from running, so the tests use window without checking it again.
    if (!window) GTEST_SKIP() << "no video driver for a window here";
    WindowHandlers handlers;
    handlers.pointerDown = [this](int id, Vec2 p) { events.push_back({"down", id, p}); };
    handlers.pointerMove = [this](int id, Vec2 p) { events.push_back({"move", id, p}); };
    handlers.pointerUp = [this](int id, Vec2 p) { events.push_back({"up", id, p}); };
    handlers.pauseChanged = [this](bool paused) { pauses.push_back(paused); };
    handlers.keyDown = [this](Key key) { keys.push_back("down:" + std::string(KeyName(key))); };
    handlers.keyUp = [this](Key key) { keys.push_back("up:" + std::string(KeyName(key))); };
    handlers.focusChanged = [this](bool focused) { focus.push_back(focused); };
    // The wheel handler is left unset here; a test that needs it has to install its own set.
    window->SetHandlers(std::move(handlers));
  }

  std::unique_ptr<SdlWindow> window;
  std::vector<Recorded> events;
  std::vector<bool> pauses;
  std::vector<std::string> keys;
  std::vector<bool> focus;
};

// Window y grows downwards and canvas y upwards, so a window point (x, y) lands at (2x, 2 * (960 -
// y)). The hover at (10, 10) becomes (20, 1900) and the press at (270, 480) becomes (540, 960).
TEST_F(SdlWindowEvents, MouseDragBecomesPointerEventsInCanvasCoordinates) {
  // The default 540 x 960 window shows the canvas at half size.
  window->HandleEvent(MouseEvent(SDL_MOUSEMOTION, 10, 10));  // not pressed: a hover move
  window->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 270, 480));
  window->HandleEvent(MouseEvent(SDL_MOUSEMOTION, 0, 0));
  window->HandleEvent(MouseEvent(SDL_MOUSEBUTTONUP, 540, 960));
  // SDL can mirror a touch as a mouse event carrying this special mouse id. The finger events
  // already report the touch, so accepting these as well would count it twice.
  window->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));  // from touch: ignored
  window->HandleEvent(MouseEvent(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID));
  // ASSERT rather than EXPECT: with fewer events the indexing below would read past the end of the
  // vector.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, "move");
  EXPECT_FLOAT_EQ(events[0].position.x, 20.0f);
  EXPECT_FLOAT_EQ(events[0].position.y, 1900.0f);
  EXPECT_EQ(events[1].kind, "down");
  EXPECT_EQ(events[1].id, 0);
  EXPECT_FLOAT_EQ(events[1].position.x, 540.0f);
  EXPECT_FLOAT_EQ(events[1].position.y, 960.0f);
  EXPECT_EQ(events[2].kind, "move");
  EXPECT_FLOAT_EQ(events[2].position.y, 1920.0f);
  EXPECT_EQ(events[3].kind, "up");
  EXPECT_FLOAT_EQ(events[3].position.x, 1080.0f);
  EXPECT_FLOAT_EQ(events[3].position.y, 0.0f);
}

// SetHandlers swaps the whole set: if the fixture's pointerMove were still installed next to the
// new one, the leave event would record two moves and not one.
TEST_F(SdlWindowEvents, TheMouseLeavingEndsItsHoverAndTheWheelScrollsWhereItIs) {
  std::vector<std::pair<Vec2, Vec2>> wheels;
  WindowHandlers handlers;
  handlers.pointerMove = [this](int id, Vec2 p) { events.push_back({"move", id, p}); };
  handlers.wheel = [&wheels](Vec2 at, Vec2 steps) { wheels.emplace_back(at, steps); };
  window->SetHandlers(std::move(handlers));
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_LEAVE));
  ASSERT_EQ(events.size(), 1u);
  // A position that isn't finite lies inside no rectangle, so whatever was hovered loses its hover
  // without a separate "left" callback.
  EXPECT_FALSE(std::isfinite(events[0].position.x)) << "a move to nowhere";
  // The place is converted to canvas coordinates, (270, 480) to (540, 960), while the steps pass
  // through with their sign unchanged.
  window->HandleEvent(WheelEvent(270, 480, 0.0f, -2.0f));
  ASSERT_EQ(wheels.size(), 1u);
  EXPECT_EQ(wheels[0].first, (Vec2{540, 960}));
  EXPECT_EQ(wheels[0].second, (Vec2{0, -2}));
}

// A wider window than the portrait canvas: bars on both sides, the mouse and fingers land on the
// canvas through the same letterbox.
TEST_F(SdlWindowEvents, AResizedWindowKeepsTheCanvasLetterboxed) {
  SDL_SetWindowSize(window->Handle(), 1080, 960);
  // The window learns its new size from this event, made by hand because the test doesn't pump the
  // queue. Without it the positions below would depend on the old letterbox.
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  int width = 0;
  SDL_GetWindowSize(window->Handle(), &width, nullptr);
  // A driver may refuse the new size, and then the numbers below would not apply.
  if (width != 1080) GTEST_SKIP() << "this video driver keeps its window size";
  // At 1080 x 960 the scale is 0.5 and each bar is (1080 - 540) / 2 = 270 wide. Finger positions
  // are fractions of the window: 0.5 * 1080 = 540, then (540 - 270) / 0.5 = 540 on the canvas.
  window->HandleEvent(FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  window->HandleEvent(FingerEvent(SDL_FINGERUP, 5, 0.25f, 0.0f));
  // The mouse comes in window units instead: 810 is the right edge of the shown canvas, (810 -
  // 270) / 0.5 = 1080.
  window->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 270 + 540, 0));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].position, (Vec2{540, 960}));
  EXPECT_EQ(events[1].position, (Vec2{0, 1920})) << "the left edge of the canvas, at the top";
  EXPECT_EQ(events[2].position, (Vec2{1080, 1920}));
}

// SDL's finger ids are arbitrary, so 77 and 78 are mapped to 1 and 2, which keeps them apart from
// the mouse's 0. A y of 0.25 from the top becomes (1 - 0.25) * 1920 = 1440.
TEST_F(SdlWindowEvents, FingersAreSeparatePointers) {
  window->HandleEvent(FingerEvent(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  window->HandleEvent(FingerEvent(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
  window->HandleEvent(FingerEvent(SDL_FINGERMOTION, 77, 0.25f, 0.25f));
  window->HandleEvent(FingerEvent(SDL_FINGERUP, 77, 0.25f, 0.25f));
  window->HandleEvent(FingerEvent(SDL_FINGERMOTION, 99, 0.5f, 0.5f));  // never went down: ignored
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].id, 1);
  EXPECT_FLOAT_EQ(events[0].position.x, 270.0f);
  EXPECT_EQ(events[1].id, 2);
  EXPECT_EQ(events[2].kind, "move");
  EXPECT_EQ(events[2].id, 1);
  EXPECT_FLOAT_EQ(events[2].position.y, 1440.0f);
  EXPECT_EQ(events[3].kind, "up");
  EXPECT_EQ(events[3].id, 1);
}

// Clicking over to another window and back is not leaving the game: no pause, so no interstitial
// and no coin catch-up on every click back. Minimising or being sent to the background is.
TEST_F(SdlWindowEvents, OnlyMinimisingOrTheBackgroundPauses) {
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(window->IsPaused());
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(pauses.empty());
  // Focus still reaches the game through its own callback, so code that cares about it can react
  // without a pause.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));

  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(window->IsPaused());
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(window->IsPaused()) << "restored, even before the focus is back";
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));

  // Being in the background and being minimised are two separate reasons to pause. Restoring
  // clears one of them, and the window stays paused until the other is gone too.
  window->HandleEvent(testing_support::AppEvent(SDL_APP_WILLENTERBACKGROUND));
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(window->IsPaused()) << "still in the background";
  window->HandleEvent(testing_support::AppEvent(SDL_APP_DIDENTERFOREGROUND));
  // Two pauses in all, each with its end. Minimising while already in the background adds no
  // second "true", because the callback reports changes of the combined state.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

// Space is the one key released here, hence the single "up". The keypad's Enter arrives under the
// name "enter", so handlers needn't know which key it was.
TEST_F(SdlWindowEvents, KeysArriveOncePerPress) {
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1));  // the system repeating it
  window->HandleEvent(KeyEvent(SDL_KEYUP, SDLK_SPACE));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_F11));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_q));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_7));
  window->HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK));  // not a key the game names
  EXPECT_EQ(keys, (std::vector<std::string>{"down:space", "up:space", "down:f11", "down:escape",
                                            "down:enter", "down:q", "down:7"}));
}

TEST_F(SdlWindowEvents, TakesItsIconFromTheArt) {
  const char* content = std::getenv("STARSPIN_CONTENT_DIR");
  // Without the variable the folder is found from this source file, three levels above
  // tests/engine/render. Where the compiler records a relative __FILE__, the result depends on the
  // working directory.
  const std::filesystem::path folder =
      content ? std::filesystem::path(content) : std::filesystem::path(__FILE__).parent_path() / "../../../content";
  EXPECT_TRUE(window->SetIcon(folder / "art" / "ui" / "app_icon.svg"));
  // A missing file is reported through the return value and not by an exception, which would fail
  // the test.
  EXPECT_FALSE(window->SetIcon(folder / "art" / "ui" / "no_such_icon.svg"));
}

TEST_F(SdlWindowEvents, FullscreenTogglesBackAndForth) {
  ASSERT_FALSE(window->IsFullscreen());
  window->ToggleFullscreen();
  // Whether the driver can do it shows only after trying, so the check follows the first toggle.
  if (!window->IsFullscreen()) GTEST_SKIP() << "this video driver has no fullscreen";
  window->ToggleFullscreen();
  EXPECT_FALSE(window->IsFullscreen());
}

// HandleEvent returns whether to keep running: true for ordinary events, false once the window is
// closed or SDL asks to quit.
TEST_F(SdlWindowEvents, CloseAndQuitEndTheRun) {
  EXPECT_TRUE(window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)));
  EXPECT_FALSE(window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE)));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(window->HandleEvent(quit));
}

}  // namespace
}  // namespace engine
