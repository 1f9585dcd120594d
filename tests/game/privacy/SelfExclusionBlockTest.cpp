// The whole game booted headless for a device on the self-exclusion list (fetched from a file://
// address naming this machine's device id): the player sees the block with the device id and
// nothing else, and no tap or key gets past it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameStartup.h"
#include "game/shell/UiController.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace game {
namespace {

class SelfExclusionBlockTest : public ::testing::Test {
 protected:
  SelfExclusionBlockTest() {
    const std::string deviceId = ThisDeviceId();
    // The manual loop starts on 2026-01-01 (UTC); this block covers it.
    std::ofstream(document_) << R"({"self_excluded": [{"DeviceId": ")" << deviceId
                             << R"(", "StartDate": "12/30/2025", "DurationInDays": 7}]})";
    const char* content = std::getenv("STARSPIN_CONTENT_DIR");
    GameContext context;
    context.scene = &scene;
    context.scheduler = &loop.scheduler;
    context.time = &loop.time;
    context.dataFolder = data.Path();
    context.contentFolder = content ? content : "content";
    context.reachability = &online;
    context.remoteConfigUrl = "file://" + document_.string();
    session = StartGame(context);
  }

  std::string ThisDeviceId() const { return engine::ComputeDeviceId(engine::kDefaultMachineIdPath, data.Path()); }

  bool BootUntilBlocked() {
    for (int frame = 0; frame < 900; ++frame) {
      if (session->Ui().GetState() == UiController::State::SelfExcluded) return true;
      loop.scheduler.AdvanceFrames(1);
    }
    return false;
  }

  testing_support::TempDir data;
  testing_support::TempDir folder;
  std::filesystem::path document_ = folder.Path() / "remote.json";
  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};
  engine::FixedNetworkReachability online{true};
  engine::Scene scene{loop.scheduler};
  engine::InputRouter router{scene};
  engine::InputSimulator input{router, 0, &loop.scheduler};
  std::unique_ptr<GameSession> session;
};

TEST_F(SelfExclusionBlockTest, ShowsOnlyTheBlockWithTheDeviceId) {
  ASSERT_TRUE(BootUntilBlocked());
  loop.Advance(500);
  ASSERT_NE(engine::FindVisible(scene, "SelfExclusionPopup", 0), nullptr);
  engine::Node* idText = engine::FindVisible(scene, "DeviceIdText", 0);
  ASSERT_NE(idText, nullptr);
  EXPECT_EQ(idText->GetComponent<engine::Text>()->text, "Device ID: " + ThisDeviceId());
  EXPECT_EQ(engine::FindVisible(scene, "PlayButton", 0), nullptr);

  // Every corner and the middle land on the block; Esc does nothing.
  const engine::Vec2 canvas = scene.Canvas();
  for (engine::Vec2 tap : {engine::Vec2{20.0f, 20.0f}, canvas * 0.5f, canvas - engine::Vec2{20.0f, 20.0f}}) {
    engine::Node* hit = router.HitTest(tap);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsInSubtreeOf(engine::FindVisible(scene, "SelfExclusionPopup", 0))) << hit->Path();
  }
  scene.Keys().KeyDown(engine::Key::Escape);
  scene.Keys().KeyUp(engine::Key::Escape);
  loop.Advance(100);
  EXPECT_NE(engine::FindVisible(scene, "SelfExclusionPopup", 0), nullptr);

  engine::SetClipboardText("");
  ASSERT_TRUE(input.ClickNode(engine::FindVisible(scene, "CopyDeviceIdButton", 0)));
  EXPECT_EQ(engine::GetClipboardText(), ThisDeviceId());
}

}  // namespace
}  // namespace game
