/*
 * Turns an exception into a JSON file in the crashes folder, either on a direct call or from the
 * process's terminate hook. The hook finds its reporter through a process-wide pointer, and the
 * exception overload of WriteReport works out type and message before passing them to the text
 * overload, which writes the file. Installing and uninstalling keep that pointer and the saved
 * previous hook in step.
 */
#include "sdk/services/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/platform/ExceptionType.h"
#include "engine/platform/Log.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[CrashReporter] ";

// The process has one terminate hook, so the reporter it serves is necessarily process-wide.
CrashReporter* installedReporter = nullptr;
std::terminate_handler previousHandler = nullptr;

// Nothing is written while fatal reporting is off, as it is by default, or when terminate was
// called with no active exception. A terminate handler must not return, hence the abort when there
// is no previous hook or it comes back.
[[noreturn]] void ReportAndTerminate() {
  if (installedReporter && installedReporter->ReportUncaughtExceptionsAsFatal()) {
    if (std::exception_ptr exception = std::current_exception()) {
      installedReporter->WriteReport(exception, true);
    }
  }
  if (previousHandler) previousHandler();
  std::abort();
}

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates with malloc, so the text is released with free. A name it cannot
  // decode is kept in its mangled form.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// "20260101T000000.000Z" from "2026-01-01T00:00:00.000Z": safe in any file system.
std::string CompactTimeStamp(std::string iso) {
  std::erase(iso, '-');
  std::erase(iso, ':');
  return iso;
}

}  // namespace

CrashReporter::CrashReporter(std::filesystem::path dataFolder, const engine::TimeSource& time)
    : crashesFolder_(std::move(dataFolder) / "crashes"), time_(time) {}

CrashReporter::~CrashReporter() { UninstallTerminateHandler(); }

void CrashReporter::InstallTerminateHandler() {
  if (installedReporter == this) return;
  // Only the first install saves the old hook. If a second reporter takes over, saving again would
  // store ReportAndTerminate as its own predecessor and it would call itself without end.
  if (!installedReporter) previousHandler = std::set_terminate(ReportAndTerminate);
  installedReporter = this;
}

void CrashReporter::UninstallTerminateHandler() {
  // A reporter that has been replaced by a later one must not remove that one's hook.
  if (installedReporter != this) return;
  std::set_terminate(previousHandler);
  installedReporter = nullptr;
  previousHandler = nullptr;
}

std::optional<std::filesystem::path> CrashReporter::WriteReport(std::exception_ptr exception, bool fatal) {
  if (!exception) return std::nullopt;
  try {
    // Rethrowing is the way to look inside an exception_ptr; catching by reference keeps the
    // dynamic type for typeid.
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return WriteReport(Demangle(typeid(e).name()), e.what(), fatal);
  } catch (...) {
    const std::type_info* type = engine::CurrentExceptionType();
    return WriteReport(type ? Demangle(type->name()) : std::string("unknown"), "", fatal);
  }
}

std::optional<std::filesystem::path> CrashReporter::WriteReport(const std::string& type,
                                                                const std::string& message, bool fatal) {
  std::error_code error;
  std::filesystem::create_directories(crashesFolder_, error);
  if (error) {
    engine::Log::Error(std::string(kTag) + "Cannot create " + crashesFolder_.string() + ": " + error.message());
    return std::nullopt;
  }
  const std::string time = engine::ToIso8601Utc(time_.UtcNow());
  std::filesystem::path file;
  // The counter moves on until the name is unused: if the name ending in _1 exists for this time
  // stamp, _2 is tried.
  do {
    file = crashesFolder_ / ("crash_" + CompactTimeStamp(time) + "_" + std::to_string(++reportsWritten_) + ".json");
  } while (std::filesystem::exists(file, error));

  nlohmann::ordered_json report;
  report["time"] = time;
  report["type"] = type;
  report["message"] = message;
  report["fatal"] = fatal;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Messages may hold bytes that are not UTF-8; they are replaced, where the default handler would
  // throw in the middle of reporting.
  out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushing first lets the check below see a failed write as well as a failed open.
  out.flush();
  if (!out) {
    engine::Log::Error(std::string(kTag) + "Cannot write " + file.string());
    return std::nullopt;
  }
  engine::Log::Info(std::string(kTag) + "Crash report written: " + file.string());
  return file;
}

}  // namespace sdk
