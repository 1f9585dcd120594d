/*
 * Builds the popup layer's nodes, hands them back as plain pointers in a view struct, and fades in
 * that view's backdrop. Children are drawn in the order they are added, so the AddLayerChild calls
 * must keep their sequence. PlayBackdropAppear changes only the alpha of a backdrop that is built
 * inactive, so its node has to be activated separately for the fade to be seen.
 */
#include "game/ui/PopupManagerView.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Factories.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

constexpr double kBackdropFadeSeconds = 0.15;

engine::Node* AddLayerChild(engine::Node& parent, const char* name) {
  engine::Node* node = parent.AddChild(name);
  node->Transform().Stretch();
  return node;
}

}  // namespace

PopupManagerView BuildPopupLayerView(engine::Node& layer) {
  PopupManagerView view;
  view.root = &layer;
  // The layer covers the whole canvas, whatever the size of the node it hangs under.
  const engine::Vec2 canvas = layer.GetScene() ? layer.GetScene()->Canvas() : engine::Vec2{1080.0f, 1920.0f};
  // With both anchors on one point the size set next is absolute, not relative to the parent. On a
  // 1080 x 1920 canvas the centre lands at (540, 960).
  layer.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  layer.Transform().SetSize(canvas);
  layer.Transform().SetWorldPosition(canvas * 0.5f);

  view.blockBlend = AddLayerChild(layer, "BlockBlend");
  view.blockBlendImage =
      view.blockBlend->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kBackdrop, theme::kBackdropAlpha));
  // As a child of the backdrop, the button is switched on and off together with it.
  engine::Node* closeNode = AddLayerChild(*view.blockBlend, "BackgroundCloseButton");
  // Invisible, but it takes every tap that reaches the backdrop.
  closeNode->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kBackdrop, 0.0f));
  view.backgroundCloseButton = closeNode->AddComponent<engine::Button>();
  view.backgroundCloseButton->pressedFeedback = false;
  view.blockBlend->SetActive(false);

  view.cloudLayer = AddLayerChild(layer, "CloudLayer");
  view.aboveBlendTabPlacement = AddLayerChild(layer, "AboveBlendTabPlacement");
  view.popupParent = AddLayerChild(layer, "PopupParent");
  return view;
}

void PlayBackdropAppear(const PopupManagerView& view) {
  if (!view.blockBlendImage) return;
  // The image is built at kBackdropAlpha, so without this reset the fade would have no distance to
  // cover.
  view.blockBlendImage->SetAlpha(0.0f);
  engine::tween::Fade(view.blockBlendImage, theme::kBackdropAlpha, kBackdropFadeSeconds)->SetEase(engine::Ease::OutQuad);
}

}  // namespace game
