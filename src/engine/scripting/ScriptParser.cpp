/*
 * Turns script text into a list of commands or one error, keeping no state between calls.
 * ParseScript splits the text at line breaks and hands each line to ParseScriptLine, which cuts
 * the comment, splits the rest into words, checks their number against a table and lets
 * ReadArguments fill in the command. Problems come back as texts, where an empty string means
 * success; ParseScript adds the line number and stops at the first one. ParseScriptTarget is also
 * open to other callers, so it checks its text itself.
 */
#include "engine/scripting/ScriptParser.h"

#include <cmath>

#include "engine/platform/NumberText.h"

namespace engine {
namespace {

// '\r' counts as blank because ParseScript splits only at '\n': with CRLF line ends each line
// still carries its '\r' here.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the caller's text and must not outlive it; the same goes for the views
// from Words.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Trailing blanks leave `start` at the end of the text; without this test they would add an
    // empty word.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool HasControlCharacter(std::string_view text, bool allowTab = false) {
  for (char c : text) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as below 0x20; the
    // cast keeps such names valid.
    const auto byte = static_cast<unsigned char>(c);
    if (allowTab && c == '\t') continue;
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

std::optional<float> ParseCoordinate(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // NaN has to stop here: every comparison with it is false, so it would pass the runner's
  // off-the-canvas test.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Milliseconds of game time in 0 .. kMaxScriptMillis; an error text otherwise.
std::string ParseMillis(std::string_view text, std::int64_t& out) {
  const auto value = ParseNumber<std::int64_t>(text);
  // The upper limit also keeps the runner's conversion to microseconds small: 600,000 ms becomes
  // 600,000,000. `out` is untouched on an error.
  if (!value || *value < 0 || *value > kMaxScriptMillis) {
    return "'" + std::string(text) + "' is not a time in milliseconds from 0 to " +
           std::to_string(kMaxScriptMillis);
  }
  out = *value;
  return {};
}

std::string TargetError(std::string_view text) {
  return "'" + std::string(text) + "' is not a target (X,Y, a name, or a name with an index such as Cell[2])";
}

// One row per command. minArgs and maxArgs count the words after the command word, and `usage` is
// quoted when the count is wrong.
struct Grammar {
  std::string_view name;
  ScriptCommandKind kind;
  std::size_t minArgs;
  std::size_t maxArgs;
  std::string_view usage;
};

// The file commands have no upper limit because a file name may contain spaces: "dump my
// scene.json" has two argument words but names one file.
constexpr Grammar kGrammar[] = {
    {"wait", ScriptCommandKind::Wait, 1, 1, "wait MS"},
    {"click", ScriptCommandKind::Click, 1, 1, "click TARGET"},
    {"double-click", ScriptCommandKind::DoubleClick, 1, 1, "double-click TARGET"},
    {"press", ScriptCommandKind::Press, 1, 1, "press TARGET"},
    {"move", ScriptCommandKind::Move, 1, 1, "move TARGET"},
    {"release", ScriptCommandKind::Release, 0, 0, "release"},
    {"drag", ScriptCommandKind::Drag, 2, 2, "drag TARGET TARGET"},
    {"key", ScriptCommandKind::Key, 1, 2, "key NAME [down|up]"},
    {"screenshot", ScriptCommandKind::Screenshot, 1, SIZE_MAX, "screenshot FILE"},
    {"dump", ScriptCommandKind::Dump, 1, SIZE_MAX, "dump FILE"},
    {"until", ScriptCommandKind::Until, 1, 2, "until TARGET [MS]"},
};

// The match is exact, so "Wait" is unknown. The pointer leads into the constant table and stays
// valid.
const Grammar* FindGrammar(std::string_view word) {
  for (const Grammar& grammar : kGrammar) {
    if (grammar.name == word) return &grammar;
  }
  return nullptr;
}

// Fills the command's arguments; an error text when they are wrong.
std::string ReadArguments(const Grammar& grammar, std::string_view rest,
                          const std::vector<std::string_view>& args, ScriptCommand& command) {
  // Writes `out` only when the text parses; otherwise the command keeps its empty target and the
  // error text is returned.
  auto target = [](std::string_view text, ScriptTarget& out) {
    auto parsed = ParseScriptTarget(text);
    if (!parsed) return TargetError(text);
    out = std::move(*parsed);
    return std::string();
  };
  // args is indexed without a test here, so ParseScriptLine must have checked the count against
  // the grammar first.
  switch (grammar.kind) {
    case ScriptCommandKind::Wait: return ParseMillis(args[0], command.millis);
    case ScriptCommandKind::Click:
    case ScriptCommandKind::DoubleClick:
    case ScriptCommandKind::Press:
    case ScriptCommandKind::Move: return target(args[0], command.target);
    case ScriptCommandKind::Release: return {};
    case ScriptCommandKind::Drag: {
      std::string error = target(args[0], command.target);
      return error.empty() ? target(args[1], command.to) : error;
    }
    case ScriptCommandKind::Key: {
      const auto key = KeyFromName(args[0]);
      if (!key) return "'" + std::string(args[0]) + "' is not a key name (e.g. space, escape, enter, f11, a, 1)";
      command.key = *key;
      // Without a second word keyAction keeps its default, Tap.
      if (args.size() == 2) {
        if (args[1] == "down") command.keyAction = KeyAction::Down;
        else if (args[1] == "up") command.keyAction = KeyAction::Up;
        else return "'" + std::string(args[1]) + "' should be down or up";
      }
      return {};
    }
    case ScriptCommandKind::Screenshot:
    case ScriptCommandKind::Dump:
      // Taken from the raw rest of the line, not joined from args, so that runs of spaces inside a
      // file name survive.
      command.file = std::string(Trim(rest));
      return {};
    case ScriptCommandKind::Until: {
      // The default goes in first and is overwritten only by a valid second word: "until Cell"
      // waits 10000 ms, "until Cell 500" waits 500.
      command.millis = kDefaultUntilMillis;
      std::string error = target(args[0], command.target);
      if (error.empty() && args.size() == 2) error = ParseMillis(args[1], command.millis);
      return error;
    }
  }
  return "unknown command";
}

}  // namespace

std::string ScriptError::Describe(std::string_view scriptName) const {
  std::string result(scriptName);
  if (line > 0) result += ":" + std::to_string(line);
  if (!text.empty()) result += ": " + text;
  return result + ": " + message;
}

// Fills either `point` or `name`, and `text` in both cases, since the runner's messages quote it.
std::optional<ScriptTarget> ParseScriptTarget(std::string_view text) {
  if (text.empty() || HasControlCharacter(text)) return std::nullopt;
  ScriptTarget target;
  target.text = std::string(text);
  // A comma settles that this is a point, so "a,b" is refused, not looked up as a name. In a
  // script the point must be one word: "click 10, 20" has two arguments and fails the count.
  if (const auto comma = text.find(','); comma != std::string_view::npos) {
    const auto x = ParseCoordinate(text.substr(0, comma));
    const auto y = ParseCoordinate(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    target.point = Vec2{*x, *y};
    return target;
  }
  std::string_view name = text;
  if (const auto open = text.find('['); open != std::string_view::npos) {
    if (text.back() != ']') return std::nullopt;
    // For "Cell[2]" the size is 7 and `open` is 4, so one character is read from position 5. The
    // ']' test above ensures size is at least open + 2, so the length cannot wrap below zero.
    const auto index = ParseNumber<int>(text.substr(open + 1, text.size() - open - 2));
    if (!index || *index < 0 || *index > kMaxTargetIndex) return std::nullopt;
    target.index = *index;
    name = text.substr(0, open);
  }
  // Refuses an index without a name, "[2]", and a stray bracket, as in "Cell]".
  if (name.empty() || name.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  target.name = std::string(name);
  return target;
}

ParsedLine ParseScriptLine(std::string_view line, int number) {
  ParsedLine result;
  // The comment is cut before anything else is read, so a '#' ends the command wherever it stands,
  // even inside a name or file name.
  if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  line = Trim(line);
  if (line.empty()) return result;
  // Runs after Trim, so the '\r' of a CRLF line end is already gone, while one in the middle of
  // the line is refused. Tabs pass because they separate words.
  if (HasControlCharacter(line, /*allowTab=*/true)) {
    result.error = "the line has a control character";
    return result;
  }
  const std::vector<std::string_view> words = Words(line);
  // words[0] exists because the trimmed line is not empty.
  const Grammar* grammar = FindGrammar(words[0]);
  if (!grammar) {
    result.error = "unknown command '" + std::string(words[0]) +
                   "' (wait, click, double-click, press, release, drag, key, screenshot, dump, until)";
    return result;
  }
  const std::vector<std::string_view> args(words.begin() + 1, words.end());
  if (args.size() < grammar->minArgs || args.size() > grammar->maxArgs) {
    result.error = "expected '" + std::string(grammar->usage) + "'";
    return result;
  }
  ScriptCommand command;
  command.kind = grammar->kind;
  command.line = number;
  command.text = std::string(line);
  // The trimmed line begins with its first word, so skipping that word's length leaves exactly the
  // arguments.
  const std::string_view rest = line.substr(words[0].size());
  if (std::string error = ReadArguments(*grammar, rest, args, command); !error.empty()) {
    result.error = std::move(error);
    return result;
  }
  result.command = std::move(command);
  return result;
}

// On an error `commands` is empty, so a caller can't run the first part of a broken script.
ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  if (text.size() > kMaxScriptBytes) {
    script.error = ScriptError{0, "", "the script is " + std::to_string(text.size()) +
                                      " bytes; the limit is " + std::to_string(kMaxScriptBytes)};
    return script;
  }
  int number = 0;
  std::size_t start = 0;
  // The <= lets an empty last line through: "wait 1\n" has size 7, so the second round starts at
  // 7, reads an empty line, adds no command and breaks.
  while (start <= text.size()) {
    // Without a further '\n' find returns npos, the largest size_t, and min picks the end of the
    // text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    ++number;
    // Measured on the raw line, comment included, before any parsing.
    if (line.size() > kMaxScriptLineLength) {
      script.commands.clear();
      script.error = ScriptError{number, "", "the line is " + std::to_string(line.size()) +
                                             " characters long; the limit is " +
                                             std::to_string(kMaxScriptLineLength)};
      return script;
    }
    ParsedLine parsed = ParseScriptLine(line, number);
    if (!parsed.error.empty()) {
      script.commands.clear();
      std::string_view text = line;
      if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
      script.error = ScriptError{number, std::string(Trim(text)), std::move(parsed.error)};
      return script;
    }
    if (parsed.command) script.commands.push_back(std::move(*parsed.command));
    if (end == text.size()) break;
    start = end + 1;
  }
  return script;
}

}  // namespace engine
