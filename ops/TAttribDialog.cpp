#include "ops/TAttribDialog.h"

#include "common/ErrorBox.h"

namespace {

constexpr int kTemplate = 39;

struct AttributeBox {
  int id;
  unsigned bit;
};
constexpr AttributeBox kBoxes[] = {{35, 0x01}, {36, 0x20}, {37, 0x04}, {38, 0x02}};

}  // namespace

TAttribDialog::TAttribDialog(TWindow* parent, const std::string& name, unsigned* attrib)
    : TDialog(parent, kTemplate), m_name(name), m_attrib(attrib) {}

void TAttribDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (const AttributeBox& b : kBoxes)
    CheckDlgButton(HWindow, b.id, (*m_attrib & b.bit) ? BST_CHECKED : BST_UNCHECKED);
}

void TAttribDialog::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  const std::string text = LoadText(kStrAttribFileOpen) + m_name + LoadText(kStrAttribFileClose);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOut(dc, 5, 20, text.c_str(), static_cast<int>(text.size()));
}

void TAttribDialog::Ok(TMessage& msg) {
  unsigned attrib = 0;
  for (const AttributeBox& b : kBoxes)
    if (IsDlgButtonChecked(HWindow, b.id) == BST_CHECKED) attrib |= b.bit;
  *m_attrib = attrib;
  TDialog::Ok(msg);
}
