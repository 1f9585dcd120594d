/*
 * Builds a loading screen that is layout only and returns its root, fill and status line for the
 * caller to drive. Nothing here holds state or moves the bar. The labels go through one helper,
 * and later children lie above earlier ones, so the backdrop image sits on the root itself.
 */
#include "game/ui/LoadingScreenView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace game {
namespace {

// The colours are set here and not taken from Theme.h, so a change to the theme leaves this screen
// as it is.
constexpr unsigned kNight = 0x14122b;
constexpr unsigned kTrack = 0x2b2150;
constexpr unsigned kGold = 0xf5c542;
constexpr unsigned kLavender = 0xc9c2f0;

engine::Text* AddLabel(engine::Node& parent, const char* name, const char* text, float size,
                       unsigned colour, engine::Vec2 position, bool bold) {
  engine::Node* node = parent.AddChild(name);
  node->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The box height follows the text size: 140 gives 224, and 36 gives 57.6.
  node->Transform().SetSize({960.0f, size * 1.6f});
  node->Transform().anchoredPosition = position;
  auto* label = node->AddComponent<engine::Text>(text, size);
  label->color = engine::Color::FromHex(colour);
  label->bold = bold;
  return label;
}

}  // namespace

LoadingScreenView BuildLoadingScreenView(engine::Node& parent) {
  LoadingScreenView view;
  view.root = parent.AddChild("LoadingScreen");
  // The screen covers the whole canvas, whatever the size of the node it hangs under.
  const engine::Vec2 canvas = parent.GetScene() ? parent.GetScene()->Canvas() : engine::Vec2{1080.0f, 1920.0f};
  view.root->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  view.root->Transform().SetSize(canvas);
  view.root->Transform().SetWorldPosition(canvas * 0.5f);
  view.root->AddComponent<engine::Image>("", engine::Color::FromHex(kNight));

  AddLabel(*view.root, "Title", "STARSPIN", 140.0f, kGold, {0.0f, 360.0f}, true);
  AddLabel(*view.root, "Tagline", "Spin the reels, merge the board, reveal the stars", 40.0f,
           kLavender, {0.0f, 220.0f}, false);

  engine::Node* track = view.root->AddChild("LoaderBar");
  track->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  track->Transform().SetSize({720.0f, 36.0f});
  auto* trackImage = track->AddComponent<engine::Image>("", engine::Color::FromHex(kTrack));
  trackImage->cornerRadius = 18.0f;
  engine::Node* fill = track->AddChild("Fill");
  // The anchors span the whole track and the size delta is zero, so the fill starts as wide as the
  // track, 720, until the caller changes it.
  fill->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  fill->Transform().sizeDelta = {0.0f, 0.0f};
  view.fill = fill->AddComponent<engine::Image>("", engine::Color::FromHex(kGold));
  view.fill->cornerRadius = 18.0f;

  view.status = AddLabel(*view.root, "Status", "Loading…", 36.0f, kLavender, {0.0f, -110.0f}, false);
  // Replaces the helper's height of 57.6 for this size, so that a wrapped message has room for
  // more than one line.
  view.status->GetNode()->Transform().SetSize({960.0f, 140.0f});
  view.status->wrap = true;
  return view;
}

}  // namespace game
