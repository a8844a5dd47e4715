/*
 * Turns drawing primitives and table data into DXF text, a code line and then a value line at a
 * time, through the line helpers of core/dxf_writer.h. An entity writer checks the stream, lets
 * BeginEntity write the common opening groups and then appends its own geometry, so the order of
 * calls is the order of groups in the output. Tables nest likewise: a header, the records, then
 * ENDTAB, all between the section start and ENDSEC in TevDxfWriteTables. Nothing is remembered
 * here between calls; the document's first viewport is the one object changed.
 */
#include "core/dxf_entities.h"

#include "core/dxf_writer.h"

namespace {

const char* Text(const char* text) { return text ? text : ""; }

// "0" and the record name, then the layer, line type and colour groups.
void BeginEntity(std::FILE* out, const char* record, const char* layer, int colorIndex,
                 const char* lineType) {
  // This code goes out as a plain "0", whereas DxfPutCode pads the later codes to three columns.
  DxfPutLine(out, "0");
  DxfPutLine(out, record);
  DxfPutCode(out, 8);
  DxfPutLine(out, Text(layer));
  if (lineType && *lineType) {  // an empty name is no valid line type
    DxfPutCode(out, 6);
    DxfPutLine(out, lineType);
  }
  DxfPutCode(out, 62);
  // Width 0 means no padding, so colour 3 is written as "3" and index 500 as "7".
  DxfPutInt(out, 0, TevDxfColorNumber(colorIndex));
}

void PutReal(std::FILE* out, int code, double value) {
  DxfPutCode(out, code);
  DxfPutReal(out, value);
}

// A plan point at elevation 0 under the codes base, base + 10, base + 20.
void PutPlanPoint(std::FILE* out, int base, const GeoPoint2& p) {
  PutReal(out, base, p.x);
  PutReal(out, base + 10, p.y);
  DxfPutCode(out, base + 20);
  DxfPutLine(out, "0.0");
}

void PutCountedTableHeader(std::FILE* out, int kind, int count) {
  // The kind must be one DxfBeginTable can name, since its result is not looked at and the count
  // follows either way.
  DxfBeginTable(out, kind);
  DxfPutCode(out, 70);
  DxfPutInt(out, 0, count);
}

void WriteStyleTable(std::FILE* out) {
  PutCountedTableHeader(out, DXF_TABLE_STYLE, 1);
  // The count of 1 above holds because this style has a name; DxfWriteStyle writes nothing for one
  // without.
  DxfStyle style{"TXTX", 64, "TXTX"};
  DxfWriteStyle(out, &style);
  DxfWriteEndTab(out);
}

// The table header carries no count and the record gives its flags first.
void WriteAppIdTable(std::FILE* out) {
  DxfPutCode(out, 0);
  DxfPutLine(out, "TABLE");
  DxfPutCode(out, 2);
  DxfPutLine(out, "APPID");
  // APPID appears twice in different roles: above as the table's name under code 2, here as the
  // type of its record under code 0.
  DxfPutPair(out, "0", "APPID");
  DxfPutPair(out, "70", " 64");
  DxfPutPair(out, "2", "TEVNORVA");
  DxfWriteEndTab(out);
}

void WriteLineTypeTable(std::FILE* out, TevList* lineTypes) {
  int count = ListCount(lineTypes);
  PutCountedTableHeader(out, DXF_TABLE_LTYPE, count);
  // The count in the header is right only while every node holds an entry, because a null item
  // writes no record.
  for (const TevListNode* node = lineTypes ? lineTypes->head : nullptr; node; node = node->next) {
    TevDxfWriteLineType(out, static_cast<const DxfLineType*>(node->item));
  }
  DxfWriteEndTab(out);
}

void WriteLayerTable(std::FILE* out, const std::vector<DxfLayerEntry>& layers) {
  PutCountedTableHeader(out, DXF_TABLE_LAYER, static_cast<int>(layers.size()));
  for (const DxfLayerEntry& layer : layers) {
    DxfWriteLayerRecord(out, layer.dxfName.c_str(), layer.on);
  }
  DxfWriteEndTab(out);
}

void WriteViewportTable(std::FILE* out, const DxfDocument& document, const DxfTablesInput& input) {
  // Just the head of the list is exported; a null or empty list, or a head without an item, gives
  // a table with count 0 and no record.
  auto* active = static_cast<DxfViewport*>(
      document.viewports && document.viewports->head ? document.viewports->head->item : nullptr);
  PutCountedTableHeader(out, DXF_TABLE_VPORT, active ? 1 : 0);
  if (active) {
    // These values are set in the document's own viewport, so they stay after the export, and they
    // must be in place before DxfWriteVport reads them.
    active->snapBase = {0, 0};
    active->snapSpacing = {input.gridX, input.gridY};
    active->gridSpacing = {input.gridX, input.gridY};
    active->snapOn = document.header ? document.header->snapMode : 0;
    active->gridOn = input.gridOn ? 1 : 0;
    DxfWriteVport(out, active);
  }
  DxfWriteEndTab(out);
}

}  // namespace

int TevDxfColorNumber(int colorIndex) { return colorIndex == 500 ? 7 : colorIndex; }

int TevDxfWriteLine(std::FILE* out, const char* layer, int colorIndex, const char* lineType,
                    const GeoPoint2& p1, const GeoPoint2& p2) {
  if (!out) return 1;
  BeginEntity(out, "LINE", layer, colorIndex, lineType);
  PutPlanPoint(out, 10, p1);
  // The first end took codes 10, 20 and 30; base 11 gives the second end 11, 21 and 31.
  PutPlanPoint(out, 11, p2);
  return 0;
}

int TevDxfWriteArc(std::FILE* out, const char* layer, int colorIndex, const char* lineType,
                   const GeoPoint2& centre, double radius, double startAngle, double endAngle) {
  if (!out) return 1;
  BeginEntity(out, "ARC", layer, colorIndex, lineType);
  PutPlanPoint(out, 10, centre);
  PutReal(out, 40, radius);
  // Both angles go out as given, so an arc from 350 to 10 is written with 350 and 10, not 370.
  PutReal(out, 50, startAngle);
  PutReal(out, 51, endAngle);
  return 0;
}

int TevDxfWriteCircle(std::FILE* out, const char* layer, int colorIndex, const char* lineType,
                      const GeoPoint2& centre, double radius) {
  if (!out) return 1;
  BeginEntity(out, "CIRCLE", layer, colorIndex, lineType);
  PutPlanPoint(out, 10, centre);
  PutReal(out, 40, radius);
  return 0;
}

int TevDxfWrite3DFace(std::FILE* out, const char* layer, int colorIndex, const TevFace3D& face,
                      double dx, double dy) {
  if (!out) return 1;
  // The null line type makes BeginEntity leave out group 6.
  BeginEntity(out, "3DFACE", layer, colorIndex, nullptr);
  for (int i = 0; i < 4; ++i) {
    const GeoPoint3& corner = face.corners[i];
    // The last digit of the code tells the corner: i = 2 writes codes 12, 22 and 32.
    PutReal(out, 10 + i, corner.x + dx);
    PutReal(out, 20 + i, corner.y + dy);
    PutReal(out, 30 + i, corner.z);
  }
  DxfPutCode(out, 70);
  DxfPutInt(out, 0, face.invisibleEdges);
  return 0;
}

int TevDxfWriteLineType(std::FILE* out, const DxfLineType* entry) {
  if (!out || !entry) return 1;
  DxfPutPair(out, "0", "LTYPE");
  DxfPutIntPair(out, "70", entry->flags);
  DxfPutPair(out, "2", entry->name);
  if (!entry->description.empty()) DxfPutPair(out, "3", entry->description);
  DxfPutIntPair(out, "72", entry->alignment);
  // Code 73 announces how many code 49 groups follow, so it has to agree with the elements written
  // by the loop below.
  DxfPutIntPair(out, "73", entry->ElementCount());
  DxfPutRealPair(out, "40", entry->totalLength);
  for (double element : entry->elements) DxfPutRealPair(out, "49", element);
  return 0;
}

int DxfWriteLayerRecord(std::FILE* out, const char* dxfName, bool on) {
  if (!out) return 1;
  DxfPutPair(out, "0", "LAYER");
  DxfPutIntPair(out, "70", 0);
  DxfPutPair(out, "2", Text(dxfName));
  // In a LAYER record a negative colour number marks the layer as off while keeping the colour
  // itself.
  DxfPutIntPair(out, "62", on ? 4 : -4);
  DxfPutPair(out, "6", "CONTINUOUS");
  return 0;
}

int TevDxfWriteTables(std::FILE* out, DxfDocument* document, const DxfTablesInput& input) {
  if (!out || !document) return 1;
  DxfBeginTables(out);
  WriteStyleTable(out);
  WriteAppIdTable(out);
  // Line types come before the layers, whose records refer to a line type by name.
  WriteLineTypeTable(out, document->lineTypes);
  WriteLayerTable(out, input.layers);
  WriteViewportTable(out, *document, input);
  DxfWriteEndSec(out);
  return 0;
}
