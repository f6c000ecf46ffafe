#include "app/ProgramCursors.h"

#include "platform/win/resource/ResourceRegistry.h"
#include "platform/win/user/Cursors.h"

HCURSOR LoadProgramCursor(int id) {
  if (HCURSOR c = LoadCursor(nullptr, MAKEINTRESOURCE(static_cast<WORD>(id)))) return c;
  const win::res::ImageTemplate* image = win::res::FindImage(
      win::res::ImageTemplate::Kind::Cursor, MAKEINTRESOURCE(static_cast<WORD>(id)));
  if (!image) return nullptr;
  win::CursorImage cursor;
  cursor.pixels.resize(image->width, image->height);
  for (size_t i = 0; i < image->pixels.size(); ++i)
    cursor.pixels.pixels[i] = image->transparent[i] ? cursor.transparent : image->pixels[i];
  cursor.hotspot = image->hotspot;
  return win::RegisterCursorResource(nullptr, id, cursor);
}
