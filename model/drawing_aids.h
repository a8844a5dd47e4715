#pragma once
// What a drawing window works with and the drawing file stores beside the
// drawing: the grid, the capture switches, the pick aperture, the node
// markers, the colours and the axis naming state. The drawing keeps them
// (TevDrawing::Aids), so a story's drawing read and written without a
// window keeps them too, and the window made for it later shows them.
// Bytes stay bytes, so a file read and written again is the same file.
#include <cstdint>
#include <string>

#include "core/geometry2d.h"

constexpr size_t TEV_AXIS_NAME_CHARS = 19;  // the axis letters and suffix fields hold 20 bytes

struct TevDrawingAids {
  uint8_t gridOn = 0;
  double gridX = 1.0, gridY = 1.0;  // metres
  uint8_t lockToNodes = 0;
  uint8_t advancedCapture = 0;
  uint8_t showNodes = 0;
  int32_t pickAperture = 4;  // pixels
  uint8_t axisBorderShown = 0;
  uint8_t contourShown = 0;
  int32_t nodeRadius = 1;  // pixels
  int32_t nodeColor = 1;
  double nodeJumpFactor = 1.0;
  uint8_t fastCopyTarget = 1;
  uint8_t drawColumnAxes = 0;
  int32_t columnAxisColor = 1;
  int32_t backgroundColor = 0, selectionColor = 5, gridColor = 8, borderColor = 1;
  int32_t nextAxisNumber = 1;
  std::string axisLetters = "A";
  std::string axisSuffix;
  uint8_t axesLettered = 1, appendSuffix = 0;
  double axisSpacing = 1.0;
  GeoSegment2 lastAxisLine{{0, 0}, {10, 0}};
};

class TevDrawing;

// The values a new drawing starts with: the general settings' drawing aids
// and preferences.
TevDrawingAids TevDefaultDrawingAids();
// Gives a new drawing the aids of the general settings and its header the
// settings' ortho and grid lock, as a new window showed them; a drawing
// file read afterwards replaces both.
void TevStartDrawingAids(TevDrawing& drawing);
// The preferences alone (colours, pick distance, node marks, lock to
// nodes, node skip factor, column axes), as an open window takes them.
void TevTakePreferences(TevDrawingAids& aids);
