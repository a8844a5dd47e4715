#pragma once
// The quantity take-off of a drawing: three reports into one report
// command file (core/report_writer.h), each a page section of its own:
// the inner plaster per room (its wall faces, the reveals of its doors and
// windows, their openings taken away, and what columns and beam sides add
// up to the ceiling), the ceiling plaster per room and the walls grouped
// by thickness. A room is an architectural plain slab of the floor kind;
// its walls are its bounding walls in chain order. Quantities are rounded
// to hundredths as the report shows them before they are summed, so the
// totals add up on paper.
#include <string>

class TevDrawing;
class TEV_REPORT_WRITER;

// Texts of the reports.
enum : int {
  TEV_STR_REPORT_PRODUCT_LINE = 31010,
  TEV_STR_TAKEOFF_INNER_PLASTER = 31020,
  TEV_STR_TAKEOFF_CEILING_PLASTER = 31030,
  TEV_STR_TAKEOFF_WALLS = 31040,
  TEV_STR_TAKEOFF_ROOM_TOTAL = 31130,
  TEV_STR_TAKEOFF_COLUMN_BEAM_FACES = 31160,
  TEV_STR_TAKEOFF_WALL_TOTAL = 31170,
  TEV_STR_TAKEOFF_PIECES = 31180,
  TEV_STR_TAKEOFF_OPENING = 31190,
  TEV_STR_TAKEOFF_OPENING_DEDUCTION = 31200,
  TEV_STR_TAKEOFF_CEILING = 31210,
  TEV_STR_TAKEOFF_GRAND_TOTAL = 31220,
};

// x rounded to two decimals as "%.2f" writes it.
double TevRound2(double x);

// One line of a report.
struct TevQuantityRow {
  std::string text1, text2;
  int count = 0;
  double length = 0, width = 0, height = 0;
  double less = 0;  // "AZI": taken away
  double more = 0;  // "ÇOĞU": added
};

// Writes the head and the three reports of the drawing's entities into the
// writer, all but the closing record. A drawing without a story (a
// general drawing) has no story height, so its rooms get no row for the
// faces of columns and beams.
void TevWriteQuantityTakeoff(const TevDrawing& drawing, TEV_REPORT_WRITER& writer);
