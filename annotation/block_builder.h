#pragma once
// The builder operations of a drawing's block as the generators (the
// detail sheets, the sections, the design header) see them: plain calls,
// so that a generator needs no window and its tests can record what it
// builds. The block kind (annotation/block_entity.h) implements them, and
// TevDrawingBlockTarget (annotation/block_target.h) makes blocks on a
// drawing and appends them.
#include <string>

class TevBlockBuilder {
 public:
  virtual ~TevBlockBuilder() = default;
  // A segment; a point (both ends within 1e-7 relative) is not added.
  virtual void AddLine(double x1, double y1, double x2, double y2, int colour) = 0;
  // A text; alignments as text-alignment flags (horizontal 0 left, 2 right,
  // 6 centre; vertical 0 top, 24 baseline).
  virtual void AddText(const std::string& text, double x, double y, double height, const std::string& face,
                       double angle, int colour, int horizontal, int vertical) = 0;
};

// Where a generator's blocks go: a new empty block of the drawing, and the
// block, once built, taking a handle and appended to the drawing's list.
class TevBlockTarget {
 public:
  virtual ~TevBlockTarget() = default;
  virtual TevBlockBuilder& NewBlock() = 0;
  virtual void Append(TevBlockBuilder& block) = 0;
};
