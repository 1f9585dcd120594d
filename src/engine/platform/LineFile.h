// Appending whole lines to a text file of one line per record (an event log): a line is written
// whole or not at all, so a reader never meets a cut record, and the next line never runs on from
// one. A failed write (a full disk, a file-size limit) is cut back to where the file ended before.
// A file that already ends in a cut line (the program was killed while writing) loses that cut
// line before the next one is added.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Appends `line` and a line break, creating the file when it is missing. False, with `error`
// saying why and the file as it was, when the whole line could not be written. `line` must not
// hold a line break of its own.
bool AppendWholeLine(const std::filesystem::path& file, std::string_view line, std::string& error);

}  // namespace engine
