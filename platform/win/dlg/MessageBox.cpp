// Message boxes: a dialog built at run time with the text, an icon and the buttons of the
// type, answering with the id of the button pressed.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/DialogCreate.h"
#include "platform/win/dlg/DialogData.h"
#include "platform/win/dlg/DialogUnits.h"
#include "platform/win/dlg/MessageBoxIcons.h"
#include "platform/win/dlg/ModalLoop.h"
#include "platform/win/dlg/WinDlg.h"

namespace {

constexpr int kMargin = 16;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 12;
constexpr int kMaxTextWidth = 440;

struct Button {
  int id;
  const char* utf8;
};

std::vector<Button> ButtonsOf(UINT type) {
  // Labels as the Japanese system shows them; Y, N, A, R, I are their mnemonics.
  static const Button kOk{IDOK, "OK"};
  static const Button kCancel{IDCANCEL, "キャンセル"};
  static const Button kYes{IDYES, "はい(<1E>Y<1F>)"};
  static const Button kNo{IDNO, "いいえ(<1E>N<1F>)"};
  static const Button kAbort{IDABORT, "中止(<1E>A<1F>)"};
  static const Button kRetry{IDRETRY, "再試行(<1E>R<1F>)"};
  static const Button kIgnore{IDIGNORE, "無視(<1E>I<1F>)"};
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {kOk, kCancel};
    case MB_ABORTRETRYIGNORE:
      return {kAbort, kRetry, kIgnore};
    case MB_YESNOCANCEL:
      return {kYes, kNo, kCancel};
    case MB_YESNO:
      return {kYes, kNo};
    case MB_RETRYCANCEL:
      return {kRetry, kCancel};
    default:
      return {kOk};
  }
}

std::string Label(const char* utf8) {
  std::string s = utf8;
  size_t at;
  while ((at = s.find("<1E>")) != std::string::npos) s.replace(at, 4, "\x1E");
  while ((at = s.find("<1F>")) != std::string::npos) s.replace(at, 4, "\x1F");
  return win::ToCp932(s);
}

struct BoxState {
  std::string text;
  UINT type = 0;
  RECT textRect{0, 0, 0, 0};
  POINT iconAt{0, 0};
  bool hasCancel = false;
  int defaultId = IDOK;
};

void PaintBox(HDC dc, const BoxState& state) {
  win::dlg::DrawMessageIcon(dc, state.iconAt.x, state.iconAt.y, state.type & MB_ICONMASK);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  RECT r = state.textRect;
  DrawText(dc, state.text.c_str(), static_cast<int>(state.text.size()), &r,
           DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

BOOL MessageBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* state = win::dlg::DialogState<BoxState>(dialog, msg, lParam);
  if (state == nullptr) return FALSE;
  switch (msg) {
    case WM_INITDIALOG: {
      HWND def = GetDlgItem(dialog, state->defaultId);
      if (def) SetFocus(def);
      return FALSE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(dialog, &ps);
      PaintBox(dc, *state);
      EndPaint(dialog, &ps);
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // Esc (IDCANCEL) answers OK in a box with only OK, and nothing in a Yes/No box.
      if (id == IDCANCEL && !state->hasCancel) {
        if ((state->type & MB_TYPEMASK) == MB_OK) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id >= IDOK && id <= IDNO && GetDlgItem(dialog, id)) EndDialog(dialog, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

namespace {

SIZE MeasureText(const std::string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  RECT r{0, 0, kMaxTextWidth, 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r,
           DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  DeleteDC(dc);
  SIZE s{r.right - r.left, r.bottom - r.top};
  if (s.cy < tm.tmHeight) s.cy = tm.tmHeight;
  return s;
}

int TextWidthOf(const std::string& sjis) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SIZE s{0, 0};
  std::string shown;
  for (char c : sjis)
    if (c != '\x1E' && c != '\x1F') shown += c;
  GetTextExtentPoint(dc, shown.c_str(), static_cast<int>(shown.size()), &s);
  DeleteDC(dc);
  return s.cx;
}

// Pixels to dialog units of the system font (its units are whole pixels apart).
int Dux(int px, SIZE base) {
  return (px * 4 + base.cx - 1) / base.cx;
}
int Duy(int py, SIZE base) {
  return (py * 8 + base.cy - 1) / base.cy;
}
int Px(int du, SIZE base) {
  return du * base.cx / 4;
}
int Py(int du, SIZE base) {
  return du * base.cy / 8;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  win::RegisterDialogClasses();
  BoxState state;
  state.text = text ? text : "";
  state.type = type;
  std::string title = caption ? caption : win::ToCp932("エラー");
  SIZE base = win::dlg::MeasureBaseUnits(nullptr);

  std::vector<Button> buttons = ButtonsOf(type);
  int buttonW = 80;
  std::vector<std::string> labels;
  for (const Button& b : buttons) {
    labels.push_back(Label(b.utf8));
    buttonW = std::max(buttonW, TextWidthOf(labels.back()) + 24);
    if (b.id == IDCANCEL) state.hasCancel = true;
  }
  size_t defIndex = (type & MB_DEFMASK) >> 8;
  if (defIndex >= buttons.size()) defIndex = 0;
  state.defaultId = buttons[defIndex].id;

  bool hasIcon = (type & MB_ICONMASK) != 0;
  SIZE textSize = MeasureText(state.text);
  int textLeft = kMargin + (hasIcon ? win::dlg::kMessageIconSize + kMargin : 0);
  int bodyH = std::max<int>(textSize.cy, hasIcon ? win::dlg::kMessageIconSize : 0);
  int buttonsW = static_cast<int>(buttons.size()) * buttonW +
                 static_cast<int>(buttons.size() - 1) * kButtonGap;
  int width = std::max({textLeft + static_cast<int>(textSize.cx) + kMargin, buttonsW + 2 * kMargin,
                        TextWidthOf(title) + 48});
  int height = kMargin + bodyH + kMargin + kButtonHeight + 12;
  // A box never grows past the screen; what does not fit is cut, as in Windows.
  int screenW = GetSystemMetrics(SM_CXSCREEN);
  int screenH = GetSystemMetrics(SM_CYSCREEN);
  if (screenW > 0) width = std::min(width, screenW - 2 * GetSystemMetrics(SM_CXDLGFRAME));
  if (screenH > 0)
    height = std::min(
        height, screenH - GetSystemMetrics(SM_CYCAPTION) - 2 * GetSystemMetrics(SM_CYDLGFRAME));
  bodyH = std::max(0, height - (kMargin + kMargin + kButtonHeight + 12));
  textSize.cy = std::min<LONG>(textSize.cy, bodyH);
  int textTop = kMargin + (bodyH - textSize.cy) / 2;
  state.iconAt = {kMargin, kMargin + (bodyH - win::dlg::kMessageIconSize) / 2};
  state.textRect = {textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy};

  win::res::DialogTemplate tmpl;
  tmpl.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN;
  tmpl.caption = title;
  int cx = Dux(width, base);
  int cy = Duy(height, base);
  // Centred on the screen, as message boxes come up.
  tmpl.cx = cx;
  tmpl.cy = cy;
  tmpl.x = std::max(0, Dux((GetSystemMetrics(SM_CXSCREEN) - Px(cx, base)) / 2, base));
  tmpl.y = std::max(0, Duy((GetSystemMetrics(SM_CYSCREEN) - Py(cy, base)) / 2, base));
  int bx = (Px(cx, base) - buttonsW) / 2;
  int by = height - 12 - kButtonHeight;
  for (size_t i = 0; i < buttons.size(); ++i) {
    win::res::DialogItemTemplate item;
    item.className = "BUTTON";
    item.id = buttons[i].id;
    item.text = labels[i];
    item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                 (i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (i == 0 ? WS_GROUP : 0);
    item.x = Dux(bx + static_cast<int>(i) * (buttonW + kButtonGap), base);
    item.y = Duy(by, base);
    item.cx = Dux(buttonW, base);
    item.cy = Duy(kButtonHeight, base);
    tmpl.items.push_back(item);
  }

  HWND dialog = win::dlg::CreateDialogFromTemplate(tmpl, owner, MessageBoxProc,
                                                   reinterpret_cast<LPARAM>(&state));
  if (dialog == nullptr) return 0;
  win::test::ModalInfo info;
  info.dialog = dialog;
  info.caption = title;
  info.messageBox = true;
  info.text = state.text;
  info.type = type;
  return win::dlg::RunModal(dialog, owner, info);
}
