#include "core/line_types.h"

const char* const TEV_DIALOG_LINE_TYPES[13] = {
    "CONTINUOUS", "BORDER", "BORDER2", "CENTER", "CENTER2", "DASHDOT",  "DASHDOT2",
    "DASHED",     "DASHED2", "HIDDEN", "HIDDEN2", "PHANTOM", "PHANTOM2",
};

DxfDocument* TevProgramDocument() {
  static DxfDocument* document = DxfCreateDocument();
  return document;
}

DxfLineType* TevFindLineType(const std::string& name) {
  TevList* table = TevProgramDocument()->lineTypes;
  ListSeek(table, TEV_LIST_HEAD);
  for (int i = 0; i < ListCount(table); ++i, ListSeek(table, TEV_LIST_NEXT)) {
    auto* entry = static_cast<DxfLineType*>(ListCurrent(table));
    if (entry->name == name) return entry;
  }
  ListSeek(table, TEV_LIST_HEAD);
  return static_cast<DxfLineType*>(ListCurrent(table));
}
