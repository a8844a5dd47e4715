#pragma once
// The drawing document every drawing is held in, shaped after the DXF
// format: header variables, a line-type table, a viewport table, the
// drawing's entity list and the view mapping state. Each drawing window has
// one; the application has one more whose line-type table is the
// program-wide table that entities, settings and files name.
//
// The tables are TevLists of heap entries the document owns; the view
// state's arrays index the same entries in table order. The entity list is
// made empty with the document and belongs to the drawing: its owner fills
// it and frees its entities; DxfDestroyDocument destroys it only when it is
// empty again (an owner that destroys the list itself sets the field null).
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "core/list.h"
#include "core/view_state.h"

// Longest name and description of a line-type entry, in characters.
constexpr int DXF_LINE_TYPE_TEXT_MAX = 11;

struct DxfHeader {
  GeoPoint3 extentsMax{-1e20, -1e20, -1e20};  // $EXTMAX; inverted so the first
  GeoPoint3 extentsMin{1e20, 1e20, 1e20};     // $EXTMIN  entity measured sets them
  GeoPoint2 limitsMax{12, 9};                 // $LIMMAX
  GeoPoint2 limitsMin{0, 0};                  // $LIMMIN
  double scale = 1;                           // line-type scale of straight lines
  std::int32_t orthoMode = 0;
  std::int32_t snapMode = 0;
};

// One LTYPE table entry. Elements are dash lengths in drawing units: a
// positive dash, a negative gap, 0 a dot.
struct DxfLineType {
  std::string name = "CONTINUOUS";
  std::int32_t flags = 64;         // 70
  std::string description = "Solid Line";
  std::int32_t alignment = 65;     // 72, the letter A
  double totalLength = 0;          // 40: sum of the absolute elements
  std::vector<double> elements;    // 49 each; their number is group 73

  std::int32_t ElementCount() const { return static_cast<std::int32_t>(elements.size()); }
};

// A STYLE table record; an empty name is no record, an empty font file none.
struct DxfStyle {
  std::string name;
  std::int32_t flags = 0;
  std::string fontFile;
};

struct DxfDocument {
  DxfHeader* header;
  TevList* lineTypes;  // DxfLineType*, owned, in the order added
  TevList* viewports;  // DxfViewport*, owned; the first is "*ACTIVE"
  TevList* entities;   // the drawing's entities, not owned
  ViewState* view;     // owned; points back to the document
};

// Table kinds (DxfFreeTableList, DxfBeginTable).
enum : int {
  DXF_TABLE_VPORT = 3,
  DXF_TABLE_LTYPE = 4,
  DXF_TABLE_LAYER = 5,
  DXF_TABLE_STYLE = 6,  // entries with two texts
  DXF_TABLE_UCS = 8,
};

// DxfAddTableEntry modes.
enum : int {
  DXF_ENTRY_APPEND = 0,
  DXF_ENTRY_REPLACE = 1,
  DXF_ENTRY_REMOVE = 2,
};

// The parts of a new document, with their defaults; null when memory runs out.
DxfHeader* DxfNewHeader();
ViewState* DxfNewViewState();          // no line types, no viewports yet
DxfViewport* DxfNewActiveVport();      // the "*ACTIVE" viewport
DxfLineType* DxfNewLineType();         // "CONTINUOUS", "Solid Line", no elements
std::string DxfNewText(std::size_t n);  // an empty text with room for n characters

// A new document with its header, lists, view state, the "*ACTIVE" viewport
// and the 15 standard line types; null when memory runs out (nothing kept).
DxfDocument* DxfCreateDocument();
// Frees the document and all it owns (see above for the entity list); 0.
int DxfDestroyDocument(DxfDocument* document);

// Appends "CONTINUOUS" and the fourteen named standard line types. Returns
// the number added.
int DxfAddStandardLineTypes(DxfDocument* document);

// Builds an entry of name and description (each cut to 11 characters) with
// the count elements of pattern, and appends it. The result of
// DxfAddTableEntry; -1 also for a negative count or a missing pattern.
int DxfAddLineType(DxfDocument* document, const char* name, const char* description,
                   const double* pattern, int count);

// Line-type table edits; the document takes the entry when the result is
// not -1 (mode 2 takes none).
// - append: the entry gets the next index; returns the new count, or -1 when
//   the table is full (48 entries).
// - replace: frees the entry at index and stores the new one there (and at
//   the end of the list); returns the index.
// - remove: frees the entry at index and clears its slot; returns the index.
// -1 for an index outside the table or an unknown mode; 0 for a null document.
int DxfAddTableEntry(DxfDocument* document, int mode, int index, DxfLineType* entry);
// Unlinks and frees the entry at index and clears its slot. 0, or 1 when
// there is no entry there.
int DxfRemoveTableEntry(DxfDocument* document, int index);

// Appends a viewport to the viewport list and the view state's array; the
// document takes it. The new count, or -1 when 50 viewports are there.
int DxfAddViewport(DxfDocument* document, DxfViewport* viewport);

// Frees every entry of a table list of the kind (DxfViewport, DxfLineType or
// DxfStyle entries), then the list. 1 when the kind is not one of these three
// (nothing freed) or the list could not be destroyed; else 0.
int DxfFreeTableList(TevList* list, int kind);
void DxfFreeLineType(DxfLineType* entry);  // null does nothing
