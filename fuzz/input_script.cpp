// An input script's text (starspin --script FILE) through its reader. Property: a script that
// reads holds one command per command line, each with a line number inside the script.
#include <algorithm>
#include <string>

#include "engine/scripting/ScriptParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::AsText(data, size);
  const engine::ParsedScript script = engine::ParseScript(text);
  if (script.Ok()) {
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int previous = 0;
    for (const engine::ScriptCommand& command : script.commands) {
      if (command.line <= previous || command.line > lines) fuzz::Fail("a command's line number is out of order");
      previous = command.line;
    }
  } else if (script.error->message.empty()) {
    fuzz::Fail("a refused script gives no reason");
  }
  return 0;
}
