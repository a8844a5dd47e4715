/*
 * Measures, copies and looks for files. Both copy functions share CopyToSave, which fills a
 * TevReplaceFile block by block, and differ in who finishes the save: TevCopyFile closes it
 * itself, TevCopyFileInto hands it to the group.
 */
#include "core/file_utils.h"

#include <cstdio>
#include <vector>

#include "core/file_search.h"
#include "core/native_path.h"
#include "core/replace_file.h"
#include "core/save_group.h"

namespace {

// Copies everything from source to target; false on any fault.
bool CopyStream(std::FILE* source, TevReplaceFile& target) {
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    size_t got = std::fread(buffer.data(), 1, buffer.size(), source);
    if (got > 0 && !target.Write(buffer.data(), got)) return false;
    // A short read means the end or a fault, and ferror tells which; a file of exactly 64 KB needs
    // a second read that gets 0 bytes.
    if (got < buffer.size()) return !std::ferror(source);
  }
}

// Copies source into a save begun on target; false on any fault.
bool CopyToSave(const std::string& source, const std::string& target, TevReplaceFile& out) {
  std::FILE* in = std::fopen(TevResolvePath(source).c_str(), "rb");
  if (!in) return false;
  bool ok = out.Begin(TevResolvePath(target)) && CopyStream(in, out);
  // The fclose stands first so that the source is closed even when the copy failed.
  return (std::fclose(in) == 0) && ok;
}

}  // namespace

long TevFileLength(std::FILE* stream) {
  if (!stream) return -1;
  long position = std::ftell(stream);
  if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(stream);
  std::fseek(stream, position, SEEK_SET);
  return length;
}

int TevCopyFile(const std::string& source, const std::string& target) {
  TevReplaceFile out;
  bool ok = CopyToSave(source, target, out);
  return out.Close(ok) ? 1 : 0;
}

bool TevCopyFileInto(const std::string& source, const std::string& target, TevSaveGroup& group) {
  TevReplaceFile out;
  return CopyToSave(source, target, out) && group.Add(out, target);
}

bool TevFileExists(const std::string& path) {
  if (path.empty()) return false;
  TevFindRecord find;
  bool found = !TevFindFirstFile(path, find);
  TevFindClose(find);
  if (found) return true;
  // A path ending in a separator leaves the search no name to match, so opening it decides.
  std::FILE* file = std::fopen(TevResolvePath(path).c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool TevFileExists(const char* path) { return path && TevFileExists(std::string(path)); }
