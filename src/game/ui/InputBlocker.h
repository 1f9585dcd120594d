// The process-wide input blocker: a flag the animation queue sets while it runs, and the event
// screens follow to stop taking taps meanwhile. It is a flag, not a counter: one Unblock releases
// any number of Block calls.
#pragma once

#include "engine/platform/CallbackList.h"

namespace game {

class InputBlocker {
 public:
  // The one blocker, made on first use.
  static InputBlocker& Instance();

  // Sets the flag, then raises OnBlockChanged(true).
  void Block();
  // Clears the flag, then raises OnBlockChanged(false).
  void Unblock();

  bool IsBlocked() const { return isBlocked_; }
  // Sets the flag without raising the event.
  void SetIsBlocked(bool isBlocked) { isBlocked_ = isBlocked; }
  // Raised with the new blocked state by Block and Unblock.
  engine::CallbackList<bool>& OnBlockChanged() { return onBlockChanged_; }

 private:
  InputBlocker() = default;

  bool isBlocked_ = false;
  engine::CallbackList<bool> onBlockChanged_;
};

}  // namespace game
