// The starspin-validate command: options, the run, the printed report and the exit status
// (0 clean or warnings only, 1 when any error is found, 2 for a wrong command line).
//   starspin-validate [--content DIR] [--remote-config URL]   (or --option=value)
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace game {

inline constexpr int kValidateClean = 0;
inline constexpr int kValidateFoundErrors = 1;
inline constexpr int kValidateUsageError = 2;

struct ValidateOptions {
  std::optional<std::string> contentDir;
  std::optional<std::string> remoteConfigUrl;
  bool help = false;
};

// nullopt (and `error` says why) for an unknown option or an option without its value.
std::optional<ValidateOptions> ParseValidateOptions(const std::vector<std::string>& args, std::string& error);

// `args` without the program name; the content folder defaults as the game's does (the
// STARSPIN_CONTENT_DIR variable, else "content" next to `executableDir`).
int RunValidate(const std::vector<std::string>& args, const std::filesystem::path& executableDir,
                std::ostream& out, std::ostream& err);

}  // namespace game
