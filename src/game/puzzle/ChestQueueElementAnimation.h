// Sits on a queued chest's visual and plays its designed animations by trigger name. The open
// animation ("Open") reports its last frame through OpenAnimationEnd, which raises
// OpenAnimationEndEvent; the chest element waits for that before the puff follows.
#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace game {

class ChestQueueElementAnimation final : public engine::Component {
 public:
  static constexpr std::string_view kOpenTrigger = "Open";

  // Builds the open animation on the visual's node (scene content, from the view).
  using OpenAnimation = std::function<engine::SequencePtr(engine::Node& visual)>;

  explicit ChestQueueElementAnimation(OpenAnimation openAnimation) : openAnimation_(std::move(openAnimation)) {}

  // Raised once per open animation, on its last frame.
  engine::CallbackList<> OpenAnimationEndEvent;

  // Plays the animation the trigger names; an unknown trigger does nothing.
  void SetTrigger(std::string_view trigger);
  // Called by the open animation's last frame.
  void OpenAnimationEnd();

  bool IsPlaying() const { return running_ && running_->IsPlaying(); }

  void OnDestroy() override;

 private:
  OpenAnimation openAnimation_;
  engine::SequencePtr running_;
};

}  // namespace game
