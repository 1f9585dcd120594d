// The app shell: picks the backend (a window with a real clock, or headless on a manual clock),
// builds the scene and runs the frame loop: headless, a scheduler tick and a walk of the scene per
// frame on the manual clock; in a window, the desktop loop (a frame only when one is due).
#pragma once

#include <filesystem>
#include <optional>

#include "app/AppOptions.h"

namespace app {

// The whole command line: parses it, prints usage (exit 2) for an unknown option or a bad
// value, handles --help and --device-id, else runs the app. Returns the exit code.
int AppMain(int argc, const char* const* argv);

// Runs until the window closes or the requested frames have run. Returns the exit code.
int RunApp(const AppOptions& options);

// Prints the device id (--device-id). Returns the exit code.
int PrintDeviceId(const AppOptions& options);

// The data folder of --data-dir or the per-user one, made when missing; nullopt (logged) when it
// cannot be made.
std::optional<std::filesystem::path> DataFolder(const AppOptions& options);
// The content folder of --content-dir or the one found beside the executable.
std::filesystem::path ContentFolder(const AppOptions& options);

// The folder of the running executable (for its content folder); the working folder if unknown.
std::filesystem::path ExecutableFolder();

}  // namespace app
