/*
 * Plays the open animation from the supplied builder and raises the end event even when there is
 * nothing to play, so a waiting element is not left hanging.
 */
#include "game/puzzle/ChestQueueElementAnimation.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace game {

void ChestQueueElementAnimation::SetTrigger(std::string_view trigger) {
  if (trigger != kOpenTrigger) {
    engine::Log::Warning("[ChestQueue] The chest visual has no animation for the trigger " + std::string(trigger));
    return;
  }
  if (running_) running_->Kill();
  running_ = openAnimation_ ? openAnimation_(*GetNode()) : nullptr;
  if (!running_) {
    OpenAnimationEnd();
    return;
  }
  running_->AppendCallback([this] { OpenAnimationEnd(); });
}

void ChestQueueElementAnimation::OpenAnimationEnd() { OpenAnimationEndEvent.Invoke(); }

void ChestQueueElementAnimation::OnDestroy() {
  // The appended callback captures this, so the sequence must not outlive the component.
  if (running_) running_->Kill();
  running_.reset();
}

}  // namespace game
