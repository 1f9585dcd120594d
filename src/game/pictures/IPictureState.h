// The live state of one picture: its part states in the picture's part order.
#pragma once

#include <vector>

#include "game/core/Event.h"

namespace game {

class IPictureData;
class IPicturePartState;
struct PictureStateSave;

class IPictureState {
 public:
  virtual ~IPictureState() = default;
  virtual Event& OnPartReveled() = 0;  // OnPartRevealedEventArgs, with PictureState set to this picture
  virtual Event& OnSave() = 0;         // no arguments; passes on every part's save request
  virtual const IPictureData* Data() const = 0;
  virtual const std::vector<IPicturePartState*>& Parts() const = 0;
  // Any part is unlocked.
  virtual bool IsUnlock() const = 0;
  // No part is unrevealed (a picture without parts counts as revealed).
  virtual bool IsRevealed() const = 0;
  // Unlocks the first part.
  virtual void SetAsUnlocked() = 0;
  // Copies the live state of every part into the picture's record and returns it.
  virtual const PictureStateSave& Save() = 0;
};

}  // namespace game
