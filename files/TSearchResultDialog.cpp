#include "files/TSearchResultDialog.h"

#include <cstring>

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "files/SearchFiles.h"
#include "platform/owl/TListBox.h"
#include "platform/win/gdi/WideText.h"

namespace {

constexpr int kListId = 12;
constexpr int kTextIndent = 2;  // as the list box indents its own lines

}  // namespace

NUVW_RESPONSE_TABLE(TSearchResultDialog, TDialog)
ON_MESSAGE(WM_DRAWITEM, WMDrawItem);
ON_CHILD_NOTIFY(kListId, LBN_DBLCLK, ListDoubleClick);
NUVW_END_RESPONSE_TABLE;

TSearchResultDialog::TSearchResultDialog(TWindow* parent, const SearchResults& results)
    : TDialog(parent, IDD_SEARCHRESULT), m_results(results), m_list(new TListBox(this, kListId)) {}

void TSearchResultDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (int i = 0; i < m_results.used; ++i) {
    if (m_list->AddString(m_results.Line(i)) < 0) {
      ShowError(HWindow, kStrNotAllShown);
      break;
    }
    m_added = i + 1;
  }
}

void TSearchResultDialog::Ok(TMessage& msg) {
  // Enter in the list on a file line opens it; a directory line, or the button, closes.
  const int line = m_list->GetSelIndex();
  if (GetFocus() == m_list->HWindow && line >= 0 && line < m_added &&
      !m_results.targets[line].dosName.empty())
    m_chosen = line;
  TDialog::Ok(msg);
}

void TSearchResultDialog::ListDoubleClick(TMessage&) {
  const int line = m_list->GetSelIndex();
  if (line < 0 || line >= m_added) return;
  m_chosen = line;
  CloseWindow(IDOK);
}

// Each line as the list box draws its own: the highlight when selected, the text two
// pixels in, the focus frame. Host names go through the wide text calls.
void TSearchResultDialog::WMDrawItem(TMessage& msg) {
  const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(msg.LParam);
  if (!dis || dis->CtlID != kListId || static_cast<int>(dis->itemID) >= m_added) return;
  HDC dc = dis->hDC;
  RECT r = dis->rcItem;
  const bool selected = (dis->itemState & ODS_SELECTED) != 0;
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const char* text = m_results.Line(static_cast<int>(dis->itemID));
  if (m_results.longNames) {
    // A line wider than the list is cut with "…", as host names are everywhere.
    const std::string shown = gdi::CutTextToWidth(dc, text, r.right - r.left - kTextIndent);
    TextOutW(dc, r.left + kTextIndent, r.top, shown.c_str(), static_cast<int>(shown.size()));
  } else {
    TextOut(dc, r.left + kTextIndent, r.top, text, static_cast<int>(std::strlen(text)));
  }
  if (dis->itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
  msg.Result = TRUE;
}
