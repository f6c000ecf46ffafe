// IDD_SEARCHRESULT: the result lines of a file search, in order, in list box 12.
#pragma once

#include "platform/owl/TDialog.h"

class TListBox;

class TSearchResultDialog : public TDialog {
 public:
  // `lines`: the result block, locked by the caller, `count` lines of 80 bytes.
  TSearchResultDialog(TWindow* parent, const char* lines, int count);
  void SetupWindow() override;

 private:
  const char* m_lines;
  int m_count;
  TListBox* m_list;
};
