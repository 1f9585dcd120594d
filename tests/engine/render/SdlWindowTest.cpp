// The window on SDL's dummy video driver, fed with hand-made events.
#include "engine/render/SdlWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Recorded {
  std::string kind;
  int id;
  Vec2 position;
};

class SdlWindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    window = SdlWindow::Create({});
    if (!window) GTEST_SKIP() << "no video driver for a window here";
    WindowHandlers handlers;
    handlers.pointerDown = [this](int id, Vec2 p) { events.push_back({"down", id, p}); };
    handlers.pointerMove = [this](int id, Vec2 p) { events.push_back({"move", id, p}); };
    handlers.pointerUp = [this](int id, Vec2 p) { events.push_back({"up", id, p}); };
    handlers.pauseChanged = [this](bool paused) { pauses.push_back(paused); };
    window->SetHandlers(std::move(handlers));
  }

  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.which = which;
    } else {
      event.button.x = x;
      event.button.y = y;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.which = which;
    }
    return event;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  static SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
  }

  std::unique_ptr<SdlWindow> window;
  std::vector<Recorded> events;
  std::vector<bool> pauses;
};

TEST_F(SdlWindowEvents, MouseDragBecomesPointerEventsInCanvasCoordinates) {
  // The default 540 x 960 window shows the canvas at half size.
  window->HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10));  // not pressed: ignored
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
  window->HandleEvent(Mouse(SDL_MOUSEMOTION, 0, 0));
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 540, 960));
  window->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));  // from touch: ignored
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, "down");
  EXPECT_EQ(events[0].id, 0);
  EXPECT_FLOAT_EQ(events[0].position.x, 540.0f);
  EXPECT_FLOAT_EQ(events[0].position.y, 960.0f);
  EXPECT_EQ(events[1].kind, "move");
  EXPECT_FLOAT_EQ(events[1].position.y, 1920.0f);
  EXPECT_EQ(events[2].kind, "up");
  EXPECT_FLOAT_EQ(events[2].position.x, 1080.0f);
  EXPECT_FLOAT_EQ(events[2].position.y, 0.0f);
}

TEST_F(SdlWindowEvents, FingersAreSeparatePointers) {
  window->HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  window->HandleEvent(Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
  window->HandleEvent(Finger(SDL_FINGERMOTION, 77, 0.25f, 0.25f));
  window->HandleEvent(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  window->HandleEvent(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f));  // never went down: ignored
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

TEST_F(SdlWindowEvents, MinimiseAndFocusPauseOnceAndResumeWhenBothAreBack) {
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(window->IsPaused()) << "still unfocused";
  window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(window->IsPaused());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlWindowEvents, CloseAndQuitEndTheRun) {
  EXPECT_TRUE(window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)));
  EXPECT_FALSE(window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE)));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(window->HandleEvent(quit));
}

}  // namespace
}  // namespace engine
