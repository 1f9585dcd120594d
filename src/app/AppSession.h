// What one run of the game owns, the same on the desktop (App.cpp) and in the browser
// (web/WebMain.cpp), built in the order listed and taken down in the reverse: the scheduler on the
// run's frame clock (the current one while the session lasts), tweens, the app lifecycle, the audio
// device, the scene with its input router, and the game (or the demonstration scene) started in
// it. Each front end drives the frames its own way; leaving saves what the player did.
#pragma once

#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameStartup.h"

namespace app {

// Sets the current scheduler for its lifetime.
class CurrentScheduler {
 public:
  explicit CurrentScheduler(engine::Scheduler& scheduler) : scheduler_(scheduler) {
    engine::Scheduler::SetCurrent(&scheduler_);
  }
  ~CurrentScheduler() {
    if (engine::Scheduler::Current() == &scheduler_) engine::Scheduler::SetCurrent(nullptr);
  }
  CurrentScheduler(const CurrentScheduler&) = delete;
  CurrentScheduler& operator=(const CurrentScheduler&) = delete;

 private:
  engine::Scheduler& scheduler_;
};

struct AppSession {
  // `frameClock` outlives the session; `audio` is set before Start.
  AppSession(engine::Clock& frameClock, std::unique_ptr<engine::TimeSource> timeSource)
      : clock(frameClock), time(std::move(timeSource)), scheduler(clock) {}
  ~AppSession() { SaveLoadedGame(); }
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // Builds the game (or, with --demo, the demonstration scene) in the scene; false when the game
  // could not start.
  bool Start(const AppOptions& options, const std::filesystem::path& dataFolder,
             const std::filesystem::path& content);

  // What the player did stays theirs: once the game has loaded, it is saved and the save written
  // out (the save manager itself refuses while saving is switched off, as during the tutorial).
  void SaveLoadedGame();

  engine::Clock& clock;
  std::unique_ptr<engine::TimeSource> time;
  engine::Scheduler scheduler;
  CurrentScheduler current{scheduler};
  engine::TweenManager tweens{scheduler};
  engine::AppLifecycle lifecycle;
  std::unique_ptr<engine::AudioDevice> audio;
  engine::Scene scene{scheduler};
  engine::InputRouter input{scene};
  std::unique_ptr<game::GameSession> game;
};

}  // namespace app
