// The console shows warnings and errors (every line in verbose mode, expected lines only then);
// the log file keeps every line and is rotated by size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Log.h"
#include "support/TempDir.h"

namespace {

using engine::Log;
using engine::LogLevel;

class LogConsole : public ::testing::Test {
 protected:
  ~LogConsole() override { Log::SetVerbose(false); }

  // What one line of each kind prints on standard error.
  std::string PrintEach() {
    ::testing::internal::CaptureStderr();
    Log::Debug("[T] debug line");
    Log::Info("[T] info line");
    Log::Warning("[T] warning line");
    Log::Error("[T] error line");
    Log::Expected(LogLevel::Error, "[T] expected error line");
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(LogConsole, ByDefaultOnlyWarningsAndErrorsAndNoExpectedLines) {
  engine::ScopedLogCapture sink;
  EXPECT_EQ(PrintEach(), "[warning] [T] warning line\n[error] [T] error line\n");
  EXPECT_EQ(sink->Lines().size(), 5u) << "sinks get every line";
  EXPECT_EQ(sink->Count(LogLevel::Error, "expected error line"), 1);
}

TEST_F(LogConsole, VerboseShowsEveryLine) {
  Log::SetVerbose(true);
  EXPECT_EQ(PrintEach(),
            "[debug] [T] debug line\n[info] [T] info line\n[warning] [T] warning line\n[error] [T] error line\n"
            "[error] [T] expected error line\n");
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int LinesIn(const std::filesystem::path& path) {
  const std::string text = Read(path);
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(FileLogSink, RotatesBySizeKeepingTheNewestFiles) {
  testing_support::TempDir dir;
  const std::filesystem::path log = dir.Path() / "starspin.log";
  const engine::LogRotation rotation{200, 2};
  {
    engine::FileLogSink sink(log.string(), rotation);
    // Each line is 48 bytes with its time stamp: a file turns over at its fifth.
    for (int i = 0; i < 28; ++i) sink.Write(LogLevel::Info, "line " + std::to_string(100 + i) + " ..........");
  }
  EXPECT_TRUE(std::filesystem::exists(log.string() + ".1"));
  EXPECT_TRUE(std::filesystem::exists(log.string() + ".2"));
  EXPECT_FALSE(std::filesystem::exists(log.string() + ".3")) << "only the kept count stays";
  for (const std::string& path : {log.string(), log.string() + ".1", log.string() + ".2"})
    EXPECT_LE(std::filesystem::file_size(path), 200u + 60u) << path;
  // The newest lines are in the live file, the ones just before in .1, and nothing is missing
  // between the oldest kept line and the last one.
  EXPECT_NE(Read(log).find("line 127"), std::string::npos);
  const int kept = LinesIn(log) + LinesIn(log.string() + ".1") + LinesIn(log.string() + ".2");
  const std::string oldest = Read(log.string() + ".2");
  const int first = std::stoi(oldest.substr(oldest.find("line ") + 5, 3));
  EXPECT_EQ(kept, 128 - first);
}

TEST(FileLogSink, AFileOverTheSizeWhenOpenedIsRotatedFirst) {
  testing_support::TempDir dir;
  const std::filesystem::path log = dir.Path() / "starspin.log";
  std::ofstream(log) << std::string(300, 'x') << "\n";
  {
    engine::FileLogSink sink(log.string(), {200, 3});
    sink.Write(LogLevel::Warning, "after the launch");
  }
  EXPECT_EQ(LinesIn(log), 1);
  EXPECT_NE(Read(log).find("[warning] after the launch"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(log.string() + ".1"), 301u);
}

}  // namespace
