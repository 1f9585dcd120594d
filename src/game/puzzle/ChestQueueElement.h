// One chest in the chest queue's carousel: the chest's queue visual (made from its level's queue
// art when first shown), the mission highlight, and the open animation the queue puts in the
// animation queue. The carousel reuses elements: Init binds one to a chest, Release lets it go.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Node;
}

namespace game {

class ChestQueueElementAnimation;
class MissionHighlight;

class ChestQueueElement final : public engine::Component {
 public:
  // Makes the chest visual for a level's queue art under `parent` and returns its animation.
  using VisualTemplate = std::function<ChestQueueElementAnimation*(engine::Node& parent, const std::string& art)>;

  struct View {
    engine::Node* chestParent = nullptr;
    MissionHighlight* missionHighlight = nullptr;
    VisualTemplate chestVisual;
    // The chest's answer to a tap (a small squash), played on the chest parent.
    std::function<void(engine::Node& chestParent)> tapAnimation;
  };

  explicit ChestQueueElement(View view) : view_(std::move(view)) {}

  // Binds the element to a chest: its visual, its highlight, and the updates of both.
  void Init(StorageItemStatePtr state);
  const StorageItemStatePtr& State() const { return state_; }
  // The open animation (sound, trigger "Open"), ending when the visual reports its last frame.
  engine::Task<> ShakeAnimation();
  // Answers a tap on the chest at once (the information or the opening follows).
  void PlayTapFeedback();
  // Hides the chest (the puff has taken its place).
  void TurnOffImage();
  // Destroys the visual and forgets the chest.
  void Release();

  bool IsOpening() const { return _openingPlay; }
  ChestQueueElementAnimation* Visual() const { return visual_; }
  const View& GetView() const { return view_; }

  void OnDestroy() override;

 private:
  void SetCurrentImage();
  void CheckIfHighlight(const std::vector<PieceRarity>& rarities);
  void OpenAnimationEnd() { _openingPlay = false; }
  void Unsubscribe();

  View view_;
  StorageItemStatePtr state_;
  ChestQueueElementAnimation* visual_ = nullptr;
  std::weak_ptr<engine::Node> visualNode_;
  bool _openingPlay = false;
  IMissionManager* highlightSource_ = nullptr;
  int stateUpdateId_ = 0;
  int highlightId_ = 0;
  int openEndId_ = 0;
};

}  // namespace game
