// CM_EXECUTE: executes the file screen's cursor entry or a path handed over in the pending
// command line. A program starts from its own directory, a document with the program its
// extension is associated with in WIN.INI, a directory is entered.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class TWindow;
class TFileWindow;

struct ExecuteContext {
  TWindow* owner = nullptr;        // the frame: owner of the dialogs and messages
  std::string* pending = nullptr;  // the pending command line, cleared here
  bool busy = false;
  bool fileScreen = false;
  TFileWindow* files = nullptr;  // the file screen's list
};

void ExecuteEntry(const ExecuteContext& context);

// The path split into its stem (the text without the extension of its last component) and
// that extension without its dot (empty when there is none).
void SplitStem(const std::string& path, std::string* stem, std::string* ext);

// Whether the extension is COM, EXE or BAT, in any case.
bool IsProgramExtension(const std::string& ext);

// The command line for a lower-cased stem and its extension: a program's own path, or the
// association of the extension (key "." without one) with its first "^" replaced by the
// stem, or the document's path itself when there is no association.
std::string BuildCommandLine(const std::string& stem, const std::string& ext);
