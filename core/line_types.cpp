#include "core/line_types.h"

const char* const TEV_DIALOG_LINE_TYPES[13] = {
    "CONTINUOUS", "BORDER", "BORDER2", "CENTER", "CENTER2", "DASHDOT",  "DASHDOT2",
    "DASHED",     "DASHED2", "HIDDEN", "HIDDEN2", "PHANTOM", "PHANTOM2",
};

DxfDocument* TevProgramDocument() {
  static DxfDocument* document = DxfCreateDocument();
  return document;
}

namespace {

// Line-type names are a few bytes: compared in place, not by a library call.
bool SameLineTypeName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

DxfLineType* TevFindLineType(const std::string& name) {
  TevList* table = TevProgramDocument()->lineTypes;
  // Readers ask for the same few names over and over: the last answer
  // stands while the table has not changed.
  static DxfLineType* last = nullptr;
  static uint32_t lastChanges = 0;
  if (last && lastChanges == table->changes && SameLineTypeName(last->name, name)) return last;
  ListSeek(table, TEV_LIST_HEAD);
  for (int i = 0; i < ListCount(table); ++i, ListSeek(table, TEV_LIST_NEXT)) {
    auto* entry = static_cast<DxfLineType*>(ListCurrent(table));
    if (SameLineTypeName(entry->name, name)) {
      last = entry, lastChanges = table->changes;
      return entry;
    }
  }
  ListSeek(table, TEV_LIST_HEAD);
  return static_cast<DxfLineType*>(ListCurrent(table));
}
