/*
 * Ends on whichever comes first, the tween finishing or the token being cancelled, since the first
 * TrySet call completes the shared state and the other returns false.
 */
#include "engine/tween/Await.h"

namespace engine {

Task<> AwaitCompletion(TweenPtr tween, CancellationToken ct) {
  if (!tween || tween->IsDone()) co_return;
  ct.ThrowIfCancellationRequested();
  TaskCompletionSource<> ended;
  tween->WhenDone([ended]() mutable { ended.TrySetResult(); });
  CancellationRegistration registration =
      ct.Register([ended]() mutable { ended.TrySetCanceled(); });
  co_await ended.GetTask();
}

}  // namespace engine
