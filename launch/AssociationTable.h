// The association table: WIN.INI's section "Extensions" held in memory while the
// associations dialog is open, in slots used from the first on without gaps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/Windows.h"

inline constexpr int kAssociationSlots = 300;
inline constexpr int kAssociationKeyBytes = 1200;
inline constexpr const char* kExtensionsSection = "Extensions";

struct AssociationRecord {
  int16_t state;     // 0 as read, 1 added or edited (to be written), -1 deleted
  char program[81];  // lower case
  char pattern[81];  // as typed
  char ext[4];       // the key; empty marks the first free slot
};

class AssociationTable {
 public:
  AssociationTable() = default;
  ~AssociationTable();
  AssociationTable(const AssociationTable&) = delete;
  AssociationTable& operator=(const AssociationTable&) = delete;

  // The slot block and the key block, zero-filled; false when memory runs out.
  bool Allocate();
  // Fills the table from the section. Keys past the 300 slots or the 1,200 bytes of names,
  // and entries too long for a slot, are left out; returns how many were left out (they
  // stay in WIN.INI untouched).
  int Load();
  // Writes removals and changed records in slot order.
  void Save() const;

  AssociationRecord& operator[](int i) { return m_slots[i]; }
  const AssociationRecord& operator[](int i) const { return m_slots[i]; }
  // Slots in use, deleted ones included.
  int Used() const;
  bool Full() const { return Used() >= kAssociationSlots; }

  // The list line of a record: program file name and extension, a tab, the key (program
  // grouping); or the key, a tab and the program's name (extension grouping).
  static std::string ListLine(const AssociationRecord& r, bool byProgram);
  // The first live slot whose list line is `line`, or -1.
  int FindLine(const std::string& line, bool byProgram) const;

 private:
  HGLOBAL m_slotBlock = nullptr;
  HGLOBAL m_keyBlock = nullptr;
  AssociationRecord* m_slots = nullptr;
  char* m_keys = nullptr;
  // The key each slot was read under, so that a changed extension removes the former key.
  std::string m_readKeys[kAssociationSlots];
};

// Program and pattern of an association value: the first blank-delimited word (leading
// blanks skipped) and everything after the blank that ends it, up to a carriage return.
void SplitAssociationValue(const std::string& value, std::string* program, std::string* pattern);
// True when the text holds something other than white space.
bool HasNonBlank(const char* text);
