// The whole game booted headless on a manual frame loop, offline, over a fresh data folder (or a
// given one), with tweens and the input router, so screen tests press what a player presses.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootFixture.h"
#include "game/boot/GameStartup.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/shell/UiController.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace game::testing {

struct ShellRun {
  static constexpr int kBootFrameLimit = 600;

  explicit ShellRun(std::filesystem::path dataFolder = {}, std::filesystem::path content = ShippedContent())
      : data(dataFolder.empty() ? temp.Path() : dataFolder) {
    GameContext context;
    context.scene = &scene;
    context.scheduler = &loop.scheduler;
    context.time = &loop.time;
    context.dataFolder = data;
    context.contentFolder = std::move(content);
    context.reachability = &offline;
    session = StartGame(context);
  }

  // Runs frames until the loading screen offers play (or the boot stops).
  bool BootToPlay() {
    for (int frame = 0; frame < kBootFrameLimit; ++frame) {
      if (session->Ui().GetState() == UiController::State::Loaded) return true;
      loop.scheduler.AdvanceFrames(1);
    }
    return session->Ui().GetState() == UiController::State::Loaded;
  }

  // Boots, presses play (the save must hold consent) and lets the window open.
  bool EnterGame() {
    if (!BootToPlay() || !Click("PlayButton")) return false;
    loop.Advance(100);
    return Find("LoaderWindow") == nullptr;
  }

  engine::Node* Find(std::string_view name, int index = 0) const { return engine::FindVisible(scene, name, index); }
  // Clicks the centre of the visible node; false when it is not on screen.
  bool Click(std::string_view name, int index = 0) {
    engine::Node* node = Find(name, index);
    return node && input.ClickNode(node);
  }
  GameSave& Save() const { return ManagerHandler::Instance()->SaveManager()->CurrentSave(); }

  testing_support::TempDir temp;
  std::filesystem::path data;
  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};
  engine::FixedNetworkReachability offline{false};
  engine::Scene scene{loop.scheduler};
  engine::InputRouter router{scene};
  engine::InputSimulator input{router, 0, &loop.scheduler};
  std::unique_ptr<GameSession> session;
};

}  // namespace game::testing
