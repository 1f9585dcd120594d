// Task<T>: an eagerly started coroutine, like an async method. Calling a coroutine runs it up to
// its first real wait; awaiting a task resumes the awaiter when it ends and rethrows its exception.
// A task that ends with an exception nobody observed (awaited or read) logs it as an error when the
// last handle goes. Cancellation (OperationCanceled) is never reported as unobserved.
//
// Pitfall: a coroutine lambda must not capture; captures die at the first suspension. Use a member
// function or a free function that takes its values by value.
#pragma once

#include "engine/tasks/Coroutine.h"
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/tasks/Cancellation.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

void ReportUnobservedTaskException(std::exception_ptr exception);
bool IsCancellation(std::exception_ptr exception);

struct TaskStateBase {
  bool done = false;
  bool observed = false;
  std::exception_ptr exception;
  std::vector<std::coroutine_handle<>> continuations;

  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase() {
    if (exception && !observed) ReportUnobservedTaskException(exception);
  }

  // Marks the task done and hands back the awaiter to resume last (symmetric transfer); the
  // others are resumed here in the order they started waiting.
  std::coroutine_handle<> Finish() {
    done = true;
    auto waiting = std::move(continuations);
    continuations.clear();
    if (waiting.empty()) return std::noop_coroutine();
    for (std::size_t i = 0; i + 1 < waiting.size(); ++i) waiting[i].resume();
    return waiting.back();
  }
  void RethrowIfFaulted() {
    observed = true;
    if (exception) std::rethrow_exception(exception);
  }
};

template <typename T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

template <typename T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { state->exception = std::current_exception(); }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      // The frame goes first; the shared state outlives it for whoever holds the task.
      std::shared_ptr<TaskState<T>> finished = std::move(handle.promise().state);
      handle.destroy();
      return finished->Finish();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
  Task<T> get_return_object();
  template <typename U>
  void return_value(U&& value) {
    this->state->value.emplace(std::forward<U>(value));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  Task<void> get_return_object();
  void return_void() noexcept {}
};

}  // namespace detail

template <typename T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using State = detail::TaskState<T>;

  // An empty task handle; IsValid() is false. Awaiting it is a logic error.
  Task() = default;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return IsCompleted() && state_->exception && !IsCanceled(); }
  bool IsCanceled() const {
    return IsCompleted() && state_->exception && detail::IsCancellation(state_->exception);
  }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->exception; }
  // The stored exception (marks it observed).
  std::exception_ptr Exception() const {
    if (!state_) return nullptr;
    state_->observed = true;
    return state_->exception;
  }
  // Result of a completed task; rethrows its exception.
  decltype(auto) Result() const {
    if (!IsCompleted()) throw std::logic_error("Task.Result read before the task completed");
    state_->RethrowIfFaulted();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }
  // Drops this handle without observing; an exception is then reported when the task ends.
  void Forget() { state_.reset(); }

  static Task FromException(std::exception_ptr exception) {
    auto state = std::make_shared<State>();
    state->exception = exception;
    state->done = true;
    return Task(std::move(state));
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> awaiting) { state->continuations.push_back(awaiting); }
    T await_resume() {
      state->RethrowIfFaulted();
      if constexpr (!std::is_void_v<T>) return *state->value;
    }
  };
  Awaiter operator co_await() const {
    if (!state_) throw std::logic_error("awaiting an empty Task");
    return Awaiter{state_};
  }

  const std::shared_ptr<State>& StateForAdapters() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() {
  return Task<T>(this->state);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

inline Task<void> CompletedTask() {
  auto state = std::make_shared<detail::TaskState<void>>();
  state->done = true;
  return Task<void>(std::move(state));
}

template <typename T>
Task<std::decay_t<T>> FromResult(T&& value) {
  auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
  state->value.emplace(std::forward<T>(value));
  state->done = true;
  return Task<std::decay_t<T>>(std::move(state));
}

// Turns callback-style completions (a button's next click, an advert's close, an HTTP reply
// posted to the main thread) into a task. Completing resumes the awaiters at once.
template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }
  bool IsCompleted() const { return state_->done; }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (state_->done) return false;
    state_->value.emplace(std::move(value));
    Complete();
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    if (state_->done) return false;
    Complete();
    return true;
  }
  bool TrySetException(std::exception_ptr exception) {
    if (state_->done) return false;
    state_->exception = exception;
    Complete();
    return true;
  }
  bool TrySetCanceled();

 private:
  void Complete() {
    auto keepAlive = state_;
    keepAlive->Finish().resume();
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
bool TaskCompletionSource<T>::TrySetCanceled() {
  return TrySetException(std::make_exception_ptr(OperationCanceled()));
}

}  // namespace engine
