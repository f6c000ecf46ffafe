// A view that follows what other programs do on the disk: the one directory it shows,
// watched for its window, which gets WM_DISKCHANGED a moment after each burst of changes.
// A view acts on it only when nothing of the frame's is under way (CanFollowDiskNow) and
// else asks for it again a moment later, so a listing never changes under a dialog or a
// copy run that walks its records.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class FrameServices;

class DirectoryWatch {
 public:
  DirectoryWatch() = default;
  ~DirectoryWatch() { Stop(); }
  DirectoryWatch(const DirectoryWatch&) = delete;
  DirectoryWatch& operator=(const DirectoryWatch&) = delete;

  // Watches the DOS directory `dosDir` for `hwnd`'s entries (or, with `directoriesOnly`, its
  // subdirectories); the directory already watched changes nothing.
  void Follow(HWND hwnd, const std::string& dosDir, bool directoriesOnly = false);
  void Stop();
  // The message is this watch's.
  bool Owns(WPARAM wParam) const { return m_id != 0 && wParam == m_id; }
  // The message comes again in a moment.
  void AgainLater() const;
  const std::string& Directory() const { return m_dir; }

 private:
  UINT m_id = 0;
  HWND m_hwnd = nullptr;
  std::string m_dir;
};

// Nothing of the frame's is under way that a view changing now could upset: no copy run or
// search, no dialog or message box, no drag.
bool CanFollowDiskNow(FrameServices& frame);
