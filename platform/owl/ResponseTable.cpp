#include "platform/owl/ResponseTable.h"

namespace owl {
namespace {

template <typename Match>
const TResponseEntry* FindAlongChain(const TResponseTable* table, Match match) {
  for (; table != nullptr; table = table->Base) {
    for (const TResponseEntry& entry : table->Entries) {
      if (match(entry)) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

const TResponseEntry* FindMessageEntry(const TResponseTable* table, UINT message) {
  return FindAlongChain(table, [message](const TResponseEntry& e) {
    return e.Kind == TResponseKind::Message && e.Message == message;
  });
}

const TResponseEntry* FindCommandEntry(const TResponseTable* table, UINT id) {
  return FindAlongChain(table, [id](const TResponseEntry& e) {
    return e.Kind == TResponseKind::Command && e.Id == id;
  });
}

const TResponseEntry* FindChildEntry(const TResponseTable* table, UINT id, UINT code) {
  return FindAlongChain(table, [id, code](const TResponseEntry& e) {
    return (e.Kind == TResponseKind::ChildNotify && e.Id == id && e.Code == code) ||
           (e.Kind == TResponseKind::ChildId && e.Id == id);
  });
}

}  // namespace owl
