/*
 * Pins down the text format of the simulated ad network's settings, a comma-separated list of
 * key=value entries, and the rule that a bad entry costs a warning and its own default but not the
 * entries around it. It also covers which source of settings wins and the form of an application
 * key.
 */
#include "sdk/ads/AdNetworkSettings.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace {

using sdk::AdNetworkSettings;

TEST(AdNetworkSettingsTest, ReadsEveryKey) {
  // The space after the first comma is deliberate: it must not become part of the key load_ms.
  const auto s = AdNetworkSettings::Parse(
      "fill=0.25, load_ms=40,show_fail=1,length_s=2.5,banner_fail=0.5,init_ms=300,capped=Resume|MainBanner");
  EXPECT_DOUBLE_EQ(s.fill, 0.25);
  EXPECT_EQ(s.loadMillis, 40);
  EXPECT_DOUBLE_EQ(s.showFail, 1.0);
  EXPECT_DOUBLE_EQ(s.lengthSeconds, 2.5);
  EXPECT_DOUBLE_EQ(s.bannerFail, 0.5);
  EXPECT_EQ(s.initMillis, 300);
  // The placements come back sorted, not in the order they were written.
  EXPECT_THAT(s.cappedPlacements, ::testing::ElementsAre("MainBanner", "Resume"));
}

TEST(AdNetworkSettingsTest, TheDefaultsFillEveryRequestAfterAboutOneSecond) {
  const auto s = AdNetworkSettings::Parse("");
  EXPECT_DOUBLE_EQ(s.fill, 1.0);
  EXPECT_EQ(s.loadMillis, 1000);
  EXPECT_DOUBLE_EQ(s.showFail, 0.0);
  EXPECT_DOUBLE_EQ(s.bannerFail, 0.0);
  EXPECT_GT(s.lengthSeconds, 0.0);
  EXPECT_TRUE(s.cappedPlacements.empty());
}

TEST(AdNetworkSettingsTest, ABadEntryIsLoggedAndLeavesItsDefault) {
  // Covers values out of range, not numeric or not whole, an entry without "=" and an unknown key.
  const char* entries[] = {"fill=1.5", "fill=-0.1", "fill=x", "load_ms=-3", "load_ms=2.5", "length_s=-1",
                           "show_fail", "speed=3"};
  for (const char* entry : entries) {
    engine::ScopedLogCapture log;
    const auto s = AdNetworkSettings::Parse(std::string(entry) + ",banner_fail=0.5");
    const AdNetworkSettings defaults;
    EXPECT_DOUBLE_EQ(s.fill, defaults.fill) << entry;
    EXPECT_EQ(s.loadMillis, defaults.loadMillis) << entry;
    EXPECT_DOUBLE_EQ(s.lengthSeconds, defaults.lengthSeconds) << entry;
    EXPECT_DOUBLE_EQ(s.bannerFail, 0.5) << entry;  // the good entry after it still applies
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[AdNetwork] Ignoring ads setting"), 1) << entry;
  }
}

TEST(AdNetworkSettingsTest, TheOptionWinsOverTheEnvironment) {
  ::setenv(sdk::kAdsSettingsEnvironmentVariable, "fill=0", 1);
  EXPECT_DOUBLE_EQ(sdk::ResolveAdNetworkSettings(std::string("fill=0.5")).fill, 0.5);
  EXPECT_DOUBLE_EQ(sdk::ResolveAdNetworkSettings(std::nullopt).fill, 0.0);
  ::unsetenv(sdk::kAdsSettingsEnvironmentVariable);
  // The variable is removed first, so this sees the plain default and no later test inherits
  // fill=0.
  EXPECT_DOUBLE_EQ(sdk::ResolveAdNetworkSettings(std::nullopt).fill, 1.0);
}

TEST(AdNetworkSettingsTest, AnAppKeyIsNineLowercaseHexCharacters) {
  EXPECT_TRUE(sdk::IsValidAdAppKey("5a7d0c3e1"));
  // In turn: empty, 8 characters, 10 characters, upper case, a letter beyond f, and a space within
  // nine characters.
  for (const char* bad : {"", "5a7d0c3e", "5a7d0c3e12", "5A7D0C3E1", "5a7d0c3g1", "5a7d 0c3e"}) {
    EXPECT_FALSE(sdk::IsValidAdAppKey(bad)) << bad;
  }
}

}  // namespace
