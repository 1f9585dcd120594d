// The engine log: information, warning and error lines (and debug lines for managers whose debug
// switch is on), sent to every attached sink. Standard error shows warnings and errors by default
// and every line in verbose mode; the data folder's log file (a sink) keeps every line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
 public:
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);
  // A line every normal run of some kind writes (an offline launch's failed fetch): the sinks get
  // it at its level, the console only in verbose mode, so that players are not alarmed by it.
  static void Expected(LogLevel level, std::string_view message);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  // Lines below this level are not written to standard error (sinks still get them). Default:
  // warnings.
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);
  // Verbose: every line (debug up, expected lines too) on the console; off: warnings and errors.
  static void SetVerbose(bool verbose);

 private:
  static void Write(LogLevel level, std::string_view message, bool expected);
};

// Keeps every line; tests attach one for their duration (see ScopedLogCapture).
class CaptureLogSink : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };
  void Write(LogLevel level, std::string_view message) override;
  std::vector<Line> Lines() const;
  // Number of lines at `level` whose text contains `fragment`.
  int Count(LogLevel level, std::string_view fragment = {}) const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureLogSink& operator*() { return *sink_; }
  CaptureLogSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
};

// How big a log file grows before it is rotated, and how many rotated files are kept.
struct LogRotation {
  std::uintmax_t maxBytes = 1024 * 1024;
  int keptFiles = 3;
};

// Appends lines with a UTC time stamp to a file (the data folder's log). A file that reaches the
// rotation size (when opened, or while lines are written) is renamed "NAME.1" (the older ones move
// up to "NAME.2" …, the oldest beyond the kept count is removed) and a new file is started.
class FileLogSink : public LogSink {
 public:
  explicit FileLogSink(const std::string& path, LogRotation rotation = {});
  ~FileLogSink() override;
  bool IsOpen() const { return file_ != nullptr; }
  void Write(LogLevel level, std::string_view message) override;

 private:
  void Open();
  void Rotate();

  std::mutex mutex_;
  std::string path_;
  LogRotation rotation_;
  std::FILE* file_ = nullptr;
  std::uintmax_t bytes_ = 0;
};

}  // namespace engine
