#include "files/TSortDialog.h"

#include "common/CommandIds.h"
#include "common/Settings.h"

namespace {

constexpr int kNameBox = 29;
constexpr int kExtBox = 30;
constexpr int kSizeBox = 31;
constexpr int kDateBox = 32;
constexpr int kReverseBox = 33;
constexpr int kSaveDefault = 101;

}  // namespace

NUVW_RESPONSE_TABLE(TSortDialog, TDialog)
ON_CHILD_NOTIFY(kSaveDefault, BN_CLICKED, SaveDefault);
NUVW_END_RESPONSE_TABLE;

TSortDialog::TSortDialog(TWindow* parent, SortFlags* flags)
    : TDialog(parent, IDD_SORT), m_flags(flags) {}

SortFlags TSortDialog::BoxStates() {
  auto checked = [this](int id) -> WORD {
    return IsDlgButtonChecked(HWindow, id) == BST_CHECKED ? 1 : 0;
  };
  SortFlags f;
  f.name = checked(kNameBox);
  f.ext = checked(kExtBox);
  f.size = checked(kSizeBox);
  f.date = checked(kDateBox);
  f.reverse = checked(kReverseBox);
  return f;
}

void TSortDialog::Ok(TMessage& msg) {
  *m_flags = BoxStates();
  TDialog::Ok(msg);
}

void TSortDialog::SaveDefault(TMessage&) {
  settings::WriteInt("FileSort", BoxStates().Bits());
}
