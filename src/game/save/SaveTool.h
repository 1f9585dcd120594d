// The save inspector behind the starspin-save command line:
//   starspin-save dump [FILE] [--data-dir DIR]   decipher a save and print its JSON
//   starspin-save write FILE                     encipher the JSON read from standard input
// Both use this build's save key and IV. Anything that cannot be read (a missing, empty or foreign
// file, text that is not a save record) is refused with a message on `err` and exit status 1;
// a wrong command line gives the usage and status 2.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game {

// `args` excludes the program name. Returns the process exit status.
int RunSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace game
