#pragma once
// The design header: a block framing a drawing's points with one line of
// text naming the materials and the seismic parameters. The block is built
// through TevBlockBuilder, the builder operations of a drawing's block;
// the kind that holds blocks implements it.
#include <string>
#include <vector>

#include "core/geometry2d.h"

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

// Where a header block goes: a new empty block of the drawing, and the
// block, once built, taking a handle and appended to the drawing's list.
class TevBlockTarget {
 public:
  virtual ~TevBlockTarget() = default;
  virtual TevBlockBuilder& NewBlock() = 0;
  virtual void Append(TevBlockBuilder& block) = 0;
};

// "ST220(BÇ I)", "ST420(BÇ III)", "ST500"; empty for any other fyk.
std::string TevHeaderSteelName(int fyk);
// "C14 (BS 14)", "C16(BS16)" ... "C50(BS50)"; empty for any other fck.
std::string TevHeaderConcreteName(int fck);
// The header's line: caption, the string-table text, title, concrete -
// steel, then Ao, I, the soil class (classes 1 to 4 only), Ta, Tb and R.
std::string TevDesignHeaderText(const std::string& caption, int textId, int fyk, int fck, const std::string& title);
// Builds the header around the points, each side of their extents moved
// out by the header frame margins of the detail settings, with the text
// 0.1 inside the frame's upper left corner, 0.2 high; false, nothing
// added, for a steel that is not a class or no points.
bool TevAddDesignHeader(const std::vector<GeoPoint2>& points, TevBlockTarget& target, const std::string& caption,
                        int textId, int fyk, int fck, const std::string& title);
