/*
 * Keeps one process-wide blocked flag and tells the listeners about each Block and Unblock, even a
 * repeated one.
 */
#include "game/ui/InputBlocker.h"

namespace game {

InputBlocker& InputBlocker::Instance() {
  static InputBlocker blocker;
  return blocker;
}

void InputBlocker::Block() {
  isBlocked_ = true;
  onBlockChanged_.Invoke(true);
}

void InputBlocker::Unblock() {
  isBlocked_ = false;
  onBlockChanged_.Invoke(false);
}

}  // namespace game
