// The operations dialog's caption while the archiver works: the member being extracted or
// the file being added, with its place among the selected ones, so a long batch shows how
// far it has come. The dialog's own caption comes back when the work is done.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class MemberCaption {
 public:
  explicit MemberCaption(HWND dialog);
  ~MemberCaption();
  MemberCaption(const MemberCaption&) = delete;
  MemberCaption& operator=(const MemberCaption&) = delete;

  // "ＬＨＡファイルの操作 - 解凍中 NAME (2/5)"; `utf8Doing` is "解凍中" or "追加中", `of` 1
  // leaves out the count. Shown at once: the archiver's calls do not let the dialog paint.
  void Show(const char* utf8Doing, const std::string& name, int n, int of);

 private:
  HWND m_dialog;
  std::string m_caption;
};
