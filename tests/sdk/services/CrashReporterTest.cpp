/*
 * Checks that an exception becomes a JSON report in the data folder's crashes directory, written
 * by a direct call or by the reporter's terminate hook. The fixture gives each test a fresh folder
 * and a manual clock, so contents and time stamps are exact, and the tests read the reports back
 * from disk. Tests that really terminate do so in a death-test child and look at the shared folder
 * afterwards.
 */
#include "sdk/services/CrashReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

std::vector<std::filesystem::path> ReportFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // A missing folder counts as no reports; directory_iterator would throw on it.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

nlohmann::json ReadReport(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

class CrashReporterTest : public ::testing::Test {
 protected:
  testing_support::TempDir dataFolder;
  engine::ManualTimeSource time{engine::ManualTimeSource::FromUnixSeconds(1'767'225'600)};
  // Built from the folder and the clock, so it must be declared after both; it is also destroyed
  // before them.
  sdk::CrashReporter reporter{dataFolder.Path(), time};
  std::filesystem::path Crashes() const { return dataFolder.Path() / "crashes"; }
};

TEST_F(CrashReporterTest, WritesAReportFileWithTimeTypeAndMessage) {
  time.AdvanceSeconds(61.5);
  const auto written = reporter.WriteReport(std::make_exception_ptr(std::out_of_range("cell 26 of 25")), true);

  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->parent_path(), Crashes());
  const auto report = ReadReport(*written);
  // The fixture's clock starts at 2026-01-01T00:00:00Z, and 61.5 seconds later is 00:01:01.500.
  EXPECT_EQ(report["time"], "2026-01-01T00:01:01.500Z");
  EXPECT_EQ(report["type"], "std::out_of_range");
  EXPECT_EQ(report["message"], "cell 26 of 25");
  EXPECT_EQ(report["fatal"], true);
}

TEST_F(CrashReporterTest, ReportsInTheSameMomentGetTheirOwnFiles) {
  reporter.WriteReport(std::make_exception_ptr(std::runtime_error("first")), false);
  reporter.WriteReport(std::make_exception_ptr(std::runtime_error("second")), false);
  // The clock stands still, so all three reports carry the same time, and this reporter must still
  // not overwrite the files of the first.
  sdk::CrashReporter nextRun(dataFolder.Path(), time);  // a new process starts counting again
  nextRun.WriteReport(std::make_exception_ptr(std::runtime_error("third")), false);

  std::vector<std::string> messages;
  for (const auto& file : ReportFiles(Crashes())) messages.push_back(ReadReport(file)["message"]);
  // Directory iteration has no fixed order, so the messages are sorted before comparing.
  std::sort(messages.begin(), messages.end());
  EXPECT_EQ(messages, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(CrashReporterTest, ExceptionOfAnyTypeIsNamed) {
  const auto written = reporter.WriteReport(std::make_exception_ptr(42), true);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(ReadReport(*written)["type"], "int");
  // A null pointer holds no exception, so there is nothing to write and no path comes back.
  EXPECT_FALSE(reporter.WriteReport(std::exception_ptr{}, true).has_value());
}

void ThrowLogicError() { throw std::logic_error("nobody caught this"); }
// An exception leaving a noexcept function ends the process through std::terminate.
void ThrowPastNoexcept() noexcept {
  // Reading the pointer through volatile keeps the compiler from knowing which function is called,
  // and so from reasoning that the call always throws.
  void (*volatile thrower)() = ThrowLogicError;
  thrower();
}

TEST_F(CrashReporterTest, TerminateHookReportsAnUncaughtExceptionWhenFatalReportingIsOn) {
  reporter.InstallTerminateHandler();
  reporter.SetReportUncaughtExceptionsAsFatal(true);
  // The statement runs in a child process that inherits the hook and the flag, so both must be set
  // before it; the empty pattern accepts any error output.
  EXPECT_DEATH(ThrowPastNoexcept(), "");

  const auto files = ReportFiles(Crashes());
  ASSERT_EQ(files.size(), 1u);
  const auto report = ReadReport(files[0]);
  EXPECT_EQ(report["type"], "std::logic_error");
  EXPECT_EQ(report["message"], "nobody caught this");
  EXPECT_EQ(report["fatal"], true);
}

TEST_F(CrashReporterTest, TerminateHookWritesNothingWhileFatalReportingIsOff) {
  reporter.InstallTerminateHandler();
  EXPECT_FALSE(reporter.ReportUncaughtExceptionsAsFatal());
  EXPECT_DEATH(ThrowPastNoexcept(), "");
  EXPECT_TRUE(ReportFiles(Crashes()).empty());
}

TEST_F(CrashReporterTest, HookIsRemovedWithTheReporter) {
  const auto before = std::get_terminate();
  {
    sdk::CrashReporter scoped(dataFolder.Path(), time);
    scoped.InstallTerminateHandler();
    // Without this check, a hook that was never installed would also pass the comparison below.
    EXPECT_NE(std::get_terminate(), before);
  }
  EXPECT_EQ(std::get_terminate(), before);
}

}  // namespace
