/*
 * Finds files by reading a folder in full, sorting the names that match and then handing them out
 * one at a time. TevFindFirstFile fills the record and steps to the first match through
 * TevFindNextFile, and the index kept in the record is the whole progress of a search. Changes
 * made to the folder during a loop therefore do not show. The list and combo fillers run this loop
 * over the program directory.
 */
#include "core/file_search.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/native_path.h"
#include "core/program_directory.h"

namespace fs = std::filesystem;

namespace {

// Index after the UTF-8 character that starts at i.
size_t NextChar(const std::string& text, size_t i) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte character moves the index by 2.
  ++i;
  while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  return i;
}

bool NameLess(const TevFindMatch& a, const TevFindMatch& b) {
  auto folded = [](char x, char y) { return TevFoldCase(x) < TevFoldCase(y); };
  if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                   folded))
    return true;
  if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
                                   folded))
    return false;
  // Names equal but for case fall back to byte order, so "A.sty" comes before "a.sty" and the
  // sorted order is fixed.
  return a.name < b.name;
}

std::vector<TevFindMatch> ListMatches(const std::string& pattern) {
  size_t cut = TevLastSeparator(pattern);
  std::string folder, namePattern = pattern;
  if (cut != std::string::npos) {
    folder = pattern.substr(0, cut + 1);  // a root keeps its separator
    namePattern = pattern.substr(cut + 1);
  }
  std::vector<TevFindMatch> matches;
  // A pattern that ends in a separator has no name part and matches nothing.
  if (namePattern.empty()) return matches;

  std::error_code ec;
  fs::path where = folder.empty() ? fs::path(".") : fs::path(TevResolvePath(folder));
  fs::directory_iterator it(where, ec);
  // A folder that cannot be read sets ec and ends the loop without an exception, keeping the
  // matches found so far.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!TevMatchFileName(name, namePattern)) continue;
    // A failed type query has its own error code so that it does not end the loop; the entry then
    // counts as a file.
    std::error_code typeError;
    matches.push_back({name, it->is_directory(typeError)});
  }
  std::sort(matches.begin(), matches.end(), NameLess);
  return matches;
}

// Calls add with the name of every file (not folder) matching the program
// directory followed by pattern.
template <typename Add>
void ForEachProgramFile(const std::string& pattern, Add add) {
  TevFindRecord find;
  for (bool done = TevFindFirstFile(TevProgramDirectory() + pattern, find); !done;
       done = TevFindNextFile(find))
    if (!find.isDirectory) add(find.fileName);
  TevFindClose(find);
}

}  // namespace

bool TevMatchFileName(const std::string& name, const std::string& pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::string::npos, starN = 0;  // last '*' and where it stands in name
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // The star first takes nothing. For "*ab" and "aab" the 'b' fails at the second 'a', so the
      // star takes one 'a' and the rest matches.
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n = NextChar(name, n);
    } else if (p < pattern.size() && TevFoldCase(pattern[p]) == TevFoldCase(name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string::npos) {
      // Let the last '*' take one more character and try again.
      p = starP + 1;
      n = starN = NextChar(name, starN);
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool TevFindFirstFile(const std::string& pattern, TevFindRecord& find) {
  find = TevFindRecord();
  find.matches = ListMatches(pattern);
  return TevFindNextFile(find);
}

bool TevFindNextFile(TevFindRecord& find) {
  if (find.next >= find.matches.size()) return true;
  const TevFindMatch& match = find.matches[find.next++];
  find.fileName = match.name;
  find.isDirectory = match.isDirectory;
  return false;
}

void TevFindClose(TevFindRecord& find) {
  find.matches.clear();
  find.next = 0;
}

void TevFillFileList(TevListBox& list, const std::string& pattern, bool cutExtension) {
  ForEachProgramFile(pattern, [&](const std::string& name) {
    // A name without a '.' stays whole, as find then gives npos; "a.b.sty" becomes "a".
    list.AddString(cutExtension ? name.substr(0, name.find('.')) : name);
  });
}

void TevFillFileCombo(TevComboBox& combo, const std::string& pattern) {
  ForEachProgramFile(pattern, [&](const std::string& name) { combo.AddString(name); });
}
