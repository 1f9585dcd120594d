// The one palette and type scale every screen draws with: the night-blue, gold and lavender of the
// loading screen, sizes on the 1080 x 1920 canvas. Screens name a role here instead of a colour.
#pragma once

namespace game::theme {

// Colours as 0xRRGGBB.
inline constexpr unsigned kNight = 0x14122b;       // full-screen backgrounds
inline constexpr unsigned kNightDeep = 0x0c0a1c;   // bars and wells below the background
inline constexpr unsigned kPanel = 0x221d45;       // popup and panel bodies
inline constexpr unsigned kPanelRaised = 0x2b2150; // cards and tracks on a panel
inline constexpr unsigned kPanelEdge = 0x4a3f86;   // outlines of panels and cards
inline constexpr unsigned kGold = 0xf5c542;        // coins, titles, the primary button
inline constexpr unsigned kGoldDeep = 0xc8901a;    // the primary button's pressed look, shadows of gold
inline constexpr unsigned kLavender = 0xc9c2f0;    // body text
inline constexpr unsigned kLavenderDim = 0x8d84c0; // secondary text, inactive tabs
inline constexpr unsigned kWhite = 0xffffff;
inline constexpr unsigned kInk = 0x1a1430;         // text on gold
inline constexpr unsigned kDanger = 0xe0556b;      // warnings, the out-of-coins accent
inline constexpr unsigned kSuccess = 0x59d49a;     // confirmations, checkmarks
inline constexpr unsigned kBackdrop = 0x000000;    // the popup backdrop (drawn with kBackdropAlpha)
inline constexpr float kBackdropAlpha = 0.62f;

// Piece rarities RARITY_1 .. RARITY_5; always shown with their number of stars as well.
inline constexpr unsigned kRarity[5] = {0xb8c0cc, 0x59d49a, 0x4fa3f7, 0xb36cf5, 0xf5a742};

// Type scale (pixel heights on the canvas).
inline constexpr float kTitleSize = 72.0f;
inline constexpr float kHeadingSize = 54.0f;
inline constexpr float kBodySize = 40.0f;
inline constexpr float kButtonSize = 46.0f;
inline constexpr float kCaptionSize = 32.0f;
inline constexpr float kCounterSize = 48.0f;

// Shapes.
inline constexpr float kPanelRadius = 36.0f;
inline constexpr float kButtonRadius = 28.0f;
inline constexpr float kButtonHeight = 120.0f;

}  // namespace game::theme
