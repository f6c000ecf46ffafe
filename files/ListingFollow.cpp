#include "files/ListingFollow.h"

#include <algorithm>
#include <set>
#include <string>

#include "common/FrameServices.h"
#include "files/TFileWindow.h"
#include "platform/owl/TScroller.h"

namespace {

struct Place {
  std::string cursorName;
  int cursor = 0;
  long top = 0;
  std::set<std::string> marked;
};

Place PlaceOf(TFileWindow& files) {
  Place place;
  place.cursor = files.Cursor();
  place.top = files.Scroller ? files.Scroller->YPos : 0;
  if (LockedBlock<FileEntry> records = files.Records()) {
    for (int i = 0; i < files.Count(); ++i) {
      if (i == place.cursor) place.cursorName = records[i].FullName();
      if (records[i].IsMarked()) place.marked.insert(records[i].FullName());
    }
  }
  return place;
}

// The cursor's file where it is now, else the line the cursor was on (or the last one).
int CursorAfter(const Place& place, FileEntry* records, int count) {
  for (int i = 0; i < count; ++i)
    if (records[i].FullName() == place.cursorName) return i;
  return std::min(place.cursor, count - 1);
}

}  // namespace

void RereadKeepingPlace(TFileWindow& files) {
  const Place place = PlaceOf(files);
  files.ReadList();
  files.ApplySavedSort();
  if (files.Count() == 0) return;
  {
    LockedBlock<FileEntry> records = files.Records();
    if (!records) return;
    const int cursor = CursorAfter(place, records.get(), files.Count());
    for (int i = 0; i < files.Count(); ++i) {
      FileEntry& e = records[i];
      e.State = static_cast<uint16_t>(i == cursor ? e.State | FE_CURSOR : e.State & ~FE_CURSOR);
      if (!e.IsDirectory() && place.marked.count(e.FullName())) files.SetMark(e, true);
    }
  }
  files.CursorFollowsRecords();
  // The lines stay where they were as far as the cursor line stays in sight.
  const long visible = std::max(1, files.VisibleLines());
  long top = place.top;
  if (files.Cursor() < top) top = files.Cursor();
  if (files.Cursor() >= top + visible) top = files.Cursor() - visible + 1;
  if (files.Scroller) files.Scroller->ScrollTo(0, top);
  files.UpdateStatus();
}

void TFileWindow::WMDiskChanged(TMessage& msg) {
  FrameServices* frame = Services();
  if (!m_watch.Owns(msg.WParam) || !m_active || !frame) return;
  if (!CanFollowDiskNow(*frame)) {
    m_watch.AgainLater();
    return;
  }
  RereadKeepingPlace(*this);
}
