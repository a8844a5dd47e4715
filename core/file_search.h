#pragma once
// Searching folders for files by a pattern such as "\HATCH\*.sty", and
// filling list and combo boxes with the names found.
//
// A pattern is a folder and a file-name pattern; '\' and '/' both separate.
// The name part may hold '*' (any run of characters) and '?' (one
// character) and is matched without regard to ASCII case, as the data
// folders were made on a file system that ignores case. When the folder does
// not exist as written it is looked up without regard to case as well
// (TevResolvePath). Matches come sorted by name without regard to case
// (equal names in byte order), since the file system gives no order.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/list_controls.h"

struct TevFindMatch {
  std::string name;  // file name without folder
  bool isDirectory = false;
};

// One search: its sorted matches and the current one.
struct TevFindRecord {
  std::vector<TevFindMatch> matches;
  size_t next = 0;           // index of the match after the current one
  std::string fileName;      // name of the current match
  bool isDirectory = false;  // whether the current match is a folder
};

// Both return false when a (further) match was found, true when there is
// none, so a loop over the matches runs while they return false.
bool TevFindFirstFile(const std::string& pattern, TevFindRecord& find);
bool TevFindNextFile(TevFindRecord& find);
// Ends the search; a further TevFindNextFile finds nothing.
void TevFindClose(TevFindRecord& find);

// Whether name matches the pattern ('*', '?'; ASCII case ignored). '?'
// takes one whole UTF-8 character.
bool TevMatchFileName(const std::string& name, const std::string& pattern);

// Adds the name of every file matching the program directory followed by
// the pattern (which therefore begins with a separator), in sorted order;
// with cutExtension each name is cut at its first '.'. Folders that match
// are left out: the lists offer files to open. Nothing matching leaves the
// control as it was.
void TevFillFileList(TevListBox& list, const std::string& pattern, bool cutExtension);
// The same for a combo box, with the whole file names.
void TevFillFileCombo(TevComboBox& combo, const std::string& pattern);
