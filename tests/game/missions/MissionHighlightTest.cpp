#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "game/missions/MissionEventArgs.h"
#include "game/missions/MissionHighlight.h"
#include "game/missions/MissionHighlightRule.h"
#include "game/missions/MissionObject.h"
#include "support/ManualLoop.h"

namespace {

using game::ChestRarityOdds;
using R = game::PieceRarity;

TEST(MissionHighlightRule, ShowsTheOfferedRarityWhenTheChestMayGiveANeededOne) {
  struct Case {
    ChestRarityOdds odds;
    std::vector<R> needed;
    std::optional<R> shown;
  };
  // The needed rarities only decide whether anything is shown; the rarity shown is the last key of
  // the odds. In the first case RARITY_2 is both needed and offered, yet the result is RARITY_3,
  // the last of the three keys. Empty odds or an empty needed list give no rarity.
  const std::vector<Case> cases = {
      {{{R::RARITY_1, 3}, {R::RARITY_2, 4}, {R::RARITY_3, 5}}, {R::RARITY_2}, R::RARITY_3},
      {{{R::RARITY_1, 3}, {R::RARITY_2, 4}}, {R::RARITY_4, R::RARITY_5}, std::nullopt},
      {{{R::RARITY_4, 1}, {R::RARITY_2, 1}}, {R::RARITY_4}, R::RARITY_2},  // last key, not the highest
      {{{R::RARITY_1, 0}}, {R::RARITY_1}, R::RARITY_1},                    // a key with weight 0 counts
      {{}, {R::RARITY_1}, std::nullopt},
      {{{R::RARITY_1, 1}}, {}, std::nullopt},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(game::ChestHighlightRarity(cases[i].odds, cases[i].needed), cases[i].shown) << "case " << i;
  }
}

class MissionWidgetsTest : public ::testing::Test {
 protected:
  // A manager stand-in that only raises the two events the icon follows.
  class Events final : public game::IMissionManager {
   public:
    game::Event& OnNewMission() override { return onNewMission; }
    game::Event& OnUpdateHighlightElements() override { return onUpdate; }
    game::Event& OnMissionReady() override { return onReady; }
    bool MissionReady() const override { return false; }
    game::StorageItemStatePtr BestChestToFillMission() const override { return nullptr; }
    int CurrentMission() const override { return 0; }
    void OnItemChange() override {}
    // Public, so that a test can raise the events itself and count the handlers left on them.
    game::Event onNewMission, onUpdate, onReady;
  };

  // The names follow rarity order, so with the prefix icon_ RARITY_4 must give icon_4.svg.
  static std::array<std::string, game::kPieceRarityCount> Sprites(const std::string& prefix) {
    return {prefix + "1.svg", prefix + "2.svg", prefix + "3.svg", prefix + "4.svg", prefix + "5.svg"};
  }

  testing_support::ManualLoop loop;
  // Built from loop.scheduler, so loop has to be declared first.
  engine::Scene scene{loop.scheduler};
  Events manager;
};

TEST_F(MissionWidgetsTest, TheIconFollowsTheMissionAndTheIndicatorItsReadiness) {
  engine::Node* node = scene.Root()->AddChild("Mission");
  auto* icon = node->AddChild("Icon")->AddComponent<engine::Image>();
  engine::Node* indicator = node->AddChild("Indicator");
  auto* widget = node->AddComponent<game::MissionObject>(Sprites("icon_"), icon, indicator);

  widget->Init(manager);
  EXPECT_FALSE(indicator->ActiveSelf());
  manager.onNewMission.Invoke(&manager, game::OnNewMissionEventArgs(R::RARITY_4));
  EXPECT_EQ(icon->sprite, "icon_4.svg");
  manager.onReady.Invoke(&manager, game::OnMissionReadyEventArgs(true));
  EXPECT_TRUE(indicator->ActiveSelf());
  manager.onReady.Invoke(&manager, game::OnMissionReadyEventArgs(false));
  EXPECT_FALSE(indicator->ActiveSelf());

  {
    engine::ScopedLogCapture log;
    // 9 has no sprite among the five: one error is logged and the icon keeps the sprite of the
    // last valid mission.
    manager.onNewMission.Invoke(&manager, game::OnNewMissionEventArgs(static_cast<R>(9)));
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "rarity 9"), 1);
    EXPECT_EQ(icon->sprite, "icon_4.svg");
  }

  node->Destroy();
  // The counts are read after the pending destruction has been carried out. Both must be zero,
  // since a handler left behind would be called for a widget that no longer exists.
  scene.FlushDestroyed();
  EXPECT_EQ(manager.onNewMission.Count(), 0u);
  EXPECT_EQ(manager.onReady.Count(), 0u);
}

TEST_F(MissionWidgetsTest, TheHighlightShowsWithTheSpriteOfTheGivenRarity) {
  engine::Node* chest = scene.Root()->AddChild("Chest");
  engine::Node* frame = chest->AddChild("Highlight");
  auto* image = frame->AddComponent<engine::Image>();
  auto* highlight = chest->AddComponent<game::MissionHighlight>(frame, image, Sprites("frame_"));

  highlight->Init();
  EXPECT_FALSE(highlight->IsShown());
  highlight->SetHighlight(true, R::RARITY_3);
  EXPECT_TRUE(highlight->IsShown());
  EXPECT_EQ(image->sprite, "frame_3.svg");
  highlight->SetHighlight(false);
  EXPECT_FALSE(highlight->IsShown());
  // Without a rarity the image is left alone, so frame_3.svg from the earlier call comes back.
  highlight->SetHighlight(true);
  EXPECT_TRUE(highlight->IsShown());
  EXPECT_EQ(image->sprite, "frame_3.svg");

  engine::ScopedLogCapture log;
  // An invalid rarity hides a highlight that was on, unlike the mission icon, which keeps its old
  // sprite.
  highlight->SetHighlight(true, static_cast<R>(-1));
  EXPECT_FALSE(highlight->IsShown());
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
}

}  // namespace
