// The current mission and the best chest to open. Load subscribes to the jigsaw reveals.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class MissionManager final : public IMissionManager, public IManager {
 public:
  void Init(IJigsawPuzzleManager* jigsawPuzzleManager, IStorageManager* storageManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  Event& OnNewMission() override { return onNewMission_; }
  Event& OnUpdateHighlightElements() override { return onUpdateHighlightElements_; }
  Event& OnMissionReady() override { return onMissionReady_; }
  bool MissionReady() const override;
  StorageItemStatePtr BestChestToFillMission() const override;
  int CurrentMission() const override;
  void OnItemChange() override;

 private:
  void PickNewMission();
  void CheckMissionReady();

  IJigsawPuzzleManager* jigsawPuzzleManager_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  Event onNewMission_, onUpdateHighlightElements_, onMissionReady_;
};

}  // namespace game
