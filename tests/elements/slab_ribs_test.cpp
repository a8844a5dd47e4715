// Rib lines of ribbed and waffle slabs, and the lines cut at the rib strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/prompt_line.h"
#include "elements/slab_entity.h"
#include "tests/elements/slab_fixture.h"

namespace {

// y = 2 and x = 2.5 through the room's middle.
constexpr GeoLine2 kAlongX{0, 1, -2};
constexpr GeoLine2 kAlongY{1, 0, -2.5};

class SlabRibsTest : public SlabFixture {
 protected:
  void SetUp() override {
    SlabFixture::SetUp();
    room_ = Room(5, 4);
    slab_ = Slab(room_.Inner(), 0);
    slab_->workType = 1;
  }
  void Ribbed(double first, double width, double clear) {
    slab_->constructionType = TEV_SLAB_RIBBED;
    slab_->ribDoubles[TEV_RIB_D1] = first;
    slab_->ribDoubles[TEV_RIB_W] = width;
    slab_->ribDoubles[TEV_RIB_D2] = clear;
    slab_->referenceLines[0] = kAlongX;
  }
  void Waffle() {
    slab_->constructionType = TEV_SLAB_WAFFLE;
    slab_->referenceLines = {kAlongX, kAlongY};
  }

  // The intervals of the coordinate (0 x, 1 y) the segments cover, each
  // low to high, sorted.
  static std::vector<std::pair<double, double>> Spans(const std::vector<GeoSegment2>& segments, int axis) {
    std::vector<std::pair<double, double>> spans;
    for (const GeoSegment2& s : segments) {
      double a = axis == 0 ? s.p1.x : s.p1.y, b = axis == 0 ? s.p2.x : s.p2.y;
      spans.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(spans.begin(), spans.end());
    return spans;
  }
  static std::vector<GeoSegment2> Segments(const std::vector<TevRibLine>& lines) {
    std::vector<GeoSegment2> segments;
    for (const TevRibLine& l : lines) segments.push_back(l.segment);
    return segments;
  }
  // The outline segments on the vertical edge at x.
  std::vector<GeoSegment2> EdgePieces(double x) const {
    std::vector<GeoSegment2> pieces;
    for (const GeoSegment2& s : slab_->outlineSegments)
      if (std::fabs(s.p1.x - x) < 1e-9 && std::fabs(s.p2.x - x) < 1e-9) pieces.push_back(s);
    return pieces;
  }

  SlabRoom room_;
  TEV_SLAB_ENTITY* slab_ = nullptr;
};

TEST_F(SlabRibsTest, RibFacesStepByTheFirstOffsetWidthAndClearDistanceOnBothSides) {
  Ribbed(0.3, 0.12, 0.4);
  slab_->ribInts[TEV_RIB_TYPICAL1] = 3;
  slab_->ribInts[TEV_RIB_TYPICAL2] = -1;
  Regenerate();
  // Offsets from the reference line y = 2; the inner faces run from
  // y = 0.1 to 3.9.
  const double faces[] = {-1.86, -1.46, -1.34, -0.94, -0.82, -0.42, -0.3,
                          0.3,   0.42,  0.82,  0.94,  1.34,  1.46,  1.86};
  const auto& lines = slab_->ribLines[0];
  ASSERT_EQ(lines.size(), std::size(faces));
  std::vector<double> offsets;
  for (const TevRibLine& l : lines) {
    EXPECT_NEAR(l.segment.p1.y, l.segment.p2.y, 1e-9);
    EXPECT_NEAR(std::min(l.segment.p1.x, l.segment.p2.x), 0.1, 1e-9);
    EXPECT_NEAR(std::max(l.segment.p1.x, l.segment.p2.x), 4.9, 1e-9);
    offsets.push_back(l.segment.p1.y - 2);
  }
  std::sort(offsets.begin(), offsets.end());
  for (size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], faces[i], 1e-4) << i;
  // Rib 3 (the third rib above the line) and rib -1 (the first below).
  std::vector<double> typical;
  for (const TevRibLine& l : lines)
    if (l.typical) typical.push_back(l.segment.p1.y - 2);
  std::sort(typical.begin(), typical.end());
  ASSERT_EQ(typical.size(), 4u);
  for (auto [is, want] : {std::pair{typical[0], -0.42}, {typical[1], -0.3}, {typical[2], 1.34}, {typical[3], 1.46}})
    EXPECT_NEAR(is, want, 1e-4);
}

TEST_F(SlabRibsTest, TheOutlineIsBrokenOverEveryRibStrip) {
  Ribbed(0.3, 0.12, 0.4);
  Regenerate();
  // The strips in y: 1.58-1.7, 1.06-1.18, 0.54-0.66, 0.02-0.14 below the
  // line and 2.3-2.42, 2.82-2.94, 3.34-3.46, 3.86-3.98 above it; the last
  // ones take the ends of the edges off.
  const std::pair<double, double> pieces[] = {{0.14, 0.54}, {0.66, 1.06}, {1.18, 1.58}, {1.7, 2.3},
                                              {2.42, 2.82}, {2.94, 3.34}, {3.46, 3.86}};
  for (double x : {0.1, 4.9}) {
    auto spans = Spans(EdgePieces(x), 1);
    ASSERT_EQ(spans.size(), std::size(pieces)) << "edge at " << x;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].first, pieces[i].first, 1e-4) << "edge at " << x << " piece " << i;
      EXPECT_NEAR(spans[i].second, pieces[i].second, 1e-4) << "edge at " << x << " piece " << i;
    }
  }
  // The edges along the ribs, inside the outermost strips, cross no strip
  // line and stay whole.
  EXPECT_EQ(slab_->outlineSegments.size(), 2 * std::size(pieces) + 2);
}

TEST_F(SlabRibsTest, InAWaffleSlabNoRibLineRunsThroughARibOfTheOtherDirection) {
  Waffle();
  Regenerate();
  for (int k = 0; k < 2; ++k) {
    const auto& these = slab_->ribLines[k];
    const auto& others = slab_->ribLines[1 - k];
    ASSERT_FALSE(these.empty());
    ASSERT_FALSE(others.empty());
    // Direction A runs along x and its strips are bands of y; B the other
    // way round. A line of one direction is cut where a rib of the other
    // crosses it: no piece spans a band between two faces of one rib.
    int across = k == 0 ? 0 : 1;  // the coordinate a piece of these runs along
    auto faces = [](const std::vector<TevRibLine>& lines, int axis) {
      std::vector<double> at;
      for (const TevRibLine& l : lines) at.push_back(axis == 0 ? l.segment.p1.x : l.segment.p1.y);
      std::sort(at.begin(), at.end());
      at.erase(std::unique(at.begin(), at.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
               at.end());
      return at;
    };
    std::vector<double> otherFaces = faces(others, across);
    for (const auto& [low, high] : Spans(Segments(these), across)) {
      for (double f : otherFaces) EXPECT_FALSE(low < f - 1e-6 && f + 1e-6 < high) << "direction " << k << " face " << f;
    }
    // Every line of these is cut where the ribs of the others cross it.
    EXPECT_GT(these.size(), 2 * faces(these, across == 0 ? 1 : 0).size()) << "direction " << k;
  }
  // The outline is cut by both directions: no edge piece crosses a face.
  for (const GeoSegment2& s : slab_->outlineSegments) {
    for (const TevRibLine& l : slab_->ribLines[0]) {
      double y = l.segment.p1.y;
      if (std::fabs(s.p1.x - s.p2.x) > 1e-9) continue;
      EXPECT_FALSE(std::min(s.p1.y, s.p2.y) < y - 1e-6 && y + 1e-6 < std::max(s.p1.y, s.p2.y));
    }
  }
}

TEST_F(SlabRibsTest, PiecesCutFromATypicalRibLineStayTypical) {
  Waffle();
  slab_->ribInts[TEV_WAFFLE_TYPICAL_Y] = 2;   // direction A
  slab_->ribInts[TEV_WAFFLE_TYPICAL_X] = -1;  // direction B
  Regenerate();
  for (int k = 0; k < 2; ++k) {
    // The pieces of one face line share its place across the direction
    // (y for A, x for B) and its flag, wherever the strips split it.
    std::vector<std::pair<double, std::vector<bool>>> faces;
    for (const TevRibLine& l : slab_->ribLines[k]) {
      double at = k == 0 ? l.segment.p1.y : l.segment.p1.x;
      auto it = std::find_if(faces.begin(), faces.end(), [&](const auto& f) { return std::fabs(f.first - at) < 1e-9; });
      if (it == faces.end()) it = faces.insert(faces.end(), {at, {}});
      it->second.push_back(l.typical);
    }
    int typicalFaces = 0;
    for (const auto& [at, flags] : faces) {
      ASSERT_GT(flags.size(), 2u) << "direction " << k << " face " << at;
      EXPECT_EQ(std::count(flags.begin(), flags.end(), flags[0]), std::ptrdiff_t(flags.size()))
          << "direction " << k << " face " << at;
      typicalFaces += flags[0];
    }
    // Both faces of the one typical rib.
    EXPECT_EQ(typicalFaces, 2) << "direction " << k;
  }
}

TEST_F(SlabRibsTest, SpacingsTooSmallToStepGiveNoRibLinesAndSaySo) {
  struct Case {
    const char* what;
    double clear, width;
    GeoLine2 reference;
  };
  const Case cases[] = {
      {"no spacing at all", 0, 0, kAlongX},
      {"spacings below the tolerance", 4e-8, 4e-8, kAlongX},
      {"more strips than the bound from a far reference line", 1e-7, 1e-7, {0, 1, 100}},
  };
  const std::string expected = "Nervür aralıkları çok küçük: nervür çizgileri çizilmedi.";
  for (const Case& c : cases) {
    Ribbed(0.3, c.width, c.clear);
    slab_->referenceLines[0] = c.reference;
    TevShowPromptText("");
    unsigned long before = TevPromptCount();
    Regenerate();
    EXPECT_TRUE(slab_->ribLines[0].empty()) << c.what;
    EXPECT_GT(TevPromptCount(), before) << c.what;
    EXPECT_EQ(TevShownPrompt(), expected) << c.what;
    // The outline keeps its edges whole.
    EXPECT_EQ(slab_->outlineSegments.size(), 4u) << c.what;
  }
}

TEST_F(SlabRibsTest, APlainSlabHasNoRibLinesAndNoOutlineSegments) {
  Ribbed(0.3, 0.12, 0.4);
  Regenerate();
  ASSERT_FALSE(slab_->ribLines[0].empty());
  slab_->constructionType = TEV_SLAB_PLAIN;
  Regenerate();
  EXPECT_TRUE(slab_->ribLines[0].empty());
  EXPECT_TRUE(slab_->outlineSegments.empty());
}

}  // namespace
