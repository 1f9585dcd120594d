// The input-script language, read into commands by a pure function from text (no scene, no
// files), so that it can be tested and fuzzed on its own. One command a line; `#` starts a
// comment; blank lines are skipped; words are separated by spaces or tabs.
//
//   wait MS                  game time, 0 .. kMaxScriptMillis
//   click TARGET             press and release at the centre of the target
//   double-click TARGET      two clicks, one frame apart
//   press TARGET             press and hold (until `release`)
//   move TARGET              move the held press to the target over a few frames (a drag in
//                            progress, for a screenshot before `release`)
//   release                  release the held press where the pointer is
//   drag TARGET TARGET       press, a move over a few frames, release
//   key NAME [down|up]       a tap of a key (`space`, `escape`, `f11`...), or only its press or
//                            only its release, to hold it
//   screenshot FILE          a PNG of the scene (FILE is the rest of the line)
//   dump FILE                the scene as JSON
//   until TARGET [MS]        wait until the target is visible, failing after MS (default 10000)
//
// TARGET is `X,Y` in screen coordinates (canvas units, y down from the top left) or a node name
// or component type name, optionally with an index among the visible matches: `SpinButton`,
// `StorageGridCell[7]`.
//
// A script over kMaxScriptBytes or with a line longer than kMaxScriptLineLength is refused as a
// whole; otherwise the first malformed line is the error, with its number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/scene/Math.h"

namespace engine {

inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
inline constexpr std::size_t kMaxScriptLineLength = 4096;
inline constexpr std::int64_t kMaxScriptMillis = 600'000;  // ten minutes of game time
inline constexpr std::int64_t kDefaultUntilMillis = 10'000;
inline constexpr int kMaxTargetIndex = 100'000;

struct ScriptTarget {
  std::optional<Vec2> point;  // screen coordinates, when given as X,Y
  std::string name;           // otherwise a node or component type name
  int index = 0;              // among the visible matches
  std::string text;           // as written
};

enum class ScriptCommandKind { Wait, Click, DoubleClick, Press, Move, Release, Drag, Key, Screenshot, Dump, Until };
enum class KeyAction { Tap, Down, Up };

struct ScriptCommand {
  ScriptCommandKind kind = ScriptCommandKind::Wait;
  int line = 0;        // 1 for the first line
  std::string text;    // the command as written, without its comment
  std::int64_t millis = 0;  // wait; until's limit
  ScriptTarget target;      // click, double-click, press, move, until; drag's start
  ScriptTarget to;          // drag's end
  Key key = Key::Unknown;
  KeyAction keyAction = KeyAction::Tap;
  std::string file;         // screenshot, dump
};

struct ScriptError {
  int line = 0;      // 0: the script as a whole
  std::string text;  // the line as written, without its comment (empty for a line over the limit)
  std::string message;
  // "NAME:LINE: TEXT: MESSAGE", as much of it as applies.
  std::string Describe(std::string_view scriptName) const;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;
  bool Ok() const { return !error.has_value(); }
};

// One line without its line break; `number` is its line number. Nothing (and no error) for a
// blank or comment line.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::string error;  // empty when the line is fine
};
ParsedLine ParseScriptLine(std::string_view line, int number);

ParsedScript ParseScript(std::string_view text);

// "X,Y", "Name" or "Name[N]"; nothing for anything else.
std::optional<ScriptTarget> ParseScriptTarget(std::string_view text);

}  // namespace engine
