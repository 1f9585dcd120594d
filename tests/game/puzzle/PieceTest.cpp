// A piece on screen: each side's art faces its own side; the tail, the shine (with its sound cue),
// the landing burst and the picture fragment turn on and off as told; a piece reveals once.
#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceView.h"
#include "game/ui/PopupWorld.h"
#include "support/ManualLoop.h"

namespace game {
namespace {

using engine::Vec2;

class PieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the audio slot is filled, because turning on the shine plays a sound. The other
    // managers are null, so the piece must manage without them here.
    registry = std::make_unique<ManagerHandler>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, &audio, nullptr, nullptr, nullptr);
    piece = BuildPiece(*scene.Root(), pieceTemplate);
    // A square of 256 puts each side 128 from the centre, the distance the facing test expects.
    piece->GetNode()->Transform().sizeDelta = {256.0f, 256.0f};
    piece->GetNode()->Transform().anchoredPosition = {300.0f, 400.0f};
    // Left straight, up nipple, right hole, down nipple. The edges are set before Init, which
    // reads the shape.
    shape.SetData({PieceEdge::Straight, PieceEdge::Nipple, PieceEdge::Hole, PieceEdge::Nipple});
    piece->Init(shape, PieceRarity::RARITY_4);
  }

  // The scene is built on this loop's scheduler and the registry points to the audio double, so
  // both of those have to be declared first.
  testing_support::ManualLoop loop;
  engine::Scene scene{loop.scheduler};
  popup_test::RecordingAudio audio;
  std::unique_ptr<ManagerHandler> registry;
  PieceTemplate pieceTemplate;
  PieceDataSo shape;
  Piece* piece = nullptr;
};

TEST_F(PieceTest, EachSidesArtDrawnOnTheTopSideFacesItsOwnSide) {
  // Where the top-centre of each side image ends up, relative to the piece's centre.
  const Vec2 facing[4] = {{-128.0f, 0.0f}, {0.0f, 128.0f}, {128.0f, 0.0f}, {0.0f, -128.0f}};
  const Vec2 centre = piece->GetPosition();
  for (int side = 0; side < 4; ++side) {
    SCOPED_TRACE(side);
    const engine::RectTransform& rect = piece->GetReferences().sideImages[static_cast<std::size_t>(side)]->Transform();
    // Half the height above the image's own centre is its top-centre. Mapping that point to the
    // canvas applies the image's rotation, so the left image has to bring it to (-128, 0) from the
    // piece's centre.
    const Vec2 topCentre = rect.LocalToCanvas({0.0f, rect.Size().y / 2.0f});
    // The small tolerance allows for rounding in the rotation.
    EXPECT_NEAR(topCentre.x - centre.x, facing[side].x, 0.01f);
    EXPECT_NEAR(topCentre.y - centre.y, facing[side].y, 0.01f);
  }
}

TEST_F(PieceTest, TheTailIsMadeUnderThePieceOnceAndDestroyedWhenTurnedOff) {
  piece->TurnTailParticles(true);
  engine::ParticleEmitter* first = piece->TailParticle();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(first->GetNode()->Parent(), piece->GetNode());
  // Asking again while a tail exists must not add a second one; the count of three emitters below
  // would become four.
  piece->TurnTailParticles(true);
  loop.Advance(20);
  EXPECT_EQ(piece->GetNode()->GetComponentsInChildren<engine::ParticleEmitter>(true).size(), 3u)
      << "shine, landing burst and one tail";
  piece->TurnTailParticles(false);
  // The pointer is cleared at once, while the emitter's node is checked only after the loop has
  // run. The shine and the landing burst belong to the piece and stay.
  EXPECT_EQ(piece->TailParticle(), nullptr);
  loop.Advance(20);
  EXPECT_EQ(piece->GetNode()->GetComponentsInChildren<engine::ParticleEmitter>(true).size(), 2u);
}

TEST_F(PieceTest, TheShinePlaysItsSoundCueOnlyWhenTurnedOn) {
  engine::ParticleEmitter* shine = piece->GetReferences().shineUnderPuzzle;
  piece->TurnShineUnderPuzzle(true);
  EXPECT_TRUE(shine->IsPlaying());
  EXPECT_EQ(audio.Count(SoundPlacementType::PuzzlePieceSparkles), 1);
  piece->TurnShineUnderPuzzle(false);
  EXPECT_FALSE(shine->IsPlaying());
  // Still 1: turning the shine off must not play the cue again.
  EXPECT_EQ(audio.Count(SoundPlacementType::PuzzlePieceSparkles), 1);
}

TEST_F(PieceTest, TheLandingBurstThePictureFragmentAndTheTintFollowTheirSwitches) {
  engine::ParticleEmitter* burst = piece->GetReferences().revealParticles;
  piece->TurnRevealParticles(true);
  // Particles must exist straight after the call, with no loop step in between.
  EXPECT_GT(burst->ParticleCount(), 0u);
  piece->TurnRevealParticles(false);
  EXPECT_FALSE(burst->IsPlaying());

  engine::Node* fragment = piece->GetReferences().puzzleImage;
  EXPECT_FALSE(fragment->ActiveSelf()) << "a covering piece shows no fragment";
  piece->TurnPuzzleImage(true);
  EXPECT_TRUE(fragment->ActiveSelf());
  piece->TurnPuzzleImage(false);
  EXPECT_FALSE(fragment->ActiveSelf());

  const engine::Color tint{1.0f, 0.2f, 0.2f, 1.0f};
  piece->ToRemoveSetColor(tint);
  // The tint goes to the four side images only. The rarity image keeps plain white, so the rarity
  // can still be read on a tinted piece.
  for (engine::Image* side : piece->GetReferences().sideImages) EXPECT_EQ(side->color, tint);
  EXPECT_EQ(piece->GetReferences().rarityImage->color, engine::Color::White());
}

TEST_F(PieceTest, ARevealedPieceLeavesTheSceneOnceAndItsReferenceReadsAsNone) {
  // The reference carries a weak handle to the node, so it can tell that the piece is gone even
  // though the raw pointer inside it never changes.
  const PieceRef ref(piece, piece->GetNode()->Weak());
  EXPECT_EQ(ref.Get(), piece);
  piece->Reveal();
  EXPECT_FALSE(ref);
  // The second call comes before the loop advances, the step after which the node is expected to
  // have left the scene. Past that point the raw pointer must not be used.
  piece->Reveal();
  loop.Advance(20);
  EXPECT_EQ(scene.Root()->ChildCount(), 0u);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game
