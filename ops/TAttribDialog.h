// The attributes dialog: the four attribute boxes of one file, with its name painted as the
// heading. It opens with the record's bits; OK reads the boxes back.
#pragma once

#include <string>

#include "platform/owl/TDialog.h"

class TAttribDialog : public TDialog {
 public:
  TAttribDialog(TWindow* parent, const std::string& name, unsigned* attrib);

  void SetupWindow() override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;
  void Ok(TMessage& msg) override;

 private:
  std::string m_name;
  unsigned* m_attrib;
};
