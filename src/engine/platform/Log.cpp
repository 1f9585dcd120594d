/*
 * Sends each log line to standard error, subject to the console settings, and then to the attached
 * sinks regardless of them. The settings and the sink list share one mutex, while the capture and
 * file sinks guard their own data with another. The file sink also tracks its size and moves full
 * files aside under numbered names.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  LogLevel consoleLevel = LogLevel::Warning;
  bool consoleEnabled = true;
  bool verbose = false;
};

// A local static is built on first use, so logging also works from the constructors of other
// static objects.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) { Write(level, message, false); }

void Log::Expected(LogLevel level, std::string_view message) { Write(level, message, true); }

void Log::Write(LogLevel level, std::string_view message, bool expected) {
  // Sinks are copied under the lock and called after it is released, so a sink may add or remove
  // sinks without deadlocking. The copy keeps a sink alive if another thread removes it meanwhile,
  // and that sink may still get this line.
  std::vector<std::shared_ptr<LogSink>> sinks;
  bool toConsole;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    sinks = state.sinks;
    // With the default settings an expected warning passes the level test but stays off the
    // console, because verbose is false.
    toConsole = state.consoleEnabled && level >= state.consoleLevel && (!expected || state.verbose);
  }
  if (toConsole) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
  }
  for (auto& sink : sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.sinks, sink);
}

void Log::SetConsoleLevel(LogLevel level) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleEnabled = enabled;
}

void Log::SetVerbose(bool verbose) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.verbose = verbose;
  // This replaces any level set through SetConsoleLevel, but a disabled console stays silent.
  state.consoleLevel = verbose ? LogLevel::Debug : LogLevel::Warning;
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(message)});
}

std::vector<CaptureLogSink::Line> CaptureLogSink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int CaptureLogSink::Count(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    // An empty fragment is found in any text, so the default argument counts every line at the
    // level.
    return line.level == level && line.message.find(fragment) != std::string::npos;
  }));
}

bool CaptureLogSink::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.message.find(fragment) != std::string::npos;
  });
}

void CaptureLogSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
  Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

FileLogSink::FileLogSink(const std::string& path, LogRotation rotation)
    : path_(path), rotation_(rotation) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  // The size is checked before opening, so a file left full by an earlier run is moved aside
  // first. A missing file sets the error code and skips this.
  if (!ec && size >= rotation_.maxBytes) Rotate();
  Open();
}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Open() {
  file_ = std::fopen(path_.c_str(), "a");
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  // Append mode keeps existing text, so the count starts from the file's present size and the
  // limit covers earlier runs too.
  bytes_ = ec ? 0 : size;
}

// Leaves file_ null, so Open must follow before lines can be written again.
void FileLogSink::Rotate() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  std::error_code ec;
  const auto numbered = [this](int n) { return path_ + "." + std::to_string(n); };
  if (rotation_.keptFiles <= 0) {
    std::filesystem::remove(path_, ec);
    return;
  }
  std::filesystem::remove(numbered(rotation_.keptFiles), ec);
  // Going from the highest number down keeps a rename from overwriting a file not yet moved. With
  // three kept files, .3 is removed, .2 becomes .3, .1 becomes .2, and the current file becomes
  // .1. Gaps in the numbering only set the ignored error code.
  for (int n = rotation_.keptFiles - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
  std::filesystem::rename(path_, numbered(1), ec);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  // The reentrant form fills a local buffer, which matters because the lock is not yet held.
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::lock_guard lock(mutex_);
  if (!file_) return;
  const int written = std::fprintf(file_, "%s [%s] %.*s\n", stamp, LogLevelName(level),
                                   static_cast<int>(message.size()), message.data());
  std::fflush(file_);
  if (written > 0) bytes_ += static_cast<std::uintmax_t>(written);
  // The check follows the write, so the line that crosses the limit stays whole in the old file.
  if (bytes_ >= rotation_.maxBytes) {
    Rotate();
    Open();
  }
}

}  // namespace engine
