#include "ops/ChangeAttributes.h"

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "files/TFileWindow.h"
#include "ops/TAttribDialog.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Wsprintf.h"

void ChangeAttributes(FrameServices& frame, TFileWindow* files) {
  // 1. Only a file under the cursor of the file screen.
  if (!files || !frame.FileMode() || files->Count() == 0) return;
  const int cursor = files->Cursor();
  FileEntry e = files->EntryAt(cursor);
  if (e.IsDirectory()) return;
  TWindow* owner = frame.FrameObject();
  // 2. The new attributes asked for.
  unsigned attrib = e.Attrib;
  if (TAttribDialog(owner, e.FullName(), &attrib).Execute() != IDOK) return;
  // 3. Set them.
  auto path = JoinPath(files->Path(), e.FullName());
  unsigned err = path ? dos::_dos_setfileattr(path->c_str(), attrib)
                      : static_cast<unsigned>(dos::DOSERR_PATH_NOT_FOUND);
  // 4. A failure says why.
  if (err != 0) {
    char text[100];
    wsprintf(text, LoadText(kStrCannotChangeAttributes).c_str(), static_cast<int>(err));
    ShowErrorText(owner->HWindow, text);
    return;
  }
  // 5. The listing shows them.
  if (auto records = files->Records()) records[cursor].Attrib = static_cast<uint8_t>(attrib);
  files->RepaintLines(cursor, 1, TRUE);
}
