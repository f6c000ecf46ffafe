// A dialog window object made from a dialog template. Execute runs it modally (the owner is
// disabled and a nested loop dispatches until it ends); Create makes it modeless. Controls
// send their notifications to the dialog's message map by control id and code; the buttons
// IDOK and IDCANCEL end it through Ok and Cancel.
#pragma once

#include <string>

#include "platform/owl/TWindow.h"
#include "platform/win/dlg/WinDlg.h"

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, LPCSTR templateName);  // a name or MAKEINTRESOURCE(id)
  TDialog(TWindow* parent, int templateId);

  // Runs the dialog modally and returns the value it ended with (-1: it could not be made).
  virtual int Execute();
  // Makes it modeless (shown when the template says WS_VISIBLE).
  BOOL Create() override;
  LPCSTR GetClassName() override { return win::kDialogClassName; }

  // Binds child objects to the template's controls by id, then creates the others.
  void SetupWindow() override;

  // Ends with IDOK after CanClose agrees / with IDCANCEL at once.
  virtual void Ok(TMessage& msg);
  virtual void Cancel(TMessage& msg);
  // Ends with `result` when CanClose agrees.
  virtual void CloseWindow(int result);
  void CloseWindow() override { CloseWindow(IDCANCEL); }
  // Ends with `result`: EndDialog when modal, the window and object go when modeless.
  virtual void ShutDownWindow(int result);
  void ShutDownWindow() override { ShutDownWindow(IDCANCEL); }

  bool IsModal = false;
  LPCSTR TemplateName() const;

 protected:
  void WMClose(TMessage& msg) override;
  // The dialog face is painted by Paint, though the window is the dialog class's.
  void WMPaint(TMessage& msg) override;

 private:
  static BOOL DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void BindControls();

  WORD m_templateId = 0;
  std::string m_templateName;

  NUVW_DECLARE_RESPONSE_TABLE(TDialog);
};
