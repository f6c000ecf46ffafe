#include "files/FileController.h"

#include <string>

#include "common/CommandIds.h"
#include "common/FrameServices.h"
#include "files/MarkFiles.h"
#include "files/SortFiles.h"
#include "files/TFileWindow.h"
#include "files/TViewerDialog.h"
#include "platform/owl/TWindow.h"

namespace {

bool IsDown(int vk) {
  return GetKeyState(vk) < 0;
}

void Repeat(TFileWindow* files, void (TFileWindow::*step)(), int times) {
  for (int i = 0; i < times; ++i) (files->*step)();
}

}  // namespace

bool FileController::Command(UINT id) {
  switch (id) {
    case CM_RESCAN:
      CmRescan();
      return true;
    case CM_SORT:
      CmSort();
      return true;
    case CM_ATTRIBUTEFILTER:
      CmAttributeFilter();
      return true;
    case CM_MAKEDIRECTORY:  // the file screen's marking command
    case CM_MARK:
      CmMark();
      return true;
    case CM_MARKALL:
      CmMarkAll();
      return true;
    case CM_DISPLAYMASK:
      CmDisplayMask();
      return true;
    case CM_VIEWTEXT:
      CmViewText();
      return true;
    default:
      return false;
  }
}

void FileController::Enter() {
  // List the tree screen's current directory, every file shown, sorted as stored.
  m_files->SetActive(true);
  m_files->SetPath(m_frame.CurrentPath());
  m_files->ClearSavedTreePath();
  m_files->SetMask("*.*");
  m_files->ReadList();
  m_files->ApplySavedSort();
}

void FileController::Leave() {
  // A directory entered on the file screen: the tree path comes back.
  const std::string& saved = m_files->SavedTreePath();
  if (!saved.empty()) m_frame.ShowPath(saved);
  m_files->SetActive(false);
}

void FileController::KeyDown(UINT vk) {
  TFileWindow* files = m_files;
  const HWND frame = m_frame.FrameObject()->HWindow;
  const int n = IsDown(VK_SHIFT) ? 5 : 1;
  switch (vk) {
    case VK_TAB:
    case VK_DOWN:
      Repeat(files, &TFileWindow::CursorDown, n);
      break;
    case VK_UP:
      Repeat(files, &TFileWindow::CursorUp, n);
      break;
    case VK_PRIOR:
      Repeat(files, &TFileWindow::CursorUp, 15);
      break;
    case VK_NEXT:
      Repeat(files, &TFileWindow::CursorDown, 15);
      break;
    case VK_HOME:
      // The key state, not a flag kept from key messages: a Shift released in a dialog
      // never reaches the frame.
      if (IsDown(VK_SHIFT)) {
        CmMarkAll();
      } else {
        files->CursorHome();
      }
      break;
    case VK_END:
      files->CursorEnd();
      break;
    case VK_RETURN:
      files->MarkCurrent();
      break;
    case VK_SPACE:
      files->UnmarkCurrent();
      break;
    case VK_ESCAPE:
      PostMessage(frame, WM_COMMAND, CM_RETURNTOTREE, 0);
      break;
    default:
      break;
  }
}

void FileController::Char(char c) {
  m_files->JumpToLetter(c);
}

void FileController::CmRescan() {
  if (m_frame.Busy()) return;
  // The file screen reads its listing again.
  m_files->ReadList();
  m_files->ApplySavedSort();
}

void FileController::CmSort() {
  SortFiles(m_frame, m_files);
}

void FileController::CmAttributeFilter() {
  ChooseAttributeFilter(m_frame, m_files);
}

void FileController::CmMark() {
  MarkByPattern(m_frame, m_files);
}

void FileController::CmMarkAll() {
  MarkAll(m_frame);
}

void FileController::CmDisplayMask() {
  SetDisplayMask(m_frame, m_files);
}

void FileController::CmViewText() {
  if (m_frame.Busy()) return;
  ViewFile(m_frame.FrameObject(), *m_files);
}
