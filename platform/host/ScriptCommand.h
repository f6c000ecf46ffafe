// One parsed line of an automation script, and the parser of script text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/KeyNames.h"

namespace host {

enum class CommandKind {
  kKey,
  kKeyDown,
  kKeyUp,
  kType,
  kClick,
  kDblClick,
  kRClick,
  kWheel,
  kDrag,
  kDrop,
  kCommand,
  kResize,
  kMinimize,
  kMaximize,
  kRestore,
  kActivate,
  kWait,
  kIdle,
  kScreenshot,
  kDump,
  kQuit,
};

struct ScriptCommand {
  CommandKind kind = CommandKind::kIdle;
  int line = 0;
  KeyChord key;                    // key, keydown, keyup
  std::vector<int> numbers;        // coordinates, sizes, a command number, milliseconds
  std::string text;                // type: UTF-8 text; screenshot, dump: a host path
  std::vector<std::string> paths;  // drop
};

// Splits a line into words: blanks separate, "..." quotes (\" and \\ escape; any other
// backslash stays as it is, so quoted DOS paths need no doubling), and a '#' that begins a
// word starts a comment. Returns the error text for an unterminated quote.
struct Words {
  std::vector<std::string> words;
  std::string error;
};
Words SplitWords(std::string_view line);

// A parsed line: a command, nothing (blank or comment), or an error naming what is wrong.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::string error;
};
ParsedLine ParseScriptLine(std::string_view line, int lineNumber);

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::vector<std::string> errors;  // "line N: ..." for every skipped line
};
ParsedScript ParseScript(std::string_view text, int firstLine = 1);

}  // namespace host
