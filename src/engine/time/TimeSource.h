// Calendar time: UTC "now" and the local clock's offset from it. The game reads refill moments,
// the daily advert cap and self-exclusion in UTC, and loading durations and notification fire
// times on the local clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

class Clock;

using UtcTime = std::chrono::system_clock::time_point;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual UtcTime UtcNow() const = 0;
  // Local time = UTC + this offset (seconds east of Greenwich), at the current moment.
  virtual int UtcOffsetSeconds() const = 0;

  // Convenience views of "now".
  double UnixSecondsNow() const;              // fractional Unix seconds, UTC
  std::int64_t LocalNowMicros() const;        // microseconds since the epoch, shifted to local
};

class RealTimeSource final : public TimeSource {
 public:
  UtcTime UtcNow() const override;
  int UtcOffsetSeconds() const override;
};

// A settable time source. It can follow a frame clock, so that stepping the frame loop in a test
// or headless run also moves calendar time.
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(UtcTime start = FromUnixSeconds(1'767'225'600),  // 2026-01-01T00:00Z
                            const Clock* follow = nullptr);
  UtcTime UtcNow() const override;
  int UtcOffsetSeconds() const override { return offsetSeconds_; }

  void Set(UtcTime time);
  void SetUnixSeconds(double seconds) { Set(FromUnixSeconds(seconds)); }
  void Advance(std::chrono::microseconds delta) { extra_ += delta; }
  void AdvanceSeconds(double seconds);
  void SetUtcOffsetSeconds(int seconds) { offsetSeconds_ = seconds; }
  void Follow(const Clock* clock);

  static UtcTime FromUnixSeconds(double seconds);

 private:
  UtcTime base_;
  std::chrono::microseconds extra_{0};
  const Clock* follow_ = nullptr;
  std::int64_t followOrigin_ = 0;
  int offsetSeconds_ = 0;
};

// Whole-second and date helpers shared by the game's stored times.
double ToUnixSeconds(UtcTime time);
UtcTime FromUnixSeconds(double seconds);
// OLE Automation date: days since 1899-12-30, fraction = time of day.
double ToOleDate(UtcTime time);
UtcTime FromOleDate(double oleDate);
// "2026-01-01T00:00:00.000Z"
std::string ToIso8601Utc(UtcTime time);

}  // namespace engine
