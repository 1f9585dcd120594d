// Arguments of a finished picture part: the part's data and the picture it belongs to (the picture
// fills the latter in before it passes the event on).
#pragma once

#include "game/core/Event.h"

namespace game {

class IPicturePartData;
class IPictureState;

struct OnPartRevealedEventArgs : EventArgs {
  OnPartRevealedEventArgs(const IPicturePartData* data, IPictureState* pictureState)
      : Data(data), PictureState(pictureState) {}
  const IPicturePartData* Data = nullptr;
  IPictureState* PictureState = nullptr;
};

}  // namespace game
