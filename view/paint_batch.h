#pragma once
// What the drawing window has drawn but not yet handed to the canvas:
// lines and hollow ellipses gathered per pen, hatch fills per pattern and
// colours, and texts. A flush draws every fill group, then every pen
// group, then the texts, each group in the order it was first used since
// the last flush, so outlines lie over the fills they bound and labels
// over both. Within a pen group the lines and ellipses keep the order
// they were drawn in (in one pen, which lies on top changes no pixel),
// and the lines between two ellipses reach the canvas in one call of
// their own: the canvas carries a line's direction into the next line of
// the same call (a line that turns back on the one before keeps its first
// pixel), so handing the runs over as one would move pixels. The
// buffers stay with the batch from one paint to the next, cleared and
// not freed: a warmed-up paint allocates nothing per line, fill or text.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

class TevPaintBatch {
 public:
  // The lines waiting to be drawn in the pen; the reference stays valid
  // as long as the batch.
  std::vector<TevPixelLine>& Lines(const TevPen& pen);
  // A filled polygon of pixels, without an outline, in the pattern.
  // A hollow ellipse in the pen, after the pen's lines drawn so far.
  void AddEllipse(const TevPen& pen, const TevRect& rect);
  void AddFill(const TevPoint* points, int count, const TevMonoPattern& pattern, TevColor fore, TevColor back);
  // A filled region of pixel loops (an outer one and its holes, sizes in
  // counts), drawn after the polygon fills and under the lines.
  void AddRegion(const TevPoint* points, const int* counts, int loops, const TevMonoPattern& pattern, TevColor fore,
                 TevColor back);
  void AddText(int x, int y, std::string_view text, const TevCanvasFont& font, TevColor color, int align);

  bool Empty() const { return lineOrder_.empty() && fillOrder_.empty() && textCount_ == 0 && regionCount_ == 0; }
  // Draws what waits on the canvas and empties the batch. With setPens
  // each line group sets its pen (the canvas then holds the last group's);
  // without, the lines take the canvas' pen as it is. Ellipses leave the
  // canvas with a hollow brush; whether any did is told.
  bool Flush(TevCanvas& canvas, bool setPens);
  // Empties the batch without drawing.
  void Clear();

 private:
  struct Ellipse {
    size_t after;  // the lines of the group drawn before it
    TevRect rect;
  };
  struct LineGroup {
    TevPen pen;
    std::vector<TevPixelLine> lines;
    std::vector<Ellipse> ellipses;
    bool queued = false;
  };
  LineGroup& Group(const TevPen& pen);
  struct FillGroup {
    const TevMonoPattern* pattern;
    TevColor fore, back;
    std::vector<TevPoint> points;  // the polygons one after another
    std::vector<int> counts;       // their sizes
    bool queued = false;
  };

  struct Region {
    const TevMonoPattern* pattern;
    TevColor fore, back;
    std::vector<TevPoint> points;
    std::vector<int> counts;
  };

  std::vector<Region> regions_;
  size_t regionCount_ = 0;  // regions_ beyond it are spare slots
  std::deque<LineGroup> lineGroups_;  // a deque: references to a group's lines survive new groups
  std::deque<FillGroup> fillGroups_;
  std::vector<size_t> lineOrder_, fillOrder_;
  std::vector<TevCanvasText> texts_;
  size_t textCount_ = 0;  // texts_ beyond it are spare slots
  size_t lastLine_ = 0, lastFill_ = 0;  // the group used last, looked at first
};
