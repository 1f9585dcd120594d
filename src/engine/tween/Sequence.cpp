/*
 * Lays tweens out on one time line and plays them by moving each piece to its own local position.
 * The building calls check that the sequence may still change, adopt the piece and insert it by
 * start time. During play, RenderLocal() splits the elapsed time into passes and AdvancePiecesTo()
 * walks each pass from one event to the next. Callbacks run in the middle of that walk and may
 * kill or rewind the sequence, so the walk compares the generation counter after each piece.
 * Positions are whole microseconds, and a piece's length includes its delay and loops.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// A zero-length piece that calls a function when the time line reaches it.
class CallbackTween final : public Tween {
 public:
  explicit CallbackTween(TweenCallback action) : action_(std::move(action)) {}

 protected:
  // With no length the piece starts and completes in the same GotoPosition() call, so the action
  // runs once per pass; Rewind() arms it again for the next loop.
  std::int64_t LoopDurationMicros() const override { return 0; }
  void RenderLocal(std::int64_t /*local*/) override { Fire(action_, "Sequence"); }
  void ReleaseOwned() override { action_ = nullptr; }

 private:
  TweenCallback action_;
};

// Written as a negated comparison so that NaN is caught along with negative times.
std::int64_t StartMicros(double seconds) {
  if (!(seconds >= 0.0)) {
    Log::Warning("[Tween] A sequence time must be >= 0 seconds; using 0");
    return 0;
  }
  return tween_detail::DurationMicros(seconds);
}

}  // namespace

SequencePtr Sequence::Me() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanChange(const char* operation) const {
  if (!killed_ && !complete_ && !started_ && position_ == 0) return true;
  Log::Warning(std::string("[Tween] ") + operation +
               " on a sequence that has started or ended is ignored");
  return false;
}

// Takes the piece over, or logs why not and leaves it unchanged.
bool Sequence::Adopt(const TweenPtr& piece) {
  if (!piece) {
    Log::Warning("[Tween] A sequence was given no tween; ignored");
    return false;
  }
  // Walks up through the parents, so a sequence cannot be put into one of its own descendants
  // either. Such a ring would make the length calculation recurse without end.
  for (const Tween* level = this; level; level = level->parent_) {
    if (level == piece.get()) {
      Log::Warning("[Tween] A sequence cannot contain itself; ignored");
      return false;
    }
  }
  if (piece->parent_) {
    Log::Warning("[Tween] The tween is already inside a sequence; ignored");
    return false;
  }
  if (piece->killed_ || piece->started_ || piece->position_ > 0) {
    Log::Warning("[Tween] A tween that has started or ended cannot join a sequence; ignored");
    return false;
  }
  // An endless piece has no finite length, so nothing could be placed after it.
  if (piece->loops_ < 0) {
    Log::Warning("[Tween] A tween inside a sequence cannot loop forever; it plays once");
    piece->loops_ = 1;
  }
  piece->parent_ = this;
  // Play() is refused once a parent is set, so a pause brought along could no longer be lifted.
  piece->paused_ = false;
  return true;
}

// upper_bound puts the piece after those with an equal start, which keeps the order of adding:
// with starts 0, 500 and 500, a new 500 goes last. AdvancePiecesTo() plays pieces in this order.
void Sequence::Place(TweenPtr piece, std::int64_t start) {
  const auto at = std::upper_bound(pieces_.begin(), pieces_.end(), start,
                                   [](std::int64_t s, const Piece& p) { return s < p.start; });
  pieces_.insert(at, Piece{std::move(piece), start});
  lastStart_ = start;
}

void Sequence::ShiftAll(std::int64_t by) {
  for (auto& piece : pieces_) piece.start += by;
  extent_ += by;
  lastStart_ += by;
}

// The start is fixed here from the current length. A delay or loop count given to an earlier piece
// later on makes that piece longer but does not move this one.
SequencePtr Sequence::Append(TweenPtr piece) {
  if (CanChange("Append") && Adopt(piece)) Place(std::move(piece), LoopDurationMicros());
  return Me();
}

SequencePtr Sequence::Join(TweenPtr piece) {
  if (CanChange("Join") && Adopt(piece)) Place(std::move(piece), lastStart_);
  return Me();
}

SequencePtr Sequence::Insert(double atSeconds, TweenPtr piece) {
  if (CanChange("Insert") && Adopt(piece)) Place(std::move(piece), StartMicros(atSeconds));
  return Me();
}

// The others are shifted before the piece is inserted, so that it stays at 0 itself. A Join() that
// follows also starts at 0.
SequencePtr Sequence::Prepend(TweenPtr piece) {
  if (CanChange("Prepend") && Adopt(piece)) {
    ShiftAll(Length(*piece));
    Place(std::move(piece), 0);
  }
  return Me();
}

// After a 1 s piece, an interval of 0.5 s sets the extent to 1.5 s, where the next Append() goes.
// The gap counts as the last addition, so a Join() starts at 1 s, together with the gap.
SequencePtr Sequence::AppendInterval(double seconds) {
  if (CanChange("AppendInterval")) {
    const std::int64_t end = LoopDurationMicros();
    extent_ = end + tween_detail::DurationMicros(seconds);
    lastStart_ = end;
  }
  return Me();
}

SequencePtr Sequence::PrependInterval(double seconds) {
  if (CanChange("PrependInterval")) {
    const std::int64_t length = tween_detail::DurationMicros(seconds);
    extent_ = LoopDurationMicros();
    ShiftAll(length);
  }
  return Me();
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) {
  return Append(std::make_shared<CallbackTween>(std::move(callback)));
}

SequencePtr Sequence::JoinCallback(TweenCallback callback) {
  return Join(std::make_shared<CallbackTween>(std::move(callback)));
}

SequencePtr Sequence::InsertCallback(double atSeconds, TweenCallback callback) {
  return Insert(atSeconds, std::make_shared<CallbackTween>(std::move(callback)));
}

// This setter and those below hide the Tween versions just to return SequencePtr, which keeps
// Append() and the like available later in a call chain.
SequencePtr Sequence::SetDelay(double seconds) {
  Tween::SetDelay(seconds);
  return Me();
}
SequencePtr Sequence::SetLoops(int loops, LoopType type) {
  Tween::SetLoops(loops, type);
  return Me();
}
SequencePtr Sequence::OnStart(TweenCallback callback) {
  Tween::OnStart(std::move(callback));
  return Me();
}
SequencePtr Sequence::OnUpdate(TweenCallback callback) {
  Tween::OnUpdate(std::move(callback));
  return Me();
}
SequencePtr Sequence::OnComplete(TweenCallback callback) {
  Tween::OnComplete(std::move(callback));
  return Me();
}
SequencePtr Sequence::OnKill(TweenCallback callback) {
  Tween::OnKill(std::move(callback));
  return Me();
}
SequencePtr Sequence::SetTarget(Node* node) {
  Tween::SetTarget(node);
  return Me();
}
SequencePtr Sequence::SetUpdate(bool ignoreTimeScale) {
  Tween::SetUpdate(ignoreTimeScale);
  return Me();
}
SequencePtr Sequence::SetTimeScale(float scale) {
  Tween::SetTimeScale(scale);
  return Me();
}

std::int64_t Sequence::LoopDurationMicros() const {
  std::int64_t length = extent_;
  for (const auto& piece : pieces_) length = std::max(length, piece.start + Length(*piece.tween));
  return length;
}

// A piece that is still ahead gets a negative position and answers 0, which becomes its start time
// here. kForever means no further event and is skipped before the start is added.
std::int64_t Sequence::NextPieceEventAfter(std::int64_t local) const {
  std::int64_t next = kForever;
  for (const auto& piece : pieces_) {
    const std::int64_t event = piece.tween->NextEventAfter(local - piece.start);
    if (event == kForever) continue;
    next = std::min(next, piece.start + event);
  }
  return next;
}

// Lets an outer sequence stop at the events inside this one. The position is reduced to a place in
// the current pass, and the end of the pass counts as an event too. With a 1 s pass, no delay and
// position 2.3 s, the pass began at 2 s and the pieces are asked about 0.3 s.
std::int64_t Sequence::NextEventAfter(std::int64_t position) const {
  if (position < 0) return 0;
  if (position < delay_) return delay_;
  const std::int64_t total = TotalMicros();
  if (position >= total) return kForever;
  const std::int64_t pass = LoopDurationMicros();
  if (pass <= 0) return total;
  const std::int64_t local = position - delay_;
  const std::int64_t loopStart = local / pass * pass;
  const std::int64_t next = std::min(pass, NextPieceEventAfter(local - loopStart));
  return std::min(total, delay_ + loopStart + next);
}

// Take A from 0 to 1 s, B from 1 to 1.5 s, and a step from 0.9 to 1.2 s. The first round stops at
// 1 s, where A completes and B starts; the second moves B to 0.2 s.
void Sequence::AdvancePiecesTo(std::int64_t local, std::uint64_t generation) {
  while (true) {
    std::int64_t next = NextPieceEventAfter(renderedLocal_);
    // Falling back to `local` guarantees progress, so the loop ends even when no event lies ahead.
    if (next <= renderedLocal_ || next > local) next = local;
    renderedLocal_ = next;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      // A copy, because a callback inside GotoPosition() may end the sequence and let go of its
      // pieces.
      const TweenPtr piece = pieces_[i].tween;
      const std::int64_t start = pieces_[i].start;
      if (piece->killed_ || piece->complete_ || next < start) continue;
      piece->GotoPosition(next - start);
      if (killed_ || generation_ != generation) return;
    }
    if (next >= local) return;
  }
}

void Sequence::RenderLocal(std::int64_t local) {
  const std::uint64_t generation = generation_;
  const std::int64_t pass = LoopDurationMicros();
  // A sequence without length runs its pieces once, whatever the loop count.
  if (pass <= 0) {
    AdvancePiecesTo(0, generation);
    return;
  }
  const std::int64_t lastLoop = loops_ < 0 ? kForever : loops_ - 1;
  // At the very end the division gives one pass too many: 3 loops of 1 s at 3 s give 3. Capping it
  // at 2 leaves the pieces at the end of the last pass instead of rewinding them.
  const std::int64_t loop = std::min(local / pass, lastLoop);
  while (completedLoops_ < loop) {
    AdvancePiecesTo(pass, generation);
    if (killed_ || generation_ != generation) return;
    ++completedLoops_;
    // Backwards, so that when two pieces move the same property, the start value of the earlier
    // one is restored last and stays.
    for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) it->tween->Rewind();
    renderedLocal_ = 0;
  }
  AdvancePiecesTo(local - loop * pass, generation);
}

void Sequence::RewindToStart() {
  for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) it->tween->Rewind();
  completedLoops_ = 0;
  renderedLocal_ = 0;
}

void Sequence::KillChildren() {
  // Copied: a piece's OnKill may drop the last outside reference to anything.
  const auto pieces = pieces_;
  // KillInternal() and not Kill(), which refuses a tween that has a parent.
  for (const auto& piece : pieces) piece.tween->KillInternal();
}

// Passes the release on to the pieces, whose callbacks may hold references back to this sequence
// and would otherwise keep it alive.
void Sequence::ReleaseOwned() {
  auto pieces = std::move(pieces_);
  pieces_.clear();
  for (auto& piece : pieces) piece.tween->ReleaseResources();
}

}  // namespace engine
