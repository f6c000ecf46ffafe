#include "platform/host/ScriptCommand.h"

#include <array>
#include <charconv>

namespace host {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Parameters of each command: how many numbers it takes, or a special form.
enum class Form { kNone, kKey, kText, kNumbers, kPath, kDrop };

struct CommandSpec {
  std::string_view name;
  CommandKind kind;
  Form form;
  int numberCount;
};

constexpr std::array kCommands{
    CommandSpec{"key", CommandKind::kKey, Form::kKey, 0},
    CommandSpec{"keydown", CommandKind::kKeyDown, Form::kKey, 0},
    CommandSpec{"keyup", CommandKind::kKeyUp, Form::kKey, 0},
    CommandSpec{"type", CommandKind::kType, Form::kText, 0},
    CommandSpec{"click", CommandKind::kClick, Form::kNumbers, 2},
    CommandSpec{"dblclick", CommandKind::kDblClick, Form::kNumbers, 2},
    CommandSpec{"rclick", CommandKind::kRClick, Form::kNumbers, 2},
    CommandSpec{"wheel", CommandKind::kWheel, Form::kNumbers, 3},
    CommandSpec{"drag", CommandKind::kDrag, Form::kNumbers, 4},
    CommandSpec{"drop", CommandKind::kDrop, Form::kDrop, 2},
    CommandSpec{"command", CommandKind::kCommand, Form::kNumbers, 1},
    CommandSpec{"resize", CommandKind::kResize, Form::kNumbers, 2},
    CommandSpec{"minimize", CommandKind::kMinimize, Form::kNone, 0},
    CommandSpec{"maximize", CommandKind::kMaximize, Form::kNone, 0},
    CommandSpec{"restore", CommandKind::kRestore, Form::kNone, 0},
    CommandSpec{"activate", CommandKind::kActivate, Form::kNone, 0},
    CommandSpec{"wait", CommandKind::kWait, Form::kNumbers, 1},
    CommandSpec{"idle", CommandKind::kIdle, Form::kNone, 0},
    CommandSpec{"screenshot", CommandKind::kScreenshot, Form::kPath, 0},
    CommandSpec{"dump", CommandKind::kDump, Form::kPath, 0},
    CommandSpec{"quit", CommandKind::kQuit, Form::kNone, 0},
};

std::optional<int> ParseInt(const std::string& s) {
  int value = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Fills the command's arguments from `args`; returns an error text or "".
std::string ParseArguments(const CommandSpec& entry, const std::vector<std::string>& args,
                           ScriptCommand& cmd) {
  std::string name(entry.name);
  switch (entry.form) {
    case Form::kNone:
      return args.empty() ? "" : name + " takes no arguments";
    case Form::kKey: {
      if (args.size() != 1) return name + " takes one key name";
      auto chord = ParseKeyChord(args[0]);
      if (!chord) return "unknown key name \"" + args[0] + "\"";
      cmd.key = *chord;
      return "";
    }
    case Form::kText: {
      if (args.empty()) return "type needs a text";
      // Unquoted words are joined by one blank; quote the text to keep its spacing exactly.
      for (size_t i = 0; i < args.size(); ++i) cmd.text += (i ? " " : "") + args[i];
      return "";
    }
    case Form::kPath:
      if (args.size() != 1 || args[0].empty()) return name + " takes one file name";
      cmd.text = args[0];
      return "";
    case Form::kNumbers:
    case Form::kDrop: {
      size_t need = static_cast<size_t>(entry.numberCount);
      if (entry.form == Form::kNumbers && args.size() != need)
        return name + " takes " + std::to_string(need) + " numbers";
      if (entry.form == Form::kDrop && args.size() < need + 1)
        return "drop takes X Y and at least one path";
      for (size_t i = 0; i < need; ++i) {
        auto n = ParseInt(args[i]);
        if (!n) return "\"" + args[i] + "\" is not a number";
        cmd.numbers.push_back(*n);
      }
      cmd.paths.assign(args.begin() + static_cast<long>(need), args.end());
      if (entry.kind == CommandKind::kWait && cmd.numbers[0] < 0) return "wait needs MS >= 0";
      if (entry.kind == CommandKind::kResize && (cmd.numbers[0] <= 0 || cmd.numbers[1] <= 0))
        return "resize needs a positive width and height";
      return "";
    }
  }
  return "";
}

}  // namespace

Words SplitWords(std::string_view line) {
  Words out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      char c = line[i++];
      if (c == '"') {
        quoted = !quoted;
      } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
        word += line[i++];
      } else {
        word += c;
      }
    }
    if (quoted) {
      out.error = "unterminated quote";
      return out;
    }
    out.words.push_back(std::move(word));
  }
  return out;
}

ParsedLine ParseScriptLine(std::string_view line, int lineNumber) {
  ParsedLine result;
  Words split = SplitWords(line);
  if (!split.error.empty()) {
    result.error = split.error;
    return result;
  }
  if (split.words.empty()) return result;
  const std::string& name = split.words[0];
  for (const CommandSpec& entry : kCommands) {
    if (entry.name != name) continue;
    ScriptCommand cmd;
    cmd.kind = entry.kind;
    cmd.line = lineNumber;
    std::vector<std::string> args(split.words.begin() + 1, split.words.end());
    result.error = ParseArguments(entry, args, cmd);
    if (result.error.empty()) result.command = std::move(cmd);
    return result;
  }
  result.error = "unknown command \"" + name + "\"";
  return result;
}

ParsedScript ParseScript(std::string_view text, int firstLine) {
  ParsedScript script;
  int number = firstLine;
  while (!text.empty() || number == firstLine) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    ParsedLine parsed = ParseScriptLine(line, number);
    if (parsed.command) script.commands.push_back(std::move(*parsed.command));
    if (!parsed.error.empty())
      script.errors.push_back("line " + std::to_string(number) + ": " + parsed.error);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    ++number;
  }
  return script;
}

}  // namespace host
