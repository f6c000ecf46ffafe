// The copy commands through the real program: the drive and target dialogs answered by
// hooks, the run's steps logged, and the frame looked at between commands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/ops/CopyFixture.h"

class TMainFrame;

namespace opstest {

// What each step of a run did (texts as UTF-8).
struct StepLog {
  std::vector<short> results;
  std::vector<std::string> fileLines;
  std::vector<std::string> captions;
  bool finished = false;
};

// Wraps a command's step to log it.
class LoggedStep : public CopyStep {
 public:
  LoggedStep(std::unique_ptr<CopyStep> inner, StepLog* log)
      : m_inner(std::move(inner)), m_log(log) {}
  bool Step(CopyRun& run, short* result) override;
  void Finished(CopyRun& run) override;

 private:
  std::unique_ptr<CopyStep> m_inner;
  StepLog* m_log;
};

TMainFrame* FrameOf(HWND dialog);

class CopyCommandTest : public CopyFixture {
 protected:
  void SetUp() override;

  // The drive dialog's answer: the drive of `letter`.
  void ChooseDrive(char letter);
  // The target dialog's answer: the row of `below` (the path below the root, "" the root),
  // then `extra` on the dialog, then OK (or Cancel when `cancel`).
  void ChooseTarget(const std::string& below, std::function<void(HWND)> extra = nullptr,
                    bool cancel = false);
  // Answers the closing message of a run and keeps its text.
  void OnClosing(std::string* text);
  // Answers the next error box and keeps its text.
  void OnError(std::string* text);
  // A script line that runs `act` on the frame from the message loop (through the version
  // box, which closes first).
  std::string Act(std::function<void(TMainFrame&)> act);
  // Jumps the tree cursor to the directory whose name starts with `letter`.
  static std::string Jump(char letter) { return std::string("key Shift+") + letter; }
  // Row of the tree record whose path below the root is `below`, -1 when none.
  static int RowOf(TMainFrame& frame, const std::string& below);
  std::vector<std::string> Sounds() const;
  // Answers the next input dialog with `text` (Cancel when `cancel`), keeping its prompt
  // and the progress window's caption of that moment.
  struct Asked {
    std::string prompt;
    std::string caption;
  };
  void OnInput(const std::string& text, std::vector<Asked>* asked = nullptr, bool cancel = false);
};

}  // namespace opstest
