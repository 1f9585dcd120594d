// Crash reporting: writes a report per uncaught exception to "crashes/" in the data folder, one
// JSON file each with the time (UTC), the exception's type and its message. Once installed, a
// terminate hook reports the exception that is ending the process, while uncaught exceptions are
// to be reported as fatal; the previous hook then runs as before.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/TimeSource.h"

namespace sdk {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void SetReportUncaughtExceptionsAsFatal(bool reportAsFatal) = 0;
  virtual bool ReportUncaughtExceptionsAsFatal() const = 0;
};

class CrashReporter final : public ICrashReporter {
 public:
  CrashReporter(std::filesystem::path dataFolder, const engine::TimeSource& time);
  ~CrashReporter() override;
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  void SetReportUncaughtExceptionsAsFatal(bool reportAsFatal) override { reportAsFatal_ = reportAsFatal; }
  bool ReportUncaughtExceptionsAsFatal() const override { return reportAsFatal_; }

  // Makes this reporter the process's terminate hook (one at a time; the latest wins). The hook
  // is removed again when this reporter goes.
  void InstallTerminateHandler();
  void UninstallTerminateHandler();

  // Writes a report of `exception`; the file written, or nothing when it could not be written.
  std::optional<std::filesystem::path> WriteReport(std::exception_ptr exception, bool fatal);
  std::optional<std::filesystem::path> WriteReport(const std::string& type, const std::string& message,
                                                   bool fatal);

  const std::filesystem::path& CrashesFolder() const { return crashesFolder_; }

 private:
  std::filesystem::path crashesFolder_;
  const engine::TimeSource& time_;
  bool reportAsFatal_ = false;
  int reportsWritten_ = 0;
};

}  // namespace sdk
