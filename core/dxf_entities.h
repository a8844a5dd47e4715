#pragma once
// DXF records of a drawing export: the LINE, ARC, CIRCLE and 3DFACE entity
// records the drawing primitives write while a DXF output is open, the
// LTYPE and LAYER table records, and the whole TABLES section. Each writer
// takes the open stream first and returns 1, writing nothing, for a null
// stream, else 0. Coordinates are written as given (callers subtract their
// DXF origin first); angles are degrees. The colour index 500 (black) is
// written as the DXF colour 7, which readers show black on a light
// background.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dxf_document.h"
#include "core/geometry2d.h"
#include "core/geometry3d.h"

// A face of four corners; bits 1, 2, 4 and 8 of invisibleEdges hide the edges
// 1-2, 2-3, 3-4 and 4-1.
struct TevFace3D {
  GeoPoint3 corners[4];
  std::int32_t invisibleEdges;
};

// What the TABLES section needs of the drawing window besides its document.
struct DxfLayerEntry {
  std::string dxfName;
  bool on;
};

struct DxfTablesInput {
  std::vector<DxfLayerEntry> layers;  // in table order
  double gridX = 0, gridY = 0;        // grid spacings, also written as snap spacing
  bool gridOn = false;
};

// The DXF colour number of a colour index.
int TevDxfColorNumber(int colorIndex);

// Null texts are written as empty values.
int TevDxfWriteLine(std::FILE* out, const char* layer, int colorIndex, const char* lineType,
                    const GeoPoint2& p1, const GeoPoint2& p2);
int TevDxfWriteArc(std::FILE* out, const char* layer, int colorIndex, const char* lineType,
                   const GeoPoint2& centre, double radius, double startAngle, double endAngle);
int TevDxfWriteCircle(std::FILE* out, const char* layer, int colorIndex, const char* lineType,
                      const GeoPoint2& centre, double radius);
// The corners' x and y moved by (dx, dy), z as it is; the edge bits as flags.
int TevDxfWrite3DFace(std::FILE* out, const char* layer, int colorIndex, const TevFace3D& face,
                      double dx, double dy);

// One LTYPE record; 1 for a null stream or entry.
int TevDxfWriteLineType(std::FILE* out, const DxfLineType* entry);
// One LAYER record (colour 4 when on, -4 when off, line type "CONTINUOUS").
int DxfWriteLayerRecord(std::FILE* out, const char* dxfName, bool on);

// The TABLES section: the "TXTX" text style, the application name
// "TEVNORVA", the document's line types, the layers and the "*ACTIVE"
// viewport, whose snap base, snap and grid spacings and switches are first
// set from the input and the header's snap mode. 1 for a null stream or
// document.
int TevDxfWriteTables(std::FILE* out, DxfDocument* document, const DxfTablesInput& input);
