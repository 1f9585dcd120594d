/*
 * Assembles one cell from nested nodes and hands the switchable pieces to the component that shows
 * and hides them. The root holds the glow, the frame and the card; the card holds the artwork, the
 * back over it, and then the badges, so the order in which pieces are added is their stacking
 * order. Both animations are built here from the finished nodes and travel with the references.
 * Pieces that exclude each other, such as the lock and the play badge, share the same place.
 */
#include "game/pictures/PictureCollectionViewElementView.h"

#include <memory>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "game/pictures/PictureCollectionViewElement.h"
#include "game/ui/SequenceSteps.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr float kCardRadius = 30.0f;
// Added on each side: the glow is 256 + 2 * 30 = 316 units square, leaving a rim of 30 around the
// frame.
constexpr float kGlowGrow = 30.0f;
// Taken off the whole width, not off each side: 256 - 8 = 248, a margin of 4 all round.
constexpr float kBackInset = 8.0f;
// Inside the back's rounded corners, so no corner of the square artwork shows past them.
constexpr float kThumbnailInset = 26.0f;
// The sign sits as a round badge in the bottom-right corner; lock and play badge in the middle.
constexpr float kSignSize = 84.0f;
// Measured from the card's centre with y upwards: the badge spans 42 to 126 across, 2 units short
// of the card's edge at 128.
constexpr engine::Vec2 kSignAt{84.0f, -84.0f};
constexpr float kBadgeSize = 104.0f;
constexpr float kLockSize = 92.0f;
constexpr float kComingSoonY = -88.0f;
// The parts badge of a picture in progress: a small pill in the bottom-left corner, opposite the sign.
constexpr engine::Vec2 kProgressSize{92.0f, 48.0f};
// The pill spans -116 to -24 across, so it stays clear of the sign, which starts at 42.
constexpr engine::Vec2 kProgressAt{-70.0f, -94.0f};

// The lock: a wiggle, then it swells and fades away.
constexpr double kLockWiggleSeconds = 0.45;
constexpr float kLockWiggleDegrees = 14.0f;
constexpr double kLockPopSeconds = 0.35;
constexpr float kLockPopScale = 1.6f;
// A tap on a locked cell: a short sideways shake of the whole card.
constexpr double kShakeSeconds = 0.4;
constexpr engine::Vec2 kShake{18.0f, 0.0f};

// Takes the lock's node and its sprite separately: the node, dark well included, turns and swells,
// while the fade acts on the sprite alone. The wiggle lasts 0.45 s and the swell with its joined
// fade 0.35 s, about 0.8 s in all.
AnimationSequence LockerAnimation(engine::Node* lock, engine::Image* lockImage) {
  AnimationSequence sequence;
  sequence.Add(std::make_unique<TweenStep>([lock] {
    auto wiggle = engine::tween::NewSequence();
    // Quarter, half, quarter of the time: 14 degrees out, 28 across to the other side, 14 back, so
    // the average speed is the same in each leg and the lock ends upright.
    wiggle->Append(engine::tween::Rotate(lock, kLockWiggleDegrees, kLockWiggleSeconds / 4.0))
        ->Append(engine::tween::Rotate(lock, -kLockWiggleDegrees, kLockWiggleSeconds / 2.0))
        ->Append(engine::tween::Rotate(lock, 0.0f, kLockWiggleSeconds / 4.0));
    return wiggle;
  }));
  sequence.Add(std::make_unique<TweenStep>([lock] {
    return engine::tween::Scale(lock, kLockPopScale, kLockPopSeconds)->SetEase(engine::Ease::OutBack);
  }));
  sequence.Add(std::make_unique<TweenStep>([lockImage] { return engine::tween::Fade(lockImage, 0.0f, kLockPopSeconds); },
                                           StepFlowType::Join));
  // Hides the well together with the sprite, and comes before the scale and alpha go back to 1 so
  // that the restored lock is not seen.
  sequence.Add(std::make_unique<SetObjectActiveStep>(lock, false));
  // Back to the resting look for the next time a lock shows.
  sequence.Add(std::make_unique<TweenStep>([lock] { return engine::tween::Scale(lock, 1.0f, 0.0); }));
  sequence.Add(std::make_unique<TweenStep>([lockImage] { return engine::tween::Fade(lockImage, 1.0f, 0.0); },
                                           StepFlowType::Join));
  return sequence;
}

AnimationSequence ShakeAnimation(engine::Node* card) {
  AnimationSequence sequence;
  sequence.Add(std::make_unique<TweenStep>([card] { return engine::tween::PunchAnchored(card, kShake, kShakeSeconds, 8); }));
  return sequence;
}

}  // namespace

PictureCollectionViewElement* BuildPictureCollectionViewElement(engine::Node& parent, engine::Vec2 position) {
  engine::Node* root = view::AddNode(parent, "PictureCollectionViewElement", kCollectionCellSize, position);
  PictureCollectionViewElement::References refs;

  // Added before the frame so that it lies behind it and only its rim shows.
  engine::Image* glow = view::AddSprite(*root, "RevealedGlow", "art/collection/frame_shine.svg",
                                       kCollectionCellSize + engine::Vec2{kGlowGrow, kGlowGrow} * 2.0f);
  glow->preserveAspect = false;
  refs.revealedGlow = glow->GetNode();
  engine::Image* frame = view::AddBox(*root, "Frame", kCollectionCellSize, {}, theme::kPanelEdge, kCardRadius);
  // The card: the button covers it, the pieces below draw inside it.
  engine::Node* card = view::AddNode(*root, "Card", kCollectionCellSize);
  // The radius shrinks by the 4 units of margin, 30 - 4 = 26, which keeps the well's corners
  // concentric with the frame's.
  view::AddBox(*card, "Well", kCollectionCellSize - engine::Vec2{kBackInset, kBackInset}, {}, theme::kNightDeep,
               kCardRadius - kBackInset / 2.0f);
  // The artwork is 230 units square, 9 inside the well on each side. Its corner is then 17 by 17
  // from the centre of the well's corner arc, about 24 away and within the radius of 26. The
  // sprite itself is set by the cell's Init.
  refs.thumnailImage = view::AddSprite(*card, "ThumnailImage", "", kCollectionCellSize - engine::Vec2{kThumbnailInset, kThumbnailInset});
  refs.thumnailImage->preserveAspect = false;
  engine::Image* back = view::AddSprite(*card, "ImageBack", "art/collection/card_back.svg",
                                        kCollectionCellSize - engine::Vec2{kBackInset, kBackInset});
  back->preserveAspect = false;
  refs.imageBack = back->GetNode();

  refs.pictureSignObject = view::AddNode(*card, "PictureSignObject", {kSignSize, kSignSize}, kSignAt);
  // A radius of half the side turns the box into a circle.
  engine::Image* signWell = view::AddBox(*refs.pictureSignObject, "Well", {kSignSize, kSignSize}, {}, theme::kNightDeep,
                                         kSignSize / 2.0f, 0.85f);
  signWell->outlineColor = engine::Color::FromHex(theme::kGold);
  signWell->outlineWidth = 3.0f;
  refs.pictureSignImage = view::AddSprite(*refs.pictureSignObject, "PictureSignImage", "",
                                          {kSignSize - 18.0f, kSignSize - 18.0f});

  refs.lockImage = view::AddNode(*card, "LockImage", {kLockSize, kLockSize});
  view::AddBox(*refs.lockImage, "Well", {kLockSize + 24.0f, kLockSize + 24.0f}, {}, theme::kNightDeep,
               (kLockSize + 24.0f) / 2.0f, 0.7f);
  // A child of the LockImage node beside its well, so scaling or hiding that node carries both.
  engine::Image* lock = view::AddSprite(*refs.lockImage, "Lock", "art/collection/lock.svg", {kLockSize, kLockSize});

  // Overlaps the heights of the sign and the parts badge, which works because the caption is shown
  // only on placeholders, where both are hidden.
  refs.comingSoon = view::AddText(*card, "ComingSoon", "Coming soon", theme::kCaptionSize * 0.85f, theme::kLavenderDim,
                                  {kCollectionCellSize.x - 20.0f, 44.0f}, {0.0f, kComingSoonY})->GetNode();
  refs.playButton = view::AddSprite(*card, "PicturePlayButton", "art/collection/play.svg", {kBadgeSize, kBadgeSize})->GetNode();

  refs.partsProgressObject = view::AddNode(*card, "PartsProgress", kProgressSize, kProgressAt);
  engine::Image* pill = view::AddBox(*refs.partsProgressObject, "Well", kProgressSize, {}, theme::kNightDeep,
                                     kProgressSize.y / 2.0f, 0.85f);
  pill->outlineColor = engine::Color::FromHex(theme::kGold);
  pill->outlineWidth = 3.0f;
  refs.partsProgressText = view::AddText(*refs.partsProgressObject, "PartsProgressText", "", theme::kCaptionSize,
                                         theme::kGold, kProgressSize, {}, true);

  // A transparent image over the whole card takes the taps, whichever pieces are showing.
  auto* hit = card->AddComponent<engine::Image>("", engine::Color::Clear());
  hit->raycastTarget = true;
  refs.openPictureButton = card->AddComponent<engine::Button>();
  // The hit image is invisible, so the button is given the frame as its graphic.
  refs.openPictureButton->SetTargetGraphic(frame);
  refs.lockerAnimation = LockerAnimation(refs.lockImage, lock);
  // Shakes the root rather than the card, so the frame and the glow move along.
  refs.shakeAnimation = ShakeAnimation(root);
  // Named after the button's own field: "PlayButton" is the loading screen's.
  card->SetName("OpenPictureButton");
  // The references are moved out here, so each piece has to be set before this line. The new cell
  // has no picture and no tap action until Init or InitEmpty is called.
  return root->AddComponent<PictureCollectionViewElement>(std::move(refs));
}

}  // namespace game
