// Awaiting a tween from a coroutine:
//   co_await AwaitCompletion(tween, ct);   or   co_await tween;
// returns when the tween completes or is killed (a kill counts as done: nothing is thrown; a
// destroyed target kills its tween, so this returns then too). A tween that is already done, or
// no tween at all, returns at once. If `ct` is cancelled first the await throws OperationCanceled
// and the tween is left running: whoever owns it decides whether to kill it.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {

Task<> AwaitCompletion(TweenPtr tween, CancellationToken ct = {});

template <class T>
  requires std::is_base_of_v<Tween, T>
Task<>::Awaiter operator co_await(const std::shared_ptr<T>& tween) {
  return AwaitCompletion(tween).operator co_await();
}

}  // namespace engine
