#include "files/TSearchResultDialog.h"

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "files/SearchFiles.h"
#include "platform/owl/TListBox.h"

TSearchResultDialog::TSearchResultDialog(TWindow* parent, const char* lines, int count)
    : TDialog(parent, IDD_SEARCHRESULT),
      m_lines(lines),
      m_count(count),
      m_list(new TListBox(this, 12)) {}

void TSearchResultDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (int i = 0; i < m_count; ++i) {
    if (m_list->AddString(m_lines + i * kSearchLineBytes) < 0) {
      ShowError(HWindow, kStrNotAllShown);
      break;
    }
  }
}
