// One picture's live state: builds a part state per part of the picture data (records matched by
// index), unlocks the next part when one completes and passes the completion and every save
// request on. Handlers hold `this`, so a picture state stays where it was made (held by pointer).
#pragma once

#include <memory>

#include "game/pictures/IPictureState.h"
#include "game/pictures/PicturePartState.h"
#include "game/save/GameSave.h"

namespace game {

class PictureState final : public IPictureState {
 public:
  PictureState(const IPictureData* data, PictureStateSave save);
  PictureState(const PictureState&) = delete;
  PictureState& operator=(const PictureState&) = delete;

  Event& OnPartReveled() override { return onPartReveled_; }
  Event& OnSave() override { return onSave_; }
  const IPictureData* Data() const override { return data_; }
  const std::vector<IPicturePartState*>& Parts() const override { return parts_; }
  bool IsUnlock() const override;
  bool IsRevealed() const override;
  void SetAsUnlocked() override;
  const PictureStateSave& Save() override;

 private:
  void OnRevealed(const EventArgs& args);
  void OnPieceSave();

  const IPictureData* data_;
  PictureStateSave _save;
  std::vector<std::unique_ptr<PicturePartState>> ownedParts_;
  // Part records beyond this picture's parts (saved under a content with more), written back untouched.
  std::vector<PicturePartSave> extraPartRecords_;
  std::vector<IPicturePartState*> parts_;
  Event onPartReveled_, onSave_;
};

}  // namespace game
