// The cross-section of a foundation beam's first span, the bars of every
// span in the elevation and as details below it, and the bar records.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "annotation/block_entity.h"
#include "annotation/steel_entity.h"
#include "annotation/steel_makers.h"
#include "core/utf8_text.h"
#include "design/code_checks.h"
#include "design/foundation_beam_rebar.h"
#include "design/foundation_details.h"
#include "design/foundation_supports.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "structure/member_quantities.h"

namespace foundation_detail_bars {

// Degrees to radians: pi / 180. Angles are kept in degrees up to the sine, cosine or tangent call
// that needs them.
constexpr double kRadians = 0.017453292519943295;
// Marks for a neighbouring span that does not exist. They are copied and never computed with, so
// an exact comparison is enough. The tests look at the height, so kMissingHeight must stay a value
// that no real span height can take.
constexpr double kMissingLevel = -12345.0, kMissingHeight = -123456.0;
const char* const kTimes = "Times New Roman";
const char* const kSymbol = "Symbol";

// Gives null for a null pointer, for another type code and for a failed cast, so callers need a
// single null test. The type code is compared first, and the cast runs only on a match.
TEV_FOUNDATION_ENTITY* AsFoundation(TEV_ENTITY* e) {
  return e && e->typeCode == TEV_TYPE_FOUNDATION ? dynamic_cast<TEV_FOUNDATION_ENTITY*>(e) : nullptr;
}

// A group needs both a count and a diameter. One without the other is treated as no bars at all.
bool Set(const TevBarGroup& g) { return g.count != 0 && g.diameter != 0; }

// A cantilever that an in-line neighbour continues takes its span bars
// from the first member of that neighbour's chain.
const TevBeamRebar& SpanSource(TEV_FOUNDATION_ENTITY& m) {
  // The neighbour at the start is asked first, so a member continued at both ends takes its bars
  // from the start side. If no foundation is found at the head of the chain, the member falls back
  // to its own bars. The result refers into the entity it came from and is valid only while that
  // entity lives.
  TEV_ENTITY* from = nullptr;
  if (TevHasPreviousFoundation(&m))
    from = TevAdjacentFoundationAtStart(&m);
  else if (TevHasNextFoundation(&m))
    from = TevAdjacentFoundationAtEnd(&m);
  if (TEV_FOUNDATION_ENTITY* f = from ? AsFoundation(TevFoundationChainFirst(from)) : nullptr) return f->rebar.beam;
  return m.rebar.beam;
}

// The tolerance grows with the level: at b = 3 it is 4e-7, and near 0 it is about 1e-7. The 1
// keeps it above zero when b is 0.
bool SameLevel(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

// The end length of the in-line chain beyond that end of m's chain, at its
// end facing m; 0 without one.
double BeyondEndLength(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& m, int end) {
  // End 0 looks at the chain before m, whose end facing m is its end 1, and the reverse for end 1;
  // hence the swapped index below. The length is asked of the first member of that chain, which
  // need not be the member touching m.
  TEV_FOUNDATION_ENTITY* beyond = AsFoundation(TevFoundationBeyondChainEnd(end, &m));
  if (!beyond) return 0;
  TEV_FOUNDATION_ENTITY* head = AsFoundation(TevFoundationChainFirst(beyond));
  return head ? TevFoundationEndLength(settings, *head, end == 0 ? 1 : 0) : 0;
}

// With one bar the halves are 1 and 0, so DrawBentBars makes no second detail. The count must
// therefore exceed 1 before the bottom and side details move down to leave room for it.
bool DoubleBent(const TEV_FOUNDATION_ENTITY& m, const TevBeamRebar& bars) {
  return (m.optionFlags & TEV_OPT_CIFT_PILYE) != 0 && bars.bentBottom.count > 1;
}

}  // namespace foundation_detail_bars

namespace fb = foundation_detail_bars;

// What the bar methods need to know of one span and its surroundings, filled once by DrawSpan and
// then only read. A neighbour that does not exist leaves its lengths at 0 and its level and height
// at the missing marks; the length limits in DrawBottomBars and DrawTopBars rely on those zeros.
struct TEV_FOUNDATION_DRAWING_GENERATOR::SpanContext {
  // Left end, length, top level and height of the span. Its bottom is at t - H.
  double xs = 0, L = 0, t = 0, H = 0;
  // Lengths of the segments directly before and after the span, that is of its supports.
  double ws = 0, we = 0;
  // Level, height and length of the previous span, two segments back; the next line holds the same
  // for the following span.
  double tp = fb::kMissingLevel, Hp = fb::kMissingHeight, Lp = 0;
  double tn = fb::kMissingLevel, Hn = fb::kMissingHeight, Ln = 0;
  // Lengths of the supports beyond the neighbouring spans, three segments away. DrawSideBars uses
  // them to carry its bars across a cantilever to the far side.
  double Wpp = 0, Wnn = 0;
  TEV_FOUNDATION_ENTITY* m = nullptr;
  // The band of the neighbouring span holds a bar at level y.
  bool Continues(double tN, double hN, double y, double c) const {
    // The band runs from the neighbour's bottom plus cover to its top minus cover, both limits
    // included within tau. With top 0, height 1 and cover 0.05 it is -0.95 to -0.05, so a bottom
    // bar at -0.95 continues, while one at -1.15 from a deeper span does not.
    if (hN == fb::kMissingHeight) return false;
    const double tau = 1e-7 * (1 + std::fabs(y));
    return tN - hN + c <= y + tau && tN - c >= y - tau;
  }
};

void TEV_FOUNDATION_DRAWING_GENERATOR::AddBarRecord(int32_t kind, int count, int diameter,
                                                    const TEV_FOUNDATION_ENTITY& member, double end0, double end1,
                                                    const double segments[5], double further0, double further1) {
  // Outside bar list mode nothing is recorded, though the callers still draw. A zero count or a
  // diameter above 24 is left out of the list in the same way.
  if (!barListMode || count == 0 || diameter > 24) return;
  TEV_FOUNDATION_BAR_RECORD r;
  r.name = MemberLabel(member);
  // The name is cut to leave one byte of kNameBytes free. The cut length comes from the UTF-8
  // helper rather than from a plain byte count, which could split a character.
  r.name.resize(TevUtf8PrefixBytes(r.name, TEV_FOUNDATION_BAR_RECORD::kNameBytes - 1));
  r.kind = kind;
  r.diameter = diameter;
  r.count = count;
  // The record stores twice the hook length at each end: a hook of 0.1 is kept as 0.2.
  r.endLengths[0] = 2 * end0;
  r.endLengths[1] = 2 * end1;
  for (int i = 0; i < 5; ++i) r.segments[i] = segments[i];
  // Lengths that have no place among the five segments. DrawBentBars passes its two inclined parts
  // here. The total is worked out from the fields of r, so the end lengths and segments must be
  // filled before it.
  const double further[2] = {further0, further1};
  r.totalLength = TevFoundationBarTotalLength(kind, r.endLengths, r.segments, further);
  barList_.push_back(std::move(r));
}

void TEV_FOUNDATION_DRAWING_GENERATOR::EmitBarDetail(TevFoundationBarDetail det, int32_t kind,
                                                     const TevBarGroup& group, const TEV_FOUNDATION_ENTITY& m) {
  // The detail is a private copy, so writing its text does not touch the caller's. The drawn bar
  // and its record take their lengths from the same fields, so the two agree. The legAllowance is
  // not part of the recorded segments.
  det.text = Label(group.count, mainSymbol, group.diameter);
  MakeBarDetail(det, *beam_);
  const double segs[5] = {det.startLeg, det.mainLength, det.endLeg, 0, 0};
  AddBarRecord(kind, group.count, group.diameter, m, det.hook, det.hook, segs);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::SupportBarDetail(const TevBarGroup& group, int end, bool legsUp,
                                                        double endLength, double xs, double L, double w, double H,
                                                        bool continuing, double extension, double y,
                                                        const TEV_FOUNDATION_ENTITY& m) {
  // The development length follows the diameter of this support group, not that of the span bars
  // the caller has worked with.
  const double ld = TevFoundationDevelopmentLength(settings, group.diameter), c2 = endClearance;
  // The extra length past the normal stop, which lies c2 inside the far face of the support. It is
  // used only when the bar continues. With extension 1.0, w 0.4 and c2 0.03 it is 0.63.
  const double runOn = extension - w + c2;
  TevFoundationBarDetail det;
  det.hook = TevHookLength(group.diameter, steelClassBars);
  det.legsUp = legsUp;
  // From c2 inside the far face, across the support, then endLength + ld into the span. With ld
  // 0.6, endLength 0.25, w 0.4 and c2 0.03 this is 1.22. A continuing bar adds runOn 0.63 and
  // reaches 1.85, which is ld + endLength + extension.
  det.mainLength = ld + endLength + w - c2;
  // A bar that runs on into the neighbour stays straight; one that stops at the support gets a leg
  // over the height between the covers. Only the outer end can have a leg, the end inside the span
  // has none set here.
  const double leg = continuing ? 0 : H - 2 * cover;
  if (continuing) det.mainLength += runOn;
  if (end == 0) {
    // For a continuing bar the terms cancel to xs - extension, the same point at which the
    // elevation line ends.
    det.x = xs - w + c2 - (continuing ? runOn : 0);
    det.startLeg = leg;
  } else {
    // At the right end the detail starts inside the span and runs outwards, so x does not depend
    // on runOn; the longer mainLength alone carries it further.
    det.x = xs + L - ld - endLength;
    det.endLeg = leg;
  }
  det.y = y;
  EmitBarDetail(det, TEV_FBAR_SUPPORT, group, m);
}

// The angle is counted anticlockwise from the x axis. Bottom bars use 45 and 135, which point up,
// and top bars 315 and 225, which point down, so a hook turns back into the concrete. A length of
// 0.1 at 45 degrees gives 0.0707 in each direction.
void TEV_FOUNDATION_DRAWING_GENERATOR::Hook(double x, double y, double length, double degrees) {
  const double a = degrees * fb::kRadians;
  elevation_->AddLine(x, y, x + length * std::cos(a), y + length * std::sin(a), barColor);
}

// The flag d.bent decides which fields count: a straight bar is built from mainLength and legsUp,
// a bent one from the three runs, the rise and the angle. A maker that returns null adds nothing
// to the block.
void TEV_FOUNDATION_DRAWING_GENERATOR::MakeBarDetail(const TevFoundationBarDetail& d, TEV_BLOCK_ENTITY& into) {
  // The makers put the bar into the work drawing; the block takes it over.
  TEV_STEEL_ENTITY* bar =
      d.bent ? TevMakeBentBarEntity(work_, 0, d.hook, d.startLeg, d.startRun, d.topRun, d.endRun, d.endLeg, d.rise,
                                    d.angle, true, d.x, d.y, d.legAllowance, d.middleReduction, smallTextHeight,
                                    d.text.c_str(), barColor, barLabelColor, totalLengthColor, true, 1)
             : TevMakeBarEntity(work_, 0, d.hook, d.startLeg, d.mainLength, d.endLeg, d.legsUp, d.x, d.y,
                                d.legAllowance, smallTextHeight, d.text.c_str(), barColor, barLabelColor,
                                totalLengthColor, true);
  if (bar) into.AddSubEntity(bar);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::MakeStirrupShape(const TevFoundationStirrupShape& s, TEV_BLOCK_ENTITY& into) {
  TEV_STEEL_ENTITY* bar = TevMakeHookedBarEntity(work_, s.x, s.y, s.width, s.height, s.hook, s.type, barColor,
                                                 barLabelColor, smallTextHeight, true);
  if (bar) into.AddSubEntity(bar);
}

// -- the section

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawSection(TEV_FOUNDATION_ENTITY& m) {
  // The block is held by the unique_ptr while it is being filled and passes to beam_ only at the
  // end, so an early exit by exception does not leak it.
  auto owned = std::make_unique<TEV_BLOCK_ENTITY>(&work_);
  TEV_BLOCK_ENTITY& b = *owned;
  const double B = m.thickness, H = m.height, Pl = m.underThickness, Pu = m.upperThickness;
  const double t = m.elevation, yb = t - H, c = cover, ts = smallTextHeight;
  // runningX_ carries the position from one section to the next. With the 0.3 added after drawing,
  // two successive sections stand 0.6 apart.
  runningX_ += 0.3;
  const double x0 = runningX_;
  const double xr = x0 + Pl + B + Pu;
  // Stirrups come from the member itself, the lengthwise bars from SpanSource. For a cantilever
  // continuing a neighbour these can be two different members.
  const TevBeamRebar& own = m.rebar.beam;
  const TevBeamRebar& span = fb::SpanSource(m);
  const int oc = outlineColor, bc = barColor, lc = barLabelColor, dc = dimensionColor;

  // 1. Outline, the lower projection on the left.
  b.AddLine(x0, yb, xr, yb, oc);
  // underH1 is the height of the projection at its outer edge and underH2 its height at the beam
  // face, so unequal values give a sloping top. The right side mirrors this with upperH1 outside
  // and upperH2 at the face.
  b.AddLine(x0, yb, x0, yb + m.underH1, oc);
  b.AddLine(x0, yb + m.underH1, x0 + Pl, yb + m.underH2, oc);
  b.AddLine(x0 + Pl, yb + m.underH2, x0 + Pl, t, oc);
  b.AddLine(x0 + Pl, t, x0 + Pl + B, t, oc);
  b.AddLine(x0 + Pl + B, t, x0 + Pl + B, yb + m.upperH2, oc);
  b.AddLine(x0 + Pl + B, yb + m.upperH2, xr, yb + m.upperH1, oc);
  b.AddLine(xr, yb + m.upperH1, xr, yb, oc);

  auto row = [&](int n, double r, double y) {
    // Spacing between bar centres, with the outer bars touching the cover line. For B 0.4, c 0.05,
    // r 0.008 and 4 bars it is 0.284 / 3 = 0.0947. A single bar takes step 0, which avoids
    // dividing by zero, and sits at the left.
    const double step = n > 1 ? (B - 2 * c - 2 * r) / (n - 1) : 0;
    for (int i = 0; i < n; ++i) b.AddSymbol(x0 + Pl + c + r + i * step, y, r, bc);
  };
  // 2. Bottom span bars.
  if (fb::Set(span.spanTop)) {
    // Despite its name, spanTop holds the bars laid at the bottom, and spanBottomCount and
    // spanBottomDiameter hold those at the top. DrawBottomBars and DrawTopBars read them the same
    // way; do not swap them by name.
    const int n = span.spanTop.count, d = span.spanTop.diameter;
    // Half the diameter, brought to drawing units: 16 gives 0.008.
    const double r = d * 0.0005;
    b.AddText(Label(n, mainSymbol, d), x0 + Pl + c + 0.03, yb + c + ts + 0.01, ts, fb::kSymbol, 0, lc, 0, 24);
    row(n, r, yb + c + r);
  }
  // 3. Side bars.
  int sideD = 0, sideRows = 0;
  TevFoundationSideBars(settings, m, &sideD, &sideRows);
  if (sideD != 0 && sideRows > 0) {
    const double r = sideD * 0.0005;
    for (int j = 1; j <= sideRows; ++j) {
      // The rows divide the height into equal parts: with H 1.2 and 2 rows they lie 0.4 and 0.8
      // below the top. Each row has one bar per face, which matches the 2 * k bars that
      // DrawSideBars records.
      const double y = t - j * H / (sideRows + 1);
      b.AddSymbol(x0 + Pl + c + r, y, r, bc);
      b.AddSymbol(x0 + Pl + B - c - r, y, r, bc);
      b.AddText(Label(2, mainSymbol, sideD), x0 + Pl + c + r + r + 0.03, y, ts, fb::kSymbol, 0, lc, 0, 24);
    }
  }
  // 4. Distribution bars of the footing projections.
  for (int side = 0; side < 2; ++side) {
    const double P = side == 0 ? Pl : Pu;
    if (P <= 1e-7) continue;
    // N counts positions, one of which is not drawn. For P 0.5, c 0.05 and spacing 20, 0.45 / 0.2
    // rounds up to 3, so N is 4 and three bars are drawn and labelled. The minimum of 2 keeps at
    // least one bar and keeps N - 1 from being zero as a divisor below.
    const int N = std::max(2, static_cast<int>(std::ceil((P - c) / (0.01 * distributionSpacing))) + 1);
    const double r = 0.005;
    const double xa = side == 0 ? x0 + c : x0 + Pl + B - c;
    for (int i = 0; i < N; ++i) {
      // The position next to the beam is skipped: the last one on the left, the first one on the
      // right.
      if ((side == 0 && i == N - 1) || (side == 1 && i == 0)) continue;
      b.AddSymbol(xa + r + i * (P - 0.01) / (N - 1), yb + c + r, r, bc);
    }
    b.AddText(Label(N - 1, mainSymbol, 10), xa + 0.03, yb + c + 0.02, ts, fb::kSymbol, 0, lc, 0, 24);
  }
  // 5. Top bars: straight and bent-up.
  const int ns = fb::Set({span.spanBottomDiameter, span.spanBottomCount, 0}) ? span.spanBottomCount : 0;
  // A group without count or diameter becomes 0, so it drops out of the labels, the radius and the
  // row together.
  const int nb = fb::Set(span.bentBottom) ? span.bentBottom.count : 0;
  if (ns)
    b.AddText(Label(ns, mainSymbol, span.spanBottomDiameter), x0 + Pl - 0.03, t, ts, fb::kSymbol, 0, lc, 2, 0);
  if (nb)
    b.AddText(Label(nb, mainSymbol, span.bentBottom.diameter), x0 + Pl - 0.03, t - ts - 0.01, ts, fb::kSymbol, 0, lc,
              2, 0);
  if (ns + nb > 0) {
    // Straight and bent bars share one row and one radius, the larger of the two. Three bars of 14
    // and two of 16 are drawn as five symbols of radius 0.008.
    const double r = std::max(ns ? span.spanBottomDiameter : 0, nb ? span.bentBottom.diameter : 0) * 0.0005;
    row(ns + nb, r, t - c - r);
  }
  // 6. Width dimensions.
  auto dot = [&](double x, double y) { b.AddSymbol(x, y, 0.01, dc); };
  // Dimension texts are in hundredths of a drawing unit, rounded: 0.4 is written as 40.
  auto whole = [&](double v) { return std::to_string(std::lround(v * 100)); };
  for (double y : {yb - 0.1, yb - 0.3}) {
    b.AddLine(x0 - 0.05, y, xr + 0.05, y, dc);
    dot(x0, y);
    dot(xr, y);
  }
  b.AddLine(x0, yb - 0.05, x0, yb - 0.35, dc);
  b.AddLine(xr, yb - 0.05, xr, yb - 0.35, dc);
  b.AddText(whole(xr - x0), (x0 + xr) / 2, yb - 0.19, ts, fb::kTimes, 0, dc, 6, 24);
  double from = x0;
  // A projection of no width gets no tick or text, but the position still moves on, so the next
  // part begins at the right place.
  for (double part : {Pl, B, Pu}) {
    if (part > 1e-7) {
      const double y = yb - 0.1;
      b.AddLine(from + part, y - 0.05, from + part, y + 0.05, dc);
      dot(from + part, y);
      b.AddText(whole(part), from + part / 2, y + 0.01, ts, fb::kTimes, 0, dc, 6, 24);
    }
    from += part;
  }
  // 7. Height dimensions.
  b.AddLine(xr + 0.1, yb - 0.05, xr + 0.1, t + 0.05, dc);
  b.AddLine(xr + 0.2, yb - 0.05, xr + 0.2, t + 0.05, dc);
  b.AddText(whole(H), xr + 0.17, t - H / 2, ts, fb::kTimes, 90, dc, 6, 24);
  double levels[5] = {m.underH1, m.underH2, H, m.upperH2, m.upperH1};
  // Sorting lets equal heights on the two sides share one mark. Heights 0.3, 0.5, 1.2, 0.5, 0.3
  // become 0.3, 0.3, 0.5, 0.5, 1.2 and give the texts 30, 20 and 70. Only a drawn level becomes
  // the new previous, so skipped duplicates leave the chain intact.
  std::sort(levels, levels + 5);
  double previous = 0;
  for (double v : levels) {
    if (v <= 1e-7 || v <= previous + 1e-7 * (1 + std::fabs(previous))) continue;
    b.AddLine(xr + 0.05, yb + v, xr + 0.15, yb + v, dc);
    dot(xr + 0.1, yb + v);
    b.AddText(whole(v - previous), xr + 0.07, yb + previous + (v - previous) / 2, ts, fb::kTimes, 90, dc, 6, 24);
    previous = v;
  }
  // 8. The stirrup and the footing bar in the section.
  const int sd = own.stirrupDiameter;
  // Only the two sides and the top of the stirrup are drawn; along the bottom the footing bar, at
  // the same height, closes the shape.
  b.AddLine(x0 + Pl + c, yb + c, x0 + Pl + c, t - c, bc);
  b.AddLine(x0 + Pl + B - c, yb + c, x0 + Pl + B - c, t - c, bc);
  b.AddLine(x0 + Pl + c, t - c, x0 + Pl + B - c, t - c, bc);
  const int fd = m.rebar.slabDiameter, fs = m.rebar.slabSpacing;
  const double cf = TevHookLength(fd, steelClassFooting);
  b.AddLine(x0 + c, yb + c, xr - c, yb + c, bc);
  // The legs of the footing bar end one cover below the outer edge of each projection. Their
  // length, underH1 - 2 * c or upperH1 - 2 * c, is the one given to the footing bar detail further
  // down.
  b.AddLine(x0 + c, yb + c, x0 + c, yb + m.underH1 - c, bc);
  b.AddLine(xr - c, yb + c, xr - c, yb + m.upperH1 - c, bc);
  auto hookAt = [&](double x, double y, double len, double deg) {
    b.AddLine(x, y, x + len * std::cos(deg * fb::kRadians), y + len * std::sin(deg * fb::kRadians), bc);
  };
  hookAt(x0 + c, yb + m.underH1 - c, cf, 315);
  hookAt(xr - c, yb + m.upperH1 - c, cf, 225);
  const double cs = TevStirrupHookLength(sd, steelClassStirrups);
  const double topD = std::max(span.spanBottomDiameter, span.bentBottom.diameter) * 0.001;
  const double cx = x0 + Pl + B - c, cy = t - c;
  // The two stirrup hooks start a little away from the top right corner, one along the top and one
  // down the side. The offset grows with the larger top bar diameter.
  hookAt(cx - 0.73 * topD, cy, cs, 230);
  hookAt(cx, cy - 0.73 * topD, cs, 220);
  const double hh = B - 2 * c;
  int q = 1;
  // The wider case is tested first, since it also meets the second condition. With fourLegWidth
  // 0.5, a beam 0.4 wide has one stirrup, 0.6 has two with two inner legs, and 1.0 has three with
  // three inner legs. q also multiplies the recorded count.
  if (B >= 2 * fourLegWidth) {
    q = 3;
    for (int i = 1; i <= 3; ++i) b.AddLine(x0 + Pl + c + i * hh / 4, t - c, x0 + Pl + c + i * hh / 4, yb + c, bc);
  } else if (B >= fourLegWidth) {
    q = 2;
    for (int i = 1; i <= 2; ++i) b.AddLine(x0 + Pl + c + i * hh / 3, t - c, x0 + Pl + c + i * hh / 3, yb + c, bc);
  }
  // 9. The stirrup shapes below the section, and their record.
  const double ys = t - 2 * H - 0.5;
  const double xh = x0 + Pl + c + (std::fabs(Pl) <= 1e-7 ? 0.3 : 0);
  // With two stirrups each spans two thirds of the inner width and the second starts one third
  // along, so they overlap in the middle third. For hh 0.6 they are 0.4 wide and start at 0 and
  // 0.2.
  const double w = q == 1 ? hh : q == 2 ? 2 * hh / 3 : hh / 2;
  MakeStirrupShape({xh, ys, w, H - 2 * c, cs, 0}, b);
  if (q >= 2) MakeStirrupShape({xh + hh / 3, ys + 2 * ts, w, H - 2 * c, cs, 1}, b);
  if (q == 3) MakeStirrupShape({x0 + Pl + c + 2 * hh / 3, ys, w, H - 2 * c, cs, 2}, b);
  if (sd != 0) {
    if (own.stirrupSpacing <= 0) {
      // A spacing of 0 counts no stirrups: the record is left out and the
      // member told.
      if (std::find(noStirrupSpacing_.begin(), noStirrupSpacing_.end(), m.entityId.str()) == noStirrupSpacing_.end())
        noStirrupSpacing_.push_back(m.entityId.str());
    } else {
      // The count is the member's span divided by the spacing, rounded: 6 at spacing 20 gives 30,
      // and with q = 2 the record holds 60.
      const long n = std::lround(TevEntitySpan(m) / (own.stirrupSpacing * 0.01));
      // The four sides of the closed rectangle; the fifth segment is not needed.
      const double segs[5] = {w, H - 2 * c, w, H - 2 * c, 0};
      AddBarRecord(TEV_FBAR_STIRRUP, static_cast<int>(q * n), sd, m, cs, cs, segs);
    }
  }
  // 10. The footing bar.
  if (fd != 0 && fs != 0) {
    char text[64];
    // The text is the symbol, the diameter and the spacing after a slash. A long symbol is cut to
    // the buffer rather than written past it.
    std::snprintf(text, sizeof text, "%s%d/%d", footingSymbol.c_str(), fd, fs);
    TevFoundationBarDetail d;
    d.hook = cf;
    d.startLeg = m.underH1 - 2 * c;
    d.mainLength = Pl + B + Pu - 2 * c;
    d.endLeg = m.upperH1 - 2 * c;
    d.x = x0 + c;
    d.y = ys - 0.1;
    d.text = text;
    MakeBarDetail(d, b);
    const long n = std::lround(TevEntitySpan(m) / (fs * 0.01));
    const double segs[5] = {d.startLeg, d.mainLength, d.endLeg, 0, 0};
    if (n != 0) AddBarRecord(TEV_FBAR_FOOTING, static_cast<int>(n), fd, m, cf, cf, segs);
  }
  // 11. The title.
  b.AddText(MemberLabel(m), x0, ys - 0.25, textHeight, fb::kTimes, 0, labelColor, 0, 0);
  runningX_ = xr + 0.3;
  // 12.
  beam_->AddSubEntity(owned.release());
}

// -- the span bars

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawSpanBars() {
  // Spans stand at odd positions with a support on either side. DrawSpan relies on this when it
  // reads supports one and three steps away and spans two steps away.
  for (size_t i = 1; i < segments_.size(); i += 2)
    if (segments_[i].kind == TevFoundationSegment::kSpan) DrawSpan(segments_[i].start, i);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawSpan(double xs, size_t index) {
  const TevFoundationSegment& seg = segments_[index];
  // A span without a member has no bars to take, so it is left empty.
  if (!seg.member) return;
  SpanContext s;
  s.xs = xs;
  s.L = seg.length;
  s.t = seg.level;
  s.H = seg.height;
  s.m = seg.member;
  auto at = [&](long i) -> const TevFoundationSegment* {
    // The index is signed so that i - 3 at the first span is negative and yields null; an unsigned
    // one would wrap round.
    return i >= 0 && i < static_cast<long>(segments_.size()) ? &segments_[i] : nullptr;
  };
  const long i = static_cast<long>(index);
  if (const TevFoundationSegment* p = at(i - 1)) s.ws = p->length;
  if (const TevFoundationSegment* p = at(i + 1)) s.we = p->length;
  // The commas put all three assignments under the one condition. Without a span there, the
  // missing marks stay in place.
  if (const TevFoundationSegment* p = at(i - 2)) s.tp = p->level, s.Hp = p->height, s.Lp = p->length;
  if (const TevFoundationSegment* p = at(i + 2)) s.tn = p->level, s.Hn = p->height, s.Ln = p->length;
  if (const TevFoundationSegment* p = at(i - 3)) s.Wpp = p->length;
  if (const TevFoundationSegment* p = at(i + 3)) s.Wnn = p->length;
  // Index 1 gives false, 3 true, 5 false. Every second span has its details set lower, so the long
  // bars of adjoining spans do not fall on one line.
  const bool alternate = ((index - 1) / 2) % 2 == 1;
  // The bar records are appended in the order of these calls: bottom, top, side, bent.
  DrawBottomBars(alternate, s);
  DrawTopBars(alternate, s);
  DrawSideBars(alternate, s);
  DrawBentBars(alternate, s);
  DrawStirrupMark(s.xs, s.L, s.t, s.H, *s.m);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawBottomBars(bool alternate, const SpanContext& ctx) {
  TEV_FOUNDATION_ENTITY& m = *ctx.m;
  const TevBeamRebar& bars = fb::SpanSource(m);
  const double c = cover, c2 = endClearance, t = ctx.t, H = ctx.H, yb = t - H;
  double xs = ctx.xs, L = ctx.L, ws = ctx.ws, we = ctx.we;
  const int d = bars.spanTop.diameter, n = bars.spanTop.count;
  const double ld = TevFoundationDevelopmentLength(settings, d), hk = TevHookLength(d, steelClassBars);
  const double E0 = TevFoundationEndLength(settings, m, 0), E1 = TevFoundationEndLength(settings, m, 1);
  const double Ep = fb::BeyondEndLength(settings, m, 0), En = fb::BeyondEndLength(settings, m, 1);
  // Distance from the span's end to the tip of a continuing bar, limited to c2 before the
  // neighbour's far end. With ws 0.4, ld 0.8, Ep 0.3, Lp 5 and c2 0.03 it is 1.5. Without a
  // neighbour Lp is 0 and the limit gives ws - c2 = 0.37, the normal stop, so the added length is
  // zero.
  const double x0e = std::min(ws + ld + Ep, ws + ctx.Lp - c2), x1e = std::min(we + ld + En, we + ctx.Ln - c2);
  const double yl = yb + c;
  // If the neighbour's concrete contains this level the bar runs straight into it; otherwise it
  // turns up inside the support to the top cover.
  const bool bandStart = ctx.Continues(ctx.tp, ctx.Hp, yl, c), bandEnd = ctx.Continues(ctx.tn, ctx.Hn, yl, c);
  TEV_BLOCK_ENTITY& e = *elevation_;
  if (n != 0 && d != 0) {
    e.AddLine(xs - ws + c2, yl, xs + L + we - c2, yl, barColor);
    if (bandStart) {
      e.AddLineUnique(xs - x0e, yl, xs - ws + c2, yl, barColor);
      Hook(xs - x0e, yl, hk, 45);
    } else {
      e.AddLineUnique(xs - ws + c2, t - c, xs - ws + c2, yl, barColor);
      Hook(xs - ws + c2, t - c, hk, 315);
    }
    if (bandEnd) {
      e.AddLineUnique(xs + L + x1e, yl, xs + L + we - c2, yl, barColor);
      Hook(xs + L + x1e, yl, hk, 135);
    } else {
      e.AddLineUnique(xs + L + we - c2, t - c, xs + L + we - c2, yl, barColor);
      Hook(xs + L + we - c2, t - c, hk, 225);
    }
    // The label stands right of the two stirrup lines that DrawStirrupMark draws around midspan.
    // It must use the same spacing, the member's own, to clear them.
    const double s = m.rebar.beam.stirrupSpacing * 0.01;
    e.AddText(Label(n, mainSymbol, d), xs + L / 2 + s / 2 + 0.03, yl + 0.01, smallTextHeight, fb::kSymbol, 0,
              barLabelColor, 0, 24);
  }
  // Cantilevers continuing the beam belong to this span's details.
  bool contStart = bandStart, contEnd = bandEnd;
  TEV_ENTITY* adjEnd = TevAdjacentFoundationAtEnd(&m);
  TEV_ENTITY* adjStart = TevAdjacentFoundationAtStart(&m);
  // The elevation above is already drawn with the plain span, so only the details are stretched
  // from here on. With L 5, we 0.4 and Ln 1.5 the length becomes 6.9. Setting we to 0 keeps the
  // support from being counted twice and puts the end clearance at the free end, where the bar
  // keeps its leg.
  if (adjEnd && TevHasPreviousFoundation(adjEnd)) {
    contEnd = false;
    L += we + ctx.Ln;
    we = 0;
  }
  const bool startCantilever = adjStart && TevHasNextFoundation(adjStart);
  if (startCantilever) {
    contStart = false;
    xs -= ws + ctx.Lp;
    L += ws + ctx.Lp;
    ws = 0;
  }
  // The bottom details lie two beam heights below detailLevel_, and go down a further 0.1 for a
  // second bent bar and 0.1 in every second span.
  double Y = detailLevel_ - 2 * H;
  if (fb::DoubleBent(m, m.rebar.beam)) Y -= 0.1;
  if (alternate) Y -= 0.1;
  const bool prev = TevHasPreviousFoundation(&m), next = TevHasNextFoundation(&m);
  TevBarGroup group{d, n, 0};
  // A member with a next in-line neighbour uses its extra group at end 1, one with a previous
  // neighbour that at end 0: the end where it joins the beam. If that group is not set, no main
  // detail is drawn.
  if (next)
    group = m.rebar.beam.extraBottom1;
  else if (prev)
    group = m.rebar.beam.extraBottom0;
  if (fb::Set(group)) {
    TevFoundationBarDetail det;
    det.hook = hk;
    det.startLeg = det.endLeg = H - 2 * c;
    det.mainLength = ws + L + we - 2 * c2;
    det.x = xs - ws + c2 - 0.1 - (prev || next ? 0.0764 : 0);
    // The leg gives way to the length run into the neighbour. With x0e 1.5, ws 0.4 and c2 0.03 the
    // bar grows by 1.13 and its start moves left by as much.
    if (contStart) {
      det.startLeg = 0;
      det.mainLength += x0e - ws + c2;
      det.x -= x0e - ws + c2;
      det.x += 0.1;
    }
    if (contEnd) {
      det.endLeg = 0;
      det.mainLength += x1e - we + c2;
    }
    det.y = Y;
    det.legAllowance = 0.1;
    EmitBarDetail(det, TEV_FBAR_BOTTOM, group, m);
  }
  Y += 0.1;
  const TevBarGroup& s0 = m.rebar.beam.extraBottom0;
  if (fb::Set(s0) && !prev && !startCantilever) {
    // This step stays in force for the end bar below, so both support bars share one level when
    // both are drawn.
    Y += 0.1;
    SupportBarDetail(s0, 0, true, E0, xs, L, ws, H, bandStart, x0e, Y, m);
  }
  const TevBarGroup& s1 = m.rebar.beam.extraBottom1;
  // Where the next span has the same top level, the bar over that support is left to the span
  // beginning there, whose start bar has no such test. Drawing both would show two bars over one
  // support.
  const bool nextDiffers = ctx.Hn == fb::kMissingHeight || !fb::SameLevel(t, ctx.tn);
  if (fb::Set(s1) && !next && nextDiffers) {
    SupportBarDetail(s1, 1, true, E1, xs, L, we, H, bandEnd, x1e, Y, m);
  }
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawTopBars(bool alternate, const SpanContext& ctx) {
  TEV_FOUNDATION_ENTITY& m = *ctx.m;
  const TevBeamRebar& bars = fb::SpanSource(m);
  const TevBeamRebar& own = m.rebar.beam;
  const double c = cover, c2 = endClearance, t = ctx.t, H = ctx.H, yb = t - H;
  double xs = ctx.xs, L = ctx.L, ws = ctx.ws, we = ctx.we;
  const int d = bars.spanBottomDiameter, n = bars.spanBottomCount;
  const double ld = TevFoundationDevelopmentLength(settings, d), hk = TevHookLength(d, steelClassBars);
  // Unlike the bottom bars, the top bars add no end length of the neighbour to the development
  // length.
  const double x0e = std::min(ws + ld, ws + ctx.Lp - c2), x1e = std::min(we + ld, we + ctx.Ln - c2);
  const double yl = t - c;
  // An end without a support group is handled as continuing even when nothing follows. It then
  // gets no leg, and since x0e is ws - c2 without a neighbour, the extension has no length and
  // only the hook is seen.
  bool contStart = ctx.Continues(ctx.tp, ctx.Hp, yl, c) || !fb::Set(own.extraTop0);
  bool contEnd = ctx.Continues(ctx.tn, ctx.Hn, yl, c) || !fb::Set(own.extraTop1);
  TEV_BLOCK_ENTITY& e = *elevation_;
  if (n != 0 && d != 0) {
    e.AddLineUnique(xs - ws + c2, yl, xs + L + we - c2, yl, barColor);
    if (contStart) {
      e.AddLineUnique(xs - x0e, yl, xs - ws + c2, yl, barColor);
      Hook(xs - x0e, yl, hk, 315);
    } else {
      e.AddLineUnique(xs - ws + c2, yb + c, xs - ws + c2, yl, barColor);
      Hook(xs - ws + c2, yb + c, hk, 45);
    }
    if (contEnd) {
      e.AddLineUnique(xs + L + x1e, yl, xs + L + we - c2, yl, barColor);
      Hook(xs + L + x1e, yl, hk, 225);
    } else {
      e.AddLineUnique(xs + L + we - c2, yb + c, xs + L + we - c2, yl, barColor);
      Hook(xs + L + we - c2, yb + c, hk, 135);
    }
    const double s = own.stirrupSpacing * 0.01;
    e.AddText(Label(n, mainSymbol, d), xs + L / 2 + s / 2 + 0.03, yl - 0.01, smallTextHeight, fb::kSymbol, 0,
              barLabelColor, 0, 0);
  }
  TEV_ENTITY* adjEnd = TevAdjacentFoundationAtEnd(&m);
  TEV_ENTITY* adjStart = TevAdjacentFoundationAtStart(&m);
  const bool endCantilever = adjEnd && TevHasPreviousFoundation(adjEnd);
  const bool startCantilever = adjStart && TevHasNextFoundation(adjStart);
  if (endCantilever) {
    // Here the flag only removes the leg: the top bar ends straight at the free end of the
    // cantilever, while the bottom bar in DrawBottomBars keeps its leg there.
    contEnd = true;
    L += we + ctx.Ln;
    we = 0;
  }
  if (startCantilever) {
    contStart = true;
    xs -= ws + ctx.Lp;
    L += ws + ctx.Lp;
    ws = 0;
  }
  const bool prev = TevHasPreviousFoundation(&m), next = TevHasNextFoundation(&m);
  // A member with a next in-line neighbour has its free end at the start, so the leg is dropped
  // there; with a previous one it is dropped at the end.
  if (next) contStart = true;
  if (prev) contEnd = true;
  double Y = detailLevel_;
  if (alternate) Y -= 0.1;
  TevBarGroup group{d, n, 0};
  // The extra group replaces the span bars only if the tops on both sides are level. Otherwise the
  // detail keeps the bars from SpanSource.
  if (next && ctx.Hn != fb::kMissingHeight && fb::SameLevel(t, ctx.tn))
    group = own.extraTop1;
  else if (prev && ctx.Hp != fb::kMissingHeight && fb::SameLevel(t, ctx.tp))
    group = own.extraTop0;
  if (fb::Set(group)) {
    TevFoundationBarDetail det;
    det.hook = hk;
    det.legsUp = false;
    det.startLeg = det.endLeg = H - 2 * c;
    det.mainLength = ws + L + we - 2 * c2;
    det.x = xs - ws + c2 - 0.1;
    if (contStart) {
      det.startLeg = 0;
      // With a cantilever the span length already includes it, so adding the run into the
      // neighbour would count that stretch twice.
      if (!startCantilever) {
        det.mainLength += x0e - ws + c2;
        det.x -= x0e - ws + c2;
        det.x += 0.1;
      }
    }
    if (contEnd) {
      det.endLeg = 0;
      if (!endCantilever) det.mainLength += x1e - we + c2;
    }
    det.y = Y;
    det.legAllowance = 0.1;
    EmitBarDetail(det, TEV_FBAR_TOP, group, m);
  }
  Y += 0.16;
  const TevBarGroup& s0 = own.extraTop0;
  if (fb::Set(s0) && !prev && !startCantilever) {
    if (alternate) Y += 1.0 / 15;
    SupportBarDetail(s0, 0, false, 0, xs, L, ws, H, contStart, x0e, Y, m);
  }
  const TevBarGroup& s1 = own.extraTop1;
  const bool nextDiffers = ctx.Hn == fb::kMissingHeight || !fb::SameLevel(t, ctx.tn);
  if (fb::Set(s1) && !next && nextDiffers) {
    SupportBarDetail(s1, 1, false, 0, xs, L, we, H, contEnd, x1e, Y, m);
  }
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawSideBars(bool alternate, const SpanContext& ctx) {
  TEV_FOUNDATION_ENTITY& m = *ctx.m;
  int d = 0, k = 0;
  TevFoundationSideBars(settings, m, &d, &k);
  // Cantilevers return here because the main span carries its side bars across them, as the two
  // extensions below do.
  if (d == 0 || k <= 0 || TevHasPreviousFoundation(&m) || TevHasNextFoundation(&m)) return;
  const double c = cover, c2 = endClearance, t = ctx.t, H = ctx.H, xs = ctx.xs, L = ctx.L;
  // How far the bars pass each end of the span. Normally they stop c2 inside the support's far
  // face. Over a cantilever at the start they reach beyond it: ws 0.4, Lp 1.5, Wpp 0 and c 0.05
  // give 1.85.
  double e0 = ctx.ws - c2, e1 = ctx.we - c2;
  TEV_ENTITY* before = TevFoundationBeyondChainEnd(0, &m);
  TEV_ENTITY* after = TevFoundationBeyondChainEnd(1, &m);
  if (before && TevHasNextFoundation(before)) e0 = ctx.ws + ctx.Lp + ctx.Wpp - c;
  if (after && TevHasPreviousFoundation(after)) e1 = ctx.we + ctx.Ln + ctx.Wnn - c;
  const double hk = TevHookLength(d, steelClassBars);
  const double s = m.rebar.beam.stirrupSpacing * 0.01;
  // The hook's share in each direction at 45 degrees. Both ends turn down and inwards.
  const double h45 = hk * std::cos(45 * fb::kRadians);
  for (int j = 1; j <= k; ++j) {
    const double y = t - j * H / (k + 1);
    elevation_->AddLine(xs - e0, y, xs + L + e1, y, barColor);
    elevation_->AddText(Label(2, mainSymbol, d), xs + L / 2 + s / 2 + 4 * smallTextHeight + 0.03, y + 0.01,
                        smallTextHeight, fb::kSymbol, 0, barLabelColor, 0, 24);
    elevation_->AddLine(xs - e0, y, xs - e0 + h45, y - h45, barColor);
    elevation_->AddLine(xs + L + e1, y, xs + L + e1 - h45, y - h45, barColor);
  }
  // One step of 0.2 below the bottom bar details, with the same shifts as there, so the two keep
  // their distance.
  double Y = detailLevel_ - 2 * H - 0.2;
  if (fb::DoubleBent(m, m.rebar.beam)) Y -= 0.1;
  if (alternate) Y -= 0.1;
  TevFoundationBarDetail det;
  det.hook = hk;
  det.mainLength = L + e0 + e1;
  det.x = xs - e0 - 0.1;
  det.y = Y;
  det.legAllowance = 0.1;
  det.text = Label(2 * k, mainSymbol, d);
  MakeBarDetail(det, *beam_);
  // A side bar has no legs, so its whole length goes into the first segment. The count 2 * k
  // covers both faces.
  const double segs[5] = {det.mainLength, 0, 0, 0, 0};
  AddBarRecord(TEV_FBAR_SIDE, 2 * k, d, m, hk, hk, segs);
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawBentBars(bool alternate, const SpanContext& ctx) {
  TEV_FOUNDATION_ENTITY& m = *ctx.m;
  const TevBeamRebar& own = m.rebar.beam;
  // The bent bars drawn here are the member's own, not those of SpanSource.
  const int db = own.bentBottom.diameter, nb = own.bentBottom.count;
  if (db == 0 || nb == 0) return;
  const bool twoGroups = (m.optionFlags & TEV_OPT_CIFT_PILYE) != 0;
  // The first group gets the odd bar: 5 bars split into 3 and 2, a single bar into 1 and 0, and
  // then no second group follows.
  const int nb1 = twoGroups ? nb - nb / 2 : nb, nb2 = twoGroups ? nb / 2 : 0;
  const double c = cover, c2 = endClearance, t = ctx.t, H = ctx.H, yb = t - H, xs = ctx.xs, L = ctx.L;
  const double ws = ctx.ws, we = ctx.we;
  const double E0 = TevFoundationEndLength(settings, m, 0), E1 = TevFoundationEndLength(settings, m, 1);
  // Distance from each end of the span to the point where the bar leaves the bottom: the end
  // length, but at least half the height and at least 0.25.
  const double a = std::max({E0, 0.5 * H, 0.25}), b = std::max({E1, 0.5 * H, 0.25});
  // The rise is the height between the covers. An angle of zero means none was given, and 60
  // degrees is used.
  const double r = H - 2 * c, alpha = m.bentBarAngle > 1e-7 ? m.bentBarAngle : 60;
  const double run = r / std::tan(alpha * fb::kRadians);
  // What is left at the top between the two inclined parts. With H 1, c 0.05 and 60 degrees, run
  // is 0.9 / 1.732 = 0.52; for L 5 and a = b = 0.5 the top run is 2.96.
  const double topRun = L - a - b - 2 * run;
  double a2 = a, b2 = b, middle = topRun;
  TevFoundationBentBarBendPoints(m, a, b, topRun, &a2, &b2, &middle);
  const double ld = TevFoundationDevelopmentLength(settings, db), hk = TevHookLength(db, steelClassBars);
  const double Ep = fb::BeyondEndLength(settings, m, 0), En = fb::BeyondEndLength(settings, m, 1);
  const double s = own.stirrupSpacing * 0.01;

  TEV_BLOCK_ENTITY& e = *elevation_;
  // Draws the inclined part at both ends, rising inwards from the bottom. The labels follow the
  // slope, hence alpha on the left and 360 - alpha on the right.
  auto bends = [&](double fa, double fbEnd, int count) {
    const std::string label = Label(count, mainSymbol, db);
    e.AddLine(xs + fa + run, t - c, xs + fa, yb + c, barColor);
    e.AddText(label, xs + fa + run / 2, (t - c + yb + c) / 2, smallTextHeight, fb::kSymbol, alpha, barLabelColor, 6,
              24);
    e.OffsetLastText(0.01);
    e.AddLine(xs + L - fbEnd - run, t - c, xs + L - fbEnd, yb + c, barColor);
    e.AddText(label, xs + L - fbEnd - run / 2, (t - c + yb + c) / 2, smallTextHeight, fb::kSymbol, 360 - alpha,
              barLabelColor, 6, 24);
    e.OffsetLastText(0.01);
  };
  bends(a, b, nb1);
  e.AddText(Label(nb, mainSymbol, db), xs + L / 2 + s / 2 + 0.03, t - c - smallTextHeight - 0.02, smallTextHeight,
            fb::kSymbol, 0, barLabelColor, 0, 0);
  if (nb2) bends(a2, b2, nb2);

  // The test is made at the bottom level, since that is where both ends of a bent bar lie.
  const bool contStart = ctx.Continues(ctx.tp, ctx.Hp, yb + c, c), contEnd = ctx.Continues(ctx.tn, ctx.Hn, yb + c, c);
  TevFoundationBarDetail det;
  det.bent = true;
  det.hook = hk;
  det.startLeg = det.endLeg = H - 2 * c;
  det.startRun = ws + a - c2;
  det.topRun = topRun;
  det.endRun = we + b - c2;
  det.rise = r;
  det.angle = alpha;
  det.x = xs - ws + c2;
  if (contStart) {
    det.startLeg = 0;
    det.startRun = ws + a + ld + Ep;
    det.x = xs - ws - ld - Ep;
  }
  if (contEnd) {
    det.endLeg = 0;
    det.endRun = we + b + ld + En;
  }
  TEV_ENTITY* adjEnd = TevAdjacentFoundationAtEnd(&m);
  TEV_ENTITY* adjStart = TevAdjacentFoundationAtStart(&m);
  // These cases must follow the two above, because they overwrite what a continuing end has set:
  // the leg returns and the run stops c2 before the cantilever's free end. With we 0.4, b 0.5, Ln
  // 1.5 and c2 0.03 the end run is 2.37.
  if (adjEnd && TevHasPreviousFoundation(adjEnd)) {
    det.endLeg = H - 2 * c;
    det.endRun = we + b + ctx.Ln - c2;
  }
  if (adjStart && TevHasNextFoundation(adjStart)) {
    det.startLeg = H - 2 * c;
    det.startRun = ws + a + ctx.Lp - c2;
    det.x = xs - ws - ctx.Lp + c2;
  }
  det.y = detailLevel_ - H - 0.2 - (alternate ? 0.1 : 0);
  det.legAllowance = 0.1;
  det.text = Label(nb1, mainSymbol, db);
  MakeBarDetail(det, *beam_);
  // Length of one inclined part: 0.9 / 0.866 = 1.04 at 60 degrees. The five segments are taken by
  // legs and runs, so the two inclined parts go to the record separately.
  const double inclined = r / std::sin(alpha * fb::kRadians);
  double segs[5] = {det.startLeg, det.startRun, det.topRun, det.endRun, det.endLeg};
  AddBarRecord(TEV_FBAR_BENT, nb1, db, m, hk, hk, segs, inclined, inclined);
  if (nb2) {
    det.y -= 0.2;
    // The second group reuses the first detail and moves only the bend points. What the end runs
    // gain the top run loses, so the overall extent stays the same: with both bends 0.3 further
    // in, each end run grows by 0.3 and the top run shrinks by 0.6.
    det.startRun += a2 - a;
    det.topRun -= (a2 - a) + (b2 - b);
    det.endRun += b2 - b;
    det.legAllowance = 0.15;
    det.middleReduction = 0.1;
    det.text = Label(nb2, mainSymbol, db);
    MakeBarDetail(det, *beam_);
    const double segs2[5] = {det.startLeg, det.startRun, det.topRun, det.endRun, det.endLeg};
    AddBarRecord(TEV_FBAR_BENT, nb2, db, m, hk, hk, segs2, inclined, inclined);
  }
}

void TEV_FOUNDATION_DRAWING_GENERATOR::DrawStirrupMark(double xs, double length, double level, double height,
                                                       TEV_FOUNDATION_ENTITY& m) {
  const TevBeamRebar& own = m.rebar.beam;
  const int d = own.stirrupDiameter;
  if (d == 0) return;
  // The same list is filled by DrawSection. The search before adding keeps a member from being
  // named twice when both meet it.
  if (own.stirrupSpacing <= 0) {
    // No spacing, no count: the mark is left out and the member told.
    if (std::find(noStirrupSpacing_.begin(), noStirrupSpacing_.end(), m.entityId.str()) == noStirrupSpacing_.end())
      noStirrupSpacing_.push_back(m.entityId.str());
    return;
  }
  const double s = own.stirrupSpacing * 0.01, c = cover, t = level, yb = level - height;
  // Two neighbouring stirrups placed evenly about midspan: for xs 0, length 5 and spacing 20 they
  // stand at 2.4 and 2.6.
  const double x1 = xs + length / 2 - s / 2, x2 = x1 + s, y = t - c - 0.1;
  TEV_BLOCK_ENTITY& e = *elevation_;
  e.AddLine(x1, t - c, x1, yb + c, barColor);
  e.AddLine(x2, t - c, x2, yb + c, barColor);
  e.AddLine(x1, y, x2, y, dimensionColor);
  e.AddSymbol(x1, y, 0.01, dimensionColor);
  e.AddSymbol(x2, y, 0.01, dimensionColor);
  e.AddText(std::to_string(std::lround(100 * s)), (x1 + x2) / 2, y, smallTextHeight, fb::kTimes, 0, barLabelColor, 6,
            24);
  // This count is taken over the length of the drawn span, 5 / 0.2 = 25. The record made in
  // DrawSection uses the member's span and multiplies by the stirrups per position, so the two
  // numbers can differ.
  e.AddText(Label(static_cast<int>(std::lround(length / s)), stirrupSymbol, d), x1 - 0.02, y, smallTextHeight,
            fb::kSymbol, 0, barLabelColor, 2, 24);
}
