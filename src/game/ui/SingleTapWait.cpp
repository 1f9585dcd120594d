/*
 * Runs a cancellable delay and reports the tap if nothing ended the wait first. Start arms three
 * ways out, Cancel, blocked input and the lifetime token, and Finish clears them all, whether the
 * wait ran out or was cancelled.
 */
#include "game/ui/SingleTapWait.h"

#include <utility>

#include "engine/tasks/Awaitables.h"
#include "game/ui/InputBlocker.h"

namespace game {

SingleTapWait::~SingleTapWait() { Cancel(); }

void SingleTapWait::Start(int waitMs, engine::CancellationToken lifetime, std::function<void()> onSingleTap) {
  Cancel();
  pending_ = true;
  onSingleTap_ = std::move(onSingleTap);
  source_.emplace();
  blockChangedId_ = InputBlocker::Instance().OnBlockChanged().Add([this](bool isBlocked) {
    if (isBlocked) Cancel();
  });
  Wait(waitMs, source_->Token()).Forget();
  // Last: a lifetime already over cancels at once.
  lifetime_ = lifetime.Register([this] { Cancel(); });
}

void SingleTapWait::Cancel() {
  // Makes repeated calls harmless, including the one from the destructor.
  if (!pending_) return;
  if (source_) source_->Cancel();
  Finish();
}

void SingleTapWait::Finish() {
  pending_ = false;
  lifetime_.Dispose();
  source_.reset();
  onSingleTap_ = nullptr;
  if (blockChangedId_) InputBlocker::Instance().OnBlockChanged().Remove(blockChangedId_);
  blockChangedId_ = 0;
}

engine::Task<> SingleTapWait::Wait(int waitMs, engine::CancellationToken ct) {
  try {
    co_await engine::Delay(waitMs, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;  // the wait may be gone: touch nothing
  }
  // Finish clears onSingleTap_, so the callback is moved out first. Running it after Finish lets
  // it start a new wait on this object.
  std::function<void()> onSingleTap = std::move(onSingleTap_);
  Finish();
  if (InputBlocker::Instance().IsBlocked()) co_return;
  if (onSingleTap) onSingleTap();
}

}  // namespace game
