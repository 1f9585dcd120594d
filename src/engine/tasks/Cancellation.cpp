/*
 * Implements cancellation around one state shared by a source and its tokens, holding a flag and a
 * list of callbacks. Cancelling sets the flag and runs the callbacks once; a linked source is a
 * callback on each parent token that cancels the new state. The flag and list have no lock, so
 * uses of one state must not overlap across threads.
 */
#include "engine/tasks/Cancellation.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace detail {

struct CancellationState {
  bool cancelled = false;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  // Registrations on the tokens this state is linked to.
  std::vector<CancellationRegistration> links;

  void Cancel() {
    if (cancelled) return;
    // Set before the callbacks run, so a Cancel from inside one returns at once.
    cancelled = true;
    // The list is moved out first because a callback may call Dispose, which would otherwise erase
    // from the vector being walked.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, callback] : pending) {
      if (callback) callback();
    }
    links.clear();
  }
};

}  // namespace detail

// Id 0 means no registration, so the moved-from object's Dispose does nothing.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
  if (this != &other) {
    // Without this the old callback would stay registered with nothing left to remove it.
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (id_ == 0) return;
  // The state may be gone already, and its callbacks with it.
  if (auto state = state_.lock()) {
    std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == id_; });
  }
  state_.reset();
  id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  // A token without a state can't be cancelled, so the callback is dropped.
  if (!state_) return {};
  // The callback runs before Register returns, so the caller must be ready for it.
  if (state_->cancelled) {
    callback();
    return {};
  }
  const auto id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
  return CreateLinked(std::vector<CancellationToken>(tokens));
}

CancellationSource CancellationSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
  CancellationSource source;
  // A weak pointer, so that a long-lived parent token does not keep the linked state alive.
  std::weak_ptr<detail::CancellationState> weak = source.state_;
  for (const auto& token : tokens) {
    // One cancelled parent settles the result; the remaining tokens need no link.
    if (token.IsCancellationRequested()) {
      source.Cancel();
      break;
    }
    auto registration = token.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    });
    source.state_->links.push_back(std::move(registration));
  }
  return source;
}

bool CancellationSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationSource::Cancel() {
  // A callback may destroy this source; the local copy keeps the state alive until Cancel returns.
  auto keepAlive = state_;
  keepAlive->Cancel();
}

}  // namespace engine
