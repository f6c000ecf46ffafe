// What a subsystem may ask of the main frame. The frame implements it; the panes find it
// through their parent (TPane::Services), commands are handed it by the frame. Anything
// else goes to the frame as a message.
#pragma once

#include <memory>
#include <string>

#include "platform/win/Windows.h"

class CopyRun;
class CopyStep;
class TWindow;

class FrameServices {
 public:
  // The frame as the owner of dialogs and message boxes.
  virtual TWindow* FrameObject() = 0;
  // 1 while a copy run or a file search is in progress.
  virtual WORD Busy() const = 0;
  // 0 tree screen, 1 file screen.
  virtual WORD FileMode() const = 0;
  // The path both path bars show (the file path bar's text).
  virtual std::string ShownPath() const = 0;
  // Sets the text of both path bars and repaints them; the host name after it goes.
  virtual void ShowPath(const std::string& path) = 0;
  // The host name (UTF-8) of the file under the cursor, after the directory in the path bar
  // of the screen shown ("" for none); kept until the path changes.
  virtual void ShowHostName(const std::string& utf8) = 0;
  // Selects tree record `index` and brings it into view in both tree views.
  virtual void ShowEntry(int index) = 0;
  // The drive of `letter` checked against the frame's drive table (the network refused when
  // `refuseNetwork` is 1): its number, or -1 after the message saying why.
  virtual int CheckDrive(char letter, int refuseNetwork) = 0;
  // The tree path bar's text: the directory current on the tree screen.
  virtual std::string CurrentPath() const = 0;
  // The panes laid out again by the settings; the stored window state stays as it is.
  virtual void LayOutPanes() = 0;
  // The command line the next execute command runs instead of the file screen's cursor entry.
  virtual void SetPendingCommandLine(const std::string& line) = 0;
  // The copy run: the copy engine's owner of its message boxes, and the run a command starts
  // with its own step, in the display font (false when the user gave up for want of a timer).
  virtual CopyRun& Run() = 0;
  virtual bool StartCopyRun(LPCSTR caption, LPCSTR sourceLine, LPCSTR targetLine,
                            std::unique_ptr<CopyStep> step) = 0;

 protected:
  virtual ~FrameServices() = default;
};
