// The view of one item on the merge grid: its level's image, the merge and last-level effects,
// the tail while it flies in from the reels, the chest swap animation, the merge-suggestion
// wobble and the mission highlight of chests. The storage panel owns every decision.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Image;
class ParticleEmitter;
}  // namespace engine

namespace game {

class MissionHighlight;
class StorageGridCell;

class StorageGridItem final : public engine::Component {
 public:
  // Scene content of the item template.
  struct View {
    engine::Image* image = nullptr;
    std::function<engine::SequencePtr(StorageGridItem&)> mergeAnimation;
    std::function<engine::ParticleEmitter*(engine::Node& parent)> tailParticleTemplate;
    engine::ParticleEmitter* lastStageParticles = nullptr;
    std::function<engine::SequencePtr(StorageGridItem&)> bounceAnimation;
    engine::ParticleEmitter* fogParticle = nullptr;
    engine::ParticleEmitter* startsParticle = nullptr;
    MissionHighlight* missionHighlight = nullptr;
  };
  // The suggestion wobble, in world units and seconds.
  static constexpr float kSuggestionReach = 30.0f;
  static constexpr float kSuggestionKick = 10.0f;
  static constexpr double kSuggestionOut = 0.6;
  static constexpr double kSuggestionKickTime = 0.2;
  static constexpr double kSuggestionPause = 0.5;
  static constexpr int kSuggestionLoops = 3;
  static constexpr int kSuggestionWaitMs = 3000;
  static constexpr int kSwapOldImageMs = 1000;
  static constexpr int kSwapFogMs = 500;

  explicit StorageGridItem(View view) : view_(std::move(view)) {}

  void Init(StorageItemStatePtr state, engine::Node* effectParent);
  const StorageItemStatePtr& State() const { return state_; }
  bool MergeSugestionOn() const { return mergeSugestionOn_; }
  StorageGridCell* GridCell() const { return gridCell_; }
  engine::Node* EffectParent() const { return effectParent_; }
  const View& GetView() const { return view_; }

  void SetCurrentImage();
  void TurnOnTailAnimation();
  void StopTailEmission();
  engine::ParticleEmitter* TailParticles() const { return spawnParticles_; }
  // Completes a running move first, then plays `sequence`; ends with it or with `ct`.
  engine::Task<> StartNewMovement(engine::SequencePtr sequence, engine::CancellationToken ct);
  bool IsMoving() const;
  // Jumps a running move to its end.
  void FinishMovement();
  // The merge pop and the last-level bounce both tween the item's scale: they play one at a time,
  // each from the item's rest size (its cell's), to which the item always comes back. Stopping
  // puts it at that size at once (a drag takes the item from there).
  void StopScaleEffect();
  bool IsScaleEffectPlaying() const;
  void MergeSuggestion(engine::Vec2 destination);
  void StopMergeSuggestionAnimation();
  void CheckIfHighlight();
  void CheckIfHighlight(const std::vector<PieceRarity>& rarities);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class StorageGridCell;
  void SetGridCell(StorageGridCell* cell) { gridCell_ = cell; }
  void OnLevelUp();
  void TrySetLastLevel(bool isLastLevel);
  void PlayScaleEffect(const std::function<engine::SequencePtr(StorageGridItem&)>& effect);
  engine::Task<> LastLevelAfterMergePop(engine::SequencePtr pop, engine::CancellationToken ct);
  engine::Task<> SwapAnimation(engine::CancellationToken ct);
  engine::Task<> MergeSuggestionLoop(engine::Vec2 destination, engine::CancellationToken ct);
  void Unsubscribe();

  View view_;
  StorageItemStatePtr state_;
  bool mergeSugestionOn_ = false;
  engine::Node* effectParent_ = nullptr;
  engine::ParticleEmitter* spawnParticles_ = nullptr;
  engine::SequencePtr currentMovement_;
  engine::SequencePtr scaleEffect_;
  bool isInit_ = false;
  StorageGridCell* gridCell_ = nullptr;
  engine::SequencePtr mergeSuggestionSequence_;
  std::optional<engine::CancellationSource> stopMergeSequence_;
  int levelUpId_ = 0;
  int highlightId_ = 0;
  IMissionManager* highlightSource_ = nullptr;
};

}  // namespace game
