// The wait a first tap opens for a second one (the grid cells and the chest queue tell a tap from a
// double tap with it): a second tap inside the window makes a double tap and no single tap is
// reported; otherwise the single tap is reported once the window has passed.
//
// A pending single tap never outlives what follows it: it ends without being reported when input
// gets blocked (a spin or any queued animation starts), also when the window passes while input is
// blocked, and its owner cancels it when a drag starts or the owner is hidden.
#pragma once

#include <functional>
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class SingleTapWait {
 public:
  SingleTapWait() = default;
  ~SingleTapWait();
  SingleTapWait(const SingleTapWait&) = delete;
  SingleTapWait& operator=(const SingleTapWait&) = delete;

  bool IsPending() const { return pending_; }
  // Opens the window (after cancelling a pending one): `onSingleTap` runs after `waitMs`
  // milliseconds on the frame loop unless the wait is cancelled first, by Cancel, by `lifetime`
  // or by input being blocked.
  void Start(int waitMs, engine::CancellationToken lifetime, std::function<void()> onSingleTap);
  // Ends a pending wait without reporting it (nothing when none is pending).
  void Cancel();

 private:
  engine::Task<> Wait(int waitMs, engine::CancellationToken ct);
  void Finish();

  bool pending_ = false;
  std::optional<engine::CancellationSource> source_;
  std::function<void()> onSingleTap_;
  engine::CancellationRegistration lifetime_;
  int blockChangedId_ = 0;
};

}  // namespace game
