/*
 * Converts separators and finds the real spelling of a path on disk. TevResolvePath tries the path
 * as written first and only then goes through it part by part, with FindNoCase listing a folder
 * for each part that does not exist. Errors from the file system count as "not found" instead of
 * throwing.
 */
#include "core/native_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::path(path), ec);
}

// The entry of folder named like name without regard to case, or "" when
// there is none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  std::string best;
  std::error_code ec;
  // An empty folder means the first part of a relative path, so the current directory is listed.
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // Keeping the smallest name makes the result independent of listing order: "HATCH" beats
    // "Hatch".
    if (TevEqualNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best;
}

}  // namespace

std::string TevNativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::string TevResolvePath(const std::string& path) {
  std::string native = TevNativePath(path);
  if (native.empty() || Exists(native)) return native;

  // Walk part by part; resolved holds the path found so far.
  std::string resolved;
  // Leading slashes are copied first so that an absolute path stays absolute.
  size_t pos = 0;
  while (pos < native.size() && native[pos] == '/') resolved += native[pos++];
  while (pos < native.size()) {
    size_t end = native.find('/', pos);
    if (end == std::string::npos) end = native.size();
    std::string part = native.substr(pos, end - pos);
    std::string candidate = resolved + part;
    if (!part.empty() && part != "." && part != ".." && !Exists(candidate)) {
      std::string found = FindNoCase(resolved, part);
      // With a folder "/HATCH" that lacks a.sty, "/hatch/a.sty" gives "/HATCH/a.sty".
      if (found.empty()) return resolved + native.substr(pos);
      candidate = resolved + found;
    }
    resolved = candidate;
    if (end < native.size()) resolved += '/';
    pos = end + 1;
  }
  return resolved;
}

size_t TevLastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

char TevFoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool TevEqualNoCase(const std::string& a, const std::string& b) {
  // The size test comes first because std::equal reads as many bytes from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return TevFoldCase(x) == TevFoldCase(y); });
}
