// IDD_TREEOUTPUT: the output file's name, the full-path check box and a browse button.
#pragma once

#include "platform/owl/TDialog.h"

class TTreeOutputDialog : public TDialog {
 public:
  // `name`: a buffer of 80 bytes with the proposed name; OK copies the edit text back and
  // sets `fullPath` from the check box.
  TTreeOutputDialog(TWindow* parent, char* name, WORD* fullPath);
  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Browse(TMessage& msg);

 private:
  char* m_name;
  WORD* m_fullPath;
  NUVW_DECLARE_RESPONSE_TABLE(TTreeOutputDialog);
};
