// What the frame asks of the controller of a screen. The frame keeps the panes and their
// layout; it routes the commands, keys and characters of the screen shown to its controller,
// and tells it when the screen is left or entered.
#pragma once

#include "platform/win/Windows.h"

class ScreenController {
 public:
  // A command from the menu, the toolbar or an assigned key; false when this screen has no
  // handler of its own for it (the frame's message map has the next turn).
  virtual bool Command(UINT id) = 0;
  // A key went down, after the assigned keys had their turn.
  virtual void KeyDown(UINT vk) = 0;
  // A character typed with Shift held down.
  virtual void Char(char c) = 0;
  // The frame became active again: what the screen shows may have changed behind its back.
  virtual void Activated() = 0;
  // The frame leaves this screen, before the other one's panes are shown.
  virtual void Leave() = 0;
  // The frame has shown this screen's panes.
  virtual void Enter() = 0;

 protected:
  virtual ~ScreenController() = default;
};
