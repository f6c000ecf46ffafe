// The road of one message: the class's message map first, then the defaults. WM_COMMAND is
// split into commands (menus, accelerators: no control handle) and child notifications.
#include "platform/owl/TWindow.h"

#include "platform/owl/DeferredDelete.h"

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  TMessage msg{HWindow, message, wParam, lParam, 0};
  const owl::TResponseEntry* entry = owl::FindMessageEntry(GetResponseTable(), message);
  // A handler that runs a nested loop (a message box) may see windows closed meanwhile,
  // this one or its parent: ShutDownWindow then only marks them, and they go when the
  // outermost handler has returned.
  owl::EnterDispatch();
  if (entry != nullptr) {
    entry->Handler(*this, msg);
  } else {
    DefWndProc(msg);
  }
  owl::LeaveDispatch();
  return msg.Result;
}

void TWindow::WMCommand(TMessage& msg) {
  auto control = reinterpret_cast<HWND>(msg.LParam);
  if (control != nullptr) {
    DispatchNotification(msg, msg.WParamLo(), msg.WParamHi());
  } else {
    DispatchCommand(msg);
  }
}

void TWindow::DispatchCommand(TMessage& msg) {
  const owl::TResponseEntry* entry = owl::FindCommandEntry(GetResponseTable(), msg.WParamLo());
  if (entry != nullptr) {
    entry->Handler(*this, msg);
  } else {
    DefCommandProc(msg);
  }
}

void TWindow::DispatchNotification(TMessage& msg, UINT id, UINT code) {
  const owl::TResponseEntry* entry = owl::FindChildEntry(GetResponseTable(), id, code);
  if (entry != nullptr) {
    entry->Handler(*this, msg);
  } else {
    DefChildProc(msg);
  }
}

void TWindow::DefWndProc(TMessage& msg) {
  if (msg.Receiver == nullptr) return;
  msg.Result = DefaultProc != nullptr
                   ? CallWindowProc(DefaultProc, msg.Receiver, msg.Message, msg.WParam, msg.LParam)
                   : DefWindowProc(msg.Receiver, msg.Message, msg.WParam, msg.LParam);
}

void TWindow::DefCommandProc(TMessage& msg) {
  bool child = HWindow != nullptr && (GetWindowLong(HWindow, GWL_STYLE) & WS_CHILD) != 0;
  if (child && Parent != nullptr && Parent->HWindow != nullptr) {
    TMessage passed = msg;
    passed.Receiver = Parent->HWindow;
    Parent->DispatchCommand(passed);
    msg.Result = passed.Result;
    return;
  }
  DefWndProc(msg);
}

void TWindow::DefChildProc(TMessage& msg) {
  DefWndProc(msg);
}

const owl::TResponseTable* TWindow::GetResponseTable() const {
  return &TWindow::ResponseTable();
}

const owl::TResponseTable& TWindow::ResponseTable() {
  static const owl::TResponseTable nuvwBuilt = [] {
    using TThis = TWindow;
    owl::TResponseTable nuvwTable;
    ON_MESSAGE(WM_CREATE, WMCreate);
    ON_MESSAGE(WM_PAINT, WMPaint);
    ON_MESSAGE(WM_SIZE, WMSize);
    ON_MESSAGE(WM_VSCROLL, WMVScroll);
    ON_MESSAGE(WM_HSCROLL, WMHScroll);
    ON_MESSAGE(WM_MOUSEMOVE, WMMouseMove);
    ON_MESSAGE(WM_MOUSEWHEEL, WMMouseWheel);
    ON_MESSAGE(WM_COMMAND, WMCommand);
    ON_MESSAGE(WM_CLOSE, WMClose);
    ON_MESSAGE(WM_DESTROY, WMDestroy);
    ON_MESSAGE(WM_NCDESTROY, WMNCDestroy);
    ON_MESSAGE(WM_DRAWITEM, ReflectDrawItem);
    ON_COMMAND(CM_EXIT, CMExit);
    return nuvwTable;
  }();
  return nuvwBuilt;
}
