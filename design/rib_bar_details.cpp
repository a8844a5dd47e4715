// The bars of each span of a rib line: every bar group of the rib as
// lines in the elevation with its hooks and mark, and as a bar shape in a
// row below; the stirrups' spacing; and in list mode one record per group.
#include <algorithm>
#include <cmath>

#include "annotation/block_entity.h"
#include "annotation/steel_entity.h"
#include "annotation/steel_makers.h"
#include "design/code_checks.h"
#include "design/rib_details.h"
#include "elements/rib_result.h"
#include "elements/slab_entity.h"

namespace rib_bar_details {

constexpr double kBarsPi = 3.14159265358979323846;
// Marker values, not levels: only when elevation and height both equal them does InBarZone take a
// span to have no bar zone.
constexpr double kBarsNoElevation = -12345.0, kBarsNoHeight = -123456.0;

// The slack grows with the level, so a bar right at a zone's edge still counts after rounding: at
// level 3 it is 1e-7 + 3e-7 = 4e-7.
double BarTolerance(double x) { return 1e-7 + 1e-7 * std::fabs(x); }

// Whether a bar level lies in the bar zone of a span of elevation e and
// height h: from its bottom bar level to its top bar level.
bool InBarZone(double level, double e, double h, double c) {
  if (e == kBarsNoElevation && h == kBarsNoHeight) return false;
  // With e = 3, h = 0.32 and c = 0.02 the zone runs from 2.70 to 2.98. A neighbour whose top lies
  // 0.1 lower ends at 2.88, so a top bar at 2.98 does not go on into it.
  const double low = e - h + c, high = e - c;
  return level >= low - BarTolerance(low) && level <= high + BarTolerance(high);
}

// A count without a diameter, or the reverse, is treated as no bars.
bool GroupHasBars(const TevBarGroup& g) { return g.count > 0 && g.diameter > 0; }

double BarRadians(double degrees) { return degrees * kBarsPi / 180; }

}  // namespace rib_bar_details

using namespace rib_bar_details;

// Finds where a bar at this level starts and ends, each end on its own. If the neighbouring span's
// bar zone holds the level, the bar runs on: to the cover at that neighbour's free far end, with a
// leg, or else one development length past the support, without one. Otherwise it stops in its own
// support with a leg.
TEV_NERVUR_DRAWING_GENERATOR::Run TEV_NERVUR_DRAWING_GENERATOR::RunOf(const Span& s, double level, int diameter,
                                                                      bool legs) {
  const double c = ribCover_, cb = beamCover_;
  const double ld = TevBeamDevelopmentLength(settings_, diameter);
  Run run;
  // Start.
  if (s.prevRib >= 0 && InBarZone(level, s.prevE, s.prevH, c)) {
    if (SideFree(s.prevRib, 0)) {  // a cantilever: on to its free end
      run.x1 = s.x0 - s.l0 - s.prevL + c;
      // The leg takes the neighbour's depth between covers, not this span's, because the bar is
      // bent at the neighbour's end.
      run.leg1 = s.prevH - 2 * c;
    } else {
      run.x1 = s.x0 - s.l0 - ld;
    }
  } else {
    // The beam's cover is kept from the support's outer face: x0 = 0.5, l0 = 0.5 and cb = 0.03
    // start the bar at 0.03. A support of zero length has no beam to enter, so the rib's own cover
    // is kept from the span's edge.
    run.x1 = s.l0 > 1e-7 ? s.x0 - (s.l0 - cb) : s.x0 + c;
    run.leg1 = s.H - 2 * c;
  }
  // End.
  const double end = s.x0 + s.L;
  if (s.nextRib >= 0 && InBarZone(level, s.nextE, s.nextH, c)) {
    if (SideFree(s.nextRib, 1)) {
      run.x2 = end + s.l1 + s.nextL - c;
      run.leg2 = s.nextH - 2 * c;
    } else {
      run.x2 = end + s.l1 + ld;
    }
  } else {
    run.x2 = s.l1 > 1e-7 ? end + (s.l1 - cb) : end - c;
    run.leg2 = s.H - 2 * c;
  }
  // Dropping the legs leaves both ends where they are; DrawSideBars relies on this for its
  // straight bars.
  if (!legs) run.leg1 = run.leg2 = 0;
  return run;
}

// The bar line with its legs and hooks: a bottom bar bends up, a top bar
// down; a hook points along the bar where it goes on, into the support
// where it is bent.
void TEV_NERVUR_DRAWING_GENERATOR::DrawRun(const Run& run, double level, int diameter, bool top) {
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  const double hook = TevHookLength(diameter, steelClass_);
  const double sign = top ? -1 : 1;
  block.AddLine(run.x1, level, run.x2, level, barColour_);
  const auto end = [&](double x, double leg, double continuing, double bent) {
    double y = level;
    if (leg > 1e-7) {
      block.AddLine(x, level, x, level + sign * leg, barColour_);
      y = level + sign * leg;
    }
    const double a = BarRadians(leg > 1e-7 ? bent : continuing);
    if (hook > 1e-7) block.AddLine(x, y, x + hook * std::cos(a), y + hook * std::sin(a), barColour_);
  };
  // The angles turn both hooks back towards the bar's middle: 45 and 315 point right from the
  // start, 135 and 225 left from the end. A straight bottom bar hooks upwards, while after a leg
  // the hook at the leg's tip points down again; top bars mirror this.
  end(run.x1, run.leg1, top ? 315 : 45, top ? 45 : 315);
  end(run.x2, run.leg2, top ? 225 : 135, top ? 135 : 225);
}

// Each call uses up a row, so call it once per shape; DrawBars resets the counter for each span.
// With depth 0.28 and barRowY_ = -1 the first row is at -1.66 and the second at -2.29. Alternate
// spans sit 0.1 lower, because bars running past a support would otherwise meet the neighbour's
// shapes in the same row.
double TEV_NERVUR_DRAWING_GENERATOR::NextShapeY(const Span& s) {
  const double depth = s.H - 2 * ribCover_;
  const double first = (barRowY_ - 2 * depth) - 0.1 - (s.alternate ? 0.1 : 0);
  return first - (shapeRow_++) * (depth + 0.35);
}

// The shape made by its maker in the sheet drawing and taken into the
// line block (the list mode draws no shapes).
void TEV_NERVUR_DRAWING_GENERATOR::AddShape(const TevRibBarShape& shape) {
  // Kept before the early return, so shapes_ is filled in list mode too.
  shapes_.push_back(shape);
  if (listMode_ || !sheet_ || !lineBlock_) return;
  const char* mark = shape.mark.c_str();
  TEV_STEEL_ENTITY* bar = nullptr;
  switch (shape.form) {
    case TevRibBarShape::Straight:
      bar = TevMakeBarEntity(*sheet_, 0, shape.hook, shape.startLeg, shape.main, shape.endLeg, shape.legsUp, shape.x,
                             shape.y, 0, 0.1, mark, barColour_, markColour_, totalColour_, true);
      break;
    case TevRibBarShape::Bent:
      // Legs and the middle run below the top runs.
      bar = TevMakeBentBarEntity(*sheet_, 0, shape.hook, shape.startLeg, shape.first, shape.middle, shape.last,
                                 shape.endLeg, shape.rise, 45, false, shape.x, shape.y, 0, 0, 0.1, mark, barColour_,
                                 markColour_, totalColour_, true, 1);
      break;
    case TevRibBarShape::Stirrup:
      // This maker is given no mark, so the mark is written as separate text to the right of the
      // stirrup at mid height.
      bar = TevMakeHookedBarEntity(*sheet_, shape.x, shape.y, shape.width, shape.height, shape.hook, 0, barColour_,
                                   markColour_, 0.1, true);
      lineBlock_->AddText(shape.mark, shape.x + shape.width + 0.05, shape.y + shape.height / 2, smallTextHeight_,
                          "Symbol", 0, markColour_, 0, 24);
      break;
  }
  if (bar) lineBlock_->AddSubEntity(bar);
}

// A straight bar's shape between the run's ends, and its record.
void TEV_NERVUR_DRAWING_GENERATOR::StraightShape(const Span& s, int32_t kind, int count, int d, const Run& run,
                                                 bool legsUp) {
  TevRibBarShape bar;
  bar.kind = kind;
  bar.count = count;
  bar.diameter = d;
  bar.hook = TevHookLength(d, steelClass_);
  bar.startLeg = run.leg1;
  bar.endLeg = run.leg2;
  // Only the straight part between the ends; legs and hooks are separate pieces in the record.
  bar.main = run.x2 - run.x1;
  bar.x = run.x1;
  bar.y = NextShapeY(s);
  bar.legsUp = legsUp;
  // The mark shows the bars of one rib, while the record multiplies by the slab's number of such
  // ribs: 2 bars in 5 ribs are marked as 2 and listed as 10.
  bar.mark = Mark(count, d, false);
  AddShape(bar);
  // The order matters: two hooks, two legs, then the main length. TevRibBarTotalLength adds the
  // first five pieces for these kinds, and -1 marks the unused ones.
  TevAddRibBarRecord(*this, kind, count * TypicalCount(s.rib), d, s.rib,
                     {bar.hook, bar.hook, run.leg1, run.leg2, bar.main, -1, -1, -1, -1});
}

// Turns segments_ into one Span per clear span and draws each. It relies on the order built by
// DrawSpan and DrawSupport: support, span, support, span and so on. Spans therefore sit at odd
// indices, their supports at i - 1 and i + 1, and the neighbouring spans at i - 2 and i + 2.
void TEV_NERVUR_DRAWING_GENERATOR::DrawBars() {
  std::vector<double> starts(segments_.size());
  double x = 0;
  for (size_t i = 0; i < segments_.size(); ++i) {
    // Sum of the lengths before segment i: supports of 0.3 around spans of 4 and 5 give starts 0,
    // 0.3, 4.3, 4.6 and 9.6.
    starts[i] = x;
    x += segments_[i].length;
  }
  for (size_t i = 1; i < segments_.size(); i += 2) {
    const TevRibSegment& seg = segments_[i];
    if (seg.kind != TEV_RIB_SEGMENT_SPAN) continue;
    Span s;
    s.segment = static_cast<int>(i);
    s.rib = seg.rib;
    s.x0 = starts[i];
    s.L = seg.length;
    s.e = seg.elevation;
    s.H = seg.height;
    s.l0 = segments_[i - 1].length;
    // A chain that comes back to a rib already drawn ends without a closing support; the missing
    // one counts as zero long.
    s.l1 = i + 1 < segments_.size() ? segments_[i + 1].length : 0;
    if (i >= 2 && segments_[i - 2].kind == TEV_RIB_SEGMENT_SPAN) {
      s.prevRib = segments_[i - 2].rib;
      s.prevL = segments_[i - 2].length, s.prevE = segments_[i - 2].elevation, s.prevH = segments_[i - 2].height;
    }
    if (i + 2 < segments_.size() && segments_[i + 2].kind == TEV_RIB_SEGMENT_SPAN) {
      s.nextRib = segments_[i + 2].rib;
      s.nextL = segments_[i + 2].length, s.nextE = segments_[i + 2].elevation, s.nextH = segments_[i + 2].height;
    }
    // Indices 1, 3 and 5 give false, true and false.
    s.alternate = ((i - 1) / 2) % 2 == 1;
    shapeRow_ = 0;
    DrawSpanBars(s);
  }
}

void TEV_NERVUR_DRAWING_GENERATOR::DrawSpanBars(const Span& s) {
  // A cantilever beside the rib carrying it gets that rib's bars run on
  // into it; it draws only its stirrups.
  const bool startFree = SideFree(s.rib, 0), endFree = SideFree(s.rib, 1);
  // A cantilever with no neighbour on its carried side does not count here, so it still draws its
  // own bars.
  const bool carriedThrough = (startFree && s.nextRib >= 0) || (endFree && s.prevRib >= 0);
  if (!carriedThrough) {
    DrawBottomBars(s);
    DrawTopBars(s);
    DrawSideBars(s);
    DrawBentBars(s);
  }
  DrawStirrups(s);
}

// Span bars come from the rib that SpanSource picks, the extra support bars from the rib itself.
// Each group is drawn as a line in the elevation and then handed to StraightShape for its shape
// and record.
void TEV_NERVUR_DRAWING_GENERATOR::DrawBottomBars(const Span& s) {
  const double c = ribCover_, cb = beamCover_;
  const double yb = s.e - s.H + c;
  const TevBeamRebar& own = ribs_[s.rib].bars;
  const TevBeamRebar& span = ribs_[SpanSource(s.rib)].bars;
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  const auto shape = [&](int32_t kind, int count, int d, const Run& run) {
    StraightShape(s, kind, count, d, run, true);
  };
  // The straight span bars.
  if (span.spanBottomCount > 0 && span.spanBottomDiameter > 0) {
    const int d = span.spanBottomDiameter;
    const Run run = RunOf(s, yb, d, true);
    DrawRun(run, yb, d, false);
    block.AddText(Mark(span.spanBottomCount, d, false), s.x0 + s.L / 2, yb + 0.01, smallTextHeight_, "Symbol", 0,
                  markColour_, 6, 24);
    shape(TEV_RIB_BAR_BOTTOM, span.spanBottomCount, d, run);
  }
  // The extra bottom bars over each support: a shared support once, from
  // the span before it.
  const double y = yb + 0.02;
  // Tested at yb, the level of the span bars; the extra bars are only drawn 0.02 higher so that
  // the two lines do not fall on each other.
  const bool startGoesOn = s.prevRib >= 0 && InBarZone(yb, s.prevE, s.prevH, c);
  const bool endGoesOn = s.nextRib >= 0 && InBarZone(yb, s.nextE, s.nextH, c);
  const bool startFree = SideFree(s.rib, 0), endFree = SideFree(s.rib, 1);
  // When the level goes on into the span before, that span's end group covers this support, and
  // drawing it here too would double it.
  if (GroupHasBars(own.extraBottom0) && !startFree && !startGoesOn) {
    const int d = own.extraBottom0.diameter;
    Run run;
    run.x1 = s.x0 - (s.l0 - cb);
    run.leg1 = s.H - 2 * c;
    run.x2 = s.x0 + TevBeamDevelopmentLength(settings_, d);
    DrawRun(run, y, d, false);
    shape(TEV_RIB_BAR_SUPPORT, own.extraBottom0.count, d, run);
  }
  if (GroupHasBars(own.extraBottom1) && !endFree) {
    const int d = own.extraBottom1.diameter;
    const double ld = TevBeamDevelopmentLength(settings_, d);
    Run run;
    run.x1 = s.x0 + s.L - ld;
    if (endGoesOn) {
      run.x2 = s.x0 + s.L + s.l1 + ld;
      // A neighbour with a free far end replaces the run just set: the bar goes on to that end's
      // cover and is bent there.
      if (SideFree(s.nextRib, 1)) run.x2 = s.x0 + s.L + s.l1 + s.nextL - c, run.leg2 = s.nextH - 2 * c;
    } else {
      run.x2 = s.x0 + s.L + (s.l1 - cb);
      run.leg2 = s.H - 2 * c;
    }
    DrawRun(run, y, d, false);
    shape(TEV_RIB_BAR_SUPPORT, own.extraBottom1.count, d, run);
  }
}

void TEV_NERVUR_DRAWING_GENERATOR::DrawTopBars(const Span& s) {
  const double c = ribCover_, cb = beamCover_;
  const double yt = s.e - c;
  const TevBeamRebar& own = ribs_[s.rib].bars;
  const TevBeamRebar& span = ribs_[SpanSource(s.rib)].bars;
  const bool startFree = SideFree(s.rib, 0), endFree = SideFree(s.rib, 1);
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  const auto shape = [&](int32_t kind, int count, int d, const Run& run) {
    StraightShape(s, kind, count, d, run, false);
  };
  if (GroupHasBars(span.spanTop)) {
    const int d = span.spanTop.diameter;
    const Run run = RunOf(s, yt, d, true);
    DrawRun(run, yt, d, true);
    block.AddText(Mark(span.spanTop.count, d, false), s.x0 + s.L / 2, yt + 0.01, smallTextHeight_, "Symbol", 0,
                  markColour_, 6, 24);
    shape(TEV_RIB_BAR_TOP, span.spanTop.count, d, run);
  }
  // The extra top bars over the supports, over each support's bar region
  // and a development length beyond it; a shared support once, from the
  // span before it.
  const double y = yt - 0.02;
  const double a0 = TevRibEndBarLength(settings_, ribs_[s.rib], 0, ribs_),
               a1 = TevRibEndBarLength(settings_, ribs_[s.rib], 1, ribs_);
  const bool startGoesOn = s.prevRib >= 0 && InBarZone(yt, s.prevE, s.prevH, c);
  const bool endGoesOn = s.nextRib >= 0 && InBarZone(yt, s.nextE, s.nextH, c);
  // The span before draws the bars over a shared support. A cantilever there draws only stirrups,
  // so in that case this span draws them, out to the cantilever's free end.
  if (GroupHasBars(own.extraTop0) && !startFree && (!startGoesOn || SideFree(s.prevRib, 0))) {
    const int d = own.extraTop0.diameter;
    Run run;
    if (startGoesOn) {
      run.x1 = s.x0 - s.l0 - s.prevL + c;
      run.leg1 = s.prevH - 2 * c;
    } else {
      run.x1 = s.x0 - (s.l0 - cb);
      run.leg1 = s.H - 2 * c;
    }
    run.x2 = s.x0 + a0 + TevBeamDevelopmentLength(settings_, d);
    DrawRun(run, y, d, true);
    shape(TEV_RIB_BAR_SUPPORT, own.extraTop0.count, d, run);
  }
  if (GroupHasBars(own.extraTop1) && !endFree) {
    const int d = own.extraTop1.diameter;
    const double ld = TevBeamDevelopmentLength(settings_, d);
    Run run;
    run.x1 = s.x0 + s.L - a1 - ld;
    if (endGoesOn && SideFree(s.nextRib, 1)) {
      run.x2 = s.x0 + s.L + s.l1 + s.nextL - c;
      run.leg2 = s.nextH - 2 * c;
    } else if (endGoesOn) {
      // Beyond the support the neighbour's own start region counts, as it can differ from a1.
      run.x2 = s.x0 + s.L + s.l1 + TevRibEndBarLength(settings_, ribs_[s.nextRib], 0, ribs_) + ld;
    } else {
      run.x2 = s.x0 + s.L + (s.l1 - cb);
      run.leg2 = s.H - 2 * c;
    }
    DrawRun(run, y, d, true);
    shape(TEV_RIB_BAR_SUPPORT, own.extraTop1.count, d, run);
  }
  // A lone cantilever: the extra top bars of its carried end stand in for
  // the span bars, out to its free end.
  if (startFree != endFree && s.prevRib < 0 && s.nextRib < 0) {
    const TevBarGroup& g = startFree ? own.extraTop1 : own.extraTop0;
    if (GroupHasBars(g)) {
      Run run;
      run.x1 = startFree ? s.x0 + c : s.x0 - (s.l0 - cb);
      run.x2 = startFree ? s.x0 + s.L + (s.l1 - cb) : s.x0 + s.L - c;
      run.leg1 = run.leg2 = s.H - 2 * c;
      DrawRun(run, y, g.diameter, true);
      shape(TEV_RIB_BAR_SUPPORT, g.count, g.diameter, run);
    }
  }
}

void TEV_NERVUR_DRAWING_GENERATOR::DrawSideBars(const Span& s) {
  if (SideFree(s.rib, 0) || SideFree(s.rib, 1)) return;
  // Past this test the spacing is above zero and at most H, so n is at least 1 and the loop sets
  // run before the shape below uses it.
  if (sideBarSpacing_ <= 1e-7 || sideBarSpacing_ > s.H) return;
  const int n = static_cast<int>(s.H / sideBarSpacing_);
  const double hook = TevHookLength(10, steelClass_);
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  Run run;
  for (int k = 1; k <= n; ++k) {
    // The n levels split the depth into n + 1 equal parts: H = 0.6 and a spacing of 0.25 give n =
    // 2 and levels 0.2 and 0.4 above the bottom.
    const double level = s.e - s.H + k * s.H / (n + 1);
    // Each level is tested on its own, since a shallower or shifted neighbour can hold some levels
    // and not others.
    run = RunOf(s, level, 10, false);
    block.AddLine(run.x1, level, run.x2, level, barColour_);
    block.AddLine(run.x1, level, run.x1 + hook * std::cos(BarRadians(45)), level + hook * std::sin(BarRadians(45)),
                  barColour_);
    block.AddLine(run.x2, level, run.x2 + hook * std::cos(BarRadians(135)), level + hook * std::sin(BarRadians(135)),
                  barColour_);
    block.AddText(Mark(2, 10, false), run.x1, level + 0.005, smallTextHeight_, "Symbol", 0, markColour_, 0, 24);
  }
  // Two bars a level, one at each face of the rib.
  TevRibBarShape bar;
  bar.kind = TEV_RIB_BAR_SIDE;
  bar.count = 2 * n;
  bar.diameter = 10;
  bar.hook = hook;
  bar.main = run.x2 - run.x1;
  bar.x = run.x1;
  bar.y = NextShapeY(s);
  bar.mark = Mark(2 * n, 10, false);
  AddShape(bar);
  TevAddRibBarRecord(*this, TEV_RIB_BAR_SIDE, 2 * n * TypicalCount(s.rib), 10, s.rib,
                  {hook, hook, bar.main, -1, -1, -1, -1, -1, -1});
}

// Draws bars that lie at the top over both supports and drop to the bottom in the middle of the
// span. The group is the rib's own, and a rib with a free end gets none.
void TEV_NERVUR_DRAWING_GENERATOR::DrawBentBars(const Span& s) {
  const TevBarGroup& g = ribs_[s.rib].bars.bentBottom;
  if (!GroupHasBars(g) || SideFree(s.rib, 0) || SideFree(s.rib, 1)) return;
  const double c = ribCover_;
  const double yt = s.e - c, yb = s.e - s.H + c, rise = s.H - 2 * c;
  double a = 0, b = 0, m = 0;
  TevRibBentBarLengths(settings_, ribs_[s.rib], &a, &b, &m, ribs_);
  // Both ends of a bent bar lie at the top, so the run is found at the top level.
  const Run run = RunOf(s, yt, g.diameter, true);
  // At 45 degrees an incline is as long in plan as it is high. With x0 = 0, L = 5, a = b = 1, rise
  // 0.28 and m = 2.44 the points are 1, 1.28, 3.72 and 4.
  const double p1 = s.x0 + a, p2 = p1 + rise, p3 = p2 + m, p4 = s.x0 + s.L - b;
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  // The top runs with their ends, the inclines and the bottom run.
  const double hook = TevHookLength(g.diameter, steelClass_);
  block.AddLine(run.x1, yt, p1, yt, barColour_);
  block.AddLine(p4, yt, run.x2, yt, barColour_);
  block.AddLine(p1, yt, p2, yb, barColour_);
  block.AddLine(p2, yb, p3, yb, barColour_);
  block.AddLine(p3, yb, p4, yt, barColour_);
  const auto end = [&](double x, double leg, double continuing, double bent) {
    double y = yt;
    if (leg > 1e-7) {
      block.AddLine(x, yt, x, yt - leg, barColour_);
      y = yt - leg;
    }
    const double angle = BarRadians(leg > 1e-7 ? bent : continuing);
    if (hook > 1e-7) block.AddLine(x, y, x + hook * std::cos(angle), y + hook * std::sin(angle), barColour_);
  };
  end(run.x1, run.leg1, 315, 45);
  end(run.x2, run.leg2, 225, 135);
  const std::string mark = Mark(g.count, g.diameter, false);
  block.AddText(mark, (p1 + p2) / 2, (yt + yb) / 2, smallTextHeight_, "Symbol", 45, markColour_, 6, 24);
  block.AddText(mark, (p3 + p4) / 2, (yt + yb) / 2, smallTextHeight_, "Symbol", 45, markColour_, 6, 24);
  TevRibBarShape bar;
  bar.form = TevRibBarShape::Bent;
  bar.kind = TEV_RIB_BAR_BENT;
  bar.count = g.count;
  bar.diameter = g.diameter;
  bar.hook = hook;
  bar.startLeg = run.leg1;
  bar.endLeg = run.leg2;
  bar.first = p1 - run.x1;
  bar.middle = m;
  bar.last = run.x2 - p4;
  bar.rise = rise;
  bar.x = run.x1;
  bar.y = NextShapeY(s);
  bar.legsUp = false;
  bar.mark = mark;
  AddShape(bar);
  const double incline = rise / std::sin(BarRadians(45));
  // The two inclines come last: the record stores only the first seven lengths, so they count in
  // the total length alone.
  TevAddRibBarRecord(*this, TEV_RIB_BAR_BENT, g.count * TypicalCount(s.rib), g.diameter, s.rib,
                  {hook, hook, run.leg1, run.leg2, bar.first, bar.last, m, incline, incline});
}

// Shows the stirrups by two sample lines one spacing apart, with the spacing written between them
// and the number beside them. No list record is made here; DrawSection makes one per line.
void TEV_NERVUR_DRAWING_GENERATOR::DrawStirrups(const Span& s) {
  const TevBeamRebar& own = ribs_[s.rib].bars;
  const double spacing = own.stirrupSpacing * 0.01;
  if (own.stirrupDiameter <= 0 || spacing <= 1e-7) return;
  const double c = ribCover_;
  const double yb = s.e - s.H + c, yt = s.e - c, y = s.e - s.H / 2;
  const double x1 = s.x0 + 0.05, x2 = x1 + spacing;
  TEV_BLOCK_ENTITY& block = *lineBlock_;
  block.AddLine(x1, yb, x1, yt, barColour_);
  block.AddLine(x2, yb, x2, yt, barColour_);
  block.AddLine(x1, y, x2, y, dimensionColour_);
  Tick(block, x1, y);
  Tick(block, x2, y);
  block.AddText(std::to_string(own.stirrupSpacing), (x1 + x2) / 2, y + 0.01, smallTextHeight_, "Times New Roman", 0,
                dimensionColour_, 6, 24);
  // Rounded to the nearest whole number: a span of 4.93 at 0.2 gives 24.65, so 25.
  const int count = static_cast<int>(std::floor(s.L / spacing + 0.5));
  block.AddText(Mark(count, own.stirrupDiameter, true), x2 + 0.03, y - smallTextHeight_ / 2, smallTextHeight_,
                "Symbol", 0, markColour_, 0, 24);
}
