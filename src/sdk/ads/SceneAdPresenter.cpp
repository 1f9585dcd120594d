/*
 * Places full-screen adverts and banners in a scene, under one layer node that is created when
 * first needed. The layer, the overlay and the banner are kept as weak references and looked up
 * through Alive at each use, so a node destroyed elsewhere simply counts as not showing.
 * ShowFullScreen refuses a second overlay, whereas ShowBanner replaces the banner already there.
 */
#include "sdk/ads/SceneAdPresenter.h"

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "sdk/ads/HouseAdOverlay.h"

namespace sdk {
namespace {

// Keeps the ads layer above everything added to the root after it.
class AdLayerOnTop final : public engine::Component {
 public:
  void LateUpdate(const engine::FrameInfo&) override {
    engine::Node* node = GetNode();
    engine::Node* parent = node->Parent();
    // Moves the layer only when another node has become last, so an unchanged tree is not
    // reordered every frame. The parent has at least this child, so the index cannot be negative.
    if (parent && parent->Child(parent->ChildCount() - 1) != node) node->SetAsLastSibling();
  }
};

// A node may be marked destroyed while something still holds it, so an expired reference and a
// destroyed node both give null. The raw pointer does not keep the node alive: use it at once and
// do not store it.
engine::Node* Alive(const std::weak_ptr<engine::Node>& weak) {
  auto node = weak.lock();
  return node && !node->IsDestroyed() ? node.get() : nullptr;
}

// Artwork and headline are laid out from the left edge, at 20 to 420 and 440 to 800 units, and the
// call to action takes 250 units at the right with its margin. Below a width of 1050 the
// headline's box and the button's overlap.
void BuildBannerContent(engine::Node* banner, const BannerAdView& view) {
  engine::Node* artwork = banner->AddChild("Artwork");
  artwork->Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  artwork->Transform().pivot = {0.0f, 0.5f};
  artwork->Transform().anchoredPosition = {20.0f, 0.0f};
  artwork->Transform().sizeDelta = {400.0f, 140.0f};
  auto* image = artwork->AddComponent<engine::Image>(view.creative.artwork);
  image->preserveAspect = true;
  // Left out of hit testing, as are the pill and the badge, so that taps there go to the button on
  // the banner node itself.
  image->raycastTarget = false;

  engine::Node* headline = banner->AddChild("Headline");
  headline->Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  headline->Transform().pivot = {0.0f, 0.5f};
  headline->Transform().anchoredPosition = {440.0f, 0.0f};
  headline->Transform().sizeDelta = {360.0f, 120.0f};
  auto* text = headline->AddComponent<engine::Text>(view.creative.headline, 44.0f);
  text->bold = true;
  text->horizontalAlign = engine::HorizontalAlign::Left;
  text->color = engine::Color::FromHex(0xF4F1FF);

  engine::Node* call = banner->AddChild("CallToAction");
  call->Transform().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  call->Transform().pivot = {1.0f, 0.5f};
  call->Transform().anchoredPosition = {-30.0f, 0.0f};
  call->Transform().sizeDelta = {220.0f, 96.0f};
  auto* pill = call->AddComponent<engine::Image>();
  pill->color = engine::Color::FromHex(0xF5C242);
  // Half the height of 96, which makes the ends fully round.
  pill->cornerRadius = 48.0f;
  pill->raycastTarget = false;
  engine::Node* label = call->AddChild("Label");
  label->Transform().Stretch();
  auto* labelText = label->AddComponent<engine::Text>(view.creative.tagline, 36.0f);
  labelText->bold = true;
  labelText->color = engine::Color::FromHex(0x0D0B1E);

  engine::Node* badge = banner->AddChild("AdBadge");
  badge->Transform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  badge->Transform().pivot = {0.0f, 1.0f};
  badge->Transform().sizeDelta = {56.0f, 34.0f};
  auto* badgeImage = badge->AddComponent<engine::Image>();
  badgeImage->color = engine::Color::FromHex(0xF5C242);
  badgeImage->raycastTarget = false;
  engine::Node* badgeLabel = badge->AddChild("Label");
  badgeLabel->Transform().Stretch();
  auto* badgeText = badgeLabel->AddComponent<engine::Text>("Ad", 24.0f);
  badgeText->color = engine::Color::FromHex(0x0D0B1E);
}

}  // namespace

engine::Node* SceneAdPresenter::Layer() {
  if (engine::Node* layer = Alive(layer_)) return layer;
  engine::Node* layer = scene_.Root()->AddChild("Ads");
  layer->Transform().Stretch();
  layer->AddComponent<AdLayerOnTop>();
  // The scene owns the layer; if it has been destroyed, the next call builds a new one.
  layer_ = layer->Weak();
  return layer;
}

bool SceneAdPresenter::ShowFullScreen(FullScreenAdView view) {
  // Refusing drops the view without calling its callbacks; the caller learns of it from the false
  // result.
  if (IsFullScreenShowing()) {
    engine::Log::Warning("[AdNetwork] A full-screen ad is already on screen");
    return false;
  }
  engine::Node* layer = Layer();
  // Brings the layer to the front at once instead of waiting for its next LateUpdate.
  layer->SetAsLastSibling();
  HouseAdOverlay* overlay = HouseAdOverlay::Build(layer, std::move(view));
  overlay_ = overlay->GetNode()->Weak();
  return true;
}

bool SceneAdPresenter::IsFullScreenShowing() const { return Overlay() != nullptr; }

HouseAdOverlay* SceneAdPresenter::Overlay() const {
  engine::Node* node = Alive(overlay_);
  return node ? node->GetComponent<HouseAdOverlay>() : nullptr;
}

bool SceneAdPresenter::ShowBanner(BannerAdView view) {
  // Keeps it to one banner at a time; without this the old node would stay with no reference left
  // to remove it.
  HideBanner();
  engine::Node* layer = Layer();
  engine::Node* banner = layer->AddChild("HouseBanner");
  banner->SetAsFirstSibling();  // under a full-screen ad
  auto& rect = banner->Transform();
  // The anchors span the full width at one edge, so a width delta of 0 means as wide as the layer.
  // With the pivot on the same edge the banner extends inwards: at the top, edge 1 makes it hang
  // down by kBannerHeight.
  const float edge = view.position == BannerPosition::Top ? 1.0f : 0.0f;
  rect.SetAnchors({0.0f, edge}, {1.0f, edge});
  rect.pivot = {0.5f, edge};
  rect.anchoredPosition = {0.0f, 0.0f};
  rect.sizeDelta = {0.0f, kBannerHeight};
  banner->AddComponent<engine::Image>()->color = engine::Color::FromHex(view.creative.backgroundRgb);
  BuildBannerContent(banner, view);
  auto* button = banner->AddComponent<engine::Button>();
  button->pressedFeedback = false;
  // Copies just the callback, since the view is gone when this method returns.
  button->SetListener([onClicked = view.onClicked] {
    if (onClicked) onClicked();
  });
  banner_ = banner->Weak();
  return true;
}

void SceneAdPresenter::HideBanner() {
  // Does nothing when no banner is up, so ShowBanner can call it every time.
  if (engine::Node* banner = Alive(banner_)) banner->Destroy();
  banner_.reset();
}

bool SceneAdPresenter::IsBannerShowing() const { return Banner() != nullptr; }

engine::Node* SceneAdPresenter::Banner() const { return Alive(banner_); }

}  // namespace sdk
