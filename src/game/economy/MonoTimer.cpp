#include "game/economy/MonoTimer.h"

#include <cstdlib>

#include "engine/scene/Scene.h"

namespace game {

namespace {

std::string Plain(long long value) { return std::to_string(value); }

// "{0:00}": at least two digits, the sign in front.
std::string TwoDigits(long long value) {
  const long long magnitude = std::llabs(value);
  std::string digits = magnitude < 10 ? "0" + std::to_string(magnitude) : std::to_string(magnitude);
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

void MonoTimer::Init(engine::UtcTime endTime) {
  _endTime = endTime;
  _isOn = true;
}

void MonoTimer::TurnOff() {
  _isOn = false;
  onTimerTurnOff_.Invoke();
}

void MonoTimer::Update(const engine::FrameInfo&) { Tick(); }

void MonoTimer::AskForNextSecond(std::chrono::microseconds remaining) const {
  engine::Scheduler* scheduler = GetScene() ? &GetScene()->GetScheduler() : engine::Scheduler::Current();
  if (!scheduler) return;
  // The text shows the whole seconds left: it next changes when the time left drops below them
  // (and the countdown ends when it drops below zero).
  const std::int64_t toNextSecond = remaining.count() % 1'000'000 + 1;
  scheduler->RequestFrameAt(scheduler->NowMicros() + toNextSecond);
}

void MonoTimer::Tick() {
  if (!_isOn) return;
  const auto remaining = std::chrono::duration_cast<std::chrono::microseconds>(_endTime - time_.UtcNow());
  if (remaining > std::chrono::microseconds::zero()) {
    onTimeChange_.Invoke(ToReadableString(remaining));
    AskForNextSecond(remaining);
    return;
  }
  _isOn = false;
  onTimeEnd_.Invoke();
}

std::string MonoTimer::ToReadableString(std::chrono::microseconds span) {
  using namespace std::chrono;
  // Components of the span, each truncated toward zero like the span itself.
  const long long totalSeconds = duration_cast<seconds>(span).count();
  // For 97,500 s this gives 1 day, 27 % 24 = 3 hours and 1,625 % 60 = 5 minutes: "1 d 3 h 5 m".
  const long long days = totalSeconds / 86'400;
  const long long hours = (totalSeconds / 3'600) % 24;
  const long long minutes = (totalSeconds / 60) % 60;
  const long long secs = totalSeconds % 60;
  if (std::llabs(days) > 0) return Plain(days) + " d " + Plain(hours) + " h " + Plain(minutes) + " m";
  if (std::llabs(hours) > 0) return Plain(hours) + " h " + Plain(minutes) + " m " + TwoDigits(secs) + " s";
  if (std::llabs(minutes) > 0) return Plain(minutes) + " m " + TwoDigits(secs) + " s";
  return TwoDigits(secs) + " s";
}

}  // namespace game
