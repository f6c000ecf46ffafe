// Runs script commands one at a time whenever the program is idle. A backend calls Step from
// WaitForEvents, so commands also run inside nested loops: a key that opens a modal dialog is
// followed by keys the dialog takes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/Automation.h"
#include "platform/host/ScriptCommand.h"

namespace host {

class ScriptRunner {
 public:
  // A timer due this soon keeps the program from being idle...
  static constexpr uint32_t kIdleTimerHorizonMs = 1000;
  // ...but a timer that keeps firing is given up on after this much of the program's time.
  static constexpr uint32_t kIdleGiveUpMs = 60000;

  void Append(std::vector<ScriptCommand> commands);

  // True while commands are queued or one is still in progress (a wait, a drag).
  bool Busy() const { return !m_commands.empty() || m_waitUntil || !m_steps.empty(); }
  // When the `wait` command in progress ends (not the spacing of two clicks); none when no
  // wait command is in progress.
  std::optional<uint32_t> WaitCommandEnd() const {
    return m_waitCommand ? m_waitUntil : std::nullopt;
  }

  // Called when nothing is queued, no paint is pending and no timer is due now. Either runs
  // the next command (and returns nothing: come back when the queue is empty again), or
  // returns the time the caller should let pass first (a timer due soon, a wait).
  std::optional<uint32_t> Step(uint32_t now, std::optional<uint32_t> nextTimerDue);

  // Where complaints go (stderr by default): bad files, a program that never gets idle.
  void SetReporter(std::function<void(const std::string&)> report) { m_report = std::move(report); }
  void Report(const std::string& message) const;

 private:
  bool WaitingForTimer(uint32_t now, std::optional<uint32_t> due);
  void Run(const ScriptCommand& cmd, uint32_t now);
  void QueueDrag(const ScriptCommand& cmd);
  std::optional<uint32_t> TooSoonAfterLastClick(const ScriptCommand& cmd, uint32_t now) const;

  std::deque<ScriptCommand> m_commands;
  std::deque<std::function<void()>> m_steps;  // the rest of a command taken in steps
  std::optional<uint32_t> m_waitUntil;
  bool m_waitCommand = false;
  std::optional<uint32_t> m_idleSince;
  std::optional<uint32_t> m_lastClick;  // when the last button went down
  bool m_gaveUp = false;
  HeldKeys m_held;
  std::function<void(const std::string&)> m_report;
};

}  // namespace host
