/*
 * Takes the command from its arguments to an exit status: options are parsed, resolved into
 * folders and a URL, validated, and the report is printed. A wrong command line or a help request
 * ends the run before any content is looked at.
 */
#include "game/validation/ValidateCommandLine.h"

#include "game/audio/AudioClipCache.h"
#include "game/core/ContentFolder.h"
#include "game/validation/ContentValidator.h"

namespace game {
namespace {

constexpr const char* kUsage =
    "usage: starspin-validate [--content DIR] [--remote-config URL]\n"
    "  --content DIR        the content folder (default: $STARSPIN_CONTENT_DIR, else content/ next to\n"
    "                       this program)\n"
    "  --remote-config URL  the remote documents as the game fetches them: one JSON object of\n"
    "                       key -> document (http, https or file URL); default: the built-in defaults\n"
    "Values can also be given as --option=value. Prints every problem found; exits 1 when any is\n"
    "an error, else 0 (warnings allowed); 2 for a wrong command line.\n";

}  // namespace

// Reads the arguments once from left to right, and a repeated option overwrites the earlier value.
// Help does not stop the loop, so an unknown option after --help still fails.
std::optional<ValidateOptions> ParseValidateOptions(const std::vector<std::string>& args, std::string& error) {
  ValidateOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;  // --option=value
    // Splits at the first equals sign only: `--content=a=b` gives the option `--content` and the
    // value `a=b`.
    if (const auto equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      inlineValue = arg.substr(equals + 1);
      arg.erase(equals);
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    std::optional<std::string>* target = arg == "--content"         ? &options.contentDir
                                         : arg == "--remote-config" ? &options.remoteConfigUrl
                                                                    : nullptr;
    if (!target) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like, so `--content --help` names a folder
    // `--help`. An inline value, even an empty one, stops this step, so `--content=` fails instead
    // of consuming its neighbour.
    if (!inlineValue && i + 1 < args.size()) inlineValue = args[++i];
    if (!inlineValue || inlineValue->empty()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    *target = *inlineValue;
  }
  return options;
}

int RunValidate(const std::vector<std::string>& args, const std::filesystem::path& executableDir,
                std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ValidateOptions> options = ParseValidateOptions(args, error);
  // Usage goes to `err` here but to `out` for --help, where it is the requested result and the
  // status is 0.
  if (!options) {
    err << "starspin-validate: " << error << '\n' << kUsage;
    return kValidateUsageError;
  }
  if (options->help) {
    out << kUsage;
    return kValidateClean;
  }
  ValidationInputs inputs;
  inputs.contentFolder = ResolveContentFolder(options->contentDir, executableDir);
  inputs.clipFolders = DefaultClipFolders(inputs.contentFolder);
  inputs.remoteConfigUrl = options->remoteConfigUrl;
  out << "Content: " << inputs.contentFolder.string() << '\n'
      << "Remote documents: " << (inputs.remoteConfigUrl ? *inputs.remoteConfigUrl : "built-in defaults") << '\n';
  const ValidationReport report = ValidateContent(inputs);
  PrintReport(report, out);
  // Warnings alone leave the status at 0.
  return report.HasErrors() ? kValidateFoundErrors : kValidateClean;
}

}  // namespace game
