/*
 * Reads the group files of the ktp folder into a table of titles and item names. GroupHead checks
 * the three head lines and leaves the stream just behind them, so GroupWords has to run on that
 * same stream afterwards. The table is built in two rounds: the directory search gathers the file
 * names, then each file is opened once to count its items and again to take its title and items.
 * Refusals travel as message numbers, with 0 for an accepted file, and GroupMessage shows them.
 */
#include "annotation/library_groups.h"

#include <fstream>
#include <sstream>

#include "core/file_search.h"
#include "core/messages.h"
#include "core/native_path.h"
#include "core/program_directory.h"
#include "core/utf8_text.h"
#include "platform/user_interface.h"

namespace {

const char kGroupPattern[] = "\\ktp\\*.ktp";
const char kGroupDefinition[] = "[TANIMLAMA]";
const char kGroupItems[] = "[ELEMANLAR]";

// Tells the problem GroupHead found (its message number).
void GroupMessage(int problem) {
  if (problem == TEV_STR_LIBRARY_NO_DEFINITION)
    TevMessageBoxId(TEV_STR_LIBRARY_NO_DEFINITION, TEV_MB_ICONINFORMATION);
  else if (problem == TEV_STR_LIBRARY_NO_ITEMS)
    TevMessageBoxId(TEV_STR_LIBRARY_NO_ITEMS, TEV_MB_ICONINFORMATION);
  else
    TevMessageBoxId(TEV_STR_LIBRARY_NO_GROUPS, TEV_MB_ICONINFORMATION);
}

// A line without its line end (a CR LF file reads the same).
bool GroupLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string GroupPath(const std::string& fileName) {
  return TevResolvePath(TevProgramDirectory() + "\\ktp\\" + fileName);
}

// Opens the file and reads its three head lines: 0, or the message that
// refuses it; the title line is handed back.
int GroupHead(std::ifstream& in, const std::string& fileName, std::string* title) {
  // Binary mode leaves line ends untranslated, so GroupLine meets the CR itself and strips it.
  in.open(GroupPath(fileName), std::ios::binary);
  if (!in) return TEV_STR_LIBRARY_NO_GROUPS;
  std::string line;
  if (!GroupLine(in, line) || line != kGroupDefinition) return TEV_STR_LIBRARY_NO_DEFINITION;
  std::string second;
  // The title may be an empty line but has to be there: the items heading is accepted on the third
  // line only. The caller's title stays untouched when the head is refused.
  if (!GroupLine(in, second) || !GroupLine(in, line) || line != kGroupItems) return TEV_STR_LIBRARY_NO_ITEMS;
  *title = second;
  return 0;
}

// The words after the head; words no object file name can be are passed over.
std::vector<std::string> GroupWords(std::istream& in) {
  std::vector<std::string> words;
  std::string word;
  // The split is at white space, so a name with a blank in it becomes two items. A word of 99
  // bytes is kept, one of 100 is dropped.
  while (in >> word)
    if (word.size() <= TEV_LIBRARY_ITEM_MAX) words.push_back(word);
  return words;
}

std::string GroupUpper(std::string text) {
  TevUpperCase(text);
  return text;
}

}  // namespace

int TevCountLibraryGroupFiles() {
  TevFindRecord find;
  int count = 0;
  for (bool done = TevFindFirstFile(TevProgramDirectory() + kGroupPattern, find); !done; done = TevFindNextFile(find))
    if (!find.isDirectory) ++count;
  TevFindClose(find);
  return count;
}

int TevCountLibraryGroupItems(const std::string& fileName) {
  std::ifstream in;
  std::string title;
  if (int message = GroupHead(in, fileName, &title)) {
    GroupMessage(message);
    // -1 keeps a refused file apart from a sound one without items, which gives 0.
    return -1;
  }
  return static_cast<int>(GroupWords(in).size());
}

std::vector<TevLibraryGroup> TevLoadLibraryGroups() {
  std::vector<TevLibraryGroup> groups;
  TevFindRecord find;
  for (bool done = TevFindFirstFile(TevProgramDirectory() + kGroupPattern, find); !done; done = TevFindNextFile(find))
    if (!find.isDirectory) groups.push_back({GroupUpper(find.fileName), "", 0, {}});
  TevFindClose(find);
  if (groups.empty()) {
    GroupMessage(TEV_STR_LIBRARY_NO_GROUPS);
    return groups;
  }
  for (TevLibraryGroup& group : groups) {
    group.itemCount = TevCountLibraryGroupItems(group.fileName);
    if (group.itemCount < 0) {
      // The message was already shown while counting. The entry stays in the table with -1 and no
      // items.
      group.title = std::string(11, ' ');
      continue;
    }
    std::ifstream in;
    std::string title;
    if (int message = GroupHead(in, group.fileName, &title)) {
      // Changed since it was counted.
      GroupMessage(message);
      group.title = group.fileName, group.itemCount = -1;
      continue;
    }
    title.resize(TevUtf8PrefixBytes(title, TEV_LIBRARY_TITLE_MAX));
    group.title = title.empty() ? group.fileName : GroupUpper(title);
    for (std::string& word : GroupWords(in)) {
      // The first count caps the list and the line after the loop takes the number really read, so
      // itemCount always matches items here: counted 5, a file that now holds 7 words gives 5, one
      // that now holds 3 gives 3.
      if (static_cast<int>(group.items.size()) == group.itemCount) break;
      group.items.push_back(GroupUpper(word));
    }
    group.itemCount = static_cast<int32_t>(group.items.size());
  }
  return groups;
}
