/*
 * Checks how web addresses and local files reach the system opener without opening a browser. A
 * recording launcher takes the place of the process start, so each test reads back the argument
 * lists it received and the warnings captured from the log. Refused input must never get as far as
 * the launcher. The spawn test alone calls the real process start, with input that cannot run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The launcher from Get keeps a pointer to this object, so the object must outlive it and stay in
// place. The result is read at call time.
struct RecordingLauncher {
  std::vector<std::vector<std::string>> runs;
  bool result = true;
  ProgramLauncher Get() {
    return [this](const std::vector<std::string>& argv) {
      runs.push_back(argv);
      return result;
    };
  }
};

}  // namespace

TEST(OpenUrlTest, RefusesAnythingButPlainHttpAndHttpsAddresses) {
  // The embedded NUL case passes its length, 20 characters of address plus NUL and x, because a
  // plain literal would stop at the NUL and become an acceptable address.
  const std::string refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "https://example.com/a b",
      "https://example.com/\n--new-window",
      "https://example.com/\tx",
      std::string("https://example.com/\0x", 22),
      "https://example.com/\x7f",
      " https://example.com",
      "ftp://example.com",
      "mailto:someone@example.com",
      "httpx://example.com",
      "http:/example.com",
      "https://",
      "http:///etc/passwd",
      "",
  };
  for (const auto& url : refused) {
    SCOPED_TRACE(url);
    RecordingLauncher launcher;
    ScopedLogCapture log;
    EXPECT_FALSE(OpenUrl(url, launcher.Get()));
    EXPECT_TRUE(launcher.runs.empty());
    EXPECT_EQ(log->Count(LogLevel::Warning, "[OpenUrl] refused"), 1);
  }
}

TEST(OpenUrlTest, PassesTheAddressAsOneArgumentToTheSystemOpener) {
  // The scheme matches in any letter case, and shell characters arrive unchanged inside the single
  // argument.
  const std::string accepted[] = {
      "https://example.com/privacy?lang=en&v=2#top",
      "HTTP://Example.com",
      "hTTpS://example.com/$(touch%20x);`id`|'quoted'",
      "https://example.com:8443/path",
  };
  for (const auto& url : accepted) {
    SCOPED_TRACE(url);
    RecordingLauncher launcher;
    EXPECT_TRUE(OpenUrl(url, launcher.Get()));
    ASSERT_EQ(launcher.runs.size(), 1u);
    EXPECT_EQ(launcher.runs[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

TEST(OpenUrlTest, LauncherFailureIsReportedAndLogged) {
  RecordingLauncher launcher;
  launcher.result = false;
  ScopedLogCapture log;

  EXPECT_FALSE(OpenUrl("https://example.com", launcher.Get()));
  EXPECT_EQ(launcher.runs.size(), 1u);
  EXPECT_EQ(log->Count(LogLevel::Warning, "[OpenUrl] could not start"), 1);
}

TEST(OpenUrlTest, SpawningAProgramThatDoesNotExistFails) {
  ScopedLogCapture log;
  EXPECT_FALSE(SpawnDetachedProgram({"starspin-no-such-program-here"}));
  EXPECT_FALSE(SpawnDetachedProgram({}));
  // Two calls fail but one warning names posix_spawnp.
  EXPECT_EQ(log->Count(LogLevel::Warning, "posix_spawnp"), 1);
}

TEST(OpenUrlTest, AShippedFileOpensAsItsPercentEncodedFileAddress) {
  EXPECT_EQ(FileUrl("/usr/share/starspin/content/pages/privacy.html"),
            "file:///usr/share/starspin/content/pages/privacy.html");
  // Slashes stay, a literal percent sign becomes %25, and é is encoded as its two UTF-8 bytes.
  EXPECT_EQ(FileUrl("/home/a b/%x/#?&\"'é"), "file:///home/a%20b/%25x/%23%3F%26%22%27%C3%A9");

  testing_support::TempDir folder;
  const std::filesystem::path page = folder.Path() / "my page.html";
  std::ofstream(page) << "<p>page</p>";
  RecordingLauncher launcher;
  EXPECT_TRUE(OpenLocalFile(page, launcher.Get()));
  ASSERT_EQ(launcher.runs.size(), 1u);
  EXPECT_EQ(launcher.runs[0], (std::vector<std::string>{"xdg-open", FileUrl(page)}));

  // Only an existing file, named by its absolute path.
  ScopedLogCapture log;
  EXPECT_FALSE(OpenLocalFile(folder.Path() / "missing.html", launcher.Get()));
  EXPECT_FALSE(OpenLocalFile(folder.Path(), launcher.Get()));
  EXPECT_FALSE(OpenLocalFile("pages/privacy.html", launcher.Get()));
  // The one run is the earlier successful open; the three refusals add none.
  EXPECT_EQ(launcher.runs.size(), 1u);
  EXPECT_EQ(log->Count(LogLevel::Warning, "[OpenUrl] no such file to open"), 3);
}
