// The question before a copy or move replaces an existing file ("Uwagaki", 1 by default): the
// file's name, both sizes and dates, and the answers replace, replace all, skip and abort.
// One question per run: its "all" holds for the files that follow in the same run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/Windows.h"

// What a question shows of one side: found, its size and its DOS date and time words.
struct FileFacts {
  bool found = false;
  uint64_t size = 0;
  unsigned date = 0;
  unsigned time = 0;
};

// The facts of the file at a DOS path; not found for a directory or nothing there.
FileFacts FactsOfFile(LPCSTR path);

class ReplaceQuestion {
 public:
  enum Answer { kReplace, kSkip, kAbort };

  // A run begins: the setting is read now, and "all" and an abort are forgotten.
  void Begin();
  // Whether `existing` (the file of `name` in the target) is to give way to `incoming`.
  // Without the setting, after "all", or with no existing file: kReplace without a word.
  Answer Ask(HWND owner, const std::string& name, const FileFacts& incoming,
             const FileFacts& existing);
  // A file in the way would be asked about (the setting on, no "all" yet).
  bool Asks() const { return m_ask && !m_all; }
  // The run's question was answered with abort.
  bool Aborted() const { return m_aborted; }

 private:
  bool m_ask = false;
  bool m_all = false;
  bool m_aborted = false;
};
