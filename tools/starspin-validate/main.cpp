// starspin-validate [--content DIR] [--remote-config URL]: see game/validation/ValidateCommandLine.h.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "game/validation/ValidateCommandLine.h"

int main(int argc, char** argv) {
  std::error_code ec;
  // Linux links this path to the running binary, so the folder is right even when argv[0] is a
  // bare name found through PATH; argv[0] is only the fallback.
  std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) executable = std::filesystem::absolute(argv[0], ec);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return game::RunValidate(args, executable.parent_path(), std::cout, std::cerr);
}
