// The tree-mode file pane: the file names of the current tree directory in columns under the
// tree, sorted by base name. A double click executes a file through the frame's pending
// command line; the right button opens the tree's context menu. It shares the frame's file
// list block with the file screen, which suspends it while it is shown.
#pragma once

#include <string>

#include "common/DirectoryWatch.h"
#include "common/TPane.h"
#include "files/HostNameList.h"

struct FileEntry;

class TFilePane : public TPane {
 public:
  explicit TFilePane(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for WindowsFILEVIEW"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  // ---- Set by the frame
  void SetFileList(HGLOBAL block) { m_block = block; }
  void SetPath(const std::string& path);
  void Suspend();
  void Resume() { m_suspended = 0; }
  // The directory is read again at the next paint (files were dropped into it).
  void MarkForReread() { m_reload = 1; }
  void MoveTo(int x, int y, int width, int height);

  // ---- State
  const std::string& LoadedPath() const { return m_loadedPath; }
  int NameCount() const { return m_count; }
  bool Suspended() const { return m_suspended != 0; }
  // Names in layout order ("READ.ME"), for the parts that show or test them.
  std::string NameAt(int index);
  // The host name (UTF-8) shown at `index` in the long-name view; "" in the classic view.
  std::string HostNameAt(int index);
  // Columns of the current width: at least 1.
  int Columns() const;
  // True when the directory holds more files than the block, so some are not shown.
  bool Cut() const { return m_cut; }

 protected:
  void WMLButtonDblClk(TMessage& msg);
  void WMRButtonDown(TMessage& msg);
  void WMSize(TMessage& msg) override;
  // Another program changed the directory shown.
  void WMDiskChanged(TMessage& msg);

 private:
  void LoadNames();
  void LoadLongNames(FileEntry* records, int capacity, const std::string& searchPath);
  void SetScrollRange();
  int CellW() const;
  int CellH() const;

  std::string m_requestedPath;  // up to 79 characters
  std::string m_loadedPath;
  int m_count = 0;
  WORD m_suspended = 0;
  WORD m_reload = 0;
  bool m_cut = false;
  bool m_longView = false;  // the names were read for the long-name view
  HostNameList m_hostNames;
  HGLOBAL m_block = nullptr;
  int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
  DirectoryWatch m_watch;  // the loaded directory, while the pane is not suspended

  NUVW_DECLARE_RESPONSE_TABLE(TFilePane);
};
