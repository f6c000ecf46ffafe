// The file list of the file screen: one line per record of the frame's file list block, a
// cursor line and marked lines, and the operations the keys and the mouse call.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "common/DirectoryWatch.h"
#include "common/LockedBlock.h"
#include "common/TPane.h"
#include "files/FileEntry.h"
#include "files/HostNameList.h"

class TStatusLine;

class TFileWindow : public TPane {
 public:
  explicit TFileWindow(TWindow* frame);
  ~TFileWindow() override;

  LPCSTR GetClassName() override { return "NUV for Windows FILE"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void SetupWindow() override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  // ---- Set by the frame
  // Only the screen shown follows its directory on the disk.
  void SetActive(bool active) {
    m_active = active ? 1 : 0;
    if (!active) m_watch.Stop();
  }
  bool Active() const { return m_active != 0; }
  void SetColours(HBRUSH window, HBRUSH highlight, COLORREF windowText, COLORREF highlightText);
  void SetStatusLine(TStatusLine* status) { m_status = status; }
  void SetFileList(HGLOBAL block) { m_block = block; }

  // ---- Listing
  void ReadList();
  void ApplySavedSort();
  void UpdateStatus();
  // The records locked while the guard lives (one operation); null without a block.
  LockedBlock<FileEntry> Records() const { return LockedBlock<FileEntry>(m_block); }
  // A copy of record i (zeroed when out of range).
  FileEntry EntryAt(int index);
  // The host names of the listing in the long-name view (as it was when read); null in the
  // classic view.
  const HostNameList* HostNames() const { return m_longView ? &m_hostNames : nullptr; }
  // The host name (UTF-8) of record i: kept in the long-name view, else asked of the DOS
  // layer; its 8.3 name where it has none of its own (".."). `asDosName` tells whether the
  // 8.3 name says it already (the same but for ASCII case).
  std::string HostNameAt(int index, bool* asDosName = nullptr);
  // In the long-name view, record i now goes by `utf8` (after a rename of ours).
  void SetHostName(int index, std::string_view utf8);

  // ---- Cursor and marks
  void CursorDown();
  void CursorUp();
  void CursorHome();
  void CursorEnd();
  void MarkCurrent();
  void UnmarkCurrent();
  void JumpToLetter(char c);
  // The cursor onto the entry of that DOS name ("NAME.EXT"), brought into view; it stays
  // where it is when no entry has the name.
  void CursorToName(const std::string& dosName);
  void SelectAt(int y);
  void CheckCurrent();
  void EnterDirectory();
  bool CursorOnDirectory();
  // After the records were reordered: the cursor index follows FE_CURSOR; the cursor line
  // becomes the first visible one and the window is repainted with erasing.
  void CursorFollowsRecords();
  // A record's mark with MarkCount and MarkedBytes; lines repainted (of a locked block).
  void SetMark(FileEntry& e, bool marked);
  void RepaintLines(int first, int lines, BOOL erase);

  // ---- State other parts read
  // True once after ApplySavedSort asked for an automatic sort; the request is then gone.
  bool TakeAutoSort() { return std::exchange(m_autoSort, WORD{0}) != 0; }
  const std::string& Mask() const { return m_mask; }
  void SetMask(const std::string& mask) { m_mask = mask; }
  const std::string& Path() const { return m_path; }
  void SetPath(const std::string& path) { m_path = path; }
  // The tree path kept while directories are entered on the file screen ("" when none).
  const std::string& SavedTreePath() const { return m_savedTreePath; }
  void ClearSavedTreePath() { m_savedTreePath.clear(); }
  int Cursor() const { return m_cursor; }
  int Count() const { return m_count; }
  int MarkCount() const { return m_markCount; }
  int DirCount() const { return m_dirCount; }
  uint64_t MarkedBytes() const { return m_markedBytes; }
  uint64_t TotalBytes() const { return m_totalBytes; }
  uint64_t FreeBytes() const { return m_freeBytes; }
  int VisibleLines();
  int LineHeight() const;
  // The status line text as UpdateStatus builds it.
  std::string StatusText() const;

 protected:
  void WMSize(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg);
  void WMLButtonDown(TMessage& msg);
  void WMLButtonDblClk(TMessage& msg);
  void WMDropFiles(TMessage& msg);
  void WMDestroy(TMessage& msg) override;
  // Another program changed the directory (files/ListingFollow.cpp).
  void WMDiskChanged(TMessage& msg);

 private:
  HGLOBAL Block() const { return m_block; }
  int BlockCapacity();
  void SetRange();
  void MoveCursorTo(int index);
  int LineTop(int index) const;  // client y of a line
  void ScrollToLine(long line);
  void ScrollIntoViewAsEnd();
  void PaintLine(HDC dc, const FileEntry& e, int y, int right);
  // The path bar names the cursor file's host name where the list does not show it whole.
  void ShowCursorHostName();

  WORD m_active = 0;
  HBRUSH m_windowBrush = nullptr;
  HBRUSH m_highlightBrush = nullptr;
  COLORREF m_windowText = 0;
  COLORREF m_highlightText = 0;
  WORD m_autoSort = 0;
  std::string m_mask = "*.*";  // up to 12 characters
  TStatusLine* m_status = nullptr;
  int m_cursor = 0;
  int m_count = 0;
  int m_markCount = 0;
  std::string m_path;  // up to 80 characters
  uint64_t m_markedBytes = 0;
  uint64_t m_totalBytes = 0;
  uint64_t m_freeBytes = 0;
  int m_dirCount = 0;
  HGLOBAL m_block = nullptr;
  std::string m_savedTreePath;
  bool m_longView = false;  // the listing was read for the long-name view
  HostNameList m_hostNames;
  DirectoryWatch m_watch;  // the listed directory, while the screen is shown

  NUVW_DECLARE_RESPONSE_TABLE(TFileWindow);
};
