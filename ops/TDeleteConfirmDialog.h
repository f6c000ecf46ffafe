// The delete confirmation dialog: the question for one marked file, painted on the dialog's face,
// and its four answers: Yes, All and No close with OK and set the answer; Cancel leaves it as it
// was.
#pragma once

#include <string>

#include "platform/owl/TDialog.h"

class TDeleteConfirmDialog : public TDialog {
 public:
  static constexpr int kYes = 6;
  static constexpr int kAll = 43;
  static constexpr int kNo = 7;

  // `toTrash`: the texts say "ごみ箱へ移動" where they say delete.
  TDeleteConfirmDialog(TWindow* parent, const std::string& name, unsigned attrib, int* answer,
                       bool toTrash = false);

  void SetupWindow() override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;
  void Ok(TMessage& msg) override;

  // The question: kStrReadOnlyFileOpen for a read-only file, else kStrFileOpen, the name,
  // kStrDeleteItClose.
  static std::string Question(const std::string& name, unsigned attrib, bool toTrash = false);

 protected:
  void All(TMessage& msg);
  void No(TMessage& msg);

 private:
  std::string m_name;
  unsigned m_attrib;
  int* m_answer;
  bool m_toTrash;

  NUVW_DECLARE_RESPONSE_TABLE(TDeleteConfirmDialog);
};
