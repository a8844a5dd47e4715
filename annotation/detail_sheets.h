#pragma once
// The detail sheets: a list of detail blocks (one per foundation, footing,
// rib or waffle detail) laid out in rows on numbered sheets of the
// configured paper, each sheet a new general drawing with a paper frame
// and a numbered title. The blocks move into the sheets' entity lists
// (inserted, not copied); the sheets stay open as unsaved general
// drawings, each zoomed to its paper. Nothing is undoable.
//
// The windows come through a TevSheetHost the caller passes, so that a
// generator reaches no window (shell/detail_sheet_windows.h gives the
// frame's; tests give their own).
#include <functional>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_BLOCK_ENTITY;
class TevDrawing;

// The title of the foundation details' sheets, and of the ribbed and the
// waffle slab details' sheets.
constexpr int TEV_STR_SHEET_FOUNDATION_DETAILS = 23770;
constexpr int TEV_STR_SHEET_RIB_DETAILS = 23790;
constexpr int TEV_STR_SHEET_WAFFLE_DETAILS = 23800;

// Where the sheets open and what they show while blocks are laid out.
class TevSheetHost {
 public:
  virtual ~TevSheetHost() = default;
  // A new empty general drawing titled so, shown; null when none can be made.
  virtual TevDrawing* OpenSheet(const std::string& title) = 0;
  // The sheet's view pushed to the box.
  virtual void ZoomSheet(TevDrawing& sheet, const GeoBox& box) = 0;
  // The progress of the grouping layout: a text of the string table, a
  // range, steps.
  virtual void BeginProgress(int textId, int range) { (void)textId, (void)range; }
  virtual void StepProgress() {}
  virtual void EndProgress() {}
};

// The sheet settings (structural settings, detail drawings and sheets) in
// world units: each paper millimetre times the scale denominator / 1000.
struct TevSheetLayout {
  double width = 0, height = 0;  // W, H
  double sideMargin = 0;         // ms, left and right each
  double topMargin = 0, bottomMargin = 0;
  double gap = 0;                // g, between blocks in a row
  double rowGap = 0;             // gr
  double heightTolerance = 0;    // ht, for blocks in one row
  double usable = 0;             // u = W - 2 ms
  bool simple = false;           // the simple layout
};
// From the structural settings given; a scale within 1e-7 of zero counts as
// 20, a negative one by its size.
TevSheetLayout TevSheetLayoutOf(const TevStructSettings& settings);
// From paper millimetres and the scale denominator.
TevSheetLayout TevSheetLayoutFromPaper(double width, double height, double scale, double topMargin,
                                       double bottomMargin, double gap, double sideMargin, double rowGap,
                                       double heightTolerance, bool simple);

// One block while laying out.
struct TevSheetBlockRecord {
  double width = 0, height = 0;
  bool taken = false;
  bool lastInRow = false;
  TEV_BLOCK_ENTITY* block = nullptr;
  int nameNumber = 0;  // the first number in the block's name (simple layout)
};
TevSheetBlockRecord TevMakeBlockRecord(double width, double height, TEV_BLOCK_ENTITY* block);

// Where one block goes: its sheet (1-based) and its base point.
struct TevSheetPlacement {
  int record = 0;  // index into the records
  int sheet = 1;
  double x = 0, y = 0;
};
// The rows of the grouping layout as record indexes, in row order; the
// records' taken and last-in-row flags are set, and onTaken runs for each
// block put into a row.
std::vector<std::vector<int>> TevGroupSheetRows(std::vector<TevSheetBlockRecord>& records,
                                                const TevSheetLayout& layout,
                                                const std::function<void()>& onTaken = {});
// Where each block of the rows goes (grouping layout): x by the row's
// spacing, y row by row, a new sheet when a row no longer fits.
std::vector<TevSheetPlacement> TevPlaceSheetRows(const std::vector<TevSheetBlockRecord>& records,
                                                 const std::vector<std::vector<int>>& rows,
                                                 const TevSheetLayout& layout);
// The simple layout: records sorted by their name numbers, rows filled
// in that order.
std::vector<TevSheetPlacement> TevLayOutSheetSimple(std::vector<TevSheetBlockRecord>& records,
                                                    const TevSheetLayout& layout);

// The sheet title: "%s-%s-%d. Pafta" (23720) with the set name, the title
// text of the id and the number; "%d. Pafta" (23530) without a set name.
std::string TevSheetTitle(int number, int titleId, const char* setName);
// A new sheet with its paper frame (four lines on layer "0", (0,0) to
// (W,H)); null when the host opened none.
TevDrawing* TevDrawSheetFrame(TevSheetHost& host, int number, double width, double height, int titleId,
                              const char* setName);
// Puts the block into the sheet with its base point (the lower left corner
// of what it shows) at (x, y).
void TevPlaceBlockAt(TevDrawing& sheet, TEV_BLOCK_ENTITY* block, double x, double y);

// Lays the blocks out (the simple layout when the settings ask for it,
// else the grouping layout); the sheets made, in number order. A block
// goes to its sheet's drawing, which owns it from then on; one that no
// sheet took (the host opened none) stays the caller's.
// The layout is the settings' (TevSheetLayoutOf).
std::vector<TevDrawing*> TevPlaceBlocksOnSheets(const TevStructSettings& settings, TevSheetHost& host,
                                                const std::vector<TEV_BLOCK_ENTITY*>& blocks, int titleId,
                                                const char* setName);
std::vector<TevDrawing*> TevPlaceBlocksSimple(const TevStructSettings& settings, TevSheetHost& host,
                                              const std::vector<TEV_BLOCK_ENTITY*>& blocks, int titleId,
                                              const char* setName);
