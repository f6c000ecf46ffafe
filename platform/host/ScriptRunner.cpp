#include "platform/host/ScriptRunner.h"

#include <cstdio>

#include "platform/win/user/WinUser.h"

namespace host {

namespace {

bool PressesAButton(CommandKind kind) {
  return kind == CommandKind::kClick || kind == CommandKind::kRClick ||
         kind == CommandKind::kDblClick || kind == CommandKind::kDrag;
}

}  // namespace

void ScriptRunner::Append(std::vector<ScriptCommand> commands) {
  for (ScriptCommand& c : commands) m_commands.push_back(std::move(c));
}

void ScriptRunner::Report(const std::string& message) const {
  if (m_report) {
    m_report(message);
  } else {
    std::fprintf(stderr, "nuvw: script: %s\n", message.c_str());
  }
}

bool ScriptRunner::WaitingForTimer(uint32_t now, std::optional<uint32_t> due) {
  if (!due || *due > now + kIdleTimerHorizonMs) return false;
  if (!m_idleSince) m_idleSince = now;
  if (now - *m_idleSince < kIdleGiveUpMs) return true;
  if (!m_gaveUp) {
    Report("a timer keeps the program busy; going on after " +
           std::to_string(kIdleGiveUpMs / 1000) + " s without idle");
    m_gaveUp = true;
  }
  return false;
}

std::optional<uint32_t> ScriptRunner::Step(uint32_t now, std::optional<uint32_t> due) {
  if (m_waitUntil) {
    if (now < *m_waitUntil) return due && *due < *m_waitUntil ? *due : *m_waitUntil;
    m_waitUntil.reset();
    m_waitCommand = false;
  }
  if (!Busy()) return std::nullopt;
  if (WaitingForTimer(now, due)) return *due;
  m_idleSince.reset();
  m_gaveUp = false;
  // The state moves on before the action runs: an action may enter a nested loop that
  // comes back here for the next command.
  if (!m_steps.empty()) {
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
    return std::nullopt;
  }
  if (auto later = TooSoonAfterLastClick(m_commands.front(), now)) {
    m_waitUntil = *later;
    return due && *due < *later ? *due : *later;
  }
  ScriptCommand cmd = std::move(m_commands.front());
  m_commands.pop_front();
  Run(cmd, now);
  return std::nullopt;
}

// Two scripted clicks never merge into a double click (only `dblclick` makes one): a click
// that would come within the double-click time of the last one waits until that has passed.
std::optional<uint32_t> ScriptRunner::TooSoonAfterLastClick(const ScriptCommand& cmd,
                                                            uint32_t now) const {
  if (!PressesAButton(cmd.kind) || !m_lastClick) return std::nullopt;
  const uint32_t free = *m_lastClick + GetDoubleClickTime() + 1;
  if (now >= free) return std::nullopt;
  return free;
}

void ScriptRunner::QueueDrag(const ScriptCommand& cmd) {
  const int x1 = cmd.numbers[0], y1 = cmd.numbers[1];
  MoveMouse(x1, y1);
  MouseButton(0, true, x1, y1);
  for (POINT p : DragPath(x1, y1, cmd.numbers[2], cmd.numbers[3])) {
    m_steps.push_back([p] { MoveMouse(p.x, p.y); });
  }
  m_steps.push_back([x = cmd.numbers[2], y = cmd.numbers[3]] { MouseButton(0, false, x, y); });
}

void ScriptRunner::Run(const ScriptCommand& cmd, uint32_t now) {
  const std::vector<int>& n = cmd.numbers;
  if (PressesAButton(cmd.kind)) m_lastClick = now;
  switch (cmd.kind) {
    case CommandKind::kKey:
      PressKey(cmd.key, m_held);
      break;
    case CommandKind::kKeyDown:
      KeyDown(cmd.key, m_held);
      break;
    case CommandKind::kKeyUp:
      KeyUp(cmd.key, m_held);
      break;
    case CommandKind::kType:
      TypeText(cmd.text);
      break;
    case CommandKind::kClick:
      Click(0, n[0], n[1]);
      break;
    case CommandKind::kRClick:
      Click(1, n[0], n[1]);
      break;
    case CommandKind::kDblClick:
      DoubleClick(n[0], n[1]);
      break;
    case CommandKind::kWheel:
      TurnWheel(n[0], n[1], n[2]);
      break;
    case CommandKind::kDrag:
      QueueDrag(cmd);
      break;
    case CommandKind::kDrop:
      DropFiles(n[0], n[1], cmd.paths);
      break;
    case CommandKind::kCommand:
      PostCommand(static_cast<UINT>(n[0]));
      break;
    case CommandKind::kResize:
      ResizeFrame(n[0], n[1]);
      break;
    case CommandKind::kMinimize:
      MinimizeFrame();
      break;
    case CommandKind::kMaximize:
      MaximizeFrame();
      break;
    case CommandKind::kRestore:
      RestoreFrame();
      break;
    case CommandKind::kActivate:
      ActivateFrame();
      break;
    case CommandKind::kWait:
      m_waitUntil = now + static_cast<uint32_t>(n[0]);
      m_waitCommand = true;
      break;
    case CommandKind::kIdle:
      break;  // every command waits for idle first
    case CommandKind::kScreenshot:
      if (!WriteScreenshot(cmd.text))
        Report("line " + std::to_string(cmd.line) + ": cannot write " + cmd.text);
      break;
    case CommandKind::kDump:
      if (!WriteDumpFile(cmd.text))
        Report("line " + std::to_string(cmd.line) + ": cannot write " + cmd.text);
      break;
    case CommandKind::kQuit:
      QuitProgram();
      break;
  }
}

}  // namespace host
