#pragma once
// Small file helpers. Paths may use '\' or '/' as separators and are looked
// up without regard to case where they do not exist as written
// (TevResolvePath). None of them shows a message: the result tells.
#include <cstdio>
#include <string>

class TevSaveGroup;

// Length in bytes of an open stream; its position is left where it was.
// -1 when the stream cannot seek (or is null).
long TevFileLength(std::FILE* stream);

// Copies source to target: 1 after a complete copy, 0 otherwise. The copy
// is written to a temporary file in the target's folder and renamed over
// the target only when every read, write and the close succeeded, so a
// failed copy leaves no partial target and an older target intact. A
// missing source creates nothing. The target is saved as every file is
// (core/replace_file.h): through a symbolic link, never over a read-only
// file.
int TevCopyFile(const std::string& source, const std::string& target);
// The same copy left uncommitted in the group, which puts it in place with
// the rest of its save; false (nothing kept) when the copy failed.
bool TevCopyFileInto(const std::string& source, const std::string& target, TevSaveGroup& group);

// Whether a file or folder of that path (or pattern) exists: found by a
// search, or else opened for reading. A null or empty path gives false.
bool TevFileExists(const std::string& path);
bool TevFileExists(const char* path);
