// starspin-save: see game/save/SaveTool.h for the commands.
#include <iostream>
#include <string>
#include <vector>

#include "game/save/SaveTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return game::RunSaveTool(args, std::cin, std::cout, std::cerr);
}
