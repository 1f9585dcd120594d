// The settings screen: the gear opens it, its background and close button close it with the close
// cue, each switch flips its setting with the switch cue, and the choices survive a relaunch.
#include <gtest/gtest.h>

#include "game/core/AudioPlacementTypes.h"
#include "game/save/GameSave.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

using testing::ShellRun;
using testing::WriteAcceptedSave;

// ShellRun::Click presses the centre of a node, so the background is pressed at this fixed point
// instead, clear of the panel.
constexpr engine::Vec2 kOutsideThePanel{540.0f, 120.0f};

class SettingsViewTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteAcceptedSave(data.Path()); }

  // Each call boots over the same data folder, so a second launch reads what the first one saved.
  // EXPECT is used because a fatal gtest assertion returns without a value, which a function
  // returning a pointer does not allow.
  std::unique_ptr<ShellRun> Launch() {
    auto run = std::make_unique<ShellRun>(data.Path());
    EXPECT_TRUE(run->EnterGame());
    return run;
  }
  // Asks the registry anew on each call, so after a relaunch it gives the running game's audio
  // manager and not one kept from the earlier run.
  static IAudioManager& Audio() { return *ManagerHandler::Instance()->AudioManager(); }

  testing_support::TempDir data;
};

TEST_F(SettingsViewTest, TheGearOpensItAndTheBackgroundTheCloseButtonOrEscClosesIt) {
  auto run = Launch();
  for (const char* way : {"background", "close button", "escape"}) {
    SCOPED_TRACE(way);
    run->loop.Advance(2000);  // the previous close cue has ended
    ASSERT_TRUE(run->Click("SettingsButton"));
    ASSERT_NE(run->Find("SettingsView"), nullptr);
    // Shows that the cue is silent before closing, so the one heard afterwards was started by this
    // close and not left over from the previous round.
    EXPECT_FALSE(Audio().IsSoundPlaying(SoundPlacementType::SettingCloseButton));
    // Wrapped in std::string to compare the text; two plain char pointers would be compared by
    // address.
    if (std::string(way) == "background") {
      run->input.Click(kOutsideThePanel);
    } else if (std::string(way) == "close button") {
      ASSERT_TRUE(run->Click("CloseButton"));
    } else {
      run->scene.Keys().KeyDown(engine::Key::Escape);
      // The key is released so that the press after the loop counts as a new one and not as a key
      // still held down.
      run->scene.Keys().KeyUp(engine::Key::Escape);
    }
    EXPECT_EQ(run->Find("SettingsView"), nullptr);
    EXPECT_TRUE(Audio().IsSoundPlaying(SoundPlacementType::SettingCloseButton));
  }
  // Once closed, Esc leaves the game alone.
  run->scene.Keys().KeyDown(engine::Key::Escape);
  EXPECT_NE(run->Find("StoragePanel"), nullptr);
}

TEST_F(SettingsViewTest, EachSwitchFlipsItsSettingWithTheSwitchCue) {
  auto run = Launch();
  ASSERT_TRUE(run->Click("SettingsButton"));
  struct Case {
    const char* button;
    const char* look;  // shown after the press
    bool soundMuted;
    bool musicMuted;
    std::optional<SoundPlacementType> cue;  // nothing: silent, because sounds are muted
  };
  // The rows share one session and build on each other, so their order matters: music goes off and
  // on, then sound goes off and on, while the other flag must stay as it was. Switching sound off
  // is silent because the mute already holds when the cue would start; switching it back on is
  // heard because the mute has been lifted by then.
  const Case cases[] = {
      {"MusicButton", "MusicOff", false, true, SoundPlacementType::SettingsMenuSliderToGreen},
      {"MusicButton", "MusicOn", false, false, SoundPlacementType::SettingsMenuSliderToRed},
      {"SoundButton", "SoundOff", true, false, std::nullopt},
      {"SoundButton", "SoundOn", false, false, SoundPlacementType::SettingsMenuSliderToRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " -> " + c.look);
    run->loop.Advance(2000);  // earlier cues have ended
    ASSERT_TRUE(run->Click(c.button));
    EXPECT_NE(run->Find(c.look), nullptr);
    EXPECT_EQ(run->Save().settings.isSoundMuted, c.soundMuted);
    EXPECT_EQ(run->Save().settings.isMusicMuted, c.musicMuted);
    const bool green = Audio().IsSoundPlaying(SoundPlacementType::SettingsMenuSliderToGreen);
    const bool red = Audio().IsSoundPlaying(SoundPlacementType::SettingsMenuSliderToRed);
    // An empty optional never equals a value, so the silent row expects both cues to be off
    // without a branch of its own.
    EXPECT_EQ(green, c.cue == SoundPlacementType::SettingsMenuSliderToGreen);
    EXPECT_EQ(red, c.cue == SoundPlacementType::SettingsMenuSliderToRed);
  }
}

TEST_F(SettingsViewTest, TheChoicesSurviveARelaunch) {
  // Kept outside the block so that it outlives the first run. The test does not assume which way
  // the notification switch turns; it notes the state after the press and expects the same one
  // after the relaunch.
  bool notificationsOn = false;
  {
    // The block ends the first game before the second boots from the same folder, so the choices
    // can reach the second run only through the stored data.
    auto run = Launch();
    ASSERT_TRUE(run->Click("SettingsButton"));
    ASSERT_TRUE(run->Click("SoundButton"));
    ASSERT_TRUE(run->Click("MusicButton"));
    ASSERT_TRUE(run->Click("NotificationButton"));
    notificationsOn = ManagerHandler::Instance()->NotificationManager()->IsNotificationsOn();
    EXPECT_NE(run->Find(notificationsOn ? "NotificationOn" : "NotificationOff"), nullptr);
  }
  auto run = Launch();
  // The managers are checked before the screen is opened and the switches after it, so the loaded
  // state and its display are each tested.
  EXPECT_TRUE(Audio().IsSoundsMuted());
  EXPECT_TRUE(Audio().IsMusicMuted());
  EXPECT_EQ(ManagerHandler::Instance()->NotificationManager()->IsNotificationsOn(), notificationsOn);
  ASSERT_TRUE(run->Click("SettingsButton"));
  EXPECT_NE(run->Find("SoundOff"), nullptr);
  EXPECT_NE(run->Find("MusicOff"), nullptr);
  // The two looks of a switch exclude each other: finding SoundOff is not enough if SoundOn shows
  // as well.
  EXPECT_EQ(run->Find("SoundOn"), nullptr);
  EXPECT_NE(run->Find(notificationsOn ? "NotificationOn" : "NotificationOff"), nullptr);
}

}  // namespace
}  // namespace game
