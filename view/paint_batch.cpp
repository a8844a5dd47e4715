/*
 * Collects drawing calls and hands them to the canvas in bulk. Each add finds the group for its
 * pen, or for its pattern and colours, and queues that group on its first use since the last
 * flush; regions and texts go into numbered slots instead. Flush walks the queues in order and
 * then clears the batch. Clearing empties the contents but keeps groups and slots, so that their
 * storage serves the next paint.
 */
#include "view/paint_batch.h"

// Tries the group used last before searching, as runs of lines in one pen are common. Groups are
// not removed, so the indices in lastLine_ and lineOrder_ stay valid.
TevPaintBatch::LineGroup& TevPaintBatch::Group(const TevPen& pen) {
  if (lastLine_ < lineGroups_.size() && lineGroups_[lastLine_].pen == pen) {
    LineGroup& group = lineGroups_[lastLine_];
    if (!group.queued) group.queued = true, lineOrder_.push_back(lastLine_);
    return group;
  }
  size_t i = 0;
  while (i < lineGroups_.size() && !(lineGroups_[i].pen == pen)) ++i;
  if (i == lineGroups_.size()) lineGroups_.push_back({pen, {}, {}, false});
  lastLine_ = i;
  LineGroup& group = lineGroups_[i];
  if (!group.queued) group.queued = true, lineOrder_.push_back(i);
  return group;
}

// Queues the group even if the caller then adds no line; Flush skips a group that stayed empty.
std::vector<TevPixelLine>& TevPaintBatch::Lines(const TevPen& pen) { return Group(pen).lines; }

void TevPaintBatch::AddEllipse(const TevPen& pen, const TevRect& rect) {
  LineGroup& group = Group(pen);
  // Stores how many lines came before it: after three lines the ellipse gets 3 and is drawn
  // between the third and the fourth.
  group.ellipses.push_back({group.lines.size(), rect});
}

void TevPaintBatch::AddFill(const TevPoint* points, int count, const TevMonoPattern& pattern, TevColor fore,
                            TevColor back) {
  // Patterns are compared by address and kept as pointers, so a pattern must outlive the next
  // flush, and equal patterns at two addresses make two groups.
  auto same = [&](const FillGroup& g) { return g.pattern == &pattern && g.fore == fore && g.back == back; };
  size_t i = lastFill_;
  if (i >= fillGroups_.size() || !same(fillGroups_[i])) {
    i = 0;
    while (i < fillGroups_.size() && !same(fillGroups_[i])) ++i;
    if (i == fillGroups_.size()) fillGroups_.push_back({&pattern, fore, back, {}, {}, false});
    lastFill_ = i;
  }
  FillGroup& group = fillGroups_[i];
  if (!group.queued) group.queued = true, fillOrder_.push_back(i);
  // Polygons lie end to end and counts tells them apart: one of 4 points and one of 3 give 7
  // points and the counts 4, 3.
  group.points.insert(group.points.end(), points, points + count);
  group.counts.push_back(count);
}

void TevPaintBatch::AddRegion(const TevPoint* points, const int* counts, int loops, const TevMonoPattern& pattern,
                              TevColor fore, TevColor back) {
  // Grows only when no spare slot is left from an earlier paint; a reused slot has every field
  // overwritten below.
  if (regionCount_ == regions_.size()) regions_.emplace_back();
  Region& slot = regions_[regionCount_++];
  slot.pattern = &pattern;
  slot.fore = fore;
  slot.back = back;
  slot.counts.assign(counts, counts + loops);
  // The loops follow one another in points, so counts of 4 and 3 mean that 7 points are read.
  size_t total = 0;
  for (int i = 0; i < loops; ++i) total += static_cast<size_t>(counts[i]);
  slot.points.assign(points, points + total);
}

void TevPaintBatch::AddText(int x, int y, std::string_view text, const TevCanvasFont& font, TevColor color,
                            int align) {
  if (textCount_ == texts_.size()) texts_.emplace_back();
  TevCanvasText& slot = texts_[textCount_++];
  // Assigned into a used slot, the strings keep their storage.
  slot.x = x;
  slot.y = y;
  slot.text.assign(text);
  slot.font = font;
  slot.color = color;
  slot.align = align;
}

bool TevPaintBatch::Flush(TevCanvas& canvas, bool setPens) {
  for (size_t i : fillOrder_) {
    const FillGroup& g = fillGroups_[i];
    canvas.FillPatternPolygons(g.points.data(), g.counts.data(), static_cast<int>(g.counts.size()), *g.pattern,
                               g.fore, g.back);
  }
  for (size_t i = 0; i < regionCount_; ++i) {
    const Region& r = regions_[i];
    canvas.FillPatternRegion(r.points.data(), r.counts.data(), static_cast<int>(r.counts.size()), *r.pattern, r.fore,
                             r.back);
  }
  bool hollow = false;
  for (size_t i : lineOrder_) {
    const LineGroup& g = lineGroups_[i];
    if (g.lines.empty() && g.ellipses.empty()) continue;
    if (setPens) canvas.SetPen(g.pen);
    size_t drawn = 0;
    auto linesUpTo = [&](size_t end) {
      if (end > drawn) canvas.PenLines(g.lines.data() + drawn, static_cast<int>(end - drawn));
      drawn = end;
    };
    for (const Ellipse& e : g.ellipses) {
      linesUpTo(e.after);
      // The hollow brush is set once per flush, at the first ellipse, and stays for the later
      // ones.
      if (!hollow) canvas.SetBrush(TevBrush{}), hollow = true;
      canvas.Ellipse(e.rect);
    }
    linesUpTo(g.lines.size());
  }
  if (textCount_ > 0) canvas.DrawTexts(texts_.data(), static_cast<int>(textCount_));
  Clear();
  return hollow;
}

// Visits only the queued groups; the others have been empty since their last clear. Resetting
// queued lets a group enter the order again at its next use.
void TevPaintBatch::Clear() {
  for (size_t i : lineOrder_) {
    LineGroup& g = lineGroups_[i];
    g.lines.clear();
    g.ellipses.clear();
    g.queued = false;
  }
  for (size_t i : fillOrder_) {
    FillGroup& g = fillGroups_[i];
    g.points.clear();
    g.counts.clear();
    g.queued = false;
  }
  lineOrder_.clear();
  fillOrder_.clear();
  // Only the counts go back to zero; the slots keep their strings and vectors for reuse.
  textCount_ = 0;
  regionCount_ = 0;
}
