// Opens a web address in the user's browser through the system opener (xdg-open), started
// directly without a shell. Only http:// and https:// addresses without spaces or control
// characters are passed on; anything else is refused with a warning. A page the program ships
// itself opens the same way as a file:// address built from its own path.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Starts a program from its argument vector (argv[0] is looked up on PATH); true when started.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

inline constexpr const char* kSystemUrlOpener = "xdg-open";

bool IsOpenableUrl(std::string_view url);

// Opens with the system launcher.
bool OpenUrl(const std::string& url);
// Opens with the given launcher, which receives {"xdg-open", url}.
bool OpenUrl(const std::string& url, const ProgramLauncher& launcher);

// "file://" and the absolute path, percent-encoded where a URI needs it ("/a b" -> "file:///a%20b").
std::string FileUrl(const std::filesystem::path& absolutePath);
// Opens a file the program ships (an existing regular file, given by an absolute path) with the
// system opener as its file:// address; false with a warning otherwise.
bool OpenLocalFile(const std::filesystem::path& file, const ProgramLauncher& launcher);

// posix_spawnp without a shell; the child is reaped in the background.
bool SpawnDetachedProgram(const std::vector<std::string>& argv);

}  // namespace engine
