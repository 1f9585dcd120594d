// Runs the whole app headless, as `starspin --headless --frames N --screenshot FILE` does.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "engine/json/FileText.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/Log.h"
#include "engine/render/SdlHandles.h"
#include "support/TempDir.h"

namespace app {
namespace {

// The environment variable wins. Without it the folder is found from this source's own path, two
// levels up from tests/app, which needs the source tree to be where it was at build time.
std::filesystem::path ContentFolder() {
  if (const char* fromEnvironment = std::getenv("STARSPIN_CONTENT_DIR")) return fromEnvironment;
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content";
}

struct Rgb {
  int r, g, b;
};

// Expects 32-bit ARGB pixels, which LoadPng provides, and does no bounds check, so x and y must
// lie inside the picture.
Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  // The pitch is the length of a row in bytes and may include padding, so the row is reached by
  // bytes and only then indexed by pixel.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  // Alpha is in the top byte, then red, green and blue: 0xFFF5C242 gives 0xF5, 0xC2 and 0x42.
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

// The first node named `name`, depth first.
const nlohmann::ordered_json* FindNode(const nlohmann::ordered_json& node, std::string_view name) {
  // The node is tested before its children, so a parent wins over a descendant of the same name.
  // Both keys must be present in each node visited, since reading a missing key of a const object
  // is undefined.
  if (node["name"] == name) return &node;
  for (const auto& child : node["children"]) {
    if (const auto* found = FindNode(child, name)) return found;
  }
  // Null means no match in this subtree. A found pointer refers into the caller's document and is
  // good only while that lives.
  return nullptr;
}

class HeadlessRun : public ::testing::Test {
 protected:
  // Runs within one test share the data folder, so a second call starts from the save and logs the
  // first one left.
  int Run(std::vector<std::string> extra) {
    std::vector<std::string> args = {"starspin", "--headless", "--data-dir", data.Str()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    // Taken after the last insert: growing `args` moves its strings, which would leave earlier
    // pointers dangling.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return AppMain(static_cast<int>(argv.size()), argv.data());
  }
  engine::SurfacePtr LoadPng(const std::filesystem::path& path) {
    engine::SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) return nullptr;
    // A PNG may decode to several pixel layouts. Converting to one lets PixelAt use fixed shifts.
    return engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  // What the app keeps for itself goes here, and the files a test asks for go to `output`. Each
  // test has its own fixture and so its own pair.
  testing_support::TempDir data;
  testing_support::TempDir output;
};

TEST_F(HeadlessRun, WritesAScreenshotOfTheDemoScene) {
  engine::ScopedLogCapture log;
  const std::filesystem::path png = output.Path() / "shot.png";
  ASSERT_EQ(Run({"--demo", "--content", ContentFolder().string(), "--frames", "5", "--screenshot", png.string()}),
            kExitOk);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0) << "the demo's art is all there";
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
  const engine::SurfacePtr image = LoadPng(png);
  ASSERT_NE(image, nullptr);
  // The sample points below are written for this size.
  EXPECT_EQ(image->w, 1080);
  EXPECT_EQ(image->h, 1920);
  // The night sky at the top corner, the gold button near the bottom.
  const Rgb sky = PixelAt(image.get(), 20, 20);
  EXPECT_LT(sky.r, 0x30);
  EXPECT_LT(sky.g, 0x30);
  EXPECT_GT(sky.b, sky.r);
  // This is the point (290, 1590), left of the button's middle. A tolerance of 6 lets red range
  // from 239 to 251.
  const Rgb button = PixelAt(image.get(), 540 - 250, 1920 - 330);
  EXPECT_NEAR(button.r, 0xF5, 6);
  EXPECT_NEAR(button.g, 0xC2, 6);
  EXPECT_NEAR(button.b, 0x42, 6);
  // The log went to the data folder.
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "logs" / "starspin.log"));
}

TEST_F(HeadlessRun, MissingContentStillRunsAndSaysWhatIsMissing) {
  engine::ScopedLogCapture log;
  const std::filesystem::path png = output.Path() / "shot.png";
  ASSERT_EQ(Run({"--demo", "--content", (output.Path() / "nowhere").string(), "--frames", "3", "--screenshot",
                 png.string()}),
            kExitOk);
  // Missing art is not fatal: the run exits normally and still writes its picture.
  EXPECT_TRUE(std::filesystem::exists(png));
  // A warning names the folder that is not there.
  EXPECT_TRUE(log->Count(engine::LogLevel::Warning, (output.Path() / "nowhere").string()) > 0);
  // One warning across three frames: a missing sprite is reported once, not each time it is drawn.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[Renderer] Missing sprite: art/demo/star.svg"), 1);
}

TEST_F(HeadlessRun, AFirstLaunchLoadsTheGameAndKeepsItsSaveOnExit) {
  engine::ScopedLogCapture log;
  const std::filesystem::path png = output.Path() / "game.png";
  const std::filesystem::path dump = output.Path() / "game.json";
  ASSERT_EQ(Run({"--content", ContentFolder().string(), "--frames", "60", "--screenshot", png.string(),
                 "--dump", dump.string()}),
            kExitOk);
  // Offline, the only error is the remote configuration's status line.
  EXPECT_EQ(log->Count(engine::LogLevel::Error),
            log->Count(engine::LogLevel::Error, "[RemoteConfig] IsFetchComplete was unsuccessful"));
  EXPECT_TRUE(log->Contains("is_first_open = True"));
  // Leaving a loaded game writes the save, so the next launch is not a first launch again.
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "gameSave.dat"));
  engine::ScopedLogCapture second;
  // No --dump or --screenshot this time, so the files examined below are still those of the first
  // launch.
  ASSERT_EQ(Run({"--content", ContentFolder().string(), "--frames", "60"}), kExitOk);
  EXPECT_TRUE(second->Contains("is_first_open = False"));
  // Loaded: the loading screen offers play, a gold button in the picture where the scene has it.
  const auto text = engine::ReadFileText(dump);
  ASSERT_TRUE(text);
  const auto scene = engine::ParseJson(*text);
  ASSERT_TRUE(scene);
  const nlohmann::ordered_json* play = FindNode(*scene, "PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ((*play)["visible"], true);
  const auto& rect = (*play)["rect"];
  const engine::SurfacePtr image = LoadPng(png);
  ASSERT_NE(image, nullptr);
  // Uses the dumped rectangle directly as picture pixels, 15% in from the left and halfway down. A
  // button 400 wide at x 340 would be sampled at x 400.
  const Rgb face = PixelAt(image.get(), static_cast<int>(rect["x"].get<double>() + 0.15 * rect["width"].get<double>()),
                           static_cast<int>(rect["y"].get<double>() + 0.5 * rect["height"].get<double>()));
  EXPECT_NEAR(face.r, 0xF5, 8);
  EXPECT_NEAR(face.g, 0xC5, 8);
  EXPECT_NEAR(face.b, 0x42, 8);
}

TEST_F(HeadlessRun, CommandLineErrorsExitWithUsage) {
  EXPECT_EQ(Run({"--bogus"}), kExitUsage);
  EXPECT_EQ(Run({"--frames", "many"}), kExitUsage);
  // Asking for help is a success, unlike the two mistakes above.
  EXPECT_EQ(Run({"--help"}), kExitOk);
}

TEST_F(HeadlessRun, AnUnwritableScreenshotFails) {
  engine::ScopedLogCapture log;
  // The parent folders don't exist and the app is not expected to create them.
  const std::filesystem::path png = output.Path() / "no" / "such" / "folder" / "shot.png";
  EXPECT_EQ(Run({"--demo", "--content", ContentFolder().string(), "--frames", "1", "--screenshot", png.string()}),
            kExitFailure);
  EXPECT_TRUE(log->Contains("[Renderer] Cannot write"));
}

}  // namespace
}  // namespace app
