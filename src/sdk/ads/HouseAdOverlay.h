// The full-screen house advert: artwork over a backdrop that swallows every tap beneath it, a
// countdown of the ad's length, then a close button. A rewarded video also has a skip button
// while the countdown runs: skipping closes it without the reward. The countdown runs on the
// frame time of the scene's loop.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/ads/AdPresenter.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace sdk {

class HouseAdOverlay final : public engine::Component {
 public:
  explicit HouseAdOverlay(FullScreenAdView view) : view_(std::move(view)) {}

  // Builds the overlay's nodes under `parent`, filling it.
  static HouseAdOverlay* Build(engine::Node* parent, FullScreenAdView view);

  void Update(const engine::FrameInfo& frame) override;

  double RemainingSeconds() const { return remainingSeconds_; }
  bool IsWatchedToEnd() const { return watchedToEnd_; }
  bool IsClosed() const { return closed_; }
  // Closes the overlay: after the end by the close button, before it by the skip button.
  void Close();

  engine::Button* ArtworkButton() const { return artworkButton_; }
  engine::Button* CloseButton() const { return closeButton_; }
  engine::Button* SkipButton() const { return skipButton_; }  // rewarded videos only
  const std::string& CountdownText() const;

 private:
  void BuildContent();
  void RefreshCountdown();
  void FinishCountdown();

  FullScreenAdView view_;
  double remainingSeconds_ = 0.0;
  bool watchedToEnd_ = false;
  bool closed_ = false;
  engine::Button* artworkButton_ = nullptr;
  engine::Button* closeButton_ = nullptr;
  engine::Button* skipButton_ = nullptr;
  engine::Node* countdownNode_ = nullptr;
  engine::Text* countdownText_ = nullptr;
  engine::Text* rewardText_ = nullptr;
};

}  // namespace sdk
