#include "platform/win/dlg/DialogCreate.h"

#include <cstdio>

#include "platform/win/base/Sjis.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/DialogData.h"
#include "platform/win/dlg/DialogUnits.h"
#include "platform/win/resource/ResourceRegistry.h"

namespace win::dlg {
namespace {

// The template font: points at 96 dots per inch.
HFONT CreateTemplateFont(const res::DialogTemplate& tmpl) {
  if (tmpl.fontPoints <= 0) return nullptr;
  LOGFONT lf{};
  lf.lfHeight = static_cast<SHORT>(-(tmpl.fontPoints * 96 + 36) / 72);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lstrcpyn(lf.lfFaceName, tmpl.fontFace.c_str(), LF_FACESIZE);
  return CreateFontIndirect(&lf);
}

// The window rectangle whose client area is `client` for these styles.
RECT WindowRectForClient(const RECT& client, DWORD style, DWORD exStyle) {
  RECT r = client;
  int frame = 0;
  if ((exStyle & WS_EX_DLGMODALFRAME) || (style & DS_MODALFRAME) ||
      ((style & WS_DLGFRAME) && !(style & WS_BORDER)))
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if (style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  if (frame <= 0 && (style & (WS_BORDER | WS_DLGFRAME))) frame = 1;
  InflateRect(&r, frame, frame);
  if ((style & WS_CAPTION) == WS_CAPTION) r.top -= GetSystemMetrics(SM_CYCAPTION);
  return r;
}

HWND FirstTabStop(HWND dialog) {
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    LONG style = GetWindowLong(c, GWL_STYLE);
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return c;
  }
  return nullptr;
}

}  // namespace

HWND TopLevelOf(HWND hwnd) {
  HWND w = hwnd;
  while (w && (GetWindowLong(w, GWL_STYLE) & WS_CHILD)) w = GetParent(w);
  return w;
}

HWND CreateDialogFromTemplate(const res::DialogTemplate& tmpl, HWND owner, DLGPROC proc,
                              LPARAM initParam) {
  RegisterDialogClasses();
  auto* data = new DialogData;
  data->proc = proc;
  data->font = CreateTemplateFont(tmpl);
  data->ownsFont = data->font != nullptr;
  data->baseUnits = MeasureBaseUnits(data->font);
  data->templateId = tmpl.name.id;
  data->templateName = tmpl.name.name;

  // Dialog coordinates count from the owner's client area, unless DS_ABSALIGN.
  RECT client =
      DialogUnitsToPixels({tmpl.x, tmpl.y, tmpl.x + tmpl.cx, tmpl.y + tmpl.cy}, data->baseUnits);
  owner = TopLevelOf(owner);
  if (owner && !(tmpl.style & DS_ABSALIGN)) {
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    OffsetRect(&client, origin.x, origin.y);
  }
  DWORD style = tmpl.style & ~WS_VISIBLE;
  DWORD exStyle = tmpl.exStyle;
  if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  RECT wr = WindowRectForClient(client, style, exStyle);
  // Keep it on the screen.
  int sw = GetSystemMetrics(SM_CXSCREEN);
  int sh = GetSystemMetrics(SM_CYSCREEN);
  if (sw > 0 && wr.right > sw) OffsetRect(&wr, sw - wr.right, 0);
  if (sh > 0 && wr.bottom > sh) OffsetRect(&wr, 0, sh - wr.bottom);
  if (wr.left < 0) OffsetRect(&wr, -wr.left, 0);
  if (wr.top < 0) OffsetRect(&wr, 0, -wr.top);

  const char* cls = tmpl.className.empty() ? kDialogClassName : tmpl.className.c_str();
  HWND dialog =
      CreateWindowEx(exStyle, cls, tmpl.caption.c_str(), style, wr.left, wr.top, wr.right - wr.left,
                     wr.bottom - wr.top, owner, nullptr, nullptr, nullptr);
  if (dialog == nullptr) {
    if (data->ownsFont) DeleteObject(data->font);
    delete data;
    return nullptr;
  }
  AttachDialogData(dialog, data);
  // The client area is what the template asks for, whatever the frame takes.
  RECT got{0, 0, 0, 0};
  GetClientRect(dialog, &got);
  int dw = (client.right - client.left) - got.right;
  int dh = (client.bottom - client.top) - got.bottom;
  if (dw != 0 || dh != 0)
    MoveWindow(dialog, wr.left, wr.top, wr.right - wr.left + dw, wr.bottom - wr.top + dh, FALSE);

  for (const res::DialogItemTemplate& item : tmpl.items) {
    RECT r =
        DialogUnitsToPixels({item.x, item.y, item.x + item.cx, item.y + item.cy}, data->baseUnits);
    HWND control = CreateWindowEx(
        item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD, r.left,
        r.top, r.right - r.left, r.bottom - r.top, dialog,
        reinterpret_cast<HMENU>(static_cast<intptr_t>(static_cast<int16_t>(item.id) & 0xFFFF)),
        nullptr, nullptr);
    if (control == nullptr) {
      std::fprintf(stderr, "dialog: no window class \"%s\" for control %d\n",
                   item.className.c_str(), item.id);
      DestroyWindow(dialog);
      return nullptr;
    }
    if (data->font) SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(data->font), FALSE);
  }
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
      data->defId = GetDlgCtrlID(c);
      break;
    }
  }

  HWND first = FirstTabStop(dialog);
  if (SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam) &&
      IsWindow(dialog)) {
    if (first) {
      SetFocus(first);
      if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(first, EM_SETSEL, 0, -1);
    }
  }
  if (!IsWindow(dialog)) return nullptr;
  if (tmpl.style & WS_VISIBLE) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

}  // namespace win::dlg

HWND CreateDialogParam(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam) {
  const win::res::DialogTemplate* tmpl = win::res::FindDialog(templateName);
  if (tmpl == nullptr) return nullptr;
  return win::dlg::CreateDialogFromTemplate(*tmpl, owner, proc, initParam);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return CreateDialogParam(instance, templateName, owner, proc, 0);
}
