// IDD_SORT: the sort keys. It never presets its boxes; OK copies them into the sort flags,
// button kSaveDefault saves them as "FileSort" and leaves the dialog open.
#pragma once

#include "files/SortFlags.h"
#include "platform/owl/TDialog.h"

class TSortDialog : public TDialog {
 public:
  TSortDialog(TWindow* parent, SortFlags* flags);

  void Ok(TMessage& msg) override;

 protected:
  void SaveDefault(TMessage& msg);

 private:
  SortFlags BoxStates();

  SortFlags* m_flags;
  NUVW_DECLARE_RESPONSE_TABLE(TSortDialog);
};
