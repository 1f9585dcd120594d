/*
 * Assembles the tab's node tree and collects pointers to its parts in a References value, which
 * the panel component takes over at the end. Siblings added later are drawn over earlier ones, so
 * the frame, picture, pieces and sparks are added from back to front. The texts and the picture
 * start empty; the panel fills them when it shows a part.
 */
#include "game/puzzle/JigsawPuzzlePanelView.h"

#include <memory>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "engine/tween/Sequence.h"
#include "game/puzzle/ChestQueueView.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/puzzle/PieceView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

using engine::Vec2;

// Offsets from the panel's centre (the panel is the area between the top bar and the tab bar,
// 1340 px high).
constexpr float kTitleY = 630.0f;
constexpr float kSubtitleY = 580.0f;
constexpr Vec2 kFrameSize{784.0f, 784.0f};
// The frame covers 152 ± 392, from -240 to 544. Its top stays below the subtitle, whose box ends
// at 580 - 22 = 558, and its bottom meets the top of the queue at -450 + 210 = -240, so moving or
// resizing one means checking the others.
constexpr float kFrameY = 152.0f;
// Leaves (784 - 712) / 2 = 36 px of the frame uncovered on each side.
constexpr Vec2 kPictureSize{712.0f, 712.0f};
constexpr Vec2 kQueueSize{1000.0f, 420.0f};
constexpr float kQueueY = -450.0f;
// Must outlast the longest spark, 0.7 s, or the node would go while sparks are still visible.
constexpr double kRevealEffectSeconds = 1.0;
const char* kFrameSprite = "art/pieces/board_frame.svg";
const char* kSparkle = "art/storage/sparkle.svg";

// A burst of gold where a covering piece was lifted; the node goes when the sparks are spent.
void RevealBurst(engine::Node& layer, Vec2 canvasPosition) {
  engine::Node* node = view::AddNode(layer, "RevealEffect", {10.0f, 10.0f});
  node->Transform().SetWorldPosition(canvasPosition);
  auto* burst = node->AddComponent<engine::ParticleEmitter>();
  burst->sprite = kSparkle;
  burst->color = engine::Color::FromHex(theme::kGold);
  burst->lifetime = {0.3f, 0.7f};
  burst->speed = {140.0f, 420.0f};
  burst->spawnRadius = 30.0f;
  burst->startSize = 30.0f;
  burst->endSize = 4.0f;
  burst->angularVelocity = {-200.0f, 200.0f};
  burst->space = engine::SimulationSpace::World;
  burst->Emit(28);
  auto cleanup = engine::tween::NewSequence();
  cleanup->AppendInterval(kRevealEffectSeconds)->AppendCallback([node] { node->Destroy(); });
  cleanup->SetTarget(node);
}

}  // namespace

JigsawPuzzlePanel* BuildJigsawPuzzlePanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "JigsawPuzzlePanel");
  JigsawPuzzlePanel::References refs;
  // Sits on the root so that a fade takes in the whole tab, while InProgress below can be switched
  // off alone.
  refs.canvasGroup = root->AddComponent<engine::CanvasGroup>();

  engine::Node* inProgress = view::AddStretched(*root, "InProgress");
  refs.inProgress = inProgress;
  refs.title = view::AddText(*inProgress, "Title", "", theme::kHeadingSize, theme::kGold, {1000.0f, 70.0f},
                             {0.0f, kTitleY}, true);
  refs.title->shadowOffset = {0.0f, -3.0f};
  refs.subtitle = view::AddText(*inProgress, "Subtitle", "", theme::kCaptionSize, theme::kLavender,
                                {1000.0f, 44.0f}, {0.0f, kSubtitleY});

  engine::Node* board = view::AddNode(*inProgress, "Board", kFrameSize, {0.0f, kFrameY});
  view::AddSprite(*board, "Frame", kFrameSprite, kFrameSize);
  refs.image = view::AddSprite(*board, "Image", "", kPictureSize);
  // The picture has to fill the same square as the Pieces node, whatever its own proportions, so
  // that the covers line up with it.
  refs.image->preserveAspect = false;
  engine::Node* pieces = view::AddNode(*board, "Pieces", kPictureSize);
  refs.gridSpawner = pieces->AddComponent<GridSpawner>(pieces, BuildPiece);
  engine::Node* effects = view::AddStretched(*board, "RevealEffects");
  refs.revealEffect = [effects](Vec2 at) { RevealBurst(*effects, at); };

  engine::Node* queueArea = view::AddNode(*inProgress, "ChestQueue", kQueueSize, {0.0f, kQueueY});
  engine::Node* rewardsLayer = view::AddStretched(*inProgress, "RewardsLayer");
  refs.chestQueue = BuildChestQueue(*queueArea, *rewardsLayer);
  return root->AddComponent<JigsawPuzzlePanel>(std::move(refs));
}

}  // namespace game
