// A scene shaped like the storage tab, built from the real art: the full-screen background, the
// top bar (panel, coin counter, countdown, settings), the slot machine (frame, three reels of
// three signs behind glass, the spin button), the 5 x 5 board (frame, cells, items, cloud covers
// on the outer ring, level badges), the tab bar, and 20 coins flying and turning towards the
// counter on looping tweens. Engine only, so it measures the drawing of a screen, not the game.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchLoop.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Text.h"
#include "engine/tween/ValueTween.h"

namespace bench_scene {

using engine::Color;
using engine::Node;
using engine::Vec2;

// Only an unset variable selects the fallback, and that relative path resolves against the working
// directory.
inline std::filesystem::path ContentFolder() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

// The loop is a base class, so its scheduler and tween manager are already current and its scene
// exists when the constructor below starts building. The background is added first and the coins
// last.
struct RealArtScene : BenchLoop {
  static constexpr int kFlyingCoins = 20;

  RealArtScene() {
    Node* root = scene.Root();
    Sprite(root, "Background", "art/ui/game_background.svg", {1080, 1920}, {540, 960});
    BuildTopBar(root);
    BuildSlots(root);
    BuildBoard(root);
    BuildTabs(root);
    BuildFlyingCoins(root);
    // Stepped only once everything is built, the coin tweens included, so a caller gets a scene
    // that has already run two frames.
    scheduler.AdvanceFrames(2);
  }

  // A node centred at a canvas point (bottom-left origin).
  static Node* Place(Node* parent, const std::string& name, Vec2 size, Vec2 canvasCentre) {
    Node* node = parent->AddChild(name);
    // Both anchors sit on one corner, so sizeDelta is the node's whole size and not an addition to
    // a stretched one. They are set before the position, which is given in canvas space: callers
    // pass canvas points at any depth of nesting, never offsets from the parent.
    node->Transform().anchorMin = node->Transform().anchorMax = {0.0f, 0.0f};
    node->Transform().sizeDelta = size;
    node->Transform().SetWorldPosition(canvasCentre);
    return node;
  }
  static engine::Image* Sprite(Node* parent, const std::string& name, const std::string& path, Vec2 size,
                               Vec2 centre) {
    auto* image = Place(parent, name, size, centre)->AddComponent<engine::Image>(path);
    image->preserveAspect = true;
    return image;
  }
  // No sprite path, so this is a plain coloured rectangle. A radius of half the height rounds the
  // ends fully: 48 for the 96 high coin pill, 22 for the 44 square level badge.
  static engine::Image* Panel(Node* parent, const std::string& name, Vec2 size, Vec2 centre,
                              std::uint32_t rgb, float alpha, float radius) {
    auto* image = Place(parent, name, size, centre)->AddComponent<engine::Image>();
    image->color = Color::FromHex(rgb, alpha);
    image->cornerRadius = radius;
    return image;
  }
  // Gold unless the caller recolours the returned text, as the countdown and the spin button do.
  static engine::Text* Label(Node* parent, const std::string& text, float size, Vec2 box, Vec2 centre) {
    auto* label = Place(parent, "Label", box, centre)->AddComponent<engine::Text>(text, size);
    label->bold = true;
    label->color = Color::FromHex(0xf5c542);
    return label;
  }

  void BuildTopBar(Node* root) {
    Node* bar = Panel(root, "TopBar", {1080, 150}, {540, 1845}, 0x0c0a1c, 0.85f, 0.0f)->GetNode();
    engine::Image* pill = Panel(bar, "CoinPill", {420, 96}, {300, 1845}, 0x221d45, 1.0f, 48.0f);
    pill->outlineColor = Color::FromHex(0x4a3f86);
    pill->outlineWidth = 4.0f;
    Sprite(bar, "CoinIcon", "art/ui/topbar_coin.svg", {84, 84}, {140, 1845});
    Label(bar, "37/100", 48.0f, {260, 80}, {320, 1845})->outlineWidth = 3.0f;
    Panel(bar, "Timer", {240, 64}, {300, 1770}, 0x221d45, 0.9f, 32.0f);
    Sprite(bar, "ClockIcon", "art/ui/topbar_clock.svg", {40, 40}, {216, 1770});
    Label(bar, "04:59", 32.0f, {150, 50}, {320, 1770})->color = Color::FromHex(0xc9c2f0);
    Sprite(bar, "Gear", "art/ui/topbar_gear.svg", {96, 96}, {990, 1845});
  }

  void BuildSlots(Node* root) {
    Node* slots = Place(root, "SlotPanel", {1000, 440}, {540, 1480});
    Sprite(slots, "Frame", "art/slots/slot_frame.svg", {1000, 440}, {540, 1500});
    const char* signs[] = {"art/signs/gemini.svg", "art/signs/cancer.svg", "art/signs/taurus.svg"};
    for (int reel = 0; reel < 3; ++reel) {
      // Reel centres fall at 260, 540 and 820, which leaves 20 units between the 260 wide windows.
      const float x = 260.0f + 280.0f * static_cast<float>(reel);
      Sprite(slots, "ReelWindow", "art/slots/reel_window.svg", {260, 240}, {x, 1520});
      Node* strip = Place(slots, "Reel", {236, 216}, {x, 1520});
      // The strip covers y 1412 to 1628, while the 110 high signs centred at 1440 and 1600 reach
      // 1385 and 1655, so the mask has 27 units to cut from each outer sign. The glass is a child
      // of the panel, not of the strip, and so stays outside the mask.
      strip->AddComponent<engine::RectMask>();
      for (int row = 0; row < 3; ++row) {
        // Each reel shows all three signs, shifted by one from its neighbour: reel 1 reads cancer,
        // taurus, gemini from the bottom up.
        Sprite(strip, "Sign", signs[(reel + row) % 3], {110, 110}, {x, 1440.0f + 80.0f * static_cast<float>(row)});
      }
      Sprite(slots, "ReelGlass", "art/slots/reel_glass.svg", {260, 240}, {x, 1520});
    }
    Sprite(slots, "SpinButton", "art/slots/spin_button.svg", {300, 120}, {540, 1320});
    Label(slots, "SPIN", 46.0f, {300, 120}, {540, 1320})->color = Color::FromHex(0x1a1430);
  }

  void BuildBoard(Node* root) {
    Node* board = Place(root, "Board", {872, 872}, {540, 604});
    Sprite(board, "Frame", "art/storage/board_frame.svg", {872, 872}, {540, 604});
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 5; ++column) {
        // A pitch of 168 leaves 10 units between 158 wide cells. Row 0 is the bottom one, and cell
        // (2, 2) lands on the board's centre.
        const Vec2 centre{540.0f + 168.0f * static_cast<float>(column - 2), 604.0f + 168.0f * static_cast<float>(row - 2)};
        Node* cell = Sprite(board, "Cell", "art/storage/cell.svg", {158, 158}, centre)->GetNode();
        // Of the 16 ring cells the 8 with an even row and column sum are covered and get no item
        // or badge; the other 17 cells of the board do.
        const bool outer = row == 0 || row == 4 || column == 0 || column == 4;
        if (outer && (row + column) % 2 == 0) {
          Sprite(cell, "CloudBack", "art/ui/cloud_cover_back.svg", {158, 158}, centre);
          Sprite(cell, "CloudFront", "art/ui/cloud_cover_front.svg", {158, 158}, centre);
          continue;
        }
        // Levels run from 1 to 6 and repeat. The centre cell has index 12, so level 1, and its sum
        // 4 leaves 1 over 3, which picks basic_chest_1.svg.
        const int level = 1 + (row * 5 + column) % 6;
        const std::string item = (row + column) % 3 == 0 ? "art/items/coin_" : "art/items/basic_chest_";
        Sprite(cell, "Item", item + std::to_string(level) + ".svg", {130, 130}, centre);
        Panel(cell, "LevelBadge", {44, 44}, centre + Vec2{52, -52}, 0x221d45, 0.9f, 22.0f);
        Label(cell, std::to_string(level), 28.0f, {44, 44}, centre + Vec2{52, -52});
      }
    }
  }

  void BuildTabs(Node* root) {
    Node* tabs = Panel(root, "Tabs", {1080, 150}, {540, 75}, 0x0c0a1c, 0.92f, 0.0f)->GetNode();
    const char* icons[] = {"art/ui/tab_puzzle.svg", "art/ui/tab_storage.svg", "art/ui/tab_collection.svg"};
    for (int tab = 0; tab < 3; ++tab) {
      const Vec2 centre{180.0f + 360.0f * static_cast<float>(tab), 75.0f};
      engine::Image* back = Panel(tabs, "Tab", {320, 120}, centre, tab == 1 ? 0x2b2150 : 0x14122b, 1.0f, 28.0f);
      if (tab == 1) {
        back->outlineColor = Color::FromHex(0xf5c542);
        back->outlineWidth = 4.0f;
      }
      Sprite(tabs, "Icon", icons[tab], {80, 80}, centre + Vec2{0, 8});
    }
  }

  // Coins rise from the board to the counter, turning as they go, staggered over the flight.
  void BuildFlyingCoins(Node* root) {
    // The layer fills the canvas, so its bottom-left is the canvas origin and anchored positions
    // in it equal canvas points.
    Node* layer = Place(root, "FlyingCoins", {1080, 1920}, {540, 960});
    for (int i = 0; i < kFlyingCoins; ++i) {
      Node* coin = Sprite(layer, "FlyingCoin", "art/ui/topbar_coin.svg", {72, 72},
                          {200.0f + 34.0f * static_cast<float>(i), 500.0f})->GetNode();
      engine::RectTransform* rect = &coin->Transform();
      const Vec2 start = rect->anchoredPosition;
      const Vec2 end{140.0f, 1845.0f};  // the counter's coin, from the layer's bottom-left
      auto move = std::make_shared<engine::ValueTween<float>>(
          [] { return 0.0f; },
          [rect, start, end, phase = static_cast<float>(i) / kFlyingCoins](float progress) {
            // All coins share the same progress and differ only by phase, i / 20. Coin 5 at
            // progress 0.9 gives 1.15, which wraps to 0.15, so it has already restarted from the
            // board.
            const float t = std::fmod(progress + phase, 1.0f);
            rect->anchoredPosition = Vec2::Lerp(start, end, t);
            // Two whole turns per flight, so the angle does not jump when a coin wraps back to its
            // start.
            rect->localRotation = 360.0f * t * 2.0f;
            rect->localScale = Vec2{1.0f, 1.0f} * (0.6f + 0.4f * t);
          },
          1.0f, 0.9);
      move->SetTarget(coin);
      move->SetLoops(-1, engine::LoopType::Restart);
      // Linear keeps the coins moving steadily; since they share one progress, a curved ease would
      // speed up and slow down all of them together.
      move->SetEase(engine::Ease::Linear);
      tweens.Add(move);
    }
  }
};

}  // namespace bench_scene
