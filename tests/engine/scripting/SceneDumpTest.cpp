/*
 * Checks the JSON description of a scene, first as a value in memory and then written to disk. The
 * first test builds a small tree with a sprite, a button, a text, a hidden node and a destroyed
 * one, and reads the matching keys back. The second writes a file, parses it again and tries a
 * path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScriptTestScene.h"
#include "engine/json/FileText.h"
#include "engine/json/JsonParse.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "engine/scripting/SceneDump.h"
#include "support/TempDir.h"

using namespace engine;

namespace game_test {
// Sits in a named namespace because the dump is expected to give the bare class name, without the
// qualifier.
class SpinButton : public Component {};
}  // namespace game_test

namespace {

struct SceneDump : ::testing::Test, scripting_test::ScriptScene {};

TEST_F(SceneDump, DescribesEveryNodeAsThePlayerSeesIt) {
  Node* panel = Box("Panel", 40, 100, 1000, 800);
  panel->GetComponent<Image>()->sprite = "art/ui/panel.svg";
  // Box takes canvas coordinates even under a parent: y 300 inside a panel at y 100 is dumped as
  // 300, not 400.
  Node* spin = Box("SpinButton", 140, 300, 300, 120, panel);
  spin->AddComponent<Button>();
  spin->AddComponent<game_test::SpinButton>();
  Node* label = spin->AddChild("Label");
  label->Transform().Stretch();
  label->AddComponent<Text>("Spin");
  Node* hidden = Box("Hidden", 0, 0, 10, 10, panel);
  hidden->SetActive(false);
  // No frame runs before the dump, so the dump itself has to pass over a node that is waiting to
  // be destroyed.
  Box("Gone", 0, 0, 10, 10, panel)->Destroy();

  const auto dump = DumpScene(scene);
  EXPECT_EQ(dump["name"], "Canvas");
  EXPECT_EQ(dump["rect"], nlohmann::ordered_json::parse(R"({"x":0,"y":0,"width":1080,"height":1920})"));
  ASSERT_EQ(dump["children"].size(), 1u);
  const auto& p = dump["children"][0];
  EXPECT_EQ(p["name"], "Panel");
  EXPECT_EQ(p["sprite"], "art/ui/panel.svg");
  EXPECT_FALSE(p.contains("text"));
  EXPECT_EQ(p["rect"]["x"], 40);
  EXPECT_EQ(p["rect"]["y"], 100) << "top-left origin, y down";
  ASSERT_EQ(p["children"].size(), 2u) << "the destroyed node is left out";
  const auto& s = p["children"][0];
  // Components are listed in the order they were added, and the Image comes first because Box adds
  // it.
  EXPECT_EQ(s["components"], nlohmann::ordered_json::parse(R"(["Image","Button","SpinButton"])"));
  EXPECT_EQ(s["rect"]["y"], 300);
  EXPECT_EQ(s["rect"]["height"], 120);
  EXPECT_FALSE(s.contains("sprite")) << "a plain colour image has no sprite";
  EXPECT_EQ(s["children"][0]["text"], "Spin");
  EXPECT_EQ(s["children"][0]["visible"], true);
  EXPECT_EQ(p["children"][1]["name"], "Hidden");
  EXPECT_EQ(p["children"][1]["active"], false);
  EXPECT_EQ(p["children"][1]["visible"], false);
}

TEST_F(SceneDump, WritesAFileAndReportsOneItCannotWrite) {
  // The byte 0xff cannot occur in UTF-8, and nlohmann's serialiser throws on such text by default,
  // so the dump has to deal with it.
  Box("Label", 0, 0, 100, 100)->AddComponent<Text>(std::string("bad \xff byte"));
  testing_support::TempDir folder;
  const auto path = folder.Path() / "scene.json";
  ASSERT_TRUE(WriteSceneDump(scene, path));
  const auto text = ReadFileText(path);
  ASSERT_TRUE(text);
  const auto parsed = ParseJson(*text);
  ASSERT_TRUE(parsed) << "text that is not UTF-8 still gives valid JSON";
  EXPECT_EQ((*parsed)["children"][0]["name"], "Label");
  // The parent folder does not exist and is not created; the failure comes back as false.
  EXPECT_FALSE(WriteSceneDump(scene, folder.Path() / "missing" / "scene.json"));
}

}  // namespace
