// The flying image that announces an item level reached for the first time: it starts on the
// merged cell, flies with a tail to the slot machine and shrinks away as it arrives. One element
// is reused; a new announcement restarts it from its own start.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class ParticleEmitter;
}  // namespace engine

namespace game {

class NewLevelUpElement final : public engine::Component {
 public:
  static constexpr double kShrinkStartSeconds = 0.5;

  struct View {
    engine::Image* image = nullptr;
    std::function<engine::ParticleEmitter*(engine::Node& parent)> tailParticle;
    double moveElementDuration = 0.5;
  };
  explicit NewLevelUpElement(View view) : view_(std::move(view)) {}

  void Animate(std::string sprite, engine::Vec2 startPosition, engine::Vec2 endPosition,
               std::function<void()> onComplete);
  bool IsAnimating() const { return sequence_ && sequence_->IsPlaying(); }
  const View& GetView() const { return view_; }

 private:
  engine::Task<> Play(engine::SequencePtr sequence, std::function<void()> onComplete);

  View view_;
  engine::SequencePtr sequence_;
  engine::Node* tail_ = nullptr;
};

}  // namespace game
