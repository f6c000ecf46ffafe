// TWindow's own responses: setup on creation, painting through Paint (in scrolled
// coordinates when the window has a scroller), the scroller's messages, and closing.
#include "platform/owl/TApplication.h"
#include "platform/owl/TScroller.h"
#include "platform/owl/TWindow.h"

void TWindow::WMCreate(TMessage& msg) {
  DefWndProc(msg);
  SetupWindow();
  msg.Result = 0;
}

void TWindow::WMPaint(TMessage& msg) {
  if (subclassed_) {  // a control paints itself
    DefWndProc(msg);
    return;
  }
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(HWindow, &ps);
  if (Scroller != nullptr) Scroller->BeginView(dc, ps);
  Paint(dc, ps.fErase, ps);
  if (Scroller != nullptr) Scroller->EndView();
  EndPaint(HWindow, &ps);
  msg.Result = 0;
}

void TWindow::WMSize(TMessage& msg) {
  if (Scroller != nullptr && msg.WParam != SIZE_MINIMIZED) {
    Scroller->SetPageSize();
    Scroller->SetSBarRange();
  }
  DefWndProc(msg);
}

// Only the window's own bars (no control handle) move the scroller; a scroll bar control's
// messages are the window's business.
void TWindow::WMVScroll(TMessage& msg) {
  if (Scroller != nullptr && msg.LParam == 0) {
    Scroller->VScroll(msg.WParamLo(), static_cast<SHORT>(msg.WParamHi()));
    msg.Result = 0;
    return;
  }
  DefWndProc(msg);
}

void TWindow::WMHScroll(TMessage& msg) {
  if (Scroller != nullptr && msg.LParam == 0) {
    Scroller->HScroll(msg.WParamLo(), static_cast<SHORT>(msg.WParamHi()));
    msg.Result = 0;
    return;
  }
  DefWndProc(msg);
}

void TWindow::WMMouseMove(TMessage& msg) {
  if (Scroller != nullptr && Scroller->AutoMode && GetCapture() == HWindow) {
    Scroller->AutoScroll();
  }
  DefWndProc(msg);
}

void TWindow::WMMouseWheel(TMessage& msg) {
  if (Scroller != nullptr && !subclassed_) {
    Scroller->WheelScroll(WheelLines(msg.WParam), WheelSideways(msg.WParam));
    msg.Result = 0;
    return;
  }
  DefWndProc(msg);
}

void TWindow::WMClose(TMessage& msg) {
  msg.Result = 0;
  CloseWindow();
}

void TWindow::WMDestroy(TMessage& msg) {
  if (IsMainWindow()) PostQuitMessage(0);
  DefWndProc(msg);
}

void TWindow::WMNCDestroy(TMessage& msg) {
  DefWndProc(msg);
  Detach();
}

void TWindow::CMExit(TMessage& msg) {
  if (IsMainWindow()) {
    msg.Result = 0;
    CloseWindow();
  } else {
    DefCommandProc(msg);
  }
}

void TWindow::ReflectDrawItem(TMessage& msg) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(msg.LParam);
  TWindow* control = item != nullptr ? FromHandle(item->hwndItem) : nullptr;
  if (control != nullptr && control != this) {
    msg.Result = control->Dispatch(msg.Message, msg.WParam, msg.LParam);
    return;
  }
  DefWndProc(msg);
}
