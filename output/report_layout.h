#pragma once
// The report program's layout of a report command file's records
// (core/report_command_file.h) on pages: page header lines at the top of
// every page, the title where it is printed, the column headings over the
// body of each page, and the cells on their tab stops, line after line,
// with a new page where the body is full or a record asks for one.
//
// Positions are millimetres on the page. Tab stops are in units of 1/190
// of the width between the margins, so the reports' stops from 5 to 185
// span it. Cell k of a line (from 0) runs from stop k (the margin for the
// first) to the next stop; the last stop only closes the columns, and the
// cell before it runs on to the right margin. A cell whose
// text is a number is set right in it; any other text left. Column heading
// i stands over cell i + 1, set left, right or centred as its number says
// (1, 2, 3).
#include <string>
#include <vector>

#include "core/report_command_file.h"

class TevCanvas;
struct TevPrinterCaps;

struct TevReportText {
  double x = 0, y = 0;  // mm: the text's left (right when rightAligned) end, baseline
  std::string text;
  double height = 0;  // mm
  bool bold = false;
  bool rightAligned = false;
  bool centred = false;
  // The right end of a left-set text's cell (mm), 0 for none: a text too
  // long for its cell is set right against it, over the empty cells
  // before it, and not into the next cell, where it still starts within
  // the margin.
  double limit = 0;
  double margin = 0;
};

struct TevReportRule {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm
};

struct TevReportPage {
  std::vector<TevReportText> texts;
  std::vector<TevReportRule> rules;
};

struct TevReportPageSize {
  double width = 210, height = 297;  // mm
  double margin = 15;
};

// The pages of the records (at least one).
std::vector<TevReportPage> TevLayoutReport(const std::vector<TevReportRecord>& records,
                                           const TevReportPageSize& size = {});

// Draws the page on a canvas of the printer page's pixels.
void TevDrawReportPage(TevCanvas& canvas, const TevPrinterCaps& caps, const TevReportPage& page);
