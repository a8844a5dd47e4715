#pragma once
// Where the ribs of one family of a waffle slab cross the pieces of the
// other. The pieces of a family lie on lines parallel to its reference
// line, so each has a place across its family (the line it lies on) and
// a span along the other family's reference line. Sorted by those, a rib
// of the other family asks only for the lines its ends reach and, on each,
// only for the pieces whose span takes in its own line: the work grows
// with the crossings found, not with the pieces of one family times those
// of the other. Every
// candidate is then tested as the pair test did (GeoCrossSegments), so
// the crossings are the same points in the same order.
#include <cstddef>
#include <vector>

#include "core/geometry2d.h"
#include "core/inline_vector.h"
#include "elements/slab_rib_axes.h"

class TevRibCrossings {
 public:
  // The pieces of the family lying along `own` (its reference line), to
  // be crossed by pieces lying along `other`. The pieces are kept by
  // reference and must outlive this.
  TevRibCrossings(const std::vector<TevRibAxis>& pieces, const GeoLine2& own, const GeoLine2& other);

  // Appends the crossings of the segment with the pieces, in the pieces'
  // order.
  void Along(const GeoSegment2& segment, std::vector<GeoPoint2>* points) const;

 private:
  // Pieces with nearly the same place across (one line's), sorted by
  // where they start along; reach_[i] is the farthest end along of the
  // run's pieces up to i.
  struct Run {
    size_t begin, end;
    double lowPlace, highPlace;
  };
  // The pieces that may cross the segment, in the pieces' order (up to 64
  // held in place, more in one block).
  using Found = TevInlineVector<size_t, 64>;
  void Candidates(const GeoSegment2& segment, Found* found) const;

  const std::vector<TevRibAxis>& pieces_;
  double ownA_, ownB_, otherA_, otherB_, ownNorm_, otherNorm_;
  bool pairwise_ = false;  // numbers the sort cannot order: every pair is tested
  double extent_ = 0;      // the longest piece plus the largest coordinate
  std::vector<size_t> order_;
  std::vector<double> place_, from_, to_, reach_;
  std::vector<Run> runs_;
};
