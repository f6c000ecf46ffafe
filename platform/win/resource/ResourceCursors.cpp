#include "platform/win/resource/ResourceCursors.h"

#include "platform/win/resource/ResourceRegistry.h"
#include "platform/win/user/Cursors.h"

namespace win::res {

int RegisterResourceCursors(HINSTANCE instance) {
  int count = 0;
  // Cursors are numbered by the program; look each number up so the newest definition wins.
  for (WORD id = 1; id != 0 && id < 0x8000; ++id) {
    const ImageTemplate* image = FindImage(ImageTemplate::Kind::Cursor, MAKEINTRESOURCE(id));
    if (image == nullptr) continue;
    CursorImage cursor;
    cursor.pixels.resize(image->width, image->height);
    for (size_t i = 0; i < image->pixels.size(); ++i)
      cursor.pixels.pixels[i] = image->transparent[i] ? cursor.transparent : image->pixels[i];
    cursor.hotspot = image->hotspot;
    if (RegisterCursorResource(instance, id, cursor)) ++count;
  }
  return count;
}

}  // namespace win::res
