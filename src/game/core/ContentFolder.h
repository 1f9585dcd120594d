// Where the shipped content (catalogue, art, sounds) is read from, one rule for the game and every
// tool: the --content DIR option, else the STARSPIN_CONTENT_DIR environment variable, else the
// "content" folder next to the program, else the installed content folder beside the program's
// (share/starspin/content under the install prefix), else the content folder of the source tree the
// build came from (so a program started from the build folder, or from anywhere else, finds it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

inline constexpr const char* kContentDirEnvironmentVariable = "STARSPIN_CONTENT_DIR";

// The folder of the running program (the executable's folder, links resolved); the current folder
// when the system cannot tell.
std::filesystem::path RunningProgramFolder();

// The rule above; `sourceTreeContent` is the last resort (the build's own source tree by default).
// A folder given by the option or the variable is taken as it is (with a warning when it is not
// there): the player asked for it. Without either, the first of the others that exists; when
// none does, a warning names the first and the last and the one next to the program is returned.
std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir,
                                           const std::filesystem::path& executableDir,
                                           const std::filesystem::path& sourceTreeContent);
std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir,
                                           const std::filesystem::path& executableDir);
// As above, next to the running program.
std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir);

}  // namespace game
