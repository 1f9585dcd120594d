// The overlay as drawn: each step dims the game but leaves its target as bright as it was, and a
// message step dims it all. With STARSPIN_TUTORIAL_SHOTS=DIR the pictures are kept there for a
// person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/ui/TabButton.h"
#include "game/tutorial/TutorialOverlayFixture.h"

namespace game::tutorial_overlay {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The 540 by 960 picture thus covers a canvas of 1080 by 1920 units.
constexpr float kPixelsPerCanvas = 0.5f;

// The mean of the red, green and blue channels, from 0 for black to 255 for white.
struct Brightness {
  double value = 0.0;
};

// The mean brightness of a small square of the picture around a canvas point.
Brightness MeanAround(const std::string& png, engine::Vec2 canvasPoint) {
  engine::SurfacePtr loaded(IMG_Load(png.c_str()));
  // An unreadable picture measures 0, the same as black; Shot reports a failed save itself.
  if (!loaded) return {};
  // A fixed 32-bit layout, whatever the PNG held, so that the shifts below find red, green and
  // blue.
  engine::SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const int cx = static_cast<int>(canvasPoint.x * kPixelsPerCanvas);
  // Canvas y grows upwards while picture rows count down from the top. A canvas y of 1500 is 750
  // pixels up, which is row 960 - 1 - 750 = 209.
  const int cy = kHeight - 1 - static_cast<int>(canvasPoint.y * kPixelsPerCanvas);
  double sum = 0.0;
  int count = 0;
  // 13 by 13 pixels, or 26 canvas units across; pixels beyond the picture's edge are left out of
  // both the sum and the count.
  for (int y = cy - 6; y <= cy + 6; ++y) {
    for (int x = cx - 6; x <= cx + 6; ++x) {
      if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) continue;
      // The pitch is in bytes and may include padding, so the row is found on a byte pointer
      // before pixels are indexed.
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
      sum += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
      ++count;
    }
  }
  // Each pixel added three channels, hence the 3. A square wholly outside the picture gives 0
  // instead of a division by zero.
  return {count ? sum / (3.0 * count) : 0.0};
}

class TutorialOverlayLookTest : public TutorialOverlayTest {
 protected:
  void SetUp() override {
    TutorialOverlayTest::SetUp();
    engine::SdlRendererSettings settings;
    settings.contentRoot = testing::ShippedContent();
    renderer_ = engine::SdlRenderer::CreateOffscreen(settings, kWidth, kHeight);
    ASSERT_NE(renderer_, nullptr);
    const char* keep = std::getenv("STARSPIN_TUTORIAL_SHOTS");
    // The temporary folder is used only when the variable is unset.
    folder_ = keep ? std::filesystem::path(keep) : shots_.Path();
    std::filesystem::create_directories(folder_);
  }

  // Draws the scene (a few frames, so the art is loaded) and returns the picture's path.
  std::string Shot(const std::string& name) {
    for (int frame = 0; frame < 2; ++frame) renderer_->Render(Run().scene);
    const std::string path = (folder_ / (name + ".png")).string();
    // A non-fatal check, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(renderer_->SavePng(path)) << path;
    return path;
  }

  testing_support::TempDir shots_;
  std::filesystem::path folder_;
  // As a member of the derived class it is destroyed before the base fixture's run, whose scene it
  // draws.
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

struct LookCase {
  const char* name;
  std::function<void(TutorialUi&)> show;
  // A function, so the point is worked out from the nodes' positions when the case runs, not when
  // the table is built.
  std::function<engine::Vec2()> target;  // a point in the hole
  // True for message steps, whose target must darken like the rest of the game.
  bool dimsTarget;
};

TEST_F(TutorialOverlayLookTest, StepsDimTheGameAroundTheirTarget) {
  // The reference for every case below, so it has to be taken before a step is shown.
  const std::string plain = Shot("tutorial_none");
  const auto dimPoint = [this] { return CellCentre(0); };  // a locked corner cell, never a target here
  // Cell 13 is measured both ways: it stays bright in step 2_1 and darkens under the message of
  // step 7_0.
  const LookCase cases[] = {
      {"tutorial_step1_1", [](TutorialUi& ui) { ui.TurnOnStep1_1(); },
       [this] { return SpinButtonNode()->Transform().WorldCenter() + engine::Vec2{-150.0f, 0.0f}; },
       false},
      {"tutorial_step2_1", [](TutorialUi& ui) { ui.TurnOnStep2_1(); },
       [this] { return CellCentre(13); }, false},
      {"tutorial_step3_3", [](TutorialUi& ui) { ui.TurnOnStep3_3(); },
       [this] { return CellCentre(7); }, false},
      {"tutorial_step4_1", [](TutorialUi& ui) { ui.TurnOnStep4_1(); },
       [this] { return CellCentre(17) + engine::Vec2{40.0f, 40.0f}; }, false},
      {"tutorial_step7_0", [](TutorialUi& ui) { ui.TurnOnStep7_0(); },
       [this] { return CellCentre(13); }, true},
      {"tutorial_step12_1", [](TutorialUi& ui) { ui.TurnOnStep12_1(); },
       [this] { return SpinButtonNode()->Transform().WorldCenter() + engine::Vec2{-150.0f, 0.0f}; }, false},
  };
  for (const LookCase& look : cases) {
    look.show(Ui());
    Advance(700);  // the bubble has popped up, the hand is on the target
    const std::string shot = Shot(look.name);
    const engine::Vec2 target = look.target();
    const double before = MeanAround(plain, target).value;
    const double inHole = MeanAround(shot, target).value;
    // With 100 in the plain picture, a dimmed target must fall below 60 and a lit one stay within
    // 87 to 113. The added 3 keeps the band from closing on dark art.
    if (look.dimsTarget)
      EXPECT_LT(inHole, before * 0.6) << look.name << ": the message dims the whole game";
    else
      EXPECT_NEAR(inHole, before, before * 0.1 + 3.0) << look.name << ": the target stays as bright";
    EXPECT_LT(MeanAround(shot, dimPoint()).value, MeanAround(plain, dimPoint()).value * 0.6) << look.name;
    // Clears this step, so that the next picture shows one step alone against the plain one.
    Ui().ResetSteps();
  }
}

// The same with a chest on the open centre cell, so the puzzle tab's queue has one to centre.
class TutorialPuzzleLookTest : public TutorialOverlayLookTest {
 protected:
  // SetUp calls this while writing the save, before the game boots, so the chest is loaded like
  // any saved item.
  void EditSave(GameSave& record) override {
    StorageItemSave chest;
    chest.type = StorageItemType::BasicChest;
    chest.level = 1;
    chest.gridPosition = 12;
    record.storageItemStates.push_back(chest);
  }
};

TEST_F(TutorialPuzzleLookTest, PuzzleStepsDimTheGameAroundTheirTarget) {
  GameWindow::Instance()->ShowJigsawPuzzlePanel();
  Advance(2500);  // the panel has faded in and the queue settled
  JigsawPuzzlePanel* puzzle = GameWindow::Instance()->GetJigsawPuzzlePanel();
  const std::optional<engine::Vec2> common = puzzle->GetPuzzleWIthRarity(PieceRarity::RARITY_1);
  // The cases dereference this point, so the test stops here if the board offers no such piece.
  ASSERT_TRUE(common.has_value());
  ChestQueueElement* chest = puzzle->GetReferences().chestQueue->SelectedItem();
  ASSERT_NE(chest, nullptr);
  const engine::Vec2 chestCentre = chest->GetNode()->Transform().WorldCenter();
  const engine::Vec2 corner{40.0f, 1500.0f};  // the board's edge, never a target here
  // Taken only once the panel is open and settled; a plain picture of the storage tab would
  // compare different scenes.
  const std::string plain = Shot("tutorial_puzzle_none");
  const LookCase cases[] = {
      {"tutorial_step8_2", [&](TutorialUi& ui) { ui.TurnOnStep8_2(*common); }, [&] { return *common; }, false},
      {"tutorial_step10_1", [](TutorialUi& ui) { ui.TurnOnStep10_1(); },
       [&] { return chestCentre + engine::Vec2{60.0f, 60.0f}; }, false},
      {"tutorial_step11_1", [](TutorialUi& ui) { ui.TurnOnStep11_1(); },
       [this] { return TabNode(PanelType::Storage)->Transform().WorldCenter() + engine::Vec2{0.0f, 60.0f}; }, false},
      {"tutorial_step8_1", [](TutorialUi& ui) { ui.TurnOnStep8_1(); }, [&] { return *common; }, true},
      {"tutorial_step9_1",
       [&](TutorialUi& ui) {
         // This step is filled in after it is turned on: the circle gets its rarity and place, the
         // bubble its text.
         ui.TurnOnStep9_1();
         ui.SetStep9_1CirclePosition(PieceRarity::RARITY_1, *common);
         ui.SetStep9_1TextBubble("Common - white\n1 star");
       },
       [] { return engine::Vec2{700.0f, 1190.0f}; }, true},
  };
  for (const LookCase& look : cases) {
    look.show(Ui());
    Advance(700);
    const std::string shot = Shot(look.name);
    // A wider band than in the storage test: 100 in the plain picture allows 82 to 118.
    const double before = MeanAround(plain, look.target()).value;
    const double inHole = MeanAround(shot, look.target()).value;
    if (look.dimsTarget)
      EXPECT_LT(inHole, before * 0.6) << look.name << ": the message dims the whole game";
    else
      EXPECT_NEAR(inHole, before, before * 0.15 + 3.0) << look.name << ": the target stays as bright";
    // The extra 1.0 matters when the corner is almost black already: from 0 the limit is 1, where
    // a bare 0.6 factor would demand less than 0.
    EXPECT_LT(MeanAround(shot, corner).value, MeanAround(plain, corner).value * 0.6 + 1.0) << look.name;
    Ui().ResetSteps();
  }
}

}  // namespace
}  // namespace game::tutorial_overlay
