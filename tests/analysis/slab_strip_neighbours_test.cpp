// The neighbours of slab strips across their supports: two slabs side by
// side on three beams along y (x = 0, 5 and 10, 0.25 wide), a column at
// the foot of the left beam, and strips laid along and across the slabs.
#include "analysis/slab_strip_neighbours.h"

#include <gtest/gtest.h>

#include <vector>

#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "tests/structure/story_fixture.h"

namespace slab_strip_neighbours_test {

class SlabStripNeighbours : public StoryFixture {
 protected:
  SlabStripNeighbours() {
    column_ = Column(0, 0, 0.4, 0.4);
    left_ = Beam(0, 0, 0, 4);
    middle_ = Beam(5, 0, 5, 4);
    right_ = Beam(10, 0, 10, 4);
    Regenerate();
    // The slabs' outlines run along the beams' faces; they are set here,
    // not regenerated, so they stand as written.
    first_ = SlabBetween(0.125, 4.875, {left_, middle_});
    second_ = SlabBetween(5.125, 9.875, {middle_, right_});
  }
  TEV_SLAB_ENTITY* SlabBetween(double x1, double x2, const std::vector<TEV_ENTITY*>& supports) {
    return TevPlaceRectSlab(Drawing(), x1, 0, x2, 4, supports);
  }
  // A strip on the line a x + b y + c = 0 whose stored segment is a short
  // piece inside the slab: the lookups take its ends on the outline.
  static TevSlabRebarLine Strip(double a, double b, double c, GeoSegment2 stored) {
    TevSlabRebarLine strip;
    strip.SetLine({a, b, c});
    strip.SetSegment(stored);
    return strip;
  }

  TEV_COLUMN_ENTITY* column_;
  TEV_BEAM_ENTITY *left_, *middle_, *right_;
  TEV_SLAB_ENTITY *first_, *second_;
};

}  // namespace slab_strip_neighbours_test

using slab_strip_neighbours_test::SlabStripNeighbours;

TEST_F(SlabStripNeighbours, TheSlabAndStripBeyondEachSupport) {
  // Along x at y = 2 in the first slab: from (0.125, 2) to (4.875, 2).
  TevSlabRebarLine along = Strip(0, 1, -2, {{1, 2}, {2, 2}});
  first_->rebarLines = {along, Strip(1, 0, -2, {{2, 1}, {2, 3}})};
  // The second slab: along x at y = 1, across at x = 7, and along x at
  // y = 2 written the other way round.
  second_->rebarLines = {Strip(0, 1, -1, {{6, 1}, {7, 1}}), Strip(1, 0, -7, {{7, 1}, {7, 2}}),
                         Strip(0, -1, 2, {{6, 2}, {7, 2}})};

  EXPECT_EQ(TevNeighbourSlabAtEnd(*first_, along), second_);
  EXPECT_EQ(TevNeighbourSlabAtStart(*first_, along), nullptr) << "the left beam carries no other slab";
  // The nearest start across the middle beam is the one at y = 2, though
  // its line is written the other way round; the strip across is no match.
  EXPECT_EQ(TevNeighbourStripAtEnd(*first_, along), &second_->rebarLines[2]);
  EXPECT_EQ(TevNeighbourStripAtStart(*first_, along), nullptr);
  // From the second slab back: its strip at y = 1 starts at the middle
  // beam, where of the first slab's strips along x the one at y = 2 ends.
  EXPECT_EQ(TevNeighbourSlabAtStart(*second_, second_->rebarLines[0]), first_);
  EXPECT_EQ(TevNeighbourStripAtStart(*second_, second_->rebarLines[0]), &first_->rebarLines[0]);
  // Without strips running that way there is none.
  first_->rebarLines = {Strip(1, 0, -2, {{2, 1}, {2, 3}})};
  EXPECT_EQ(TevNeighbourStripAtStart(*second_, second_->rebarLines[0]), nullptr);
}

TEST_F(SlabStripNeighbours, TheSupportOrTheColumnAtEachEnd) {
  TevSlabRebarLine along = Strip(0, 1, -2, {{1, 2}, {2, 2}});
  EXPECT_EQ(TevStripSupportAtStart(*first_, along), left_);
  EXPECT_EQ(TevStripSupportAtEnd(*first_, along), middle_);
  EXPECT_EQ(TevStripSupportOrColumnAtEnd(*first_, along), middle_);
  // Across at x = 0.15, from (0.15, 0) to (0.15, 4): the left beam's face
  // lies 0.025 away, beyond the 0.01 reach, but the column at the beam's
  // foot holds the start.
  TevSlabRebarLine across = Strip(1, 0, -0.15, {{0.15, 1}, {0.15, 2}});
  EXPECT_EQ(TevStripSupportOrColumnAtStart(*first_, across), column_);
  EXPECT_EQ(TevStripSupportAtStart(*first_, across), nullptr) << "a column is no support member";
  EXPECT_EQ(TevStripSupportOrColumnAtEnd(*first_, across), nullptr);
  // A slab without supports has no neighbours.
  TEV_SLAB_ENTITY* loose = SlabBetween(20, 25, {});
  EXPECT_EQ(TevNeighbourSlabAtEnd(*loose, along), nullptr);
  EXPECT_EQ(TevStripSupportOrColumnAtEnd(*loose, along), nullptr);
}
