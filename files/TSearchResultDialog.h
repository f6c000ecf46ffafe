// IDD_SEARCHRESULT: the result lines of a file search, in order, in list box 12. A double
// click on a line, or Enter on a file line, chooses it to be opened; the OK button only
// closes. The lines are drawn by the dialog: host names through the wide text calls.
#pragma once

#include "platform/owl/TDialog.h"

class TListBox;
struct SearchResults;

class TSearchResultDialog : public TDialog {
 public:
  // `results`: the lines, kept by the caller while the dialog runs.
  TSearchResultDialog(TWindow* parent, const SearchResults& results);
  void SetupWindow() override;
  void Ok(TMessage& msg) override;

  // The line chosen to be opened, or -1.
  int Chosen() const { return m_chosen; }

 private:
  void WMDrawItem(TMessage& msg);
  void ListDoubleClick(TMessage& msg);

  const SearchResults& m_results;
  TListBox* m_list;
  int m_added = 0;
  int m_chosen = -1;

  NUVW_DECLARE_RESPONSE_TABLE(TSearchResultDialog);
};
