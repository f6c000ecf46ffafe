// The toolbar: command buttons of the screen shown.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "common/TPane.h"

class TToolBar : public TPane {
 public:
  explicit TToolBar(TWindow* frame);

  // Which screen's buttons it shows: 0 tree screen, 1 file screen.
  void SetScreen(WORD fileMode) { m_screen = fileMode; }

 private:
  WORD m_screen = 0;
};
