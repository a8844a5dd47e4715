#pragma once
// The journal of a save group's commit (core/save_group.h): a small file
// beside the group's main file, named after it with ".journal" added, that
// lists in commit order each rename of a prepared temporary over its
// target and each removal. The commit writes and syncs it before its first
// rename and removes it after its last, so an open that finds it knows
// which files belong to the save a kill broke off
// (core/save_recovery.h).
//
// Layout, integers little-endian: the 16 bytes "TEV SAVE JOURNAL"; the
// entry count (uint32); per entry a kind byte (1 rename, 2 removal), the
// target's name and, for a rename, the temporary's name, each as a uint32
// length and its bytes; last an FNV-1a checksum (uint32) of every byte
// before it. Names are file names in the main file's folder, never paths.
#include <string>
#include <vector>

struct TevSaveJournalEntry {
  std::string target;     // the file name the commit puts in place or removes
  std::string temporary;  // the file name of its temporary; empty for a removal
  bool operator==(const TevSaveJournalEntry&) const = default;
};

// The journal of a group whose main file is mainTarget (a path, links
// followed), in that file's folder; the main file's name is shortened, as
// its temporaries' names are, when the whole would not fit in a name.
std::string TevSaveJournalPath(const std::string& mainTarget);

// Whether a journal can name it: a file name of the folder itself, not
// empty, not "." or "..", without a '/' or a NUL, short enough for a name.
bool TevIsJournalName(const std::string& name);

std::string TevEncodeSaveJournal(const std::vector<TevSaveJournalEntry>& entries);

// Reads a journal's bytes into entries. False (entries cleared) when the
// file is not one: a count or a length that runs past what is left of the
// bytes, an unknown kind, a name a journal cannot hold, a rename whose
// temporary is not named as the save names its target's temporaries,
// bytes after the last entry or a checksum that differs.
bool TevDecodeSaveJournal(const std::string& bytes, std::vector<TevSaveJournalEntry>* entries);
