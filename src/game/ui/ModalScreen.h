// The screens that cover the game and take the player's attention: a popup and the settings
// screen. Whatever plays on by itself behind them (auto spin) follows OnOpened and stops.
#pragma once

#include "engine/platform/CallbackList.h"

namespace game {

class ModalScreen {
 public:
  // Raised when a popup or the settings screen has opened.
  static engine::CallbackList<>& OnOpened() {
    static engine::CallbackList<> list;
    return list;
  }
};

}  // namespace game
