// The window's events as the app handles them: SDL events in, the game's input and pause out.
#include "app/WindowInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"
#include "support/SdlEvents.h"

namespace app {
namespace {

using testing_support::WindowEvent;

class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    window = engine::SdlWindow::Create({});
    // Skipping in SetUp leaves at once and keeps the test body from running, so the null window is
    // never used.
    if (!window) GTEST_SKIP() << "no video driver for a window here";
    // From here an SDL event given to the window reaches the router, the keys or the lifecycle,
    // and the tests watch those three ends.
    window->SetHandlers(MakeWindowHandlers(router, scene.Keys(), lifecycle));
    pauseListener = lifecycle.AddPauseListener([this](bool paused) { pauses.push_back(paused); });
    engine::Node* node = scene.Root()->AddChild("Button");
    // Fills the root, so the fixed mouse point used below lands on the button.
    node->Transform().Stretch();
    node->AddComponent<engine::Image>();
    node->AddComponent<engine::Button>()->AddListener([this] { ++clicks; });
    held = scene.Keys().OnKeyUp([this](engine::Key) { ++keysLifted; });
  }
  static SDL_Event Mouse(Uint32 type) { return testing_support::MouseEvent(type, 270, 480); }
  static SDL_Event Space(Uint32 type) { return testing_support::KeyEvent(type, SDLK_SPACE); }
  // Goes straight to the window rather than through SDL's queue, so the effects can be checked on
  // the next line.
  void Send(const SDL_Event& event) { window->HandleEvent(event); }

  // Order matters: members are destroyed last to first, so the window and the key subscription go
  // before the lifecycle, router and scene they were connected to.
  testing_support::ManualLoop loop;
  engine::Scene scene{loop.scheduler};
  engine::InputRouter router{scene};
  engine::AppLifecycle lifecycle;
  std::unique_ptr<engine::SdlWindow> window;
  engine::KeySubscription held;
  int pauseListener = 0;
  std::vector<bool> pauses;
  int clicks = 0;
  int keysLifted = 0;
};

TEST_F(WindowInput, ClickingAwayLetsGoOfEverythingWithoutPausingTheGame) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN));
  Send(Space(SDL_KEYDOWN));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(router.IsPointerDown(0));
  // No key-up event was sent; losing focus itself reports the held key as lifted.
  EXPECT_EQ(keysLifted, 1);
  EXPECT_FALSE(scene.Keys().IsDown(engine::Key::Space)) << "holding space must not spin on by itself";
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  // The release of the old press arrives late and must not complete a click.
  Send(Mouse(SDL_MOUSEBUTTONUP));
  EXPECT_EQ(clicks, 0) << "the press was let go";
  EXPECT_TRUE(pauses.empty()) << "no interstitial or coin catch-up on every click back";
  EXPECT_FALSE(lifecycle.IsPaused());

  // A fresh press and release still click, so losing focus cancelled one press and did not disable
  // the input.
  Send(Mouse(SDL_MOUSEBUTTONDOWN));
  Send(Mouse(SDL_MOUSEBUTTONUP));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, MinimisingPausesAndRestoringResumes) {
  Send(Space(SDL_KEYDOWN));
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(lifecycle.IsPaused());
  EXPECT_EQ(keysLifted, 1);
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  // Minimising and restoring each notify once, in that order; a repeated notice would lengthen the
  // list.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowInput, TheWheelScrollsWhatIsUnderTheMouse) {
  struct List : engine::Component, engine::IScrollHandler {
    engine::Vec2 scrolled;
    // Adds up instead of overwriting, so a scroll delivered twice would show as 3.0 rather than
    // 1.5.
    void OnScroll(engine::PointerEventData& event) override { scrolled = scrolled + event.scrollDelta; }
  };
  // Sits on the node that fills the root, which puts it under the wheel event's position.
  auto* list = scene.Root()->Find("Button")->AddComponent<List>();
  Send(testing_support::WheelEvent(270, 480, 0.0f, 1.5f));
  EXPECT_EQ(list->scrolled, (engine::Vec2{0, 1.5f}));
}

}  // namespace
}  // namespace app
