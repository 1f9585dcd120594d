// Frame time: a monotonic clock in integer microseconds. The app uses the real clock; tests and
// headless runs use the manual one and step it themselves.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMicros() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  std::int64_t NowMicros() const override;

 private:
  std::int64_t originNanos_;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t startMicros = 0) : now_(startMicros) {}
  std::int64_t NowMicros() const override { return now_; }
  void AdvanceMicros(std::int64_t micros) { now_ += micros; }
  void AdvanceMillis(std::int64_t millis) { now_ += millis * 1000; }
  void SetMicros(std::int64_t micros) { now_ = micros; }

 private:
  std::int64_t now_;
};

}  // namespace engine
