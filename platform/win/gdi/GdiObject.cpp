#include "platform/win/gdi/GdiObject.h"

#include "platform/win/gdi/HandleTable.h"

namespace gdi {
namespace {

HandleTable<GdiObject>& Table() {
  static HandleTable<GdiObject> table;
  return table;
}

}  // namespace

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) {
  return HandleFromIndex<HGDIOBJ>(Table().Add(std::move(object)));
}

GdiObject* FindObject(HGDIOBJ handle) {
  if (!handle) return nullptr;
  return Table().Get(IndexFromHandle(handle));
}

std::unique_ptr<GdiObject> RemoveObject(HGDIOBJ handle) {
  if (!handle) return nullptr;
  return Table().Remove(IndexFromHandle(handle));
}

}  // namespace gdi
