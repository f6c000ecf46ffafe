// Message maps: tables from a message, a command or a child notification to a member
// response function, one per class, built once on first use. Each class's table names its
// base's table, so a lookup walks from the object's own class towards TWindow and the most
// derived entry wins.
//
// In the class body:
//   NUVW_DECLARE_RESPONSE_TABLE(TMainFrame);   // leaves the class body in protected access
// In one .cpp file (entries end with ';', or are separated by ','):
//   NUVW_RESPONSE_TABLE(TMainFrame, TWindow)
//   ON_MESSAGE(WM_SIZE, WMSize);
//   ON_COMMAND(103, CmAbout);
//   ON_CHILD_NOTIFY(101, BN_CLICKED, Button101);
//   NUVW_END_RESPONSE_TABLE;
// Response functions have the form `void Fn(TMessage&)`.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/owl/TMessage.h"
#include "platform/win/base/WinTypes.h"

class TWindow;

namespace owl {

using TResponseHandler = void (*)(TWindow&, TMessage&);

enum class TResponseKind : uint8_t {
  Message,      // any window message by number
  Command,      // WM_COMMAND from a menu or an accelerator, by command number
  ChildNotify,  // WM_COMMAND from a child control, by control id and notification code
  ChildId,      // WM_COMMAND from a child control, by control id, any notification code
};

struct TResponseEntry {
  TResponseKind Kind = TResponseKind::Message;
  UINT Message = 0;
  UINT Id = 0;
  UINT Code = 0;
  TResponseHandler Handler = nullptr;
};

// What an entry statement yields, and the mark NUVW_END_RESPONSE_TABLE closes the list with:
// `- mark` follows an entry with or without a ',' or ';' after it, so every way of writing
// the list compiles.
struct TEntryAdded {};
struct TTableEnd {};
inline constexpr TTableEnd kTableEnd{};
inline TEntryAdded operator-(TEntryAdded, TTableEnd) {
  return {};
}
inline TEntryAdded operator-(TTableEnd) {
  return {};
}

struct TResponseTable {
  const TResponseTable* Base = nullptr;
  std::vector<TResponseEntry> Entries;

  TEntryAdded Add(TResponseKind kind, UINT message, UINT id, UINT code, TResponseHandler handler) {
    Entries.push_back(TResponseEntry{kind, message, id, code, handler});
    return {};
  }
};

// The first entry along the chain from `table` to the root that matches, or null.
const TResponseEntry* FindMessageEntry(const TResponseTable* table, UINT message);
const TResponseEntry* FindCommandEntry(const TResponseTable* table, UINT id);
const TResponseEntry* FindChildEntry(const TResponseTable* table, UINT id, UINT code);

template <typename F>
struct ResponseClassOf;
template <typename C>
struct ResponseClassOf<void (C::*)(TMessage&)> {
  using Type = C;
};

// The table stores plain function pointers; this thunk restores the member call.
template <auto Fn>
void InvokeResponse(TWindow& window, TMessage& msg) {
  using C = typename ResponseClassOf<decltype(Fn)>::Type;
  (static_cast<C&>(window).*Fn)(msg);
}

}  // namespace owl

#define NUVW_DECLARE_RESPONSE_TABLE(cls)                          \
 public:                                                          \
  static const ::owl::TResponseTable& ResponseTable();            \
  const ::owl::TResponseTable* GetResponseTable() const override; \
                                                                  \
 protected:

// The entries are statements of a function run once; the lambda keeps the class's access to
// its protected response functions.
#define NUVW_RESPONSE_TABLE(cls, base)                         \
  const ::owl::TResponseTable* cls::GetResponseTable() const { \
    return &cls::ResponseTable();                              \
  }                                                            \
  const ::owl::TResponseTable& cls::ResponseTable() {          \
    static const ::owl::TResponseTable nuvwBuilt = [] {                                       \
      using TThis [[maybe_unused]] = cls;                                                     \
      ::owl::TResponseTable nuvwTable;                                                        \
      nuvwTable.Base = &base::ResponseTable();
#define NUVW_END_RESPONSE_TABLE \
  -::owl::kTableEnd;            \
  return nuvwTable;             \
  }                             \
  ();                           \
  return nuvwBuilt;             \
  }

#define NUVW_RESPONSE_ENTRY(kind, message, id, code, fn)                                       \
  nuvwTable.Add(::owl::TResponseKind::kind, static_cast<UINT>(message), static_cast<UINT>(id), \
                static_cast<UINT>(code), &::owl::InvokeResponse<&TThis::fn>)
#define ON_MESSAGE(msg, fn) NUVW_RESPONSE_ENTRY(Message, msg, 0, 0, fn)
#define ON_COMMAND(id, fn) NUVW_RESPONSE_ENTRY(Command, 0, id, 0, fn)
#define ON_CHILD_NOTIFY(id, code, fn) NUVW_RESPONSE_ENTRY(ChildNotify, 0, id, code, fn)
#define ON_CHILD_ID(id, fn) NUVW_RESPONSE_ENTRY(ChildId, 0, id, 0, fn)
