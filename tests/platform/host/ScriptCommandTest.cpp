#include <gtest/gtest.h>

#include "platform/host/ScriptCommand.h"
#include "platform/win/user/WinUser.h"

namespace host {
namespace {

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

TEST(SplitWords, QuotingEscapesAndComments) {
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"# only a comment", {}},
      {"key Down", {"key", "Down"}},
      {"  click\t10   20  ", {"click", "10", "20"}},
      {"type \"two  blanks\"", {"type", "two  blanks"}},
      {R"(type "say \"hi\"")", {"type", "say \"hi\""}},
      {R"(type "back\\slash")", {"type", "back\\slash"}},
      // Other backslashes stay, so a quoted DOS path needs no doubling.
      {R"(type "C:\TEMP\A.TXT")", {"type", "C:\\TEMP\\A.TXT"}},
      {"type \"\"", {"type", ""}},
      {"key Enter # press it", {"key", "Enter"}},
      {"type \"# not a comment\"", {"type", "# not a comment"}},
      {"dump /tmp/a#1.txt", {"dump", "/tmp/a#1.txt"}},  // '#' inside a word is kept
      {"type ab\"c d\"e", {"type", "abc de"}},
      {"key Down\r", {"key", "Down"}},
  };
  for (const SplitCase& c : cases) {
    Words w = SplitWords(c.line);
    EXPECT_EQ(w.error, "") << c.line;
    EXPECT_EQ(w.words, c.words) << c.line;
  }
  EXPECT_EQ(SplitWords("type \"open").error, "unterminated quote");
  EXPECT_EQ(SplitWords(R"(type "ends in \")").error, "unterminated quote");
}

struct CommandCase {
  const char* line;
  CommandKind kind;
  std::vector<int> numbers;
  std::string text;
};

TEST(ParseScriptLine, EveryCommandWithItsArguments) {
  const CommandCase cases[] = {
      {"type hello world", CommandKind::kType, {}, "hello world"},
      {"type \"日本語 ﾌｧｲﾙ\"", CommandKind::kType, {}, "日本語 ﾌｧｲﾙ"},
      {"click 10 20", CommandKind::kClick, {10, 20}, ""},
      {"dblclick -5 0", CommandKind::kDblClick, {-5, 0}, ""},
      {"rclick 1 2", CommandKind::kRClick, {1, 2}, ""},
      {"wheel 100 200 -3", CommandKind::kWheel, {100, 200, -3}, ""},
      {"drag 1 2 3 4", CommandKind::kDrag, {1, 2, 3, 4}, ""},
      {"command 24340", CommandKind::kCommand, {24340}, ""},
      {"resize 640 480", CommandKind::kResize, {640, 480}, ""},
      {"minimize", CommandKind::kMinimize, {}, ""},
      {"maximize", CommandKind::kMaximize, {}, ""},
      {"restore", CommandKind::kRestore, {}, ""},
      {"activate", CommandKind::kActivate, {}, ""},
      {"wait 0", CommandKind::kWait, {0}, ""},
      {"wait 1500", CommandKind::kWait, {1500}, ""},
      {"idle", CommandKind::kIdle, {}, ""},
      {"screenshot \"/tmp/a b.png\"", CommandKind::kScreenshot, {}, "/tmp/a b.png"},
      {"dump out.txt", CommandKind::kDump, {}, "out.txt"},
      {"quit", CommandKind::kQuit, {}, ""},
  };
  for (const CommandCase& c : cases) {
    ParsedLine p = ParseScriptLine(c.line, 7);
    ASSERT_TRUE(p.command) << c.line << ": " << p.error;
    EXPECT_EQ(p.command->kind, c.kind) << c.line;
    EXPECT_EQ(p.command->numbers, c.numbers) << c.line;
    EXPECT_EQ(p.command->text, c.text) << c.line;
    EXPECT_EQ(p.command->line, 7);
  }
}

TEST(ParseScriptLine, DropKeepsEveryPath) {
  ParsedLine p = ParseScriptLine("drop 100 200 /tmp/a.txt \"/tmp/with blank.txt\"", 1);
  ASSERT_TRUE(p.command) << p.error;
  EXPECT_EQ(p.command->numbers, (std::vector<int>{100, 200}));
  EXPECT_EQ(p.command->paths, (std::vector<std::string>{"/tmp/a.txt", "/tmp/with blank.txt"}));
}

TEST(ParseScriptLine, KeysWithPrefixes) {
  struct KeyCase {
    const char* line;
    CommandKind kind;
    KeyChord chord;
  };
  const KeyCase cases[] = {
      {"key A", CommandKind::kKey, {'A', kNoModifier}},
      {"key z", CommandKind::kKey, {'Z', kNoModifier}},
      {"key 0", CommandKind::kKey, {'0', kNoModifier}},
      {"key F1", CommandKind::kKey, {VK_F1, kNoModifier}},
      {"key F12", CommandKind::kKey, {VK_F12, kNoModifier}},
      {"key Shift+F2", CommandKind::kKey, {VK_F2, kShift}},
      {"key Ctrl+Shift+F2", CommandKind::kKey, {VK_F2, kCtrl | kShift}},
      {"key Shift+Ctrl+Alt+Delete", CommandKind::kKey, {VK_DELETE, kCtrl | kShift | kAlt}},
      {"key ctrl+pageup", CommandKind::kKey, {VK_PRIOR, kCtrl}},
      {"key PageDown", CommandKind::kKey, {VK_NEXT, kNoModifier}},
      {"key Multiply", CommandKind::kKey, {VK_MULTIPLY, kNoModifier}},
      {"key Help", CommandKind::kKey, {0x2F, kNoModifier}},
      {"key Space", CommandKind::kKey, {VK_SPACE, kNoModifier}},
      {"key Backspace", CommandKind::kKey, {VK_BACK, kNoModifier}},
      {"key Escape", CommandKind::kKey, {VK_ESCAPE, kNoModifier}},
      {"keydown Shift", CommandKind::kKeyDown, {VK_SHIFT, kNoModifier}},
      {"keyup Ctrl", CommandKind::kKeyUp, {VK_CONTROL, kNoModifier}},
  };
  for (const KeyCase& c : cases) {
    ParsedLine p = ParseScriptLine(c.line, 1);
    ASSERT_TRUE(p.command) << c.line << ": " << p.error;
    EXPECT_EQ(p.command->kind, c.kind) << c.line;
    EXPECT_EQ(p.command->key, c.chord) << c.line;
  }
}

TEST(ParseScriptLine, BadLinesSayWhatIsWrong) {
  struct BadCase {
    const char* line;
    const char* error;
  };
  const BadCase cases[] = {
      {"press A", "unknown command \"press\""},
      {"KEY A", "unknown command \"KEY\""},
      {"key", "key takes one key name"},
      {"key A B", "key takes one key name"},
      {"key F13", "unknown key name \"F13\""},
      {"key F0", "unknown key name \"F0\""},
      {"key F01", "unknown key name \"F01\""},
      {"key Shift+", "unknown key name \"Shift+\""},
      {"key Shift+Shift+A", "unknown key name \"Shift+Shift+A\""},
      {"key Meta+A", "unknown key name \"Meta+A\""},
      {"key AB", "unknown key name \"AB\""},
      {"click 10", "click takes 2 numbers"},
      {"click 10 x", "\"x\" is not a number"},
      {"click 10 20.5", "\"20.5\" is not a number"},
      {"drag 1 2 3", "drag takes 4 numbers"},
      {"drop 1 2", "drop takes X Y and at least one path"},
      {"wait -1", "wait needs MS >= 0"},
      {"wait", "wait takes 1 numbers"},
      {"resize 0 100", "resize needs a positive width and height"},
      {"quit now", "quit takes no arguments"},
      {"type", "type needs a text"},
      {"dump", "dump takes one file name"},
      {"screenshot a b", "screenshot takes one file name"},
      {"type \"open", "unterminated quote"},
  };
  for (const BadCase& c : cases) {
    ParsedLine p = ParseScriptLine(c.line, 3);
    EXPECT_FALSE(p.command) << c.line;
    EXPECT_EQ(p.error, c.error) << c.line;
  }
}

TEST(ParseScript, SkipsBadLinesAndNamesThem) {
  ParsedScript s = ParseScript("# start\nkey Down\n\nbogus 1\nclick 1 2\r\nkey F99\nquit");
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 2);
  EXPECT_EQ(s.commands[1].line, 5);
  EXPECT_EQ(s.commands[2].kind, CommandKind::kQuit);
  EXPECT_EQ(s.commands[2].line, 7);
  EXPECT_EQ(s.errors, (std::vector<std::string>{"line 4: unknown command \"bogus\"",
                                                "line 6: unknown key name \"F99\""}));
}

}  // namespace
}  // namespace host
