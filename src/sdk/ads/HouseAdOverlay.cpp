/*
 * Builds a full-screen advert out of scene nodes and runs its countdown. Build makes the node,
 * backdrop and component, then BuildContent adds the children and keeps pointers to those that
 * change later. Update takes the frame time off remainingSeconds_ until FinishCountdown swaps the
 * countdown for the close button and reports the ad as watched. Close, which both the close and
 * skip buttons call, destroys the node and reports the closing. The flags watchedToEnd_ and
 * closed_ only ever go from false to true, so each of these two reports is made at most once.
 */
#include "sdk/ads/HouseAdOverlay.h"

#include <cmath>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace sdk {
namespace {

constexpr std::uint32_t kBadgeRgb = 0xF5C242;
constexpr std::uint32_t kCircleRgb = 0x0D0B1E;
constexpr std::uint32_t kTextRgb = 0xF4F1FF;
constexpr std::uint32_t kMutedTextRgb = 0xC9C2E8;

engine::Text* AddLabel(engine::Node* parent, const std::string& name, const std::string& text, float size,
                       std::uint32_t rgb, bool bold = false) {
  engine::Node* node = parent->AddChild(name);
  node->Transform().Stretch();
  auto* label = node->AddComponent<engine::Text>(text, size);
  label->color = engine::Color::FromHex(rgb);
  label->bold = bold;
  return label;
}

// Anchors and pivot share one corner, so the offset runs from the parent's corner to the same
// corner of the node and has to point inwards. With corner {1, 1}, offset {-40, -40} and size 120,
// the node covers the span from 160 to 40 units off the right edge.
engine::Node* AddCornerNode(engine::Node* parent, const std::string& name, engine::Vec2 corner,
                            engine::Vec2 offset, engine::Vec2 size) {
  engine::Node* node = parent->AddChild(name);
  auto& rect = node->Transform();
  rect.SetAnchors(corner, corner);
  rect.pivot = corner;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

}  // namespace

HouseAdOverlay* HouseAdOverlay::Build(engine::Node* parent, FullScreenAdView view) {
  engine::Node* node = parent->AddChild(view.adUnit == AdUnit::RewardedVideo ? "HouseRewardedVideo"
                                                                              : "HouseInterstitial");
  node->Transform().Stretch();
  auto* backdrop = node->AddComponent<engine::Image>();
  // Has to be read before view is moved into the component below.
  backdrop->color = engine::Color::FromHex(view.creative.backgroundRgb);
  auto* overlay = node->AddComponent<HouseAdOverlay>(std::move(view));
  // Runs after AddComponent because it hangs the children on GetNode(), which needs the component
  // to be attached.
  overlay->BuildContent();
  return overlay;
}

void HouseAdOverlay::BuildContent() {
  engine::Node* root = GetNode();
  // A negative length counts as zero: the overlay opens showing "0" and the first Update finishes
  // it.
  remainingSeconds_ = std::max(0.0, view_.lengthSeconds);

  engine::Node* artwork = root->AddChild("Artwork");
  artwork->Transform().sizeDelta = {960.0f, 1240.0f};
  artwork->Transform().anchoredPosition = {0.0f, 80.0f};
  auto* image = artwork->AddComponent<engine::Image>(view_.creative.artwork);
  image->preserveAspect = true;
  artworkButton_ = artwork->AddComponent<engine::Button>();
  artworkButton_->pressedFeedback = false;
  // Every tap is passed on, repeated ones too; the listener itself neither closes the ad nor stops
  // the countdown.
  artworkButton_->SetListener([this] {
    if (view_.onClicked) view_.onClicked();
  });

  engine::Node* headline = root->AddChild("Headline");
  headline->Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  headline->Transform().anchoredPosition = {0.0f, 300.0f};
  headline->Transform().sizeDelta = {960.0f, 100.0f};
  auto* headlineText = headline->AddComponent<engine::Text>(view_.creative.headline, 68.0f);
  headlineText->bold = true;
  headlineText->color = engine::Color::FromHex(kTextRgb);

  engine::Node* tagline = root->AddChild("Tagline");
  tagline->Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  tagline->Transform().anchoredPosition = {0.0f, 200.0f};
  tagline->Transform().sizeDelta = {960.0f, 80.0f};
  auto* taglineText = tagline->AddComponent<engine::Text>(view_.creative.tagline, 38.0f);
  taglineText->color = engine::Color::FromHex(kMutedTextRgb);

  engine::Node* badge = AddCornerNode(root, "AdBadge", {0.0f, 0.0f}, {40.0f, 40.0f}, {90.0f, 56.0f});
  auto* badgeImage = badge->AddComponent<engine::Image>();
  badgeImage->color = engine::Color::FromHex(kBadgeRgb);
  badgeImage->cornerRadius = 12.0f;
  badgeImage->raycastTarget = false;
  AddLabel(badge, "Label", "Ad", 34.0f, kCircleRgb, true);

  countdownNode_ = AddCornerNode(root, "Countdown", {1.0f, 1.0f}, {-40.0f, -40.0f}, {120.0f, 120.0f});
  auto* circle = countdownNode_->AddComponent<engine::Image>();
  circle->color = engine::Color::FromHex(kCircleRgb, 0.85f);
  circle->cornerRadius = 60.0f;
  circle->raycastTarget = false;
  countdownText_ = AddLabel(countdownNode_, "Seconds", "", 52.0f, kTextRgb, true);

  // Same corner, offset and size as the countdown, so the button appears exactly where the circle
  // was.
  engine::Node* close = AddCornerNode(root, "CloseButton", {1.0f, 1.0f}, {-40.0f, -40.0f}, {120.0f, 120.0f});
  auto* closeImage = close->AddComponent<engine::Image>();
  closeImage->color = engine::Color::FromHex(kTextRgb, 0.95f);
  closeImage->cornerRadius = 60.0f;
  AddLabel(close, "Cross", "\xC3\x97", 72.0f, kCircleRgb, true);  // U+00D7 multiplication sign
  closeButton_ = close->AddComponent<engine::Button>();
  closeButton_->SetListener([this] { Close(); });
  // Stays hidden until FinishCountdown activates it; until then only a rewarded video offers a
  // button that closes it.
  close->SetActive(false);

  // For other ad units skipButton_ and rewardText_ stay null, hence the null checks wherever they
  // are used.
  if (view_.adUnit == AdUnit::RewardedVideo) {
    engine::Node* skip = AddCornerNode(root, "SkipButton", {0.0f, 1.0f}, {40.0f, -40.0f}, {220.0f, 100.0f});
    auto* skipImage = skip->AddComponent<engine::Image>();
    skipImage->color = engine::Color::FromHex(kCircleRgb, 0.85f);
    skipImage->cornerRadius = 50.0f;
    AddLabel(skip, "Label", "Skip", 40.0f, kTextRgb);
    skipButton_ = skip->AddComponent<engine::Button>();
    // Same handler as the close button. Only FinishCountdown calls onWatchedToEnd, so a skip
    // reports the closing and no reward.
    skipButton_->SetListener([this] { Close(); });

    engine::Node* reward = root->AddChild("RewardNotice");
    reward->Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    reward->Transform().anchoredPosition = {0.0f, -100.0f};
    reward->Transform().sizeDelta = {560.0f, 80.0f};
    rewardText_ = reward->AddComponent<engine::Text>("", 40.0f);
    rewardText_->color = engine::Color::FromHex(kBadgeRgb);
  }
  // Comes last because it writes into countdownText_ and rewardText_, both created empty above.
  RefreshCountdown();
}

const std::string& HouseAdOverlay::CountdownText() const { return countdownText_->text; }

void HouseAdOverlay::RefreshCountdown() {
  // Rounds up, so 4.2 s left shows 5 and "1" stays until the end. The small subtraction absorbs
  // floating-point residue: 3.0000000001 shows 3 instead of 4.
  const int seconds = static_cast<int>(std::ceil(remainingSeconds_ - 1e-9));
  countdownText_->SetText(std::to_string(std::max(seconds, 0)));
  if (rewardText_) rewardText_->SetText("Reward in " + std::to_string(std::max(seconds, 0)) + " s");
}

void HouseAdOverlay::Update(const engine::FrameInfo& frame) {
  if (watchedToEnd_ || closed_) return;
  // Clamped, so a frame longer than the time left (0.016 s with 0.010 s to go) ends at exactly 0.
  remainingSeconds_ = std::max(0.0, remainingSeconds_ - frame.DeltaSeconds());
  if (remainingSeconds_ <= 0.0) {
    FinishCountdown();
  } else {
    RefreshCountdown();
    // Another frame is requested only while time is left; the step that ends the countdown asks
    // for none.
    RequestFrame();
  }
}

void HouseAdOverlay::FinishCountdown() {
  watchedToEnd_ = true;
  remainingSeconds_ = 0.0;
  countdownNode_->SetActive(false);
  closeButton_->GetNode()->SetActive(true);
  if (skipButton_) skipButton_->GetNode()->SetActive(false);
  if (rewardText_) rewardText_->SetText("Reward earned");
  // Called last, when the flag and buttons are already in their final state, so the callback sees
  // a finished overlay and may close it.
  if (view_.onWatchedToEnd) view_.onWatchedToEnd();
}

void HouseAdOverlay::Close() {
  if (closed_) return;
  // Set before onClosed runs, so a Close made from inside that callback returns at once.
  closed_ = true;
  GetNode()->Destroy();
  if (view_.onClosed) view_.onClosed();
}

}  // namespace sdk
