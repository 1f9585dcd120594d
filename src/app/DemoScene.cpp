/*
 * Builds a flat set of nodes under the scene's root, from the sky at the back to the footer, then
 * leaves the motion to looping tweens, particle emitters and a button listener. The build order
 * matters twice: siblings added later appear in front, and BuildButton needs both the emitter that
 * BuildStar returns and the node it names "Star". Taps reach a shared StardustCounter, which emits
 * particles, updates the label and pops the star.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "engine/tween/Sequence.h"

namespace app {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// Palette: a deep night sky with gold accents.
constexpr Color kSkyTop = Color::FromHex(0x14122B);
constexpr Color kGold = Color::FromHex(0xF5C242);
constexpr Color kGoldShadow = Color::FromHex(0xA9741F);
constexpr Color kLavender = Color::FromHex(0xC9C3F0);
constexpr Color kMutedLavender = Color::FromHex(0x8C86C0);
constexpr Color kSparkleGold = Color::FromHex(0xFFE28A);

constexpr const char* kSkySprite = "art/demo/sky.svg";
constexpr const char* kStarSprite = "art/demo/star.svg";
constexpr const char* kCoinSprite = "art/demo/coin.svg";
constexpr const char* kSparkleSprite = "art/demo/sparkle.svg";

// Shared by the star and both emitters so that they stay concentric. Positive y is up, so this is
// 170 above the centre of the root.
constexpr Vec2 kStarPosition{0.0f, 170.0f};
// Used by the button and by the welcome burst alike.
constexpr int kBurstSize = 48;

// A node anchored at `anchor` of its parent, its centre `offset` away, of the given size.
Node* Place(Node* parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
  // Both anchors sit on one point, so sizeDelta is the node's full size, and the middle pivot
  // makes the offset reach its centre. The coin, 230 high at -270, therefore spans -385 to -155
  // from the parent's centre.
  Node* node = parent->AddChild(name);
  engine::RectTransform& rect = node->Transform();
  rect.SetAnchors(anchor, anchor);
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return node;
}

engine::Text* AddLabel(Node* node, const std::string& text, float size, Color color, bool bold) {
  auto* label = node->AddComponent<engine::Text>(text, size);
  label->color = color;
  label->bold = bold;
  label->wrap = true;
  return label;
}

// Alpha drops to 0 at once, not when the delay ends, so the node stays hidden while it waits. The
// subtitle waits 0.3 s and fades for 0.8 s, so it is fully visible at 1.1 s.
void FadeIn(Node* node, double delaySeconds) {
  auto* group = node->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.0f;
  engine::tween::Fade(group, 1.0f, 0.8)->SetDelay(delaySeconds);
}

// Anchored to the top edge, so both lines keep their distance from it on a canvas of any height.
void BuildHeader(Node* root) {
  Node* title = Place(root, "Title", {0.5f, 1.0f}, {0.0f, -300.0f}, {1000.0f, 180.0f});
  AddLabel(title, "STARSPIN", 140.0f, kGold, true);
  FadeIn(title, 0.0);

  Node* subtitle = Place(root, "Subtitle", {0.5f, 1.0f}, {0.0f, -440.0f}, {900.0f, 120.0f});
  AddLabel(subtitle, "Spin the reels, merge the board,\nreveal the stars", 42.0f, kLavender, false);
  FadeIn(subtitle, 0.3);
}

// Returns the burst emitter for BuildButton, which triggers it; nothing is emitted from it here.
engine::ParticleEmitter* BuildStar(Node* root) {
  // Slow ambient sparkles behind the star, left where they were born.
  Node* ambient = Place(root, "Sparkles", {0.5f, 0.5f}, kStarPosition, {10.0f, 10.0f});
  auto* sparkles = ambient->AddComponent<engine::ParticleEmitter>();
  sparkles->sprite = kSparkleSprite;
  sparkles->color = kSparkleGold;
  sparkles->rate = 6.0f;
  sparkles->lifetime = {1.4f, 2.4f};
  sparkles->speed = {20.0f, 70.0f};
  sparkles->startSize = 44.0f;
  sparkles->endSize = 6.0f;
  sparkles->spawnRadius = 230.0f;
  sparkles->space = engine::SimulationSpace::World;
  // A fixed seed repeats the same sparkle pattern on each run; the burst has a different one.
  sparkles->SetSeed(11);
  sparkles->Play();
  // Six a second living 1.9 s on average settle at about 11 sparkles, so ten at once start near
  // that level. They are emitted before Simulate so that it ages them too.
  sparkles->Emit(10);
  sparkles->Simulate(0.9f);  // already twinkling on the first frame

  // BuildButton finds this node by its name, so a rename has to be made there as well.
  Node* star = Place(root, "Star", {0.5f, 0.5f}, kStarPosition, {470.0f, 470.0f});
  star->AddComponent<engine::Image>(kStarSprite)->raycastTarget = false;
  // A full turn ends at the angle it began with, so the restart does not show; linear easing keeps
  // the speed even across that seam.
  engine::tween::Rotate(star, -360.0f, 14.0)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Restart);
  // Rises from 170 to 206 in 1.8 s and returns the same way. Position, rotation and the scale pop
  // are separate properties, so the three tweens can overlap.
  engine::tween::MoveAnchored(star, kStarPosition + Vec2{0.0f, 36.0f}, 1.8)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);

  // The burst in front of the star.
  Node* burstNode = Place(root, "Burst", {0.5f, 0.5f}, kStarPosition, {10.0f, 10.0f});
  auto* burst = burstNode->AddComponent<engine::ParticleEmitter>();
  burst->sprite = kSparkleSprite;
  burst->color = kSparkleGold;
  burst->lifetime = {0.9f, 1.6f};
  burst->speed = {280.0f, 720.0f};
  // Pulls downwards: a sparkle thrown straight up at 280 turns after about 0.54 s, one at 720
  // after about 1.4 s.
  burst->gravity = {0.0f, -520.0f};
  burst->startSize = 56.0f;
  burst->endSize = 8.0f;
  burst->angularVelocity = {-180.0f, 180.0f};
  burst->spawnRadius = 40.0f;
  burst->space = engine::SimulationSpace::World;
  burst->SetSeed(29);
  return burst;
}

void BuildCoin(Node* root) {
  Node* coin = Place(root, "Coin", {0.5f, 0.5f}, {0.0f, -270.0f}, {230.0f, 230.0f});
  coin->AddComponent<engine::Image>(kCoinSprite)->raycastTarget = false;
  // A heartbeat: swell, settle, rest; forever.
  auto pulse = engine::tween::NewSequence();
  // One beat lasts 0.32 + 0.55 + 0.7 = 1.57 s and ends at scale 1, where the next begins, so the
  // restart does not jump.
  pulse->Append(engine::tween::Scale(coin, 1.16f, 0.32));
  // OutBack dips a little below 1 before settling, which gives the beat its bounce.
  pulse->Append(engine::tween::Scale(coin, 1.0f, 0.55)->SetEase(engine::Ease::OutBack));
  pulse->AppendInterval(0.7);
  pulse->SetTarget(coin);
  pulse->SetLoops(-1, engine::LoopType::Restart);
}

// Counts the bursts on the label and pops the star.
class StardustCounter {
 public:
  // `star` must not be null, as it is dereferenced here. The label and the emitter are kept as
  // plain pointers and used unchecked, so they must outlive the last tap.
  StardustCounter(engine::Text* label, Node* star, engine::ParticleEmitter* burst)
      : label_(label), star_(star->Weak()), burst_(burst) {}

  void Burst() {
    burst_->Emit(kBurstSize);
    ++bursts_;
    label_->SetText("Stardust bursts: " + std::to_string(bursts_));
    // If the star is gone, the burst and the count still happen and only the pop is skipped.
    if (auto star = star_.lock()) {
      // A punch settles on the scale it starts from: finish the last one first.
      if (pop_ && pop_->IsActive()) pop_->Complete();
      // Started halfway through the last pop, say at scale 1.1, the punch would settle at 1.1, and
      // quick taps would make the star drift in size.
      pop_ = engine::tween::PunchScale(star.get(), {0.14f, 0.14f}, 0.45, 6);
    }
  }

 private:
  engine::Text* label_;
  std::weak_ptr<Node> star_;
  engine::ParticleEmitter* burst_;
  // Null before the first tap and still set after a pop has ended, hence the two tests in Burst.
  engine::TweenPtr pop_;
  int bursts_ = 0;
};

// Call after BuildStar: the lookup of "Star" below has to succeed.
void BuildButton(Node* root, engine::ParticleEmitter* burst) {
  Node* counterNode = Place(root, "Counter", {0.5f, 0.0f}, {0.0f, 485.0f}, {900.0f, 70.0f});
  engine::Text* counter = AddLabel(counterNode, "Tap the button for stardust", 40.0f,
                                   kLavender.WithAlpha(0.9f), false);

  // The same size as the button but 12 lower (318 against 330) and added before it, so only a
  // strip along the lower edge shows.
  Node* shadow = Place(root, "ButtonShadow", {0.5f, 0.0f}, {0.0f, 318.0f}, {620.0f, 156.0f});
  auto* shadowImage = shadow->AddComponent<engine::Image>();
  shadowImage->color = kGoldShadow;
  shadowImage->cornerRadius = 78.0f;
  shadowImage->raycastTarget = false;

  Node* buttonNode = Place(root, "BurstButton", {0.5f, 0.0f}, {0.0f, 330.0f}, {620.0f, 156.0f});
  auto* face = buttonNode->AddComponent<engine::Image>();
  face->color = kGold;
  // Half of the height of 156, which makes the ends full half circles.
  face->cornerRadius = 78.0f;
  Node* caption = buttonNode->AddChild("Label");
  caption->Transform().Stretch();
  AddLabel(caption, "Tap for stardust", 52.0f, kSkyTop, true);
  auto* button = buttonNode->AddComponent<engine::Button>();

  // Shared ownership keeps the counter alive as long as the listener, and copies of the listener
  // add to one count.
  auto counterState = std::make_shared<StardustCounter>(counter, root->Find("Star"), burst);
  button->AddListener([counterState] { counterState->Burst(); });

  // A welcome burst shortly after start.
  auto welcome = engine::tween::NewSequence();
  welcome->AppendInterval(1.4);
  // Goes straight to the emitter, so the welcome burst is not counted and the first tap reads 1.
  welcome->AppendCallback([burst] { burst->Emit(kBurstSize); });
  welcome->SetTarget(buttonNode);
}

void BuildFooter(Node* root) {
  Node* footer = Place(root, "Footer", {0.5f, 0.0f}, {0.0f, 110.0f}, {900.0f, 60.0f});
  AddLabel(footer, "Demonstration scene", 30.0f, kMutedLavender, false);
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  Node* root = scene.Root();
  // Added first so that everything else appears in front of it, and stretched to cover the whole
  // root.
  Node* sky = root->AddChild("Sky");
  sky->Transform().Stretch();
  auto* skyImage = sky->AddComponent<engine::Image>(kSkySprite);
  skyImage->color = Color::White();
  skyImage->raycastTarget = false;

  BuildHeader(root);
  engine::ParticleEmitter* burst = BuildStar(root);
  BuildCoin(root);
  BuildButton(root, burst);
  BuildFooter(root);
}

}  // namespace app
