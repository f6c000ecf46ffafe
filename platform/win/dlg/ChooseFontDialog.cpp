// ChooseFont: the faces that can show Japanese and "System", a style and a size, with a
// sample in the chosen font; the answer is a LOGFONT.
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/CommDlg.h"
#include "platform/win/dlg/CommDlgError.h"
#include "platform/win/dlg/DialogData.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/gdi/FontList.h"

namespace win::dlg {
namespace {

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr WORD kScreenFontType = 0x2000;
constexpr WORD kBoldFontType = 0x0100;
constexpr WORD kRegularFontType = 0x0400;

struct FontState {
  CHOOSEFONT* cf = nullptr;
  std::vector<std::string> faces;
  std::vector<int> sizes;
  HFONT sample = nullptr;
};

int PointsToPixels(int points) {
  return (points * 96 + 36) / 72;
}
int PixelsToPoints(int pixels) {
  return (pixels * 72 + 48) / 96;
}

LOGFONT Chosen(HWND dialog, const FontState& s) {
  LOGFONT lf{};
  LRESULT face = SendDlgItemMessage(dialog, kFaceList, LB_GETCURSEL, 0, 0);
  LRESULT style = SendDlgItemMessage(dialog, kStyleList, LB_GETCURSEL, 0, 0);
  LRESULT size = SendDlgItemMessage(dialog, kSizeList, LB_GETCURSEL, 0, 0);
  int points = size >= 0 && static_cast<size_t>(size) < s.sizes.size()
                   ? s.sizes[static_cast<size_t>(size)]
                   : 12;
  lf.lfHeight = static_cast<SHORT>(-PointsToPixels(points));
  lf.lfWeight = style == 1 ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  if (face >= 0 && static_cast<size_t>(face) < s.faces.size())
    lstrcpyn(lf.lfFaceName, s.faces[static_cast<size_t>(face)].c_str(), LF_FACESIZE);
  return lf;
}

void UpdateSample(HWND dialog, FontState& s) {
  LOGFONT lf = Chosen(dialog, s);
  HFONT font = CreateFontIndirect(&lf);
  HWND sample = GetDlgItem(dialog, kSampleFrame);
  SendMessage(sample, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  InvalidateRect(sample, nullptr, TRUE);
  if (s.sample) DeleteObject(s.sample);
  s.sample = font;
}

int IndexOfFace(const FontState& s, const char* face) {
  for (size_t i = 0; i < s.faces.size(); ++i)
    if (lstrcmpi(s.faces[i].c_str(), face) == 0) return static_cast<int>(i);
  return -1;
}

void OnInit(HWND dialog, FontState& s) {
  CHOOSEFONT* cf = s.cf;
  for (const std::string& f : s.faces)
    SendDlgItemMessage(dialog, kFaceList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
  for (const char* style : {"標準", "太字"}) {
    std::string text = ToCp932(style);
    SendDlgItemMessage(dialog, kStyleList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  for (int size : s.sizes) {
    std::string text = std::to_string(size);
    SendDlgItemMessage(dialog, kSizeList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  int face = IndexOfFace(s, "System");
  int style = 0;
  int points = 12;
  if ((cf->Flags & CF_INITTOLOGFONTSTRUCT) && cf->lpLogFont) {
    const LOGFONT& lf = *cf->lpLogFont;
    int f = IndexOfFace(s, lf.lfFaceName);
    if (f >= 0) face = f;
    style = lf.lfWeight >= FW_BOLD ? 1 : 0;
    int h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (h > 0) points = PixelsToPoints(h);
  }
  int sizeIndex = 0;
  for (size_t i = 0; i < s.sizes.size(); ++i)
    if (s.sizes[i] <= points) sizeIndex = static_cast<int>(i);
  SendDlgItemMessage(dialog, kFaceList, LB_SETCURSEL, static_cast<WPARAM>(face < 0 ? 0 : face), 0);
  SendDlgItemMessage(dialog, kStyleList, LB_SETCURSEL, static_cast<WPARAM>(style), 0);
  SendDlgItemMessage(dialog, kSizeList, LB_SETCURSEL, static_cast<WPARAM>(sizeIndex), 0);
  UpdateSample(dialog, s);
}

void OnOk(HWND dialog, FontState& s) {
  // Only a face of the list can be chosen; with CF_FORCEFONTEXIST one must be.
  if (SendDlgItemMessage(dialog, kFaceList, LB_GETCURSEL, 0, 0) < 0) {
    if (s.cf->Flags & CF_FORCEFONTEXIST) {
      MessageBox(dialog, ToCp932("フォント名を一覧から選んでください。").c_str(),
                 ToCp932("フォントの指定").c_str(), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  LOGFONT lf = Chosen(dialog, s);
  if (s.cf->lpLogFont) *s.cf->lpLogFont = lf;
  s.cf->iPointSize = PixelsToPoints(-lf.lfHeight) * 10;
  s.cf->nFontType = static_cast<WORD>(kScreenFontType |
                                      (lf.lfWeight >= FW_BOLD ? kBoldFontType : kRegularFontType));
  EndDialog(dialog, IDOK);
}

BOOL FontProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* s = DialogState<FontState>(dialog, msg, lParam);
  if (s == nullptr) return FALSE;
  switch (msg) {
    case WM_INITDIALOG:
      OnInit(dialog, *s);
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      int code = HIWORD(wParam);
      if (id == IDOK) {
        OnOk(dialog, *s);
      } else if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      } else if ((id == kFaceList || id == kStyleList || id == kSizeList) &&
                 code == LBN_SELCHANGE) {
        UpdateSample(dialog, *s);
      } else if ((id == kFaceList || id == kSizeList) && code == LBN_DBLCLK) {
        OnOk(dialog, *s);
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace
}  // namespace win::dlg

BOOL ChooseFont(CHOOSEFONT* cf) {
  using namespace win::dlg;
  SetCommDlgError(0);
  if (cf == nullptr || cf->lStructSize != sizeof(CHOOSEFONT)) {
    SetCommDlgError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if ((cf->Flags & CF_INITTOLOGFONTSTRUCT) && cf->lpLogFont == nullptr) {
    SetCommDlgError(CDERR_INITIALIZATION);
    return FALSE;
  }
  FontState state;
  state.cf = cf;
  // Only screen fonts exist here; a dialog asked for printer fonts alone has none to offer.
  if (cf->Flags & CF_SCREENFONTS) state.faces = gdi::ListFontFaces();
  if (state.faces.empty()) {
    SetCommDlgError(CFERR_NOFONTS);
    return FALSE;
  }
  for (int size : kSizes) {
    if ((cf->Flags & CF_LIMITSIZE) && (size < cf->nSizeMin || size > cf->nSizeMax)) continue;
    state.sizes.push_back(size);
  }
  if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin) {
    SetCommDlgError(CFERR_MAXLESSTHANMIN);
    return FALSE;
  }
  if (state.sizes.empty()) state.sizes.push_back(cf->nSizeMin > 0 ? cf->nSizeMin : 12);
  win::RegisterDialogClasses();
  int result = DialogBoxParam(nullptr, MAKEINTRESOURCE(kFontTemplate), cf->hwndOwner, FontProc,
                              reinterpret_cast<LPARAM>(&state));
  if (state.sample) DeleteObject(state.sample);
  if (result == -1) SetCommDlgError(CDERR_DIALOGFAILURE);
  return result == IDOK ? TRUE : FALSE;
}
