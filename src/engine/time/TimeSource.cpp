/*
 * Supplies calendar time from the system or from a settable source, and converts it to Unix
 * seconds, OLE dates and ISO text. The manual source adds up a base, the manual advances and the
 * time a followed clock has moved since its origin. Set and Follow rebase all three together, so
 * that no part is counted twice.
 */
#include "engine/time/TimeSource.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/time/Clock.h"

namespace engine {

using std::chrono::duration_cast;
using std::chrono::microseconds;

double TimeSource::UnixSecondsNow() const { return ToUnixSeconds(UtcNow()); }

std::int64_t TimeSource::LocalNowMicros() const {
  return duration_cast<microseconds>(UtcNow().time_since_epoch()).count() +
         static_cast<std::int64_t>(UtcOffsetSeconds()) * 1'000'000;
}

UtcTime RealTimeSource::UtcNow() const { return std::chrono::system_clock::now(); }

int RealTimeSource::UtcOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff includes any daylight saving in force now, so the offset can change during a run.
  return static_cast<int>(local.tm_gmtoff);
}

ManualTimeSource::ManualTimeSource(UtcTime start, const Clock* follow) : base_(start) {
  Follow(follow);
}

UtcTime ManualTimeSource::UtcNow() const {
  auto now = base_ + extra_;
  if (follow_) now += microseconds(follow_->NowMicros() - followOrigin_);
  return std::chrono::time_point_cast<UtcTime::duration>(now);
}

void ManualTimeSource::Set(UtcTime time) {
  base_ = time;
  extra_ = microseconds(0);
  if (follow_) followOrigin_ = follow_->NowMicros();
}

void ManualTimeSource::AdvanceSeconds(double seconds) {
  extra_ += microseconds(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

void ManualTimeSource::Follow(const Clock* clock) {
  // Read before follow_ changes, so time gained from the old clock is folded into the base and
  // "now" does not jump on switching.
  base_ = UtcNow();
  extra_ = microseconds(0);
  follow_ = clock;
  followOrigin_ = clock ? clock->NowMicros() : 0;
}

UtcTime ManualTimeSource::FromUnixSeconds(double seconds) { return engine::FromUnixSeconds(seconds); }

double ToUnixSeconds(UtcTime time) {
  return static_cast<double>(duration_cast<microseconds>(time.time_since_epoch()).count()) / 1e6;
}

UtcTime FromUnixSeconds(double seconds) {
  return UtcTime(duration_cast<UtcTime::duration>(
      microseconds(static_cast<std::int64_t>(std::llround(seconds * 1e6)))));
}

namespace {
constexpr double kOleEpochUnixSeconds = -2209161600.0;  // 1899-12-30T00:00:00Z
}

// Unix time 0 gives 25569.0, and noon on that day gives 25569.5.
double ToOleDate(UtcTime time) { return (ToUnixSeconds(time) - kOleEpochUnixSeconds) / 86400.0; }

UtcTime FromOleDate(double oleDate) {
  return FromUnixSeconds(oleDate * 86400.0 + kOleEpochUnixSeconds);
}

std::string ToIso8601Utc(UtcTime time) {
  const auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
  std::int64_t seconds = micros / 1'000'000;
  std::int64_t rest = micros % 1'000'000;
  // Division truncates towards zero, so times before 1970 can leave a negative rest: -1
  // microsecond becomes second -1 with rest 999,999, printed as 23:59:59.999.
  if (rest < 0) {
    rest += 1'000'000;
    --seconds;
  }
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(rest / 1000));
  return text;
}

}  // namespace engine
