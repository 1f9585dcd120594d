/*
 * Builds the window's node tree in canvas units and returns the nodes and components that later
 * wiring needs. The bar heights at the top drive the whole layout: the panel area is what remains
 * between them, and the tab bar is placed on top of the banner strip. Creation order matters
 * twice, since the top bar needs the coin layer and the settings screen to exist already, and
 * since sibling order decides what covers what. The GameWindow component is added last and still
 * has no references, so the caller must supply them before Init.
 */
#include "game/shell/GameWindowView.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "game/shell/GameWindow.h"
#include "game/shell/SettingsView.h"
#include "game/shell/SettingsViewLayout.h"
#include "game/ui/TabButton.h"
#include "game/ui/Theme.h"
#include "game/shell/TopBar.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

// The banner strip of the ad network sits at the very bottom; the tab bar stands on it.
constexpr float kBannerHeight = 170.0f;
constexpr float kTabBarHeight = 200.0f;
constexpr float kTopBarHeight = 210.0f;
constexpr float kTabWidth = 360.0f;
constexpr engine::Vec2 kRaisedSize{300.0f, 204.0f};
// Lifts the selected tab's face above the centre of its cell; at 204 high and 14 up, it reaches
// 116 above the centre while the bar ends at 100, so it sticks out by 16.
constexpr float kRaise = 14.0f;
constexpr float kIcon = 96.0f;
constexpr float kActiveIcon = 112.0f;
constexpr double kPopSeconds = 0.35;
constexpr engine::Vec2 kPop{0.14f, 0.14f};
constexpr engine::Color kHoverTint{1.4f, 1.4f, 1.4f, 1.0f};

struct TabLook {
  const char* icon;
  const char* label;
};
// The order must match PanelType, because the same index picks the look, the position and the slot
// in the view's tabs array.
constexpr TabLook kTabLooks[3] = {
    {"art/ui/tab_puzzle.svg", "Puzzle"},
    {"art/ui/tab_storage.svg", "Storage"},
    {"art/ui/tab_collection.svg", "Collection"},
};

TabButton* AddTab(engine::Node& bar, int index) {
  const TabLook& look = kTabLooks[index];
  // Index 1 sits in the middle: the offsets come out as -360, 0 and 360, so the three cells touch
  // without overlapping.
  engine::Node* node = view::AddNode(bar, "TabButton", {kTabWidth, kTabBarHeight},
                                     {kTabWidth * static_cast<float>(index - 1), 0.0f});
  // A transparent image makes the whole 360 by 200 cell pressable, not just the icon and label.
  auto* hit = node->AddComponent<engine::Image>("", engine::Color::Clear());
  hit->raycastTarget = true;

  engine::Node* inactive = view::AddStretched(*node, "InactiveState");
  engine::Image* icon = view::AddSprite(*inactive, "Icon", look.icon, {kIcon, kIcon}, {0.0f, 24.0f});
  icon->color = engine::Color::FromHex(theme::kLavenderDim);
  view::AddText(*inactive, "Label", look.label, theme::kCaptionSize, theme::kLavenderDim, {kTabWidth, 50.0f},
                {0.0f, -56.0f});

  engine::Node* active = view::AddNode(*node, "ActiveState", kRaisedSize, {0.0f, kRaise});
  auto* raised = active->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kGold));
  raised->cornerRadius = theme::kPanelRadius;
  raised->raycastTarget = false;
  // The face is 12 smaller each way than the gold node behind it, 288 by 192, which leaves a gold
  // rim 6 wide on every side.
  view::AddBox(*active, "Face", kRaisedSize - engine::Vec2{12.0f, 12.0f}, {}, theme::kPanel, theme::kPanelRadius - 5.0f);
  engine::Image* activeIcon = view::AddSprite(*active, "Icon", look.icon, {kActiveIcon, kActiveIcon}, {0.0f, 26.0f});
  activeIcon->color = engine::Color::FromHex(theme::kGold);
  view::AddText(*active, "Label", look.label, theme::kCaptionSize, theme::kGold, {kRaisedSize.x, 50.0f},
                {0.0f, -66.0f}, true);

  // A tab starts selected (TabButton's first state); the window turns the others off.
  inactive->SetActive(false);
  auto* button = node->AddComponent<engine::Button>();
  // The unselected icon lights up under the mouse; a tab held off by the animation queue keeps its
  // look (the queue runs with every spin, and tabs must not flicker with it); a press it refuses
  // makes it shake instead.
  button->SetTargetGraphic(icon);
  button->colors.hovered = kHoverTint;
  button->colors.disabled = engine::Color::White();
  auto pop = [active] {
    auto sequence = engine::tween::NewSequence();
    sequence->Append(engine::tween::PunchScale(active, kPop, kPopSeconds, 6));
    // Ties the sequence to the node it scales, so the tween is associated with that node's
    // animations.
    sequence->SetTarget(active);
    return sequence;
  };
  // Shakes the whole cell, so it shows whichever of the two states is active.
  auto shake = [node] { return view::PlayRefusedShake(node); };
  return node->AddComponent<TabButton>(button, active, inactive, pop, shake);
}

engine::Image* AddFullScreen(engine::Node& parent, const char* name, const char* sprite) {
  engine::Node* node = view::AddStretched(parent, name);
  auto* image = node->AddComponent<engine::Image>(sprite);
  image->raycastTarget = false;
  return image;
}

}  // namespace

GameWindowView BuildGameWindowView(engine::Node& parent) {
  GameWindowView view;
  engine::Node* root = parent.AddChild("GameWindow");
  const engine::Vec2 canvas = parent.GetScene() ? parent.GetScene()->Canvas() : engine::Scene::kDefaultCanvasSize;
  root->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  root->Transform().SetSize(canvas);
  // Centring in world coordinates makes the window cover the canvas even when the parent is placed
  // or sized differently.
  root->Transform().SetWorldPosition(canvas * 0.5f);

  AddFullScreen(*root, "Background", "art/ui/game_background.svg");
  view.collectionBackground = AddFullScreen(*root, "CollectionBackground", "art/ui/collection_background.svg")->GetNode();
  view.collectionBackground->SetActive(false);

  engine::Node* panels = root->AddChild("Panels");
  panels->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With stretched anchors a negative sizeDelta shrinks the area: 170 + 200 + 210 takes 580 off
  // the height. The centre then moves up by (170 + 200 - 210) / 2 = 80. On a canvas 1920 high the
  // area is 1340 high and runs from 370 to 1710 above the bottom.
  panels->Transform().sizeDelta = {0.0f, -(kBannerHeight + kTabBarHeight + kTopBarHeight)};
  panels->Transform().anchoredPosition = {0.0f, (kBannerHeight + kTabBarHeight - kTopBarHeight) / 2.0f};
  view.panelArea = panels;

  engine::Node* banner = root->AddChild("BannerSpace");
  banner->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  // The pivot on the bottom edge makes the strip grow upwards from the screen's lower border.
  banner->Transform().pivot = {0.5f, 0.0f};
  banner->Transform().sizeDelta = {0.0f, kBannerHeight};
  banner->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNightDeep))->raycastTarget = true;

  // Coins fly above everything they cross; the layer is made now and moved to the top below.
  engine::Node* coins = view::AddStretched(*root, "FlyingCoins");
  // Built before the top bar, which takes the settings screen as an argument.
  view.settingsView = BuildSettingsView(*root);
  const TopBarView topBar = BuildTopBarView(*root, *coins, view.settingsView);
  view.topBar = topBar.topBar;
  view.missionSlot = topBar.missionSlot;

  engine::Node* placement = view::AddStretched(*root, "BasicTabPlacement");
  view.basicTabPlacement = placement;
  // Positions count from the canvas centre. At 1920 high, y is -960 + 170 + 100 = -690, so the bar
  // covers 170 to 370 above the bottom and meets the panel area exactly.
  engine::Node* tabs = view::AddNode(*placement, "Tabs", {canvas.x, kTabBarHeight},
                                     {0.0f, -canvas.y / 2.0f + kBannerHeight + kTabBarHeight / 2.0f});
  tabs->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNightDeep, 0.95f))->raycastTarget = true;
  engine::Node* tabsEdge = tabs->AddChild("Edge");
  // Anchored along the bar's top edge, so the line follows the bar's width and only its height of
  // 4 is given.
  tabsEdge->Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  tabsEdge->Transform().sizeDelta = {0.0f, 4.0f};
  tabsEdge->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanelEdge))->raycastTarget = false;
  view.tabsObject = tabs;
  for (int i = 0; i < 3; ++i) view.tabs[static_cast<std::size_t>(i)] = AddTab(*tabs, i);

  view.overlay = view::AddStretched(*root, "Overlay");
  // The order of these two calls counts: the coins rise above the overlay and bars, then the
  // settings screen goes above the coins.
  coins->SetAsLastSibling();
  view.settingsView->GetNode()->SetAsLastSibling();
  view.window = root->AddComponent<GameWindow>();
  return view;
}

}  // namespace game
