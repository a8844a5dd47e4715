#pragma once
// The library groups: every group file "*.ktp" in the KTP folder of the
// program directory names a title and the object files of its group:
//
//   [TANIMLAMA]
//   title
//   [ELEMANLAR]
//   ITEM1.IDK ITEM2.IDK ...   (words separated by blanks or line ends)
//
// Titles and items are upper-cased (a to z only). A group file is outside
// input: a missing section line refuses the file with its message, an
// empty title takes the file's name, and items longer than an object's
// file name may be are passed over, so a damaged file never fails the
// dialog.
#include <cstdint>
#include <string>
#include <vector>

enum : int {
  TEV_STR_LIBRARY_NO_GROUPS = 21290,    // "Dosya problemi...(KTP)"
  TEV_STR_LIBRARY_NO_DEFINITION = 21280,  // "Dosya problemi...(TANIMLAMA)"
  TEV_STR_LIBRARY_NO_ITEMS = 21270,       // "Dosya problemi...(ELEMANLAR)"
};

// The longest item and title kept, in bytes.
constexpr size_t TEV_LIBRARY_ITEM_MAX = 99;
constexpr size_t TEV_LIBRARY_TITLE_MAX = 98;

struct TevLibraryGroup {
  std::string fileName;  // as found, upper-cased
  std::string title;     // eleven blanks for a file refused while counted
  int32_t itemCount = 0;  // -1 for a refused file
  std::vector<std::string> items;
};

// How many files match "\ktp\*.ktp" in the program directory.
int TevCountLibraryGroupFiles();
// Checks a group file and counts its items; -1 (after its message) when it
// cannot be opened or a section line is wrong.
int TevCountLibraryGroupItems(const std::string& fileName);
// The whole group table in the order of the directory search; message
// 21290 and none when there is no group file.
std::vector<TevLibraryGroup> TevLoadLibraryGroups();
