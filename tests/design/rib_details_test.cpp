// The rib details: rib lines over their supports (segments from the plan,
// deep beams cut, labels), the section, the bars of each span with their
// shapes, the rib bar list with its counts and lengths, and the list mode's
// walk over closed stories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/detail_sheets.h"
#include "annotation/line_entity.h"
#include "design/code_checks.h"
#include "design/rib_details.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "stages/analysis_driver.h"
#include "stages/rib_slab_stage.h"
#include "tests/design/rib_slab_fixture.h"
#include "tests/support/program_settings_watch.h"

namespace rib_details_test {

using namespace rib_slab_test;

constexpr double kBeamWidth = 0.25;  // the fixture's beams
constexpr double kRibCover = 0.015, kBeamCover = 0.03;
const std::string kPlain = "\xCE\xA6";  // the sign of plain bars (S220, the default)

// What the generator handed to its sink. The number of calls tells an empty hand-over from none at
// all.
struct Sheet {
  std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks;
  int title = 0;
  std::string name;
  int calls = 0;
};

class RibDetails : public RibBars {
 protected:
  // The sheet is held by reference and has to outlive the generator's run. The blocks are moved
  // into it, so they can still be read once the generator that drew them is gone.
  TevRibSheetSink Sink(Sheet& sheet) {
    return [&sheet](std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks, int title, const std::string& name) {
      sheet.blocks = std::move(blocks);
      sheet.title = title;
      sheet.name = name;
      ++sheet.calls;
    };
  }
  // Only the given bars in every rib of the slabs.
  static void SetBars(const std::vector<TEV_SLAB_ENTITY*>& slabs, const TevBeamRebar& bars) {
    // Every rib result of a slab gets the same bars, replacing what the stage chose, so the
    // expected counts and lengths follow from the test's numbers alone.
    for (TEV_SLAB_ENTITY* slab : slabs)
      for (TEV_RIB_RESULT& rib : slab->ribResults) TevSetRibRebar(rib, bars);
  }
  // The sheets mode of the kind on the middle story into the sheet record.
  void Details(int kind, Sheet& sheet) {
    TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), kind);
    generator.GenerateStory(Drawing(), &Story(1), Sink(sheet));
  }
  // Goes through all stories of the project, not just the middle one. The tests put slabs on the
  // middle story only, so the records come from there.
  TevRibBarList List() {
    TevOpenStoryDrawings drawings;
    return TevNervurBarList(TevSS(), project_, drawings);
  }
  // Gives the first record of the kind, or null if there is none. The pointer leads into the list,
  // which must stay alive as long as it is used.
  static const TevRibBarRecord* Find(const TevRibBarList& list, int32_t kind) {
    for (const TevRibBarRecord& r : list)
      if (r.kind == kind) return &r;
    return nullptr;
  }
  // The elevation is the first sub-entity of a line's block. The cast is unchecked, so the tests
  // built on it depend on that order.
  static TEV_BLOCK_ENTITY* Elevation(TEV_BLOCK_ENTITY& line) {
    return static_cast<TEV_BLOCK_ENTITY*>(line.SubEntities().at(0));
  }
  // 220 is the class of the default plain bars. With another class in the settings the expected
  // hooks would no longer match.
  static double Hook(int d) { return TevHookLength(d, 220); }
};

}  // namespace rib_details_test

using namespace rib_details_test;

TEST_F(RibDetails, RibLinesRunOverTheirSupportsFromRibsWithoutAStartNeighbour) {
  struct Case {
    const char* what;
    std::vector<double> xs;
    bool lastEdgeFree;
    // Added to the last slab's rib offset before the stage runs. 0.1 m is enough to break the
    // line, and each slab then gets a block with its own two supports.
    double misalign;  // moves the last slab's ribs off the line
    std::vector<std::vector<double>> lines;
  } cases[] = {
      {"two slabs over a beam: one block, two spans, three supports",
       {0, 4, 8},
       false,
       0,
       {{kBeamWidth, 4, kBeamWidth, 4, kBeamWidth}}},
      {"a rib ending at an edge without a beam: a support of width 0", {0, 5, 7}, true, 0, {{kBeamWidth, 5, kBeamWidth, 2, 0}}},
      {"ribs off each other's line: two blocks", {0, 4, 8}, false, 0.1, {{kBeamWidth, 4, kBeamWidth}, {kBeamWidth, 4, kBeamWidth}}},
  };
  // Keeps the cases apart in the one drawing they share, so that slabs and beams of an earlier
  // case don't touch the next.
  double shift = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case 20 m further along x.
    std::vector<double> xs = c.xs;
    for (double& x : xs) x += shift;
    shift += 20;
    std::vector<TEV_SLAB_ENTITY*> slabs = Row(xs, c.lastEdgeFree);
    slabs.back()->ribDoubles[TEV_RIB_D1] += c.misalign;
    TevRunRibSlabStage(TevSS(), Drawing());
    Sheet sheet;
    // The generator is made here and not through Details, because its lines and its mapping from
    // plan to elevation are read after the run.
    TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), TEV_SLAB_RIBBED);
    generator.GenerateStory(Drawing(), &Story(1), Sink(sheet));
    EXPECT_EQ(sheet.calls, 1);
    EXPECT_EQ(sheet.title, 23790);
    EXPECT_EQ(sheet.name, "1. KAT");
    EXPECT_EQ(sheet.blocks.size(), c.lines.size());
    ASSERT_EQ(generator.Lines().size(), c.lines.size());
    for (size_t l = 0; l < c.lines.size(); ++l) {
      const std::vector<TevRibSegment>& segments = generator.Lines()[l];
      ASSERT_EQ(segments.size(), c.lines[l].size());
      for (size_t i = 0; i < segments.size(); ++i) {
        // Supports stand at the even places and spans at the odd ones, so a line of n spans has 2n
        // + 1 segments and starts and ends with a support.
        const bool support = i % 2 == 0;
        EXPECT_EQ(segments[i].kind, support ? TEV_RIB_SEGMENT_SUPPORT : TEV_RIB_SEGMENT_SPAN) << i;
        EXPECT_NEAR(segments[i].length, c.lines[l][i], 1e-9) << i;
        if (support) {
          // A width of 0 marks the free end, and a support is either free or carried by a beam,
          // never both and never neither.
          EXPECT_EQ(segments[i].free, c.lines[l][i] == 0) << i;
          EXPECT_NE(segments[i].free, segments[i].carried) << i;
        }
      }
    }
    // The elevation's x of a plan point on the line: from the first rib's
    // start, past the first support; the middle beam's axis is where the
    // first span ends.
    if (c.lines.size() == 1 && c.lines[0].size() == 5) {
      // The shift of the case drops out: in the second case the plan x of 20 gives 0.25 and 25
      // gives 0.25 + 5 = 5.25.
      EXPECT_NEAR(generator.PlanToElevationX({xs[0], 0.26}), kBeamWidth, 1e-9);
      EXPECT_NEAR(generator.PlanToElevationX({xs[1], 0.26}), kBeamWidth + c.lines[0][1], 1e-9);
    }
    // The next case alone.
    for (TEV_SLAB_ENTITY* slab : slabs) slab->constructionType = TEV_SLAB_PLAIN;
  }
}

TEST_F(RibDetails, AWaffleSlabGivesALineForTheTypicalRibOfEachFamilyWithItsOwnWidth) {
  // 6 x 4 waffle, ribs 1 m apart: the typical rib along x spans 6 m, the
  // one along y 4 m.
  Story(1).codeText = "1";
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_WAFFLE, 0, 0, 6, 4, BeamBox(0, 0, 6, 4));
  slab->entityId = "D3";
  // Only the second family's width is changed. The first label must still show the fixture's 20
  // cm, the second one 25.
  slab->ribDoubles[TEV_WAFFLE_WB] = 0.25;
  TevRunRibSlabStage(TevSS(), Drawing());
  ASSERT_EQ(slab->ribResults.size(), 2u);
  TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), TEV_SLAB_WAFFLE);
  Sheet sheet;
  generator.GenerateStory(Drawing(), &Story(1), Sink(sheet));
  EXPECT_EQ(sheet.title, 23800);
  ASSERT_EQ(sheet.blocks.size(), 2u);
  const struct {
    double span;
    const char* label;
  } expected[2] = {{6, "D103 20/30"}, {4, "D103A 25/30"}};
  // D3 on the story with code 1 reads D103: the story's code, then the number in two digits. The
  // rib of the second family has an A after it.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const std::vector<TevRibSegment>& line = generator.Lines().at(k);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_NEAR(line[0].length, kBeamWidth, 1e-9);
    EXPECT_NEAR(line[1].length, expected[k].span, 1e-9);
    EXPECT_NEAR(line[2].length, kBeamWidth, 1e-9);
    EXPECT_EQ(Elevation(*sheet.blocks[k])->Texts().at(0).text, expected[k].label);
  }
}

// The sink is called even when there is nothing to draw, so whoever receives the sheets learns
// that the run took place.
TEST_F(RibDetails, AStoryWithoutSlabsOfTheKindHandsTheSheetsAnEmptyList) {
  Row({0, 4});
  TevRunRibSlabStage(TevSS(), Drawing());
  Sheet sheet;
  Details(TEV_SLAB_WAFFLE, sheet);
  EXPECT_EQ(sheet.calls, 1);
  EXPECT_EQ(sheet.title, 23800);
  EXPECT_TRUE(sheet.blocks.empty());
}

TEST_F(RibDetails, ABeamMuchDeeperThanTheRibIsCutByAHiddenLineOverhangingIt) {
  struct Case {
    double beamHeight;
    bool cut;
  } cases[] = {{0.5, false}, {1.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beamHeight);
    // Ten times the beam's height places the cases at x = 5 to 9 and 10 to 14, clear of each
    // other.
    std::vector<TEV_SLAB_ENTITY*> slabs = Row({10 * c.beamHeight, 10 * c.beamHeight + 4});
    // These two parents are the beams under the rib's ends. Their height has to be set before the
    // stage and the drawing, which take the supports from them.
    for (TEV_ENTITY* parent : {slabs[0]->GetParent(2), slabs[0]->GetParent(3)})
      static_cast<TEV_BEAM_ENTITY*>(parent)->height = c.beamHeight;
    TevRunRibSlabStage(TevSS(), Drawing());
    Sheet sheet;
    Details(TEV_SLAB_RIBBED, sheet);
    ASSERT_EQ(sheet.blocks.size(), 1u);
    TEV_BLOCK_ENTITY* elevation = Elevation(*sheet.blocks[0]);
    // Horizontal hidden lines: 0.3 below the rib bottom (-0.3), 0.1 past
    // both faces of each beam.
    std::vector<std::pair<double, double>> cuts;
    // The elevation's sub-entities are all hidden lines. Its solid edges are kept as segments,
    // which is where the uncut beam's bottom is looked for below.
    for (TEV_ENTITY* e : elevation->SubEntities()) {
      auto* line = static_cast<TEV_LINE_ENTITY*>(e);
      ASSERT_EQ(line->LineType()->name, "HIDDEN2");
      if (std::fabs(line->Y[0] - line->Y[1]) > 1e-9) continue;  // the section mark
      EXPECT_NEAR(line->Y[0], -0.6, 1e-9);
      // The ends are put in order here and the lines sorted afterwards, so neither the direction
      // nor the order of drawing matters.
      cuts.push_back({std::min(line->X[0], line->X[1]), std::max(line->X[0], line->X[1])});
    }
    std::sort(cuts.begin(), cuts.end());
    if (!c.cut) {
      EXPECT_TRUE(cuts.empty());
      // The bottom edge of the beam is drawn at its bottom.
      bool bottom = false;
      // The elevation's y is 0 at the top of the rib, so the bottom of a beam 0.5 high is at -0.5.
      for (const TevBlockSegment& s : elevation->Segments())
        bottom |= std::fabs(s.p1.y + 0.5) < 1e-9 && std::fabs(s.p2.y + 0.5) < 1e-9;
      EXPECT_TRUE(bottom);
    } else {
      ASSERT_EQ(cuts.size(), 2u);
      // With beams 0.25 wide and a span of 4 the cuts run from -0.1 to 0.35 and from 4.15 to 4.6.
      EXPECT_NEAR(cuts[0].first, -0.1, 1e-9);
      EXPECT_NEAR(cuts[0].second, kBeamWidth + 0.1, 1e-9);
      EXPECT_NEAR(cuts[1].first, kBeamWidth + 4 - 0.1, 1e-9);
      EXPECT_NEAR(cuts[1].second, 2 * kBeamWidth + 4 + 0.1, 1e-9);
    }
    for (TEV_SLAB_ENTITY* slab : slabs) slab->constructionType = TEV_SLAB_PLAIN;
  }
}

TEST_F(RibDetails, RibLabelsGiveTheNameAndTheSizesInCentimetresRoundedHalfAwayFromZero) {
  // The exact halves are what matters: 12.5 gives 13 and 32.5 gives 33, where rounding to the even
  // number would give 12 and 32. 12.4 stays 12.
  struct Case {
    const char* name;
    double width, height;
    const char* label;
  } cases[] = {
      {"D7", 0.12, 0.30, "N107 12/30"},
      {"D7", 0.125, 0.30, "N107 13/30"},
      {"D7", 0.12, 0.325, "N107 12/33"},
      {"D7", 0.124, 0.30, "N107 12/30"},
      {"D12", 0.12, 0.30, "N112 12/30"},
      {"X5", 0.12, 0.30, "X5 12/30"},  // not a slab name of the rule: as it stands
  };
  Story(1).codeText = "1";
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  TevRunRibSlabStage(TevSS(), Drawing());
  for (const Case& c : cases) {
    // Name and sizes are changed after the stage has run, so the label must come from the slab as
    // it is when drawn.
    slabs[0]->entityId = c.name;
    slabs[0]->ribDoubles[TEV_RIB_W] = c.width;
    slabs[0]->ribDoubles[TEV_RIB_H] = c.height;
    Sheet sheet;
    Details(TEV_SLAB_RIBBED, sheet);
    ASSERT_EQ(sheet.blocks.size(), 1u);
    const std::vector<TevBlockText>& texts = Elevation(*sheet.blocks[0])->Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, c.label) << c.width << " x " << c.height;
    // The text starts 0.16 to the right of the first support's inner face, at x = 0.41, and 0.06
    // above the rib's top.
    EXPECT_NEAR(texts[0].position.x, kBeamWidth + 0.16, 1e-9);
    EXPECT_NEAR(texts[0].position.y, 0.06, 1e-9);
    // The block keeps the slab's bare name, such as D7. Only the text in the elevation is made up
    // with story and sizes.
    EXPECT_EQ(sheet.blocks[0]->entityId, c.name);
  }
}

TEST_F(RibDetails, TheBarListCountsBarsTimesTheRibsOfTheTypeAndAddsUpThePieces) {
  // A typical rib of 8 ribs of its type with 2 bottom bars of 12.
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  TevRunRibSlabStage(TevSS(), Drawing());
  // Set after the stage, so the count of 16 comes from 2 bars times this 8 and not from the slab's
  // own size.
  slabs[0]->ribCounts[0] = 8;
  TevBeamRebar bars;
  bars.spanBottomDiameter = 12, bars.spanBottomCount = 2;
  SetBars(slabs, bars);
  const TevRibBarList list = List();
  ASSERT_EQ(list.size(), 1u);
  const TevRibBarRecord& r = list[0];
  EXPECT_EQ(r.kind, TEV_RIB_BAR_BOTTOM);
  EXPECT_EQ(r.count, 16);
  EXPECT_EQ(r.diameter, 12);
  // Simply supported: through both beams to their far faces less the beam
  // cover, bent up over H - 2c at both ends.
  const double leg = 0.3 - 2 * kRibCover, main = 4 + 2 * (kBeamWidth - kBeamCover);
  // The record holds each hook already doubled, then the two legs and the straight part. -1 marks
  // a piece this kind of bar doesn't have, and it must not enter the total.
  const double expected[7] = {2 * Hook(12), 2 * Hook(12), leg, leg, main, -1, -1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(r.lengths[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(r.totalLength, 4 * Hook(12) + 2 * leg + main, 1e-9);
}

TEST_F(RibDetails, RibNamesFollowTheSlabsKindAndTypicalRib) {
  // A ribbed slab's D turns into N and a waffle's stays D, lowercase included. The story's code
  // "2" goes before the two-digit number, so 7 gives 207. X5 comes back untouched, without the A
  // that its index of 1 would otherwise bring.
  struct Case {
    const char* name;
    int kind, index;
    const char* shown;
  } cases[] = {
      {"D7", TEV_SLAB_RIBBED, 0, "N207"}, {"D7", TEV_SLAB_RIBBED, 1, "N207A"}, {"d7", TEV_SLAB_WAFFLE, 1, "D207A"},
      {"D1234", TEV_SLAB_RIBBED, 0, "D1234"},  // more digits than the name has room for
      {"DX", TEV_SLAB_RIBBED, 1, "DXA"},       // no number: the name, and the second rib's "A"
      {"X5", TEV_SLAB_WAFFLE, 1, "X5"},
  };
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  for (const Case& c : cases) {
    slabs[0]->entityId = c.name;
    slabs[0]->constructionType = c.kind;
    EXPECT_EQ(TevParseSectionNameShort(TevSS(), *slabs[0], c.index, "2"), c.shown) << c.name << " " << c.index;
  }
}

TEST_F(RibDetails, TheListLeavesOutGroupsWithoutBarsAndDiametersAbove24) {
  // 24 is the last diameter listed and 26 the first left out. A rib type with 0 ribs gives no
  // record either, although its bars are set.
  struct Case {
    int typical, diameter;
    bool listed;
  } cases[] = {{8, 24, true}, {8, 26, false}, {0, 12, false}};
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  TevRunRibSlabStage(TevSS(), Drawing());
  for (const Case& c : cases) {
    slabs[0]->ribCounts[0] = c.typical;
    TevBeamRebar bars;
    bars.spanTop = {c.diameter, 3, 1};
    SetBars(slabs, bars);
    const TevRibBarList list = List();
    EXPECT_EQ(list.size(), c.listed ? 1u : 0u) << c.typical << " " << c.diameter;
    if (c.listed && !list.empty()) {
      EXPECT_EQ(list[0].kind, TEV_RIB_BAR_TOP);
      // 3 bars in each of 8 ribs make 24.
      EXPECT_EQ(list[0].count, 3 * c.typical);
    }
  }
}

TEST_F(RibDetails, BottomBarsOfTwoSpansAtOneLevelRunIntoEachOtherWithoutLegsAtTheCommonBeam) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4, 8});
  TevRunRibSlabStage(TevSS(), Drawing());
  for (TEV_SLAB_ENTITY* slab : slabs) slab->ribCounts[0] = 1;
  TevBeamRebar bars;
  bars.spanBottomDiameter = 12, bars.spanBottomCount = 2;
  SetBars(slabs, bars);
  const TevRibBarList list = List();
  ASSERT_EQ(list.size(), 2u);
  const double leg = 0.3 - 2 * kRibCover, ld = TevBeamDevelopmentLength(TevSS(), 12);
  // The first span: bent at the outer beam, on into the second span by the
  // development length beyond the middle beam; the second the other way.
  const double main = (kBeamWidth - kBeamCover) + 4 + kBeamWidth + ld;
  // Piece 2 is the leg at the bar's start and piece 3 the one at its end. Where a bar runs on into
  // the neighbour its leg is 0, not the -1 of a piece that doesn't exist.
  const double legs[2][2] = {{leg, 0}, {0, leg}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(list[k].kind, TEV_RIB_BAR_BOTTOM);
    EXPECT_NEAR(list[k].lengths[2], legs[k][0], 1e-9);
    EXPECT_NEAR(list[k].lengths[3], legs[k][1], 1e-9);
    EXPECT_NEAR(list[k].lengths[4], main, 1e-9);
  }
}

TEST_F(RibDetails, TheBarsOfASpanBesideACantileverRunOnToItsFreeEnd) {
  // 5 m on beams, then 2 m out to an edge without a beam.
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 5, 7}, true);
  TevRunRibSlabStage(TevSS(), Drawing());
  for (TEV_SLAB_ENTITY* slab : slabs) slab->ribCounts[0] = 1;
  TevBeamRebar bars;
  bars.spanBottomDiameter = 12, bars.spanBottomCount = 2;
  SetBars(slabs, bars);
  const TevRibBarList list = List();
  // One record: the cantilever draws no bars of its own.
  ASSERT_EQ(list.size(), 1u);
  const double leg = 0.3 - 2 * kRibCover;
  EXPECT_NEAR(list[0].lengths[2], leg, 1e-9);
  EXPECT_NEAR(list[0].lengths[3], leg, 1e-9);  // bent at the free end
  // 0.22 + 5 + 0.25 + 2 - 0.015 = 7.455. At the free end there is no beam to reach into, so the
  // rib's smaller cover is taken off instead of the beam's.
  EXPECT_NEAR(list[0].lengths[4], (kBeamWidth - kBeamCover) + 5 + kBeamWidth + 2 - kRibCover, 1e-9);
}

TEST_F(RibDetails, SideBarsComeInPairsAtLevelsDividingATallRib) {
  // The usual rib of 0.3 needs no side bars. The 1.3 one gets two levels, which divide its height
  // into three equal parts.
  struct Case {
    double height;
    int levels;
  } cases[] = {{0.3, 0}, {1.3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    std::vector<TEV_SLAB_ENTITY*> slabs = Row({20 * c.height, 20 * c.height + 4});
    TevRunRibSlabStage(TevSS(), Drawing());
    slabs[0]->ribCounts[0] = 3;
    slabs[0]->ribDoubles[TEV_RIB_H] = c.height;
    // Empty bars wipe out the stage's design, so the side bars found afterwards come from the
    // rib's height alone.
    SetBars(slabs, TevBeamRebar{});
    TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), TEV_SLAB_RIBBED);
    // Has to be set before the story is generated. The records and shapes are then collected
    // during the run, and the sink still receives the line's block.
    generator.SetListMode(true);
    Sheet sheet;
    generator.GenerateStory(Drawing(), &Story(1), Sink(sheet));
    const TevRibBarList list = generator.TakeBarList();
    const TevRibBarRecord* side = Find(list, TEV_RIB_BAR_SIDE);
    std::vector<const TevRibBarShape*> shapes;
    for (const TevRibBarShape& s : generator.Shapes())
      if (s.kind == TEV_RIB_BAR_SIDE) shapes.push_back(&s);
    if (c.levels == 0) {
      EXPECT_EQ(side, nullptr);
      EXPECT_TRUE(shapes.empty());
    } else {
      ASSERT_NE(side, nullptr);
      // Two bars of 10 a level, one at each face: 4 bars in each of the 3
      // ribs of the type.
      EXPECT_EQ(side->count, 2 * c.levels * 3);
      EXPECT_EQ(side->diameter, 10);
      ASSERT_EQ(shapes.size(), 1u);
      // The mark on the drawing counts the bars of one rib, 4, while the record counts those of
      // the whole type. One shape stands for all four.
      EXPECT_EQ(shapes[0]->mark, "4" + kPlain + "10");
      EXPECT_NEAR(side->lengths[0], 2 * Hook(10), 1e-9);
    }
    // The section's dots at 1.3 / 3 and 2 x 1.3 / 3 below the top.
    ASSERT_EQ(sheet.blocks.size(), 1u);
    std::vector<double> levels;
    for (TEV_ENTITY* e : sheet.blocks[0]->SubEntities()) {
      auto* block = static_cast<TEV_BLOCK_ENTITY*>(e);
      // Without the elevation, what is left to search is the section, where the side bars appear
      // as dots.
      if (block == Elevation(*sheet.blocks[0])) continue;
      for (const TevBlockSymbol& s : block->Symbols())
        if (std::fabs(s.radius - 0.005) < 1e-12) levels.push_back(s.centre.y);
    }
    // Both faces have a dot at each level, so every level turns up twice. The sort must come
    // first, since unique only merges neighbours.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                 levels.end());
    ASSERT_EQ(levels.size(), static_cast<size_t>(c.levels));
    // Counted from the bottom up: -1.3 + 0.433 = -0.867, then -0.433.
    for (int k = 0; k < c.levels; ++k) EXPECT_NEAR(levels[k], -c.height + (k + 1) * c.height / 3, 1e-9) << k;
    for (TEV_SLAB_ENTITY* slab : slabs) slab->constructionType = TEV_SLAB_PLAIN;
  }
}

TEST_F(RibDetails, StirrupsAreListedOncePerLineFromTheSpanOverTheSpacingAndTwiceInAWideRib) {
  struct Case {
    double width;
    int perPlace;
    double shapeWidth;
  } cases[] = {{0.12, 1, 0.12 - 2 * kRibCover}, {0.45, 2, (0.45 - 2 * kRibCover) * 2 / 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::vector<TEV_SLAB_ENTITY*> slabs = Row({100 * c.width, 100 * c.width + 4, 100 * c.width + 8});
    TevRunRibSlabStage(TevSS(), Drawing());
    for (TEV_SLAB_ENTITY* slab : slabs) {
      slab->ribCounts[0] = 8;
      slab->ribDoubles[TEV_RIB_W] = c.width;
    }
    TevBeamRebar bars;
    bars.stirrupDiameter = 8, bars.stirrupSpacing = 15;
    SetBars(slabs, bars);
    const TevRibBarList list = List();
    // One record for the line of two ribs: 4 / 0.15 = 26.7, rounded 27.
    ASSERT_EQ(list.size(), 1u);
    const TevRibBarRecord& r = list[0];
    EXPECT_EQ(r.kind, TEV_RIB_BAR_STIRRUPS);
    // 27 places x 8 ribs give 216 stirrups in the narrow rib and 432 in the wide one.
    EXPECT_EQ(r.count, 27 * 8 * c.perPlace);
    const double hook = 2 * TevStirrupHookLength(8, 220), h = 0.3 - 2 * kRibCover;
    // Two hooks, then the four sides in turn as width, height, width, height. A stirrup uses six
    // pieces and the seventh stays -1.
    const double expected[7] = {hook, hook, c.shapeWidth, h, c.shapeWidth, h, -1};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(r.lengths[i], expected[i], 1e-9) << i;
    EXPECT_NEAR(r.totalLength, 2 * hook + 2 * c.shapeWidth + 2 * h, 1e-9);
    for (TEV_SLAB_ENTITY* slab : slabs) slab->constructionType = TEV_SLAB_PLAIN;
  }
}

TEST_F(RibDetails, WithSelectedSlabsOnlyALineIsKeptOrLeftOutWholeByItsFirstRib) {
  struct Case {
    bool firstSelected, secondSelected;
    size_t blocks;
  } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 0}, {true, true, 1}};
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4, 8});
  TevRunRibSlabStage(TevSS(), Drawing());
  // With this flag set the generator keeps to the selection. Without it the selection would not
  // matter and every case would give one block.
  TevStructSubView(TevSS(), TevStructSub::kSheets).SetFlag(TevSheets::kFlag114, true);
  for (const Case& c : cases) {
    Drawing().Selection().Clear(false);
    if (c.firstSelected) Drawing().Selection().Add(slabs[0], false);
    if (c.secondSelected) Drawing().Selection().Add(slabs[1], false);
    TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), TEV_SLAB_RIBBED);
    Sheet sheet;
    generator.GenerateStory(Drawing(), &Story(1), Sink(sheet));
    EXPECT_EQ(sheet.blocks.size(), c.blocks) << c.firstSelected << c.secondSelected;
    if (c.blocks) {
      // All five segments are there even when just the first slab is selected: the line isn't cut
      // off at the unselected one.
      EXPECT_EQ(generator.Lines().at(0).size(), 5u);
    }
  }
}

TEST_F(RibDetails, TheListWalksEveryStoryLendingTheClosedOnesAndGivingThemBack) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  TevRunRibSlabStage(TevSS(), Drawing());
  slabs[0]->ribCounts[0] = 1;
  TevBeamRebar bars;
  bars.spanTop = {10, 2, 1};
  SetBars(slabs, bars);
  // Stories 0 and 2 have no window.
  ASSERT_FALSE(Story(0).HasDrawing());
  ASSERT_FALSE(Story(2).HasDrawing());
  // Counts the calls and passes them on to the real lender, so the stories are truly lent drawings
  // while the list is made.
  struct Counting : TevOpenStoryDrawings {
    TevDrawing* Acquire(TevStory& story) override {
      ++acquired;
      return TevOpenStoryDrawings::Acquire(story);
    }
    void Release(TevStory& story) override {
      ++released;
      TevOpenStoryDrawings::Release(story);
    }
    int acquired = 0, released = 0;
  } drawings;
  const TevRibBarList list = TevNervurBarList(TevSS(), project_, drawings);
  // The open middle story is acquired and released like the closed ones, so the two counts must
  // match at 3.
  EXPECT_EQ(drawings.acquired, 3);
  EXPECT_EQ(drawings.released, 3);
  EXPECT_FALSE(Story(0).HasDrawing());
  EXPECT_FALSE(Story(2).HasDrawing());
  // Giving back must not close a story that was open before the walk.
  EXPECT_TRUE(Story(1).HasDrawing());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, TEV_RIB_BAR_TOP);
}

TEST_F(RibDetails, BlocksPlacedInTheWindowStackByTheirWidthsPlusOne) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4, 8});
  // Puts the second slab's rib off the first one's line, so that there are two blocks to stack.
  slabs.back()->ribDoubles[TEV_RIB_D1] += 0.1;
  TevRunRibSlabStage(TevSS(), Drawing());
  TEV_NERVUR_DRAWING_GENERATOR generator(TevSS(), TEV_SLAB_RIBBED);
  // Without a sink the blocks stay with the generator, which is what allows them to be placed in a
  // window afterwards.
  generator.GenerateStory(Drawing(), &Story(1), nullptr);
  ASSERT_EQ(generator.Blocks().size(), 2u);
  std::vector<double> widths;
  for (const auto& block : generator.Blocks()) {
    // The box has to be computed before it is read, and the widths are taken before placing moves
    // the blocks.
    block->ComputeExtents();
    widths.push_back(block->box.x2 - block->box.x1);
  }
  // The addresses are noted before placing, so that the entities found in the sheet can be shown
  // to be these very blocks and not copies.
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (const auto& block : generator.Blocks()) blocks.push_back(block.get());
  generator.PlaceBlocksInWindow();
  ASSERT_NE(generator.SheetDrawing(), nullptr);
  std::vector<TEV_ENTITY*> held;
  for (TEV_ENTITY* e : TevEntities(generator.SheetDrawing()->Entities())) held.push_back(e);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0], blocks[0]);
  EXPECT_NEAR(blocks[0]->Base().y, 0, 1e-9);
  // The step in y is the first block's extent in x plus 1, not its height. The x of the base stays
  // 0.
  EXPECT_NEAR(blocks[1]->Base().y, widths[0] + 1, 1e-9);
  EXPECT_NEAR(blocks[1]->Base().x, 0, 1e-9);
}

TEST_F(RibDetails, TheLineBlocksGoOntoNumberedSheetsTitledByTheStoryAndTheKind) {
  Row({0, 4, 8});
  TevRunRibSlabStage(TevSS(), Drawing());
  struct Host : TevSheetHost {
    // The host owns every drawing it opens and the run gets a bare pointer, so the sheets can
    // still be looked at when the run is over.
    TevDrawing* OpenSheet(const std::string& title) override {
      titles.push_back(title);
      sheets.push_back(std::make_unique<TevDrawing>());
      return sheets.back().get();
    }
    void ZoomSheet(TevDrawing&, const GeoBox&) override {}
    std::vector<std::string> titles;
    std::vector<std::unique_ptr<TevDrawing>> sheets;
  } host;
  TevNervurDetailDrawings(TevSS(), Drawing(), &Story(1), host);
  ASSERT_EQ(host.titles, std::vector<std::string>{"1. KAT-Nervür Açılımları-1. Pafta"});
  // The paper's four lines and the one line block, which owns its bars'
  // shapes beside the elevation and the section.
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (TEV_ENTITY* e : TevEntities(host.sheets[0]->Entities()))
    if (e->typeCode == TEV_TYPE_BLOCK) blocks.push_back(static_cast<TEV_BLOCK_ENTITY*>(e));
  ASSERT_EQ(blocks.size(), 1u);
  // The block's link to its drawing must now lead to the sheet it was put on.
  EXPECT_EQ(blocks[0]->drawing, host.sheets[0].get());
  int bars = 0;
  // The comparison adds 1 for each bar shape and 0 for the elevation and the section.
  for (TEV_ENTITY* e : blocks[0]->SubEntities()) bars += e->typeCode == TEV_TYPE_STEEL;
  EXPECT_GT(bars, 0);
  // A waffle run on the same story opens its empty sheet all the same.
  TevKasetDetailDrawings(TevSS(), Drawing(), &Story(1), host);
  ASSERT_EQ(host.titles.size(), 2u);
  EXPECT_EQ(host.titles[1], "1. KAT-Kaset Açılımları-1. Pafta");
}

TEST_F(RibDetails, TheSheetsAreLaidOutByTheSettingsHandedIn) {
  // The paper of 1189 x 841 mm at the block's scale: 1:20 gives a sheet of
  // 23.78 x 16.82 m, 1:50 of 59.45 x 42.05 m. The program's block is not
  // read, and the story is regenerated with the block handed in.
  Row({0, 4, 8});
  TevRunRibSlabStage(TevSS(), Drawing());
  struct Case {
    double scale;
    double width, height;
  } cases[] = {{20, 23.78, 16.82}, {50, 59.45, 42.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // The scale is changed in a copy, under the entry called kMargin, and the program's own block
    // keeps its value. Code that read the program's block would therefore give the same sheet in
    // both cases.
    TevStructSettings block = TevSS();
    TevStructSubView(block, TevStructSub::kSheets).SetDouble(TevSheets::kMargin, c.scale);
    struct Host : TevSheetHost {
      TevDrawing* OpenSheet(const std::string&) override {
        sheets.push_back(std::make_unique<TevDrawing>());
        return sheets.back().get();
      }
      void ZoomSheet(TevDrawing&, const GeoBox&) override {}
      std::vector<std::unique_ptr<TevDrawing>> sheets;
    } host;
    // The run is wrapped in a watch on the program's settings, so a read of them is caught even
    // where it would not change the sheet's size.
    TevExpectProgramSettingsUnread([&] { TevNervurDetailDrawings(block, Drawing(), &Story(1), host); },
                                   "the rib details");
    ASSERT_EQ(host.sheets.size(), 1u);
    // The paper's lower left corner is at the origin and its frame is the outermost thing drawn,
    // so the largest line ends give its width and height.
    double right = 0, top = 0;
    for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(host.sheets[0]->Entities()))
      for (int i = 0; i < 2; ++i) right = std::max(right, line->X[i]), top = std::max(top, line->Y[i]);
    EXPECT_NEAR(right, c.width, 1e-9);
    EXPECT_NEAR(top, c.height, 1e-9);
  }
}

TEST_F(RibDetails, BlocksNoSheetTakesGoWithTheRun) {
  Row({0, 4, 8});
  TevRunRibSlabStage(TevSS(), Drawing());
  struct NoSheets : TevSheetHost {
    TevDrawing* OpenSheet(const std::string&) override {
      ++asked;
      // No drawing is given, so no block can change owner.
      return nullptr;
    }
    void ZoomSheet(TevDrawing&, const GeoBox&) override {}
    int asked = 0;
  } host;
  // The line block stays the run's and goes with it: nothing placed,
  // nothing freed twice.
  TevNervurDetailDrawings(TevSS(), Drawing(), &Story(1), host);
  // The host is asked once: after the refusal the run doesn't try again.
  EXPECT_EQ(host.asked, 1);
}

TEST(RibBarList, TotalLengthsAddThePiecesOfEachKindWithBothHooksTwice) {
  // Nine different values, so a piece left out or counted twice shows in the sum. The first two
  // are the hooks and go in doubled, 2 and 4.
  const TevRibBarPieces pieces = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    int32_t kind;
    double total;
  } cases[] = {
      {TEV_RIB_BAR_STIRRUPS, 2 + 4 + 3 + 4 + 5 + 6},
      {TEV_RIB_BAR_BENT, 2 + 4 + 3 + 4 + 5 + 6 + 7 + 8 + 9},
      {TEV_RIB_BAR_BOTTOM, 2 + 4 + 3 + 4 + 5},
      {TEV_RIB_BAR_TOP, 2 + 4 + 3 + 4 + 5},
      {TEV_RIB_BAR_SIDE, 2 + 4 + 3},
      {TEV_RIB_BAR_SUPPORT, 2 + 4 + 3 + 4 + 5},
      {32490, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TevRibBarTotalLength(c.kind, pieces), c.total) << c.kind;
}
