#include "platform/owl/TInputDialog.h"

#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/PlatformResources.h"

NUVW_RESPONSE_TABLE(TInputDialog, TDialog)
NUVW_END_RESPONSE_TABLE;

TInputDialog::TInputDialog(TWindow* parent, LPCSTR title, LPCSTR prompt, LPSTR buffer,
                           WORD bufferSize)
    : TDialog(parent, kTemplateId),
      Prompt(prompt ? prompt : ""),
      Buffer(buffer),
      BufferSize(bufferSize) {
  Title = title ? title : "";
  win::dlg::RegisterPlatformResources();
}

void TInputDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetWindowText(HWindow, Title.c_str());
  SetDlgItemText(HWindow, win::dlg::kInputPromptId, Prompt.c_str());
  int limit = BufferSize > 0 ? BufferSize - 1 : 0;
  SendDlgItemMessage(HWindow, win::dlg::kInputEditId, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
  std::string initial = Buffer ? Buffer : "";
  initial.resize(win::CutToCharBoundary(initial, static_cast<size_t>(limit)));
  SetDlgItemText(HWindow, win::dlg::kInputEditId, initial.c_str());
}

void TInputDialog::Ok(TMessage& msg) {
  if (Buffer != nullptr && BufferSize > 0) {
    HWND edit = GetDlgItem(HWindow, win::dlg::kInputEditId);
    int n = edit ? GetWindowTextLength(edit) : 0;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    if (edit) GetWindowText(edit, text.data(), n + 1);
    text.resize(std::strlen(text.c_str()));
    // The edit keeps to the limit; cut again so a pasted or set text never overflows.
    size_t keep = win::CutToCharBoundary(text, static_cast<size_t>(BufferSize - 1));
    std::memcpy(Buffer, text.data(), keep);
    Buffer[keep] = '\0';
  }
  TDialog::Ok(msg);
}
