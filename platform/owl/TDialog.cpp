#include "platform/owl/TDialog.h"

#include "platform/owl/TApplication.h"

NUVW_RESPONSE_TABLE(TDialog, TWindow)
ON_CHILD_ID(IDOK, Ok);
ON_CHILD_ID(IDCANCEL, Cancel);
ON_COMMAND(IDOK, Ok);
ON_COMMAND(IDCANCEL, Cancel);
NUVW_END_RESPONSE_TABLE;

TDialog::TDialog(TWindow* parent, LPCSTR templateName) : TWindow(parent, "") {
  DisableAutoCreate();
  Attr.Style = 0;
  if (templateName == nullptr) return;
  if (IS_INTRESOURCE(templateName))
    m_templateId = static_cast<WORD>(reinterpret_cast<uintptr_t>(templateName));
  else
    m_templateName = templateName;
}

TDialog::TDialog(TWindow* parent, int templateId)
    : TDialog(parent, MAKEINTRESOURCE(static_cast<WORD>(templateId))) {}

LPCSTR TDialog::TemplateName() const {
  return m_templateName.empty() ? MAKEINTRESOURCE(m_templateId) : m_templateName.c_str();
}

BOOL TDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_INITDIALOG) return FALSE;
  auto* self = reinterpret_cast<TDialog*>(lParam);
  if (self == nullptr || FromHandle(hwnd) != nullptr) return FALSE;
  // From here on the dialog's messages go through the object's map; what it does not
  // handle reaches the dialog class's procedure.
  self->AttachHandle(hwnd);
  self->SetupWindow();
  if (owl::FindMessageEntry(self->GetResponseTable(), WM_INITDIALOG) != nullptr)
    return static_cast<BOOL>(self->Dispatch(WM_INITDIALOG, wParam, lParam));
  return TRUE;
}

int TDialog::Execute() {
  if (HWindow != nullptr) return -1;
  TApplication* app = GetApplication();
  IsModal = true;
  HWND owner = Parent != nullptr ? Parent->HWindow : nullptr;
  int result = DialogBoxParam(app ? app->hInstance : nullptr, TemplateName(), owner,
                              &TDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  IsModal = false;
  return result;
}

BOOL TDialog::Create() {
  if (HWindow != nullptr) return TRUE;
  TApplication* app = GetApplication();
  IsModal = false;
  HWND owner = Parent != nullptr ? Parent->HWindow : nullptr;
  HWND hwnd = CreateDialogParam(app ? app->hInstance : nullptr, TemplateName(), owner,
                                &TDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  if (hwnd == nullptr) {
    Status = EM_INVALIDWINDOW;
    return FALSE;
  }
  return TRUE;
}

void TDialog::BindControls() {
  for (TWindow* child : std::vector<TWindow*>(Children())) {
    if (child->HWindow != nullptr || child->Attr.Id == 0) continue;
    HWND control = GetDlgItem(HWindow, child->Attr.Id);
    if (control == nullptr) continue;
    child->AttachHandle(control);
    child->SetupWindow();
  }
}

void TDialog::SetupWindow() {
  BindControls();
  TWindow::SetupWindow();
}

void TDialog::Ok(TMessage&) {
  CloseWindow(IDOK);
}

void TDialog::Cancel(TMessage&) {
  ShutDownWindow(IDCANCEL);
}

void TDialog::CloseWindow(int result) {
  if (CanClose()) ShutDownWindow(result);
}

void TDialog::ShutDownWindow(int result) {
  if (IsModal) {
    ::EndDialog(HWindow, result);
    return;
  }
  TWindow::ShutDownWindow();
}

void TDialog::WMPaint(TMessage& msg) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(HWindow, &ps);
  Paint(dc, ps.fErase, ps);
  EndPaint(HWindow, &ps);
  msg.Result = 0;
}

void TDialog::WMClose(TMessage& msg) {
  TMessage cancel = msg;
  Cancel(cancel);
}
