#include "annotation/detail_sheets.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "annotation/block_entity.h"
#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"

namespace {

constexpr int TEV_STR_SHEET_NUMBERED = 23530;
constexpr int TEV_STR_SHEET_PROGRESS = 23560;
constexpr int TEV_STR_SHEET_IN_SET = 23720;
// The border around the paper the finished sheet's view shows.
constexpr double kSheetViewBorder = 2;

double SheetTol(double reference) { return 1e-7 * (1 + std::fabs(reference)); }
bool SheetAbove(double value, double limit) { return value > limit + SheetTol(limit); }
bool SheetBelow(double value, double limit) { return value < limit - SheetTol(limit); }
bool SheetWithin(double value, double limit) { return value <= limit + SheetTol(limit); }

// Over the untaken records in list order: the grouping layout's rounds.
class SheetGrouper {
 public:
  SheetGrouper(std::vector<TevSheetBlockRecord>& records, const TevSheetLayout& layout,
               const std::function<void()>& onTaken)
      : records_(records), layout_(layout), onTaken_(onTaken) {
    for (size_t i = 0; i < records.size(); ++i) left_.push_back(static_cast<int>(i));
  }

  std::vector<std::vector<int>> Rows() {
    const double u = layout_.usable;
    for (int i : left_)
      if (SheetAbove(records_[static_cast<size_t>(i)].width, u)) Take({i});
    Compact();
    for (int round = 1; round <= 4 && !left_.empty(); ++round) {
      low_ = u - 0.05 * u * round;
      for (int size = 1; size <= 6; ++size) {
        if (size >= 4) Compact();
        if (size == 5 && left_.size() >= 60) continue;
        if (size == 6 && left_.size() >= 20) continue;
        widest_ = 0;
        narrowest_ = u;
        for (int i : left_) {
          widest_ = std::max(widest_, Width(i));
          narrowest_ = std::min(narrowest_, Width(i));
        }
        for (size_t first = 0; first < left_.size(); ++first) {
          if (Taken(left_[first])) continue;
          chosen_.assign(1, left_[first]);
          if (Search(first + 1, size - 1, Width(left_[first]))) Take(chosen_);
        }
      }
      Compact();
    }
    // What is left goes into rows of what fits, in list order.
    while (!left_.empty()) {
      std::vector<int> row;
      double running = 0;
      for (int i : left_) {
        const double width = Width(i);
        if (!row.empty() && !SheetWithin(running + width + layout_.gap, u)) continue;
        row.push_back(i);
        running += width + layout_.gap;
      }
      Take(row);
      Compact();
    }
    return std::move(rows_);
  }

 private:
  double Width(int i) const { return records_[static_cast<size_t>(i)].width; }
  double Height(int i) const { return records_[static_cast<size_t>(i)].height; }
  bool Taken(int i) const { return records_[static_cast<size_t>(i)].taken; }

  // The first combination in index order of more blocks after position
  // from whose widths with their gaps reach from the slack's low end to
  // below u, every height within the tolerance of the first block's.
  bool Search(size_t from, int more, double sum) {
    const double u = layout_.usable;
    if (more == 0) return !SheetBelow(sum, low_) && SheetBelow(sum, u);
    // Even the widest blocks left cannot lift the sum to the slack's low
    // end, or even the narrowest push it to u: nothing further on can be
    // taken. Without this a list of equal blocks that never fill a row is
    // tried in every combination. The bounds are padded far beyond the
    // rounding of a few additions, so they never cut a combination the
    // full search would take.
    const double most = sum + more * (layout_.gap + widest_);
    if (SheetBelow(most + 1e-9 * (1 + std::fabs(most)), low_)) return false;
    const double least = sum + more * (layout_.gap + narrowest_);
    if (!SheetBelow(least - 1e-9 * (1 + std::fabs(least)), u)) return false;
    const double firstHeight = Height(chosen_.front());
    for (size_t at = from; at < left_.size(); ++at) {
      const int j = left_[at];
      if (Taken(j)) continue;
      if (!SheetBelow(std::fabs(Height(j) - firstHeight), layout_.heightTolerance)) continue;
      const double grown = sum + layout_.gap + Width(j);
      // Widths never shrink a sum: one already at u finds nothing further on.
      if (!SheetBelow(grown, u)) continue;
      chosen_.push_back(j);
      if (Search(at + 1, more - 1, grown)) return true;
      chosen_.pop_back();
    }
    return false;
  }

  void Take(const std::vector<int>& row) {
    if (row.empty()) return;
    for (int i : row) {
      records_[static_cast<size_t>(i)].taken = true;
      if (onTaken_) onTaken_();
    }
    records_[static_cast<size_t>(row.back())].lastInRow = true;
    rows_.push_back(row);
  }

  void Compact() {
    std::erase_if(left_, [this](int i) { return Taken(i); });
  }

  std::vector<TevSheetBlockRecord>& records_;
  const TevSheetLayout& layout_;
  const std::function<void()>& onTaken_;
  std::vector<int> left_;
  std::vector<int> chosen_;
  std::vector<std::vector<int>> rows_;
  double low_ = 0;
  double widest_ = 0, narrowest_ = 0;  // of the blocks left at this size
};

// Rows placed from the top of the sheet down, a new sheet when the next
// row no longer fits above the bottom margin.
class SheetRowStacker {
 public:
  explicit SheetRowStacker(const TevSheetLayout& layout) : layout_(layout), y_(layout.height - layout.topMargin) {}

  // The lower edge of a row of this height, on the sheet it goes on.
  double Place(double rowHeight) {
    if (SheetBelow(y_ - layout_.bottomMargin, rowHeight)) {
      ++sheet_;
      y_ = layout_.height - layout_.topMargin - 2 * layout_.bottomMargin;
    }
    const double bottom = y_ - rowHeight;
    y_ = y_ - rowHeight - layout_.rowGap;
    return bottom;
  }
  int Sheet() const { return sheet_; }

 private:
  const TevSheetLayout& layout_;
  double y_;
  int sheet_ = 1;
};

double SheetRowHeight(const std::vector<TevSheetBlockRecord>& records, const std::vector<int>& row) {
  double height = 0;
  for (int i : row) height = std::max(height, records[static_cast<size_t>(i)].height);
  return height;
}

std::vector<TevSheetBlockRecord> SheetRecords(const std::vector<TEV_BLOCK_ENTITY*>& blocks) {
  std::vector<TevSheetBlockRecord> records;
  records.reserve(blocks.size());
  for (TEV_BLOCK_ENTITY* block : blocks) {
    if (!block) continue;
    block->AssignHandle();
    block->ComputeExtents();
    records.push_back(TevMakeBlockRecord(block->box.x2 - block->box.x1, block->box.y2 - block->box.y1, block));
  }
  return records;
}

// Opens the sheets the placements ask for in turn and puts the blocks on
// them; each sheet is zoomed to its paper once the next one starts, the
// last at the end.
class SheetFiller {
 public:
  SheetFiller(TevSheetHost& host, const TevSheetLayout& layout, int titleId, const char* setName)
      : host_(host), layout_(layout), titleId_(titleId), setName_(setName) {}

  bool Open(int number) {
    Finish();
    TevDrawing* sheet = TevDrawSheetFrame(host_, number, layout_.width, layout_.height, titleId_, setName_);
    if (!sheet) return false;
    sheets_.push_back(sheet);
    return true;
  }
  void Place(const TevSheetPlacement& placement, TEV_BLOCK_ENTITY* block) {
    while (static_cast<int>(sheets_.size()) < placement.sheet)
      if (!Open(static_cast<int>(sheets_.size()) + 1)) return;
    TevPlaceBlockAt(*sheets_.back(), block, placement.x, placement.y);
  }
  void Finish() {
    if (sheets_.empty() || finished_ == sheets_.size()) return;
    TevDrawing& sheet = *sheets_.back();
    // Made without an undo step, the sheet is still a change its window
    // shows and keeps unsaved until it is saved.
    TevDrawingChange change;
    change.drawing = &sheet;
    change.cause = TevChangeCause::Results;
    change.whole = true;
    sheet.TellChange(change);
    host_.ZoomSheet(sheet, {-kSheetViewBorder, -kSheetViewBorder, layout_.width + kSheetViewBorder,
                            layout_.height + kSheetViewBorder});
    finished_ = sheets_.size();
  }
  std::vector<TevDrawing*> Sheets() const { return sheets_; }

 private:
  TevSheetHost& host_;
  const TevSheetLayout& layout_;
  int titleId_;
  const char* setName_;
  std::vector<TevDrawing*> sheets_;
  size_t finished_ = 0;
};

}  // namespace

TevSheetLayout TevSheetLayoutFromPaper(double width, double height, double scale, double topMargin,
                                       double bottomMargin, double gap, double sideMargin, double rowGap,
                                       double heightTolerance, bool simple) {
  if (std::fabs(scale) <= 1e-7) scale = 20;
  const double toWorld = std::fabs(scale) * 0.001;
  TevSheetLayout layout;
  layout.width = width * toWorld;
  layout.height = height * toWorld;
  layout.topMargin = topMargin * toWorld;
  layout.bottomMargin = bottomMargin * toWorld;
  layout.gap = gap * toWorld;
  layout.sideMargin = sideMargin * toWorld;
  layout.rowGap = rowGap * toWorld;
  layout.heightTolerance = heightTolerance * toWorld;
  layout.usable = layout.width - 2 * layout.sideMargin;
  layout.simple = simple;
  return layout;
}

TevSheetLayout TevSheetLayoutOf(const TevStructSettings& settings) {
  namespace F = TevSheets;
  const TevByteView s = TevStructSubView(settings, TevStructSub::kSheets);
  // The scale denominator sits where the sheet record's first margin field
  // is named; then top, bottom, gap, side margin, a field the layout does
  // not read, the row gap and the height tolerance.
  return TevSheetLayoutFromPaper(s.Double(F::kWidth), s.Double(F::kHeight), s.Double(F::kMargin),
                                 s.Double(F::kLayout56), s.Double(F::kLayout64), s.Double(F::kLayout72),
                                 s.Double(F::kLayout80), s.Double(F::kLayout96), s.Double(F::kLayout104),
                                 s.Byte(F::kFlag112) != 0);
}

TevSheetBlockRecord TevMakeBlockRecord(double width, double height, TEV_BLOCK_ENTITY* block) {
  TevSheetBlockRecord record;
  record.width = width;
  record.height = height;
  record.block = block;
  if (block) record.nameNumber = TevParseFirstNumber(block->entityId.str());
  return record;
}

std::vector<std::vector<int>> TevGroupSheetRows(std::vector<TevSheetBlockRecord>& records,
                                                const TevSheetLayout& layout, const std::function<void()>& onTaken) {
  SheetGrouper grouper(records, layout, onTaken);
  return grouper.Rows();
}

std::vector<TevSheetPlacement> TevPlaceSheetRows(const std::vector<TevSheetBlockRecord>& records,
                                                 const std::vector<std::vector<int>>& rows,
                                                 const TevSheetLayout& layout) {
  std::vector<TevSheetPlacement> placements;
  SheetRowStacker stacker(layout);
  for (const std::vector<int>& row : rows) {
    if (row.empty()) continue;
    double sum = 0;
    for (int i : row) sum += records[static_cast<size_t>(i)].width;
    const double spacing =
        SheetAbove(sum, layout.usable / 2) && row.size() > 1 ? (layout.usable - sum) / static_cast<double>(row.size() - 1) : 0;
    const double bottom = stacker.Place(SheetRowHeight(records, row));
    double x = layout.sideMargin;
    for (int i : row) {
      placements.push_back({i, stacker.Sheet(), x, bottom});
      x += records[static_cast<size_t>(i)].width + spacing;
    }
  }
  return placements;
}

std::vector<TevSheetPlacement> TevLayOutSheetSimple(std::vector<TevSheetBlockRecord>& records,
                                                    const TevSheetLayout& layout) {
  // Each position takes in turn every later record with a smaller number.
  for (size_t p = 0; p < records.size(); ++p)
    for (size_t q = p + 1; q < records.size(); ++q)
      if (records[q].nameNumber < records[p].nameNumber) std::swap(records[p], records[q]);
  std::vector<TevSheetPlacement> placements;
  SheetRowStacker stacker(layout);
  size_t next = 0;
  while (next < records.size()) {
    std::vector<int> row;
    double x = 0;
    while (next < records.size()) {
      const double width = records[next].width;
      const double k = static_cast<double>(row.size());
      if (!row.empty() && !SheetBelow(k * layout.gap + x + width, layout.usable)) break;
      row.push_back(static_cast<int>(next++));
      x += width;
    }
    const size_t k = row.size();
    const double spacing = k > 1 ? (layout.usable - x) / static_cast<double>(k - 1) : 0;
    const double bottom = stacker.Place(SheetRowHeight(records, row));
    double at = 0;
    for (int i : row) {
      records[static_cast<size_t>(i)].taken = true;
      placements.push_back({i, stacker.Sheet(), at, bottom});
      at += records[static_cast<size_t>(i)].width + spacing;
    }
    records[static_cast<size_t>(row.back())].lastInRow = true;
  }
  return placements;
}

std::string TevSheetTitle(int number, int titleId, const char* setName) {
  std::string title;
  if (setName) {
    std::string titleText;
    TevLoadStringId(titleText, titleId);
    TevFormatStringId(title, TEV_STR_SHEET_IN_SET, setName, titleText.c_str(), number);
  } else {
    TevFormatStringId(title, TEV_STR_SHEET_NUMBERED, number);
  }
  return title;
}

TevDrawing* TevDrawSheetFrame(TevSheetHost& host, int number, double width, double height, int titleId,
                              const char* setName) {
  TevDrawing* sheet = host.OpenSheet(TevSheetTitle(number, titleId, setName));
  if (!sheet) return nullptr;
  const int layer = std::max(0, sheet->Layers().FindByName("0"));
  const int color = TevGS().DrawingAids().Int(TevDrawingAidsSettings::PrimitiveColor);
  const GeoPoint2 corners[4][2] = {{{0, 0}, {0, height}},
                                   {{0, 0}, {width, 0}},
                                   {{width, height}, {width, 0}},
                                   {{width, height}, {0, height}}};
  for (const auto& side : corners) TevNewLineEntity(*sheet, layer, color, "CONTINUOUS", side[0], side[1]);
  return sheet;
}

void TevPlaceBlockAt(TevDrawing& sheet, TEV_BLOCK_ENTITY* block, double x, double y) {
  // A block still in another drawing's list leaves it: a block is in one list.
  if (block->drawing && block->drawing != &sheet && block->drawing->PlaceOfEntity(*block) >= 0)
    block->drawing->RemoveEntity(block);
  sheet.AddEntity(block);
  block->SetOwner(sheet);
  block->PlaceAt(0, 0);
  block->AssignHandle();
  block->MoveSubEntitiesTo(x, y);
  block->RebuildOutline();
  block->UpdateFromRelated();
  block->Regenerate();
}

std::vector<TevDrawing*> TevPlaceBlocksOnSheets(const TevStructSettings& settings, TevSheetHost& host,
                                                const std::vector<TEV_BLOCK_ENTITY*>& blocks, int titleId,
                                                const char* setName) {
  const TevSheetLayout layout = TevSheetLayoutOf(settings);
  if (layout.simple) return TevPlaceBlocksSimple(settings, host, blocks, titleId, setName);
  std::vector<TevSheetBlockRecord> records = SheetRecords(blocks);
  SheetFiller filler(host, layout, titleId, setName);
  if (!filler.Open(1)) return {};
  host.BeginProgress(TEV_STR_SHEET_PROGRESS, 2 * static_cast<int>(records.size()));
  const std::vector<std::vector<int>> rows = TevGroupSheetRows(records, layout, [&host] { host.StepProgress(); });
  for (const TevSheetPlacement& placement : TevPlaceSheetRows(records, rows, layout)) {
    filler.Place(placement, records[static_cast<size_t>(placement.record)].block);
    host.StepProgress();
  }
  filler.Finish();
  host.EndProgress();
  return filler.Sheets();
}

std::vector<TevDrawing*> TevPlaceBlocksSimple(const TevStructSettings& settings, TevSheetHost& host,
                                              const std::vector<TEV_BLOCK_ENTITY*>& blocks, int titleId,
                                              const char* setName) {
  const TevSheetLayout layout = TevSheetLayoutOf(settings);
  std::vector<TevSheetBlockRecord> records = SheetRecords(blocks);
  SheetFiller filler(host, layout, titleId, setName);
  if (!filler.Open(1)) return {};
  for (const TevSheetPlacement& placement : TevLayOutSheetSimple(records, layout))
    filler.Place(placement, records[static_cast<size_t>(placement.record)].block);
  filler.Finish();
  return filler.Sheets();
}
