// Hatch style files and the segments of the line hatches: the reader's
// states, the clipping of lines and segments to a region with holes, and
// the two generators on small regions with their exact segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "annotation/hatch_clip.h"
#include "annotation/hatch_lines.h"
#include "annotation/hatch_style.h"
#include "core/program_directory.h"
#include "tests/support/temp_folder.h"

namespace {

std::string HatchSegmentsText(const std::vector<GeoSegment2>& segments) {
  std::ostringstream out;
  for (const GeoSegment2& s : segments) out << " (" << s.p1.x << "," << s.p1.y << ")-(" << s.p2.x << "," << s.p2.y << ")";
  return out.str();
}

bool HatchSame(const std::vector<GeoSegment2>& got, const std::vector<GeoSegment2>& want, double tolerance) {
  if (got.size() != want.size()) return false;
  for (size_t i = 0; i < got.size(); ++i) {
    const GeoSegment2 &a = got[i], &b = want[i];
    if (std::fabs(a.p1.x - b.p1.x) > tolerance || std::fabs(a.p1.y - b.p1.y) > tolerance ||
        std::fabs(a.p2.x - b.p2.x) > tolerance || std::fabs(a.p2.y - b.p2.y) > tolerance)
      return false;
  }
  return true;
}

TevHatchBoundary HatchRect(double x1, double y1, double x2, double y2) {
  TevHatchBoundary b;
  b.outer = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  return b;
}

TevHatchLoop HatchHole(double x1, double y1, double x2, double y2) { return {{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}}; }

// -- the style file reader

struct StyleCase {
  const char* name;
  std::string text;
  TevHatchStyleRead state;
  const char* description;
  double defaultScale;
  std::vector<TevHatchPatternLine> lines;
};

TEST(HatchStyleFile, EachStateKeepsWhatWasReadBeforeIt) {
  const std::string magic = "TEVNORVA_HATCH_FILE";
  const StyleCase cases[] = {
      {"empty file", "", TevHatchStyleRead::NoMagic, "", 1.0, {}},
      {"another magic word", "HATCH_FILE KARE DEFAULT_SCALE 2 LINE 0 0 1 0", TevHatchStyleRead::NoMagic, "", 1.0, {}},
      {"no DEFAULT_SCALE", magic + " KARE SCALE 2 LINE 0 0 1 0", TevHatchStyleRead::NoScale, "KARE", 1.0, {}},
      {"no LINE", magic + " KARE DEFAULT_SCALE 2 SEGMENT 0 0 1 0", TevHatchStyleRead::NoLines, "KARE", 2.0, {}},
      {"two lines on one text line", magic + "\nKARE\tDEFAULT_SCALE 0.5\nLINE 0 0 1 0 LINE 0 0 0 1\n",
       TevHatchStyleRead::Lines, "KARE", 0.5, {{0, 0, 1, 0}, {0, 0, 0, 1}}},
      {"words spread over lines", magic + "\n  A\n\nDEFAULT_SCALE\n0.25\nLINE\n0\n0.5\n1\n0.5\nEND",
       TevHatchStyleRead::Lines, "A", 0.25, {{0, 0.5, 1, 0.5}}},
      {"a negative scale becomes 1", magic + " K DEFAULT_SCALE -3 LINE 0 0 1 1", TevHatchStyleRead::Lines, "K", 1.0,
       {{0, 0, 1, 1}}},
      {"zero stays", magic + " K DEFAULT_SCALE 0 LINE 0 0 1 1", TevHatchStyleRead::Lines, "K", 0.0, {{0, 0, 1, 1}}},
      {"a tiny negative stays", magic + " K DEFAULT_SCALE -1e-8 LINE 0 0 1 1", TevHatchStyleRead::Lines, "K", -1e-8,
       {{0, 0, 1, 1}}},
      {"text that is no number is 0", magic + " K DEFAULT_SCALE 2 LINE x 1.5abc nan inf", TevHatchStyleRead::Lines,
       "K", 2.0, {{0, 1.5, 0, 0}}},
      {"a file ending inside a LINE record drops it", magic + " K DEFAULT_SCALE 1 LINE 0 0 1 0 LINE 0 0 1",
       TevHatchStyleRead::CutShort, "K", 1.0, {{0, 0, 1, 0}}},
      {"a file ending right after LINE", magic + " K DEFAULT_SCALE 1 LINE", TevHatchStyleRead::CutShort, "K", 1.0, {}},
  };
  for (const StyleCase& c : cases) {
    TevHatchStyle style;
    style.fileName = "X.STY";
    EXPECT_EQ(style.Parse(c.text.data(), c.text.size()), c.state) << c.name;
    EXPECT_EQ(style.description, c.description) << c.name;
    EXPECT_EQ(style.defaultScale, c.defaultScale) << c.name;
    EXPECT_EQ(style.lines, c.lines) << c.name;
    EXPECT_EQ(style.fileName, "X.STY") << c.name << ": the name stays";
  }
}

TEST(HatchStyleFile, LongWordsAndNamesAreCutAtACharacterBoundary) {
  // 126 ASCII bytes, then a two-byte letter that would end at byte 128.
  std::string description = std::string(126, 'a') + "ş" + "tail";
  std::string text = "TEVNORVA_HATCH_FILE " + description + " DEFAULT_SCALE 1 LINE 0 0 1 0";
  TevHatchStyle style;
  EXPECT_EQ(style.Parse(text.data(), text.size()), TevHatchStyleRead::Lines);
  EXPECT_EQ(style.description, std::string(126, 'a')) << "the letter that does not fit whole is left out";
  EXPECT_EQ(TevHatchStyleName("ÇOKUZUNTARAMA.STY"), "ÇOKUZUNTARAMA.") << "15 bytes: Ç takes two";
  EXPECT_EQ(TevHatchStyleName("ABCDEFGHIJKLMNŞ"), "ABCDEFGHIJKLMN");
}

TEST(HatchStyleFile, FilesAreFoundInTheHatchFolderWithoutRegardToCaseAndOnlyByBareNames) {
  TevTempFolder folder;
  std::string savedDirectory = TevProgramDirectory();
  TevSetProgramDirectory(folder.Path().string());
  folder.Write("hatch/kare.sty", "TEVNORVA_HATCH_FILE KARE DEFAULT_SCALE 2 LINE 0 0 1 0");
  folder.Write("outside.sty", "TEVNORVA_HATCH_FILE DIS DEFAULT_SCALE 3 LINE 0 0 1 0");

  TevHatchStyle style;
  style.fileName = "KARE.STY";
  EXPECT_EQ(TevLoadHatchStyle(style), TevHatchStyleRead::Lines);
  EXPECT_EQ(style.description, "KARE");
  EXPECT_EQ(style.defaultScale, 2.0);

  for (const char* name : {"../outside.sty", "..\\outside.sty", "", "..", "YOK.STY"}) {
    style.fileName = name;
    EXPECT_EQ(TevLoadHatchStyle(style), TevHatchStyleRead::Missing) << name;
    EXPECT_TRUE(style.lines.empty()) << name;
    EXPECT_EQ(style.description, "") << name;
    EXPECT_EQ(style.defaultScale, 1.0) << name;
  }
  TevSetProgramDirectory(savedDirectory);
}

// -- clipping

struct LineClipCase {
  const char* name;
  TevHatchBoundary boundary;
  GeoLine2 line;
  std::vector<GeoSegment2> want;
};

TEST(HatchClip, InfiniteLinesArePairedAlongTheLineAfterTheShift) {
  constexpr double s = 1.7e-5;
  TevHatchBoundary withHole = HatchRect(0, 0, 10, 4);
  withHole.holes = {HatchHole(4, 1, 6, 3)};
  TevHatchBoundary twoHoles = HatchRect(0, 0, 10, 4);
  twoHoles.holes = {HatchHole(4, 1, 6, 3), HatchHole(6, 1, 8, 3)};
  TevHatchBoundary diamond;
  diamond.outer = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
  const LineClipCase cases[] = {
      {"a hole cuts the line", withHole, {0, 1, -2}, {{{0, 2 - s}, {4, 2 - s}}, {{6, 2 - s}, {10, 2 - s}}}},
      // The shared edge gives one crossing: five crossings, the last found
      // (the second hole's far side) dropped.
      {"odd crossings drop the last found", twoHoles, {0, 1, -2}, {{{0, 2 - s}, {4, 2 - s}}, {{6, 2 - s}, {10, 2 - s}}}},
      {"through two vertices", diamond, {0, 1, -2}, {{{s, 2 - s}, {4 - s, 2 - s}}}},
      {"outside", diamond, {0, 1, -5}, {}},
      {"too few points", TevHatchBoundary{{{0, 0}, {4, 0}}, {}}, {0, 1, 0}, {}},
  };
  for (const LineClipCase& c : cases) {
    std::vector<GeoSegment2> got;
    TevClipLineToBoundary(c.line, c.boundary, got);
    EXPECT_TRUE(HatchSame(got, c.want, 1e-9)) << c.name << ":" << HatchSegmentsText(got);
  }
}

struct SegmentClipCase {
  const char* name;
  GeoSegment2 segment;
  std::vector<GeoSegment2> want;
};

// A family of parallel lines clipped edge by edge gives, line for line,
// exactly the pieces of clipping each line against every edge: over a
// rectangle, an L-shaped region with a hole, a region with a repeated
// vertex (an edge of no length), a thin sliver, a region far from the
// origin, and lines that pass exactly through vertices; at several
// angles and spacings, in both directions from the base line.
TEST(HatchClip, AFamilyClippedEdgeByEdgeGivesThePiecesOfEachLineClippedAlone) {
  std::vector<TevHatchBoundary> regions;
  regions.push_back(HatchRect(0, 0, 10, 4));
  TevHatchBoundary shapeL;
  shapeL.outer = {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 9}, {0, 9}};
  shapeL.holes.push_back({{{1, 1}, {2, 1}, {2, 6}, {1, 6}}});
  shapeL.holes.push_back({{{4, 1}, {7, 1}, {5.5, 2.5}}});
  regions.push_back(shapeL);
  TevHatchBoundary repeated;
  repeated.outer = {{0, 0}, {5, 0}, {5, 0}, {5, 5}, {2.5, 7}, {0, 5}};
  regions.push_back(repeated);
  TevHatchBoundary sliver;
  sliver.outer = {{0, 0}, {20, 0.3}, {20, 0.31}, {0, 0.01}};
  regions.push_back(sliver);
  regions.push_back(HatchRect(5000.25, -3000.5, 5012.75, -2991.125));
  // A large square with a row of holes: many lines, each reaching edges
  // that start and stop along the family.
  TevHatchBoundary holes = HatchRect(0, 0, 100, 100);
  for (int i = 0; i < 10; ++i) holes.holes.push_back(HatchHole(5 + 9.5 * i, 40, 9 + 9.5 * i, 47 + i));
  regions.push_back(holes);
  const struct {
    double angle, spacing;
  } families[] = {{0, 1}, {90, 0.5}, {45, 1}, {30, 0.37}, {120, 0.25}, {135.7, 0.2}, {-17, 0.9}};
  for (size_t r = 0; r < regions.size(); ++r) {
    const TevHatchBoundary& region = regions[r];
    size_t pieces = 0;
    double x1 = region.outer[0].x, y1 = region.outer[0].y, x2 = x1, y2 = y1;
    for (const GeoPoint2& p : region.outer) {
      x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    }
    for (const auto& f : families) {
      SCOPED_TRACE(std::to_string(r) + " at " + std::to_string(f.angle));
      double radians = f.angle * GEO_DEG_TO_RAD;  // as the generator turns its base line
      GeoLine2 base;
      GeoLineThroughPoints({x1, y1}, {x1 + 100 * std::cos(radians), y1 + 100 * std::sin(radians)}, &base);
      GeoNormalizeLine(&base);
      double reach = 1.3 * std::max(x2 - x1, y2 - y1);
      std::vector<GeoLine2> lines;
      for (double sign : {1.0, -1.0})
        for (double done = 0, c = base.c; done < reach; done += f.spacing, c += sign * f.spacing)
          lines.push_back({base.a, base.b, c});
      std::vector<GeoSegment2> alone, family;
      for (const GeoLine2& line : lines) TevClipLineToBoundary(line, region, alone);
      TevClipLineFamilyToBoundary(lines, region, family);
      // The generator steps over the lines that miss the region.
      std::vector<GeoSegment2> generated;
      ASSERT_TRUE(TevGenerateLineFamily({x1, y1, x2, y2}, f.angle, f.spacing, region, generated));
      pieces += alone.size();
      for (const std::vector<GeoSegment2>* got : {&family, &generated}) {
        ASSERT_EQ(got->size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i) {
          EXPECT_EQ((*got)[i].p1.x, alone[i].p1.x) << i;
          EXPECT_EQ((*got)[i].p1.y, alone[i].p1.y) << i;
          EXPECT_EQ((*got)[i].p2.x, alone[i].p2.x) << i;
          EXPECT_EQ((*got)[i].p2.y, alone[i].p2.y) << i;
        }
      }
    }
    EXPECT_GT(pieces, 20u) << r;
  }
}

TEST(HatchClip, SegmentsKeepThePiecesBetweenTheirEndsInsideAndTheCrossings) {
  // A U open at the top between x = 2 and x = 4 down to y = 1, with a hole
  // in its left arm.
  TevHatchBoundary u;
  u.outer = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
  u.holes = {HatchHole(0.5, 2.5, 1.5, 3.5)};
  const SegmentClipCase cases[] = {
      {"inside", {{5, 2}, {5.5, 3}}, {{{5, 2}, {5.5, 3}}}},
      {"one end out", {{3, 0.5}, {3, 2}}, {{{3, 0.5}, {3, 1}}}},
      {"both ends out though it crosses", {{-1, 0.5}, {7, 0.5}}, {}},
      {"across the notch, both ends on the boundary: the outside piece goes", {{2, 2}, {4, 2}}, {}},
      {"along the bottom arm, both ends on the boundary", {{0, 0.5}, {6, 0.5}}, {{{0, 0.5}, {6, 0.5}}}},
      {"both ends on the boundary, crossing the notch",
       {{0, 1.5}, {6, 1.5}},
       {{{0, 1.5}, {2, 1.5}}, {{4, 1.5}, {6, 1.5}}}},
      {"an end in the hole no longer counts", {{1, 3}, {1, 4.5}}, {}},
      {"through the hole", {{1, 2}, {1, 3.8}}, {{{1, 2}, {1, 2.5}}, {{1, 3.5}, {1, 3.8}}}},
      {"an end on the hole's edge still counts", {{1, 2.5}, {1, 2}}, {{{1, 2}, {1, 2.5}}}},
  };
  for (const SegmentClipCase& c : cases) {
    std::vector<GeoSegment2> got;
    TevClipSegmentToBoundary(c.segment, u, got);
    EXPECT_TRUE(HatchSame(got, c.want, 1e-9)) << c.name << ":" << HatchSegmentsText(got);
  }
}

// -- the generators

TEST(HatchGenerators, AParametricRectangleHasEveryLineOfBothFamiliesAcrossIt) {
  // 10 x 4 at spacing 1: L = 13, so lines at the offsets -12 to 12 from the
  // low corner, the line through the corner in both passes. Moved by the
  // shift, the horizontal one through the corner falls just outside; the
  // vertical one just inside, twice.
  TevHatchBoundary b = HatchRect(0, 0, 10, 4);
  GeoBox box{0, 0, 10, 4};
  std::vector<GeoSegment2> got;
  ASSERT_TRUE(TevGenerateLineFamily(box, 0, 1, b, got));
  ASSERT_TRUE(TevGenerateLineFamily(box, 90, 1, b, got));
  std::vector<int> horizontal(11), vertical(11);
  for (const GeoSegment2& s : got) {
    bool across = std::fabs(s.p1.y - s.p2.y) < 1e-9;
    double at = across ? s.p1.y : s.p1.x;
    ASSERT_NEAR(at, std::round(at), 2e-5) << "each line lies at a whole offset, moved by the shift";
    EXPECT_NEAR(across ? std::fabs(s.p2.x - s.p1.x) : std::fabs(s.p2.y - s.p1.y), across ? 10 : 4, 1e-9)
        << "each runs across the whole rectangle";
    ++(across ? horizontal : vertical)[static_cast<size_t>(std::lround(at))];
  }
  EXPECT_EQ(horizontal, (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0})) << HatchSegmentsText(got);
  EXPECT_EQ(vertical, (std::vector<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0})) << HatchSegmentsText(got);
}

TEST(HatchGenerators, AFamilyWithoutSpacingIsSkippedAndATooDenseOneRefused) {
  TevHatchBoundary b = HatchRect(0, 0, 10, 4);
  std::vector<GeoSegment2> got;
  for (double spacing : {0.0, -1.0, std::nan("")}) {
    EXPECT_TRUE(TevGenerateLineFamily({0, 0, 10, 4}, 0, spacing, b, got)) << spacing;
    EXPECT_TRUE(got.empty()) << spacing;
  }
  EXPECT_FALSE(TevGenerateLineFamily({0, 0, 10, 4}, 0, 1e-9, b, got));
  EXPECT_TRUE(got.empty());
  std::vector<TevHatchPatternLine> built{{0, 0, 1e-9, 0}};
  EXPECT_FALSE(TevGenerateStyleTiling({0, 0, 10, 4}, 0, 1e-6, built, b, got));
  EXPECT_TRUE(got.empty());
}

TEST(HatchGenerators, AStyleTilesItsCellFromTheLowCornerAndKeepsThePiecesInside) {
  // The style of the square grid: "LINE 0 0 1 0" and "LINE 0 0 0 1" at a
  // default scale of 0.5, a hatch scale of 2: cells of 1.0.
  std::vector<TevHatchPatternLine> loaded{{0, 0, 1, 0}, {0, 0, 0, 1}};
  std::vector<TevHatchPatternLine> built = TevBuildPatternLines(loaded, 0, 2 * 0.5);
  ASSERT_EQ(built, loaded);
  // Region (0.5, 0.5)-(2.5, 1.5): D = 2.6, cells from -2.1 with pitch 1;
  // the two lowest columns and rows are skipped.
  TevHatchBoundary b = HatchRect(0.5, 0.5, 2.5, 1.5);
  std::vector<GeoSegment2> got;
  ASSERT_TRUE(TevGenerateStyleTiling({0.5, 0.5, 2.5, 1.5}, 0, 1.0, built, b, got));
  const std::vector<GeoSegment2> want = {
      {{0.5, 0.9}, {0.9, 0.9}}, {{0.9, 0.5}, {0.9, 0.9}}, {{0.9, 0.9}, {1.9, 0.9}}, {{0.9, 0.9}, {0.9, 1.5}},
      {{1.9, 0.5}, {1.9, 0.9}}, {{1.9, 0.9}, {2.5, 0.9}}, {{1.9, 0.9}, {1.9, 1.5}},
  };
  EXPECT_TRUE(HatchSame(got, want, 1e-9)) << HatchSegmentsText(got);
}

TEST(HatchGenerators, BuiltLinesAreTurnedThenScaled) {
  std::vector<TevHatchPatternLine> built = TevBuildPatternLines({{1, 0, 1, 1}}, 90, 3);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_NEAR(built[0].x1, 0, 1e-9);
  EXPECT_NEAR(built[0].y1, 3, 1e-9);
  EXPECT_NEAR(built[0].x2, -3, 1e-9);
  EXPECT_NEAR(built[0].y2, 3, 1e-9);
  std::vector<GeoSegment2> got;
  TevHatchBoundary b = HatchRect(0, 0, 1, 1);
  EXPECT_TRUE(TevGenerateStyleTiling({0, 0, 1, 1}, 0, 0, built, b, got)) << "a cell of 0 gives nothing";
  EXPECT_TRUE(got.empty());
}

}  // namespace
