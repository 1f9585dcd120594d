/*
 * Flies one reused image from a start to an end point: Animate resets the node, builds the tween
 * sequence and hands it to Play, which waits for its end, stops the tail and calls onComplete.
 */
#include "game/storage/NewLevelUpElement.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"

namespace game {

void NewLevelUpElement::Animate(std::string sprite, engine::Vec2 startPosition, engine::Vec2 endPosition,
                                std::function<void()> onComplete) {
  if (sequence_) sequence_->Kill();
  if (tail_) tail_->Destroy();
  tail_ = nullptr;
  engine::Node* node = GetNode();
  node->SetActive(false);
  view_.image->SetSprite(std::move(sprite));
  view_.image->GetNode()->Transform().localScale = {1.0f, 1.0f};
  node->Transform().SetWorldPosition(startPosition);
  node->SetActive(true);

  const double duration = view_.moveElementDuration;
  auto sequence = engine::tween::NewSequence();
  sequence->AppendCallback([this, node] {
    if (!view_.tailParticle) return;
    if (engine::ParticleEmitter* tail = view_.tailParticle(*node)) {
      tail_ = tail->GetNode();
      tail->Play();
    }
  });
  sequence->Append(engine::tween::Move(node, endPosition, duration));
  // The shrink starts at a fixed 0.5 s, whatever the duration. With duration 0.5 it runs from 0.5
  // to 0.75 s, after the move; with 1.0 it runs from 0.5 to 1.0 s and ends with it.
  sequence->Insert(kShrinkStartSeconds, engine::tween::Scale(view_.image->GetNode(), 0.0f, duration * 0.5));
  sequence->SetTarget(node);
  sequence_ = sequence;
  Play(sequence, std::move(onComplete)).Forget();
}

engine::Task<> NewLevelUpElement::Play(engine::SequencePtr sequence, std::function<void()> onComplete) {
  co_await engine::AwaitCompletion(sequence, DestroyToken());
  // A newer Animate has replaced sequence_ and owns tail_, so an older wait must not stop that
  // tail.
  if (sequence_ == sequence && tail_) {
    if (auto* tail = tail_->GetComponent<engine::ParticleEmitter>()) tail->Stop();
  }
  if (onComplete) onComplete();
}

}  // namespace game
