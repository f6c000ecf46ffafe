#include "platform/win/controls/ControlProcs.h"
#include "platform/win/controls/Controls.h"

namespace win {

namespace {

void RegisterOne(const char* name, WNDPROC proc, UINT style, LPCSTR cursor) {
  WNDCLASS existing{};
  if (GetClassInfo(nullptr, name, &existing)) return;
  WNDCLASS wc{};
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursor(nullptr, cursor);
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace

void RegisterControlClasses() {
  RegisterOne("BUTTON", ctl::ButtonProc, CS_DBLCLKS, IDC_ARROW);
  RegisterOne("STATIC", ctl::StaticProc, 0, IDC_ARROW);
  RegisterOne("EDIT", ctl::EditProc, CS_DBLCLKS, IDC_IBEAM);
  RegisterOne("LISTBOX", ctl::ListBoxProc, CS_DBLCLKS, IDC_ARROW);
  RegisterOne("COMBOBOX", ctl::ComboBoxProc, CS_DBLCLKS, IDC_ARROW);
  RegisterOne(ctl::kComboListClass, ctl::ComboListBoxProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW);
  RegisterOne("SCROLLBAR", ctl::ScrollBarProc, CS_DBLCLKS, IDC_ARROW);
}

}  // namespace win
