// Dialog 120 "ＬＨＡファイルの操作": the members of one archive, and extract, delete, add,
// select all and deselect all. In new-archive mode it opens on a name without listing it.
#pragma once

#include <string>
#include <vector>

#include "archive/ArchiveMember.h"
#include "ops/ReplaceQuestion.h"
#include "platform/owl/TDialog.h"

class DriveTree;
class FrameServices;
class TListBox;

struct ArchiveSession {
  std::string path;        // the archive
  ArchiveMember* members;  // the member table (locked)
  char* listing;           // the listing buffer (locked), kListingBytes
  int drive;               // the tree store's drive when the dialog opened
  DriveTree* tree;         // the frame's tree store
  FrameServices* frame;    // the drive check
  bool newArchive = false;
};

class TArchiveDialog : public TDialog {
 public:
  static constexpr int kListId = 126;
  static constexpr int kExtractId = 121;
  static constexpr int kDeleteId = 122;
  static constexpr int kAddId = 123;
  static constexpr int kSelectAllId = 124;
  static constexpr int kDeselectAllId = 125;

  TArchiveDialog(TWindow* parent, ArchiveSession& session);

  void SetupWindow() override;
  int MemberCount() const { return m_count; }

 protected:
  void Extract(TMessage& msg);
  void Delete(TMessage& msg);
  void Add(TMessage& msg);
  void SelectAll(TMessage& msg);
  void DeselectAll(TMessage& msg);

 private:
  // Reads the listing again and fills the list; false when the archiver refused the file
  // (the dialog is closing then).
  bool Relist();
  void FillMemberList();
  void EnableMemberButtons(bool enable);
  // The selected lines in list order (at most 100, each cut to 57 bytes).
  std::vector<std::string> SelectedLines();
  // The drive and directory to extract into, ending in a backslash; empty when none.
  std::string ChooseTarget();
  void Report(const char* utf8Format, const std::string& what);
  // Extract's question for a member whose file is already in `target` (ending in a backslash).
  ReplaceQuestion::Answer AskBeforeExtracting(ReplaceQuestion& replace, const std::string& target,
                                              const std::string& name);

  ArchiveSession& m_session;
  TListBox* m_list;
  int m_count = 0;

  NUVW_DECLARE_RESPONSE_TABLE(TArchiveDialog);
};
