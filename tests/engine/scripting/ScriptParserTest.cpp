/*
 * Tests the script parser on single lines and on whole scripts. Tables of good and bad lines go
 * through ParseScriptLine: good ones are turned back into short text by Fields and compared, bad
 * ones must give no command and a message containing the expected reason. The ParseScript tests
 * then cover line numbering, stopping at the first error and the size limits. A script with an
 * error yields no commands at all, so it cannot run halfway.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scripting/ScriptParser.h"

using namespace engine;

namespace {

using Kind = ScriptCommandKind;

// One accepted line, with the kind and the field text that Fields must produce from the parsed
// command.
struct GoodLine {
  const char* line;
  Kind kind;
  // What the command carries, written back as text: "ms=900", "target=Cell#7", "point=10,20",
  // "to=...", "key=space/down", "file=...".
  const char* fields;
};

// A point takes precedence over a name. The casts drop fractions, so 10.5,20.25 reads as 10,20,
// and the index is written even when the script left it out, as #0.
std::string TargetText(const ScriptTarget& target) {
  if (target.point) {
    return "point=" + std::to_string(static_cast<int>(target.point->x)) + "," +
           std::to_string(static_cast<int>(target.point->y));
  }
  return "target=" + target.name + "#" + std::to_string(target.index);
}

// Writes just the fields that the kind uses, so a value left in an unrelated field goes unnoticed.
// A kind without a case ends at the question mark, which matches no row.
std::string Fields(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait: return "ms=" + std::to_string(c.millis);
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::Press:
    case Kind::Move: return TargetText(c.target);
    case Kind::Release: return "";
    case Kind::Drag: return TargetText(c.target) + " to:" + TargetText(c.to);
    case Kind::Key: {
      const char* action = c.keyAction == KeyAction::Tap ? "tap" : c.keyAction == KeyAction::Down ? "down" : "up";
      return "key=" + std::string(KeyName(c.key)) + "/" + action;
    }
    case Kind::Screenshot:
    case Kind::Dump: return "file=" + c.file;
    case Kind::Until: return TargetText(c.target) + " ms=" + std::to_string(c.millis);
  }
  return "?";
}

TEST(ScriptParser, ReadsEveryCommand) {
  // Some rows pin down details: spaces around a line and a trailing carriage return are dropped,
  // but spaces inside a file name stay. Key names ignore case and come back in lower case. A
  // script's until without a time waits 10000 ms.
  const GoodLine cases[] = {
      {"wait 900", Kind::Wait, "ms=900"},
      {"wait 0", Kind::Wait, "ms=0"},
      {"  wait\t600000  ", Kind::Wait, "ms=600000"},
      {"click SpinButton", Kind::Click, "target=SpinButton#0"},
      {"click StorageGridCell[7]", Kind::Click, "target=StorageGridCell#7"},
      {"click 540,960", Kind::Click, "point=540,960"},
      {"click 10.5,20.25", Kind::Click, "point=10,20"},
      {"double-click TabButton[2]", Kind::DoubleClick, "target=TabButton#2"},
      {"press SpinButton # hold it", Kind::Press, "target=SpinButton#0"},
      {"move StorageGridCell[3]", Kind::Move, "target=StorageGridCell#3"},
      {"release", Kind::Release, ""},
      {"drag Cell[0] Cell[1]", Kind::Drag, "target=Cell#0 to:target=Cell#1"},
      {"drag 100,200 Cell", Kind::Drag, "point=100,200 to:target=Cell#0"},
      {"key space", Kind::Key, "key=space/tap"},
      {"key Escape", Kind::Key, "key=escape/tap"},
      {"key f11", Kind::Key, "key=f11/tap"},
      {"key space down", Kind::Key, "key=space/down"},
      {"key space up", Kind::Key, "key=space/up"},
      {"screenshot loading.png", Kind::Screenshot, "file=loading.png"},
      {"screenshot shots/my screen.png  # spaces kept", Kind::Screenshot, "file=shots/my screen.png"},
      {"dump state.json\r", Kind::Dump, "file=state.json"},
      {"until PlayButton", Kind::Until, "target=PlayButton#0 ms=10000"},
      {"until PlayButton[1] 2500", Kind::Until, "target=PlayButton#1 ms=2500"},
  };
  for (const GoodLine& c : cases) {
    // The 3 is an arbitrary line number, passed in to check that it comes back in the command.
    const ParsedLine parsed = ParseScriptLine(c.line, 3);
    // These two must be ASSERTs, because the lines after them dereference the command.
    ASSERT_TRUE(parsed.error.empty()) << c.line << ": " << parsed.error;
    ASSERT_TRUE(parsed.command) << c.line;
    EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
    EXPECT_EQ(Fields(*parsed.command), c.fields) << c.line;
    EXPECT_EQ(parsed.command->line, 3);
  }
}

TEST(ScriptParser, RefusesMalformedLinesSayingWhy) {
  struct BadLine {
    const char* line;
    const char* reason;  // a part of the message
  };
  // Command words are case-sensitive, unlike key names. A number too long to hold is reported as
  // not a time, while 600001 parses and then fails the range check with a different message. The
  // inf and nan rows matter because standard float parsing accepts those words, so the parser has
  // to reject them itself.
  const BadLine cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"Click SpinButton", "unknown command 'Click'"},
      {"wait", "expected 'wait MS'"},
      {"wait 1 2", "expected 'wait MS'"},
      {"wait soon", "'soon' is not a time"},
      {"wait -5", "'-5' is not a time"},
      {"wait 600001", "from 0 to 600000"},
      {"wait 99999999999999999999", "is not a time"},
      {"click", "expected 'click TARGET'"},
      {"click Cell[", "'Cell[' is not a target"},
      {"click Cell[x]", "is not a target"},
      {"click Cell[-1]", "is not a target"},
      {"click Cell[1]x", "is not a target"},
      {"click [3]", "is not a target"},
      {"click 10,", "is not a target"},
      {"click 1,2,3", "is not a target"},
      {"click inf,3", "is not a target"},
      {"click nan,nan", "is not a target"},
      {"release now", "expected 'release'"},
      {"drag Cell", "expected 'drag TARGET TARGET'"},
      {"key", "expected 'key NAME [down|up]'"},
      {"key spacebar", "'spacebar' is not a key name"},
      {"key space sideways", "should be down or up"},
      {"screenshot", "expected 'screenshot FILE'"},
      {"dump   # nothing", "expected 'dump FILE'"},
      {"until", "expected 'until TARGET [MS]'"},
      {"until PlayButton later", "'later' is not a time"},
      {"click Spin\x01Button", "control character"},
  };
  for (const BadLine& c : cases) {
    const ParsedLine parsed = ParseScriptLine(c.line, 1);
    EXPECT_FALSE(parsed.command) << c.line;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.line << " -> " << parsed.error;
  }
}

TEST(ScriptParser, AScriptSkipsBlanksAndCommentsAndNamesTheFirstBadLine) {
  const ParsedScript good = ParseScript("# the loading screen\n\nuntil PlayButton\r\n  # wait a bit\nwait 100\nclick PlayButton");
  ASSERT_TRUE(good.Ok()) << good.error->message;
  ASSERT_EQ(good.commands.size(), 3u);
  EXPECT_EQ(good.commands[0].line, 3);
  EXPECT_EQ(good.commands[1].line, 5);
  EXPECT_EQ(good.commands[2].line, 6);
  // The text is the line as written, kept so that messages can quote it.
  EXPECT_EQ(good.commands[2].text, "click PlayButton");

  const ParsedScript bad = ParseScript("wait 1\nwait 2\nwiat 3\nbogus\n");
  ASSERT_FALSE(bad.Ok());
  EXPECT_EQ(bad.error->line, 3);
  // Searching backwards from position 0 can match only at the start, so this is a starts-with test
  // that leaves the rest of the message free.
  EXPECT_EQ(bad.error->Describe("s.script").rfind("s.script:3: wiat 3: unknown command 'wiat'", 0), 0u)
      << bad.error->Describe("s.script");
  EXPECT_TRUE(bad.commands.empty()) << "nothing of a bad script runs";

  EXPECT_TRUE(ParseScript("").Ok());
  EXPECT_TRUE(ParseScript("\n\n").commands.empty());
}

TEST(ScriptParser, RefusesAScriptOrALineOverItsLimit) {
  // The command word and its space put the line five characters over the limit.
  std::string longLine = "dump " + std::string(kMaxScriptLineLength, 'a');
  const ParsedScript tooLong = ParseScript("wait 1\n" + longLine + "\n");
  ASSERT_FALSE(tooLong.Ok());
  EXPECT_EQ(tooLong.error->line, 2);
  EXPECT_NE(tooLong.error->message.find("limit is 4096"), std::string::npos) << tooLong.error->message;

  // A long comment line is still a long line; exactly at the limit is fine.
  EXPECT_FALSE(ParseScript("#" + std::string(kMaxScriptLineLength, '#')).Ok());
  // The leading # counts too, making exactly 4096 characters; the line above has 4097.
  EXPECT_TRUE(ParseScript("#" + std::string(kMaxScriptLineLength - 1, '#')).Ok());

  // Each line is valid and adds 7 bytes, so the loop stops at 149797 lines, or 1048579 bytes, 3
  // over the limit. Size is then the only thing that can fail.
  std::string big;
  while (big.size() <= kMaxScriptBytes) big += "wait 1\n";
  const ParsedScript tooBig = ParseScript(big);
  ASSERT_FALSE(tooBig.Ok());
  // Real lines count from 1; 0 marks an error that belongs to the script as a whole.
  EXPECT_EQ(tooBig.error->line, 0);
  EXPECT_NE(tooBig.error->message.find("the limit is 1048576"), std::string::npos);
}

}  // namespace
