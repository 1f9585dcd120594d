// The sound of turning reels: one loop for all the reels of the machine, started when the first
// reel begins to turn and stopped when the last one stops.
#pragma once

namespace game {

class ReelsLoopSound {
 public:
  void ReelStarted();
  void ReelStopped();

 private:
  int turningReels_ = 0;
};

}  // namespace game
