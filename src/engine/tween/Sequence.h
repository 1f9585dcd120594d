// A time line of tweens, callbacks and intervals. Pieces are placed when the sequence is built:
//   Append(t)            at the current end of the time line
//   Join(t)              at the start of the piece added last (appended, joined or inserted)
//   Insert(time, t)      at an absolute time
//   Prepend(t)           at the start, moving everything else later by its length
//   AppendInterval(s) / PrependInterval(s)   empty time at the end / at the start
//   AppendCallback(f), JoinCallback(f), InsertCallback(time, f)   zero-length calls
// A piece's own delay and loops count in its length. Sequences nest.
//
// Playing: the time line moves forward by the frame's time. Within one frame it stops at every
// moment where something starts or ends, so pieces start, complete and call back in time order,
// and time left over from a finished piece carries into the next. A callback fires exactly once
// each time the time line passes it, however large the step; Complete() passes the whole rest of
// the time line the same way. Killing the sequence kills its pieces. Loops restart the time line
// (the pieces go back to their start values first); Yoyo is not offered for sequences.
//
// A sequence is built before it starts to play (in the frame it was made, or while it waits for
// its delay): adding to a sequence that has started is refused.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
 public:
  // Prefer tween::NewSequence(), which registers the sequence with the manager.
  Sequence() = default;

  SequencePtr Append(TweenPtr piece);
  SequencePtr Join(TweenPtr piece);
  SequencePtr Insert(double atSeconds, TweenPtr piece);
  SequencePtr Prepend(TweenPtr piece);
  SequencePtr AppendInterval(double seconds);
  SequencePtr PrependInterval(double seconds);
  SequencePtr AppendCallback(TweenCallback callback);
  SequencePtr JoinCallback(TweenCallback callback);
  SequencePtr InsertCallback(double atSeconds, TweenCallback callback);

  // The settings of Tween, returning the sequence.
  SequencePtr SetDelay(double seconds);
  SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart);
  SequencePtr OnStart(TweenCallback callback);
  SequencePtr OnUpdate(TweenCallback callback);
  SequencePtr OnComplete(TweenCallback callback);
  SequencePtr OnKill(TweenCallback callback);
  SequencePtr SetTarget(Node* node);
  SequencePtr SetUpdate(bool ignoreTimeScale);
  SequencePtr SetTimeScale(float scale);

  std::size_t PieceCount() const { return pieces_.size(); }

 protected:
  std::int64_t LoopDurationMicros() const override;
  void RenderLocal(std::int64_t local) override;
  void RewindToStart() override;
  std::int64_t NextEventAfter(std::int64_t position) const override;
  void KillChildren() override;
  void ReleaseOwned() override;
  bool SupportsEase() const override { return false; }
  bool SupportsYoyo() const override { return false; }

 private:
  struct Piece {
    TweenPtr tween;
    std::int64_t start = 0;
  };

  SequencePtr Me();
  bool CanChange(const char* operation) const;
  bool Adopt(const TweenPtr& piece);
  void Place(TweenPtr piece, std::int64_t start);
  void ShiftAll(std::int64_t by);
  static std::int64_t Length(const Tween& tween) { return tween.TotalMicros(); }
  // The earliest moment after `local` (in the pass) at which one of the pieces changes state.
  std::int64_t NextPieceEventAfter(std::int64_t local) const;
  // Moves every piece forward to `local` within the current pass, stopping at each event.
  void AdvancePiecesTo(std::int64_t local, std::uint64_t generation);

  std::vector<Piece> pieces_;  // by start time; equal starts in the order they were added
  std::int64_t extent_ = 0;    // length set by intervals (pieces may reach further)
  std::int64_t lastStart_ = 0;
  std::int64_t completedLoops_ = 0;
  std::int64_t renderedLocal_ = 0;  // how far the pieces have been moved in this pass
};

}  // namespace engine
