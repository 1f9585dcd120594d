// The current mission: which piece rarity the current picture part needs first, which chests can
// deliver a needed rarity (the highlight list), whether such a chest stands on an open cell, and
// which chest is most likely to give the rarest piece on offer. Everything is computed from the
// jigsaw manager's current part and the storage's chests; nothing is saved. With no current part
// (the collection is complete) there is nothing to point at: the first update that finds none
// sends a last not-ready and an empty highlight list, so no widget keeps the last part's marks;
// after that nothing is sent and the mission stays where it was.
#pragma once

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

class MissionManager final : public IMissionManager, public IManager {
 public:
  static constexpr const char* kTag = "[MissionManager] ";

  void Init(IJigsawPuzzleManager* jigsawPuzzleManager, IStorageManager* storageManager);
  // Follows every piece reveal (new mission, then readiness) for the rest of the run, then
  // computes the mission, readiness and highlight once. Completes at once.
  engine::Task<> Load(engine::CancellationToken ct) override;

  Event& OnNewMission() override { return onNewMission_; }
  Event& OnUpdateHighlightElements() override { return onUpdateHighlightElements_; }
  Event& OnMissionReady() override { return onMissionReady_; }
  bool MissionReady() const override;
  // The chest most likely to give the rarest piece any open chest offers; among equal chances the
  // one in the lowest cell. Nothing when no chest stands on an open cell.
  StorageItemStatePtr BestChestToFillMission() const override;
  // The PieceRarity value of the current mission (RARITY_1 before the first computation).
  int CurrentMission() const override { return static_cast<int>(currentMission_); }
  // The grid changed: readiness, then the highlight list.
  void OnItemChange() override;

  PieceRarity CurrentMissionRarity() const { return currentMission_; }

 private:
  void SetNewMission();
  void ChangeHighlight();
  void CheckIfMissionReady();
  // The current part; nullptr once the collection is complete.
  IPicturePartState* CurrentPart() const;
  // The current part; without one (the collection is complete) sends not-ready and an empty
  // highlight list, once until a part is current again.
  IPicturePartState* PartOrAnnounceFinished();

  IJigsawPuzzleManager* _jigsawPuzzleManager = nullptr;
  IStorageManager* _storageManager = nullptr;
  PieceRarity currentMission_ = PieceRarity::RARITY_1;
  bool subscribed_ = false;
  bool finishedAnnounced_ = false;
  Event onNewMission_, onUpdateHighlightElements_, onMissionReady_;
};

}  // namespace game
