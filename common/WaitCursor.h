// The hourglass for long synchronous work: shown while the object lives (or until Restore).
#pragma once

#include "platform/win/Windows.h"

class WaitCursor {
 public:
  WaitCursor() : m_old(SetCursor(LoadCursor(nullptr, IDC_WAIT))) { ShowCursor(TRUE); }
  ~WaitCursor() { Restore(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  void Restore() {
    if (m_done) return;
    m_done = true;
    ShowCursor(FALSE);
    SetCursor(m_old);
  }

 private:
  HCURSOR m_old;
  bool m_done = false;
};
