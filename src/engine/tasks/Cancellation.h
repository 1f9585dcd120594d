// Cooperative cancellation: a source cancels, its tokens observe. A wait whose token is cancelled
// ends by throwing OperationCanceled. Sources can be linked to other tokens, so that cancelling
// any of them cancels the linked source too. Everything here runs on the main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

class OperationCanceled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancellationState;
}

// Removes its callback from the token when destroyed or disposed. Move-only.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // The default token can never be cancelled ("none").
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const { return state_ != nullptr; }
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  // Runs `callback` when the token is cancelled; at once when it already is.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

  bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
      : state_(std::move(state)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

// A handle to one cancellation; copies share it.
class CancellationSource {
 public:
  CancellationSource();
  static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);
  static CancellationSource CreateLinked(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;
  // Cancels once; callbacks run synchronously in registration order. Later calls do nothing.
  void Cancel();

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
