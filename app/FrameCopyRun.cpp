// The frame's side of a copy run: it owns the run and its timer, and hands each tick on.
#include "app/TMainFrame.h"

bool TMainFrame::StartCopyRun(LPCSTR caption, LPCSTR sourceLine, LPCSTR targetLine,
                              std::unique_ptr<CopyStep> step) {
  return m_copyRun.Start(caption, sourceLine, targetLine, "", m_font, std::move(step));
}

void TMainFrame::WMTimer(TMessage&) {
  m_copyRun.Tick();
}
