// A countdown towards a UTC moment, driven by the frame loop. While it is on, every frame passes
// the remaining time as readable text to OnTimeChange; when the moment has passed it turns itself
// off and raises OnTimeEnd once. TurnOff stops it early and raises OnTimerTurnOff. After it ends
// it raises nothing until the next Init.
//
// As a component (on the "EventTimer" node) the scene's update drives it; without a scene the
// owner calls Tick once per frame. While it is on it asks the frame loop for a frame when its text
// next changes (a still window sleeps until then).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/TimeSource.h"
#include "engine/platform/CallbackList.h"

namespace game {

class MonoTimer final : public engine::Component {
 public:
  explicit MonoTimer(const engine::TimeSource& time) : time_(time) {}

  engine::CallbackList<const std::string&>& OnTimeChange() { return onTimeChange_; }
  engine::CallbackList<>& OnTimeEnd() { return onTimeEnd_; }
  engine::CallbackList<>& OnTimerTurnOff() { return onTimerTurnOff_; }

  void Init(engine::UtcTime endTime);
  void TurnOff();

  // One frame of the countdown.
  void Tick();
  void Update(const engine::FrameInfo& frame) override;

  bool IsOn() const { return _isOn; }
  engine::UtcTime EndTime() const { return _endTime; }

  // "1 d 3 h 5 m", "2 h 7 m 05 s", "4 m 05 s", "09 s": the form is chosen by the span's size.
  static std::string ToReadableString(std::chrono::microseconds span);

 private:
  void AskForNextSecond(std::chrono::microseconds remaining) const;

  const engine::TimeSource& time_;
  engine::CallbackList<const std::string&> onTimeChange_;
  engine::CallbackList<> onTimeEnd_;
  engine::CallbackList<> onTimerTurnOff_;
  engine::UtcTime _endTime{};
  bool _isOn = false;
};

}  // namespace game
