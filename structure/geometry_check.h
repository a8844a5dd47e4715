#pragma once
// The geometry check of a story: members drawn twice, members too short,
// beams or panels crossing without a join, beams running through columns
// they are not connected to, columns off the column below or above, and
// beam ends offset from a node without a support. Suspects are selected;
// nothing else changes and no undo step is recorded.
#include <array>

class CTevGraphWindow;

// Texts of the check.
enum : int {
  TEV_STR_GEOMETRY_REPORT = 22870,   // the eleven counts
  TEV_STR_GEOMETRY_ALL_WELL = 22880, // "Herşey Yolunda görünüyor."
  TEV_STR_GEOMETRY_NOTHING = 22890,  // "Kontrol edilecek birşey yapmamışsınız."
  TEV_STR_MINIMUM_LENGTH = 22900,    // "Minimum Obje Uzunluğu :"
};

// The eleven counts in the order of the report.
enum : int {
  TEV_GC_OVERLAPPING_WALLS,
  TEV_GC_OVERLAPPING_BEAMS,
  TEV_GC_OVERLAPPING_FOUNDATIONS,
  TEV_GC_OVERLAPPING_COLUMNS,
  TEV_GC_SHORT_WALLS,
  TEV_GC_SHORT_BEAMS,
  TEV_GC_SHORT_FOUNDATIONS,
  TEV_GC_FAULTY_INTERSECTIONS,
  TEV_GC_BEAMS_CUTTING_COLUMNS,
  TEV_GC_COLUMNS_OFF_COLUMNS,
  TEV_GC_FAULTY_OFFSETS,
  TEV_GC_COUNT,
};
using TevGeometryCounts = std::array<int, TEV_GC_COUNT>;

// Pairs of members of the type (2 walls, 5 beams and panels, 12
// continuous foundations, 4 columns) drawn over each other: the later one
// of each pair is selected and counted.
int TevCheckGeometry(CTevGraphWindow& window, int typeCode);
// Every check on the window's drawing with the minimum member length; the
// suspects are selected (nothing is deselected first).
TevGeometryCounts TevFindGeometryFaults(CTevGraphWindow& window, double minimumLength);
// The command: refuses an empty drawing, asks the minimum length, clears
// the selection and reports the counts in a message. False when it ended
// before checking; the counts are written when given.
bool TevRunGeometryCheck(CTevGraphWindow& window, TevGeometryCounts* counts = nullptr);
