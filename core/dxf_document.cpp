/*
 * Builds, edits and frees drawing documents. Each line type and viewport is held twice: the
 * document's list owns it, and the view state's array gives it a fixed index. The add functions
 * therefore insert into the list first and fill the array only when that worked, and removal
 * unlinks and frees the entry before clearing its slot. DxfCreateDocument assembles the parts and
 * uses the same add functions for the defaults, undoing everything if one step fails.
 */
#include "core/dxf_document.h"

#include <cmath>
#include <iterator>
#include <new>

#include "core/utf8_text.h"

namespace {

struct StandardLineType {
  const char* name;
  const char* description;
  int count;
  double pattern[6];  // stored halved
};

constexpr StandardLineType kStandardLineTypes[] = {
    {"BORDER", "Border", 6, {0.5, -0.25, 0.5, -0.25, 0, -0.25}},
    {"BORDER2", "Border 2", 6, {0.25, -0.125, 0.25, -0.125, 0, -0.125}},
    {"CENTER", "Center", 4, {1.25, -0.25, 0.25, -0.25}},
    {"CENTER2", "Center 2", 4, {0.75, -0.125, 0.125, -0.125}},
    {"DASHDOT", "DashDot", 4, {0.5, -0.25, 0, -0.25}},
    {"DASHDOT2", "DashDot 2", 4, {0.25, -0.125, 0, -0.125}},
    {"DASHED", "Dashed", 2, {0.5, -0.25}},
    {"DASHED2", "Dashed 2", 2, {0.25, -0.125}},
    {"DOT", "Dot", 2, {0, -0.25}},
    {"DOT2", "Dot 2", 2, {0, -0.125}},
    {"HIDDEN", "Hidden", 2, {0.25, -0.125}},
    {"HIDDEN2", "Hidden 2", 2, {0.125, -0.0625}},
    {"PHANTOM", "Phantom", 6, {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
    {"PHANTOM2", "Phantom 2", 6, {0.625, -0.125, 0.125, -0.125, 0.125, -0.125}},
};

// Applied when the table is loaded: CENTER's 1.25, -0.25, 0.25, -0.25 becomes 0.625, -0.125,
// 0.125, -0.125.
constexpr double kStandardPatternFactor = 0.5;

void FreeViewport(void* item) { delete static_cast<DxfViewport*>(item); }
void FreeLineTypeItem(void* item) { DxfFreeLineType(static_cast<DxfLineType*>(item)); }
void FreeStyle(void* item) { delete static_cast<DxfStyle*>(item); }

// Unlinks item from list; false when it is not there.
bool UnlinkItem(TevList* list, const void* item) {
  // Searches by address, not by content. This moves the list's own current position, so a caller
  // in the middle of walking the same list loses its place.
  ListSeek(list, TEV_LIST_HEAD);
  for (int i = 0; i < ListCount(list); ++i) {
    if (ListCurrent(list) == item) {
      ListRemove(list, TEV_LIST_CURRENT, TEV_LIST_NEXT);
      return true;
    }
    ListSeek(list, TEV_LIST_NEXT);
  }
  return false;
}

bool ValidIndex(const ViewState& view, int index) {
  // Cleared slots still count as valid, because removal does not lower lineTypeCount; callers must
  // test the slot for null as well.
  return index >= 0 && index < view.lineTypeCount;
}

}  // namespace

DxfHeader* DxfNewHeader() { return new (std::nothrow) DxfHeader{}; }

ViewState* DxfNewViewState() { return new (std::nothrow) ViewState{}; }

DxfViewport* DxfNewActiveVport() { return new (std::nothrow) DxfViewport{}; }

DxfLineType* DxfNewLineType() { return new (std::nothrow) DxfLineType{}; }

std::string DxfNewText(std::size_t n) {
  std::string text;
  text.reserve(n);
  return text;
}

void DxfFreeLineType(DxfLineType* entry) { delete entry; }

int DxfFreeTableList(TevList* list, int kind) {
  // The list holds untyped pointers, so kind must match what was put in; it alone chooses the type
  // each item is deleted as.
  void (*free_item)(void*) = nullptr;
  switch (kind) {
    case DXF_TABLE_VPORT: free_item = FreeViewport; break;
    case DXF_TABLE_LTYPE: free_item = FreeLineTypeItem; break;
    case DXF_TABLE_STYLE: free_item = FreeStyle; break;
    default: return 1;
  }
  while (ListCount(list) > 0) free_item(ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD));
  return ListDestroy(list) == 0 ? 0 : 1;
}

DxfDocument* DxfCreateDocument() {
  auto* document = new (std::nothrow) DxfDocument{};
  if (!document) return nullptr;
  document->header = DxfNewHeader();
  document->lineTypes = ListCreate();
  document->viewports = ListCreate();
  document->entities = ListCreate();
  document->view = DxfNewViewState();
  DxfViewport* active = DxfNewActiveVport();
  bool made = document->header && document->lineTypes && document->viewports &&
              document->entities && document->view && active;
  if (made) {
    // The arrays in the view are filled through the document, so the view must be attached before
    // the first entry is added.
    document->view->document = document;
    // The result is the new viewport count, so 1 means the active viewport went in as the first.
    made = DxfAddViewport(document, active) == 1;
  }
  // Until DxfAddViewport succeeds no list owns this viewport, so destroying the document would not
  // free it.
  if (!made) delete active;
  // "CONTINUOUS" plus the table's 14 makes 15; a smaller number means an insertion failed on the
  // way.
  if (made) made = DxfAddStandardLineTypes(document) == 1 + std::ssize(kStandardLineTypes);
  if (!made) {
    DxfDestroyDocument(document);
    return nullptr;
  }
  return document;
}

int DxfDestroyDocument(DxfDocument* document) {
  if (!document) return 0;
  DxfFreeTableList(document->lineTypes, DXF_TABLE_LTYPE);
  DxfFreeTableList(document->viewports, DXF_TABLE_VPORT);
  if (ListCount(document->entities) == 0) ListDestroy(document->entities);
  // The view's arrays still point at the freed entries here, so nothing may read them before the
  // view goes too.
  delete document->header;
  delete document->view;
  delete document;
  return 0;
}

int DxfAddStandardLineTypes(DxfDocument* document) {
  if (!document) return 0;
  int added = 0;
  // Added as it is, because a fresh DxfLineType already carries the name and description of the
  // solid line. In a new document it gets index 0.
  DxfLineType* continuous = DxfNewLineType();
  if (!continuous) return 0;
  if (DxfAddTableEntry(document, DXF_ENTRY_APPEND, 0, continuous) <= 0) {
    DxfFreeLineType(continuous);
    return 0;
  }
  ++added;
  for (const StandardLineType& type : kStandardLineTypes) {
    double halved[6];
    for (int i = 0; i < type.count; ++i) halved[i] = type.pattern[i] * kStandardPatternFactor;
    // Stops at the first failure, so the count returned covers an unbroken run from the start of
    // the table.
    if (DxfAddLineType(document, type.name, type.description, halved, type.count) <= 0) break;
    ++added;
  }
  return added;
}

int DxfAddLineType(DxfDocument* document, const char* name, const char* description,
                   const double* pattern, int count) {
  if (!document) return 0;
  if (count < 0 || (count > 0 && !pattern)) return -1;
  DxfLineType* entry = DxfNewLineType();
  if (!entry) return -1;
  // Strings and vectors report lack of memory by throwing, while callers here expect a result
  // code; catching it also lets the entry be freed.
  try {
    entry->name = TevUtf8Truncate(name ? name : "", DXF_LINE_TYPE_TEXT_MAX);
    entry->description = TevUtf8Truncate(description ? description : "", DXF_LINE_TYPE_TEXT_MAX);
    entry->elements.assign(pattern, pattern + count);
  } catch (const std::bad_alloc&) {
    DxfFreeLineType(entry);
    return -1;
  }
  // Gaps are negative, so absolute values are summed: DASHDOT, halved to 0.25, -0.125, 0, -0.125,
  // gives 0.5.
  for (double element : entry->elements) entry->totalLength += std::fabs(element);
  int result = DxfAddTableEntry(document, DXF_ENTRY_APPEND, 0, entry);
  // The table did not take the entry, so it is still owned here. An append that works returns at
  // least 1.
  if (result <= 0) DxfFreeLineType(entry);
  return result;
}

int DxfAddTableEntry(DxfDocument* document, int mode, int index, DxfLineType* entry) {
  if (!document || !document->view) return 0;
  ViewState& view = *document->view;
  switch (mode) {
    case DXF_ENTRY_APPEND:
      if (!entry || view.lineTypeCount >= VIEW_MAX_LINE_TYPES) return -1;
      // Inserted before the array is touched, so a failure leaves both unchanged and the entry
      // with the caller.
      if (!ListInsert(document->lineTypes, TEV_LIST_TAIL, entry)) return -1;
      view.lineTypes[view.lineTypeCount++] = entry;
      return view.lineTypeCount;
    case DXF_ENTRY_REPLACE:
      if (!entry || !ValidIndex(view, index)) return -1;
      // Frees the old entry, so pointers to it held elsewhere end here; the index stays in use.
      DxfRemoveTableEntry(document, index);
      if (!ListInsert(document->lineTypes, TEV_LIST_TAIL, entry)) return -1;
      view.lineTypes[index] = entry;
      // Index 0 is a success too, so a caller must compare with -1 rather than test for a positive
      // result.
      return index;
    case DXF_ENTRY_REMOVE:
      if (!ValidIndex(view, index)) return -1;
      DxfRemoveTableEntry(document, index);
      return index;
    default: return -1;
  }
}

int DxfRemoveTableEntry(DxfDocument* document, int index) {
  if (!document || !document->view || !ValidIndex(*document->view, index)) return 1;
  // A reference to the array element, so that setting it to null below clears the view's slot and
  // not a copy.
  DxfLineType*& slot = document->view->lineTypes[index];
  if (!slot) return 1;
  // The slot's own entry, not merely one of the same name: a twin left in
  // another slot must not be freed under it.
  if (UnlinkItem(document->lineTypes, slot)) DxfFreeLineType(slot);
  // Later entries are not moved down, so their indices go on naming the same line types.
  slot = nullptr;
  return 0;
}

int DxfAddViewport(DxfDocument* document, DxfViewport* viewport) {
  if (!document || !document->view || !viewport) return -1;
  ViewState& view = *document->view;
  if (view.viewportCount >= VIEW_MAX_VIEWPORTS) return -1;
  // List before array, as for line types: on failure the count is unchanged and the caller still
  // owns the viewport.
  if (!ListInsert(document->viewports, TEV_LIST_TAIL, viewport)) return -1;
  view.viewports[view.viewportCount++] = viewport;
  return view.viewportCount;
}
