// Shows the house adverts in a scene: one "Ads" layer node kept as the root's last child (so it
// draws over the game and its popups), holding the banner strip and, above it, the full-screen
// overlay. The layer itself takes no taps; the overlay's backdrop takes all of them.
#pragma once

#include <memory>

#include "sdk/ads/AdPresenter.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace sdk {

class HouseAdOverlay;

class SceneAdPresenter final : public IAdPresenter {
 public:
  static constexpr float kBannerHeight = 170.0f;  // the standard 320 x 50 banner across 1080

  // The scene must outlive the presenter.
  explicit SceneAdPresenter(engine::Scene& scene) : scene_(scene) {}

  bool ShowFullScreen(FullScreenAdView view) override;
  bool IsFullScreenShowing() const override;
  bool ShowBanner(BannerAdView view) override;
  void HideBanner() override;
  bool IsBannerShowing() const override;

  // The overlay on screen, or nullptr.
  HouseAdOverlay* Overlay() const;
  // The banner strip on screen, or nullptr.
  engine::Node* Banner() const;

 private:
  engine::Node* Layer();

  engine::Scene& scene_;
  std::weak_ptr<engine::Node> layer_;
  std::weak_ptr<engine::Node> overlay_;
  std::weak_ptr<engine::Node> banner_;
};

}  // namespace sdk
