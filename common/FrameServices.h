// What a subsystem may ask of the main frame. The frame implements it; the panes find it
// through their parent (TPane::Services), commands are handed it by the frame. Anything
// else goes to the frame as a message.
#pragma once

#include <string>

#include "platform/win/Windows.h"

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
  // Sets the text of both path bars and repaints them.
  virtual void ShowPath(const std::string& path) = 0;
  // Selects tree record `index` and brings it into view in both tree views.
  virtual void ShowEntry(int index) = 0;
  // The Shift key went down (true) or up.
  virtual void SetShiftDown(bool down) = 0;
  // The drive of `letter` checked against the frame's drive table (the network refused when
  // `refuseNetwork` is 1): its number, or -1 after the message saying why.
  virtual int CheckDrive(char letter, int refuseNetwork) = 0;
  // The tree path bar's text: the directory current on the tree screen.
  virtual std::string CurrentPath() const = 0;
  // The panes laid out again by the settings; the stored window state stays as it is.
  virtual void LayOutPanes() = 0;
  // The command line the next execute command runs instead of the file screen's cursor entry.
  virtual void SetPendingCommandLine(const std::string& line) = 0;

 protected:
  virtual ~FrameServices() = default;
};
