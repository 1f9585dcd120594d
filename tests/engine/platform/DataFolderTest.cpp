/*
 * Covers where the data folder ends up and how the log file inside it is attached.
 * ResolveDataFolder takes an override, or nullopt for the per-user location, creates the folder
 * and returns an absolute path; an unusable override is both logged and thrown as DataFolderError.
 * AttachDataFolderLog instead treats failure as a warning and returns null. Tests that change the
 * environment or the working directory put it back, since both belong to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope of a test and restores the previous value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer getenv returned. An empty optional
    // records that the variable was not set, which is different from being set to an empty value.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Held as a bare pointer, so the name must outlive the object; a string literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(DataFolderTest, OverrideIsCreatedWithItsParentsAndReturnedAbsolute) {
  testing_support::TempDir temp;
  const fs::path wanted = temp.Path() / "a" / "b" / "data";

  const fs::path first = ResolveDataFolder(wanted.string());
  const fs::path again = ResolveDataFolder(wanted.string());

  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_TRUE(first.is_absolute());
  EXPECT_TRUE(fs::equivalent(first, wanted));
  EXPECT_EQ(first, again);
}

TEST(DataFolderTest, RelativeOverrideBecomesAbsolute) {
  testing_support::TempDir temp;
  const fs::path previous = fs::current_path();
  fs::current_path(temp.Path());
  const fs::path resolved = ResolveDataFolder(std::string("relative-data"));
  // Restored before the checks, so the result has to hold from a different working directory.
  fs::current_path(previous);

  EXPECT_TRUE(resolved.is_absolute());
  EXPECT_TRUE(fs::equivalent(resolved, temp.Path() / "relative-data"));
}

TEST(DataFolderTest, UnusableOverrideIsAClearError) {
  testing_support::TempDir temp;
  const fs::path file = temp.Path() / "occupied";
  std::ofstream(file) << "not a folder";

  struct Case {
    std::string overrideDir;
    std::string expectedFragment;
  };
  // An override fails when a regular file has its place, when a parent is a regular file, and when
  // it is empty. The first two messages must name the path.
  const Case cases[] = {
      {file.string(), file.string()},
      {(file / "below").string(), (file / "below").string()},
      {"", "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overrideDir);
    ScopedLogCapture log;
    try {
      ResolveDataFolder(c.overrideDir);
      ADD_FAILURE() << "expected DataFolderError";
    } catch (const DataFolderError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expectedFragment), std::string::npos)
          << error.what();
    }
    EXPECT_EQ(log->Count(LogLevel::Error, "[DataFolder] "), 1);
  }
}

TEST(DataFolderTest, WithoutOverrideUsesThePerUserPreferencePath) {
  testing_support::TempDir temp;
  // Declared after temp, so the variable is restored before the folder object it points to is
  // destroyed.
  ScopedEnv xdg("XDG_DATA_HOME", temp.Str());

  const fs::path resolved = ResolveDataFolder(std::nullopt);

  EXPECT_TRUE(fs::is_directory(resolved));
  EXPECT_TRUE(fs::equivalent(resolved, temp.Path() / "Starspin" / "starspin"));
}

TEST(DataFolderTest, LogFileReceivesLinesUntilDetached) {
  testing_support::TempDir temp;
  auto sink = AttachDataFolderLog(temp.Path());
  ASSERT_NE(sink, nullptr);
  Log::Info("[DataFolderTest] first line");
  Log::RemoveSink(sink);
  Log::Info("[DataFolderTest] after detaching");

  const std::string text = ReadAll(temp.Path() / "logs" / "starspin.log");
  EXPECT_NE(text.find("[info] [DataFolderTest] first line"), std::string::npos) << text;
  EXPECT_EQ(text.find("after detaching"), std::string::npos) << text;
}

TEST(DataFolderTest, LogFileThatCannotBeCreatedIsAWarning) {
  testing_support::TempDir temp;
  // A regular file with the folder's name makes creating the folder impossible.
  std::ofstream(temp.Path() / "logs") << "a file where the folder should be";
  ScopedLogCapture log;

  EXPECT_EQ(AttachDataFolderLog(temp.Path()), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Warning, "[DataFolder] "), 1);
}
