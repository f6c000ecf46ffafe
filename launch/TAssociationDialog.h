// IDD_ASSOCIATIONS "プログラム関連付け": the associations of WIN.INI listed by program or by
// extension, added, edited and deleted in memory and written back at OK.
#pragma once

#include "launch/AssociationTable.h"
#include "platform/owl/TDialog.h"

class TAssociationDialog : public TDialog {
 public:
  explicit TAssociationDialog(TWindow* parent);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void Regroup(TMessage& msg);
  void ListNotify(TMessage& msg);
  void Add(TMessage& msg);
  void Edit(TMessage& msg);
  void Delete(TMessage& msg);

 private:
  bool ByProgram();
  void Fill();
  void AddLine(const AssociationRecord& r);
  // The selected list line and its index, or false with no selection.
  bool Selected(std::string* line, int* index);
  // The table slot of the selected line (its index in `index`), or -1.
  int SelectedSlot(int* index);
  // Runs the edit dialog on copies of `r`'s texts; at OK with a program and an extension
  // given, stores them in `r`, marks it to be written and returns true.
  bool EditRecord(UINT caption, AssociationRecord& r);

  AssociationTable m_table;
  bool m_ready = false;

  NUVW_DECLARE_RESPONSE_TABLE(TAssociationDialog);
};

// CM_ASSOCIATIONS: the associations dialog.
void EditAssociations(TWindow* parent);
