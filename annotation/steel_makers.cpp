/*
 * Builds reinforcing bars from leg lengths and bend angles. The makers of finished shapes share
 * one order: MakerNewBar creates the bar, places its anchor vertex and adds it to the drawing, the
 * lengths and angles then lay it out, and the labels go on by 1-based segment number. A length or
 * angle list holds one value less than the vertex count. Labels and totals mostly take the
 * caller's lengths, while some drawn segments are lengthened, shortened or scaled. A refused shape
 * returns null before a bar exists, so the drawing stays unchanged.
 */
#include "annotation/steel_makers.h"

#include <cmath>
#include <string>

#include "annotation/steel_entity.h"
#include "model/drawing.h"

namespace {

// Pi over 180 to ten digits, so the sine of 180 degrees comes out tiny but not zero; a test for a
// flat angle has to look at the degrees, not at the sine.
constexpr double kMakerRadiansPerDegree = 0.01745329252;
const std::string kMakerTextFace = "Times New Roman";
const std::string kMakerSymbolFace = "Symbol";

bool MakerZero(double value) { return std::fabs(value) <= 1e-7; }

std::string MakerTotal(double length) { return "L=" + TevCentimetreText(length); }

// The steps every maker begins with: a bar of the drawing with a handle,
// its points, its anchor at (x, y), its plan angle, at the tail of the list.
TEV_STEEL_ENTITY* MakerNewBar(TevDrawing& drawing, int points, int anchor, double x, double y, double planAngle,
                              int color) {
  auto* bar = new TEV_STEEL_ENTITY(&drawing);
  bar->AssignHandle();
  // A negative colour keeps the one the constructor set; TevNewSteelEntity passes -1 for this.
  if (color >= 0) bar->color = color;
  bar->AddPoints(points);
  bar->SetAnchorIndex(anchor);
  // With an anchor outside the vertices no point is placed, yet the bar is still added.
  if (anchor >= 0 && anchor < points) bar->SetPointXY(anchor, x, y);
  bar->SetPlanAngle(planAngle);
  // The bar is in the list before it has a shape, so a maker must check its arguments earlier:
  // returning null after this would leave an unfinished bar in the drawing.
  drawing.AddEntity(bar);
  return bar;
}

// A label of a length text (or the given text) in the maker's face.
void MakerLabel(TEV_STEEL_ENTITY& bar, const std::string& text, int segment, double fraction, int horizontal,
                int vertical, int color, double across, double alongX = 0) {
  // AddLabel refuses a segment the bar lacks and the result is not looked at, so the segment
  // number must fit the vertex count the maker asked for.
  bar.AddLabel(text.c_str(), kMakerTextFace, segment, fraction, horizontal, vertical, color, 0, across, alongX);
}

void MakerBarText(TEV_STEEL_ENTITY& bar, const char* text, int segment, double fraction, int horizontal,
                  int vertical, int color, double across) {
  // A null text must become an empty one, because AddLabel takes null as a request for the
  // segment's length in centimetres.
  bar.AddLabel(text ? text : "", kMakerSymbolFace, segment, fraction, horizontal, vertical, color, 0, across, 0);
}

// A C++ remainder keeps the sign of the dividend, hence the added 4: -1 gives 3 and 5 gives 1.
int MakerQuarter(int orientation) { return ((orientation % 4) + 4) % 4; }

// Points of the shape kinds 1 to 8; 0 for another kind.
int MakerKindPoints(int kind) {
  // Each count is one more than the number of angles TevKindBarAngles lists without hooks, as 8
  // vertices and 7 angles for kind 5; the two must change together.
  static const int kPoints[] = {2, 3, 4, 6, 8, 7, 5, 5};
  return kind >= 1 && kind <= 8 ? kPoints[kind - 1] : 0;
}

TEV_STEEL_ENTITY* MakerLoopBar(TevDrawing& drawing, const TEV_LOOP_BAR_PARAMS& p, bool up) {
  const bool second = p.secondLoop != 0;
  const bool fixed = p.fixedVertex != 0;
  double x = p.x, y = p.y;
  // Without the flag leg3 runs back towards the reference point, so the anchor is put one leg3
  // further along the plan angle. With x = 1, leg3 = 0.4 and plan angle 0 the anchor lies at 1.4
  // and leg3 ends at x = 1 again.
  if (!fixed) {
    x += p.leg3 * std::cos(p.planAngle * kMakerRadiansPerDegree);
    y += p.leg3 * std::sin(p.planAngle * kMakerRadiansPerDegree);
  }
  TEV_STEEL_ENTITY* bar = MakerNewBar(drawing, second ? 9 : 6, 2, x, y, p.planAngle, p.barColor);
  const double c = p.hook;
  // The second loop adds three segments, hence 9 vertices instead of 6. Its last leg is only 0.85
  // of leg4, so it ends short of the level of leg3.
  if (second)
    bar->SetSegmentLengths({c, p.leg1, p.leg2, p.leg3, p.leg4, up ? p.leg5 : p.leg5 * 0.9, p.leg4 * 0.85, c});
  else
    bar->SetSegmentLengths({c, p.leg1, p.leg2, p.leg3, c});
  // The lists without the flag are the fixed ones mirrored left to right, each angle a becoming
  // 180 - a: 315 turns into 225 and 0 into 180.
  if (!up) {
    if (fixed) bar->SetSegmentAngles(second ? std::vector<double>{315, 180, 90, 0, 270, 180, 90, 315}
                                            : std::vector<double>{315, 180, 90, 0, 225});
    else bar->SetSegmentAngles(second ? std::vector<double>{225, 0, 90, 180, 270, 0, 90, 225}
                                      : std::vector<double>{225, 0, 90, 180, 315});
  } else {
    // These are the lists above mirrored top to bottom, each angle a becoming 360 - a, so a change
    // to one belongs in its partner too.
    if (fixed) bar->SetSegmentAngles(second ? std::vector<double>{45, 180, 270, 0, 90, 180, 270, 45}
                                            : std::vector<double>{45, 180, 270, 0, 135});
    else bar->SetSegmentAngles(second ? std::vector<double>{135, 0, 270, 180, 90, 0, 270, 135}
                                      : std::vector<double>{135, 0, 270, 180, 45});
  }
  bar->textHeight = p.textHeight;
  // Each hook counts as 2c although it is drawn c long: legs of 0.3, 0.4 and 0.3 with c = 0.05
  // give 1.2, shown as "L=120".
  double total = p.leg1 + p.leg2 + p.leg3 + 4 * c;
  if (second && !up) total += p.leg5 + p.leg4 + p.leg4 * 0.85;
  // Both texts sit at the middle of leg3; only their offsets across it, 0.012 and 1.2 text
  // heights, keep them apart.
  MakerLabel(*bar, MakerTotal(total), 4, 0.5, 6, 24, p.totalColor, 0.012);
  MakerBarText(*bar, p.barText, 4, 0.5, 6, 24, p.labelColor, 1.2 * p.textHeight);
  return bar;
}

}  // namespace

TEV_STEEL_ENTITY* TevNewSteelEntity(TevDrawing& drawing, int n, double x, double y, int anchor, bool hooks,
                                    double planAngle) {
  // Hooks add a vertex at each end, so the anchor moves up by one to name the same corner: 3
  // vertices with anchor 1 become 5 with anchor 2.
  if (hooks) n += 2, anchor += 1;
  return MakerNewBar(drawing, n, anchor, x, y, planAngle, -1);
}

TEV_STEEL_ENTITY* TevNewSteelEntityOfKind(TevDrawing& drawing, int kind, double x, double y, int anchor, bool hooks,
                                          double planAngle) {
  const int points = MakerKindPoints(kind);
  if (points == 0) return nullptr;
  return TevNewSteelEntity(drawing, points, x, y, anchor, hooks, planAngle);
}

// Starts from the kind's list at orientation 0 (kinds 6 and 8 have a second list for quarters 2
// and 3), adds the hooks, then turns or mirrors the whole list. Results may leave [0, 360): 270
// turned by three quarters is 540.
std::vector<double> TevKindBarAngles(int kind, int orientation, double alpha, bool hooks) {
  const int q = MakerQuarter(orientation);
  const bool low = q < 2;
  std::vector<double> angles;
  switch (kind) {
    case 1: angles = {0}; break;
    case 2: angles = {270, 0}; break;
    case 3: angles = {270, 0, 90}; break;
    case 4: angles = {0, alpha, 0, 0, 0}; break;
    case 5: angles = {270, 0, alpha, 0, 360 - alpha, 0, 90}; break;
    case 6:
      angles = low ? std::vector<double>{270, 0, alpha, 0, 360 - alpha, 0}
                   : std::vector<double>{0, alpha, 0, 360 - alpha, 0, 90};
      break;
    case 7: angles = {180, 270, 0, 90}; break;
    case 8: angles = low ? std::vector<double>{360 - alpha, 270, 180, 90} : std::vector<double>{alpha + 180, 270, 0, 90}; break;
    default: return {};
  }
  // The hooks go in before the turn below, so that they turn or mirror together with the legs they
  // belong to.
  if (hooks) {
    double first = 0, last = 0;
    switch (kind) {
      case 3: case 5: first = 135, last = 225; break;
      case 1: case 4: first = 225, last = 135; break;
      case 2: first = 135, last = 135; break;
      case 6: first = last = low ? 135 : 225; break;
      case 7: first = 45, last = 225; break;
      case 8: first = 70, last = low ? 225 : 315; break;
    }
    angles.insert(angles.begin(), first);
    angles.push_back(last);
  }
  // These kinds turn by quarters; the others are mirrored top to bottom for an odd orientation.
  // Kind 3 goes from 270, 0, 90 to 90, 360, 270, a U turned upside down.
  if (kind == 2 || kind == 7 || kind == 8) {
    for (double& a : angles) a += 90.0 * q;
  } else if (orientation % 2 != 0) {
    for (double& a : angles) a = 360 - a;
  }
  return angles;
}

TEV_STEEL_ENTITY* TevMakeKindBarEntity(TevDrawing& drawing, int kind, int orientation, double x, double y,
                                       int anchor, double alpha, bool hooks, double planAngle) {
  TEV_STEEL_ENTITY* bar = TevNewSteelEntityOfKind(drawing, kind, x, y, anchor, hooks, planAngle);
  // Only the angles are set here; the bar is laid out once the caller has set the lengths as well.
  if (bar) bar->SetSegmentAngles(TevKindBarAngles(kind, orientation, alpha, hooks));
  return bar;
}

TEV_STEEL_ENTITY* TevMakeBarEntity(TevDrawing& drawing, double planAngle, double c, double d, double e, double f,
                                   bool u, double x, double y, double allowance, double textHeight,
                                   const char* barText, int barColor, int labelColor, int totalColor,
                                   bool showLengths) {
  TEV_STEEL_ENTITY* bar = MakerNewBar(drawing, 6, 2, x, y, planAngle, barColor);
  const bool dZero = MakerZero(d), fZero = MakerZero(f);
  // One leg is enough to add the allowance twice. With e = 3 and an allowance of 0.02 the segment
  // is drawn 3.04 long, while its label still says 300.
  const double main = dZero && fZero ? e : e + 2 * allowance;
  bar->SetSegmentLengths({c, d, main, f, c});
  // A missing leg stays as a segment of length zero, so the segment numbers hold. The hook then
  // meets the main segment directly and needs another direction to fold back over the bar: 225
  // instead of 135 at the start.
  if (u) bar->SetSegmentAngles({dZero ? 225.0 : 135.0, 270, 0, 90, fZero ? 135.0 : 225.0});
  else bar->SetSegmentAngles({dZero ? 135.0 : 225.0, 90, 0, 270, fZero ? 225.0 : 135.0});
  bar->textHeight = textHeight;
  // Each hook counts as 2c: d = f = 0.2, e = 3 and c = 0.05 give 3.6, so "L=360".
  const std::string total = MakerTotal(d + e + f + 2 * (2 * c));
  if (!showLengths) {
    MakerLabel(*bar, total, 3, 0.85, 2, 24, totalColor, 0.012);
    MakerBarText(*bar, barText, 3, 0.15, 0, 24, labelColor, 0.012);
    return bar;
  }
  const bool hooked = !MakerZero(2 * c);
  if (hooked) MakerLabel(*bar, TevCentimetreText(2 * c), 1, 0, dZero ? 0 : 2, u ? 0 : 24, labelColor, 0, 0.01);
  if (!dZero) MakerLabel(*bar, TevCentimetreText(d), 2, 1, 0, u ? 24 : 0, labelColor, 0.012, 0.01);
  MakerLabel(*bar, TevCentimetreText(e), 3, 0.2, 0, 24, labelColor, 0.012);
  if (!fZero) MakerLabel(*bar, TevCentimetreText(f), 4, 0, 2, u ? 24 : 0, labelColor, 0.012, -0.01);
  if (hooked) MakerLabel(*bar, TevCentimetreText(2 * c), 5, 1, fZero ? 2 : 0, u ? 0 : 24, labelColor, 0, -0.01);
  // The total starts at 0.6 and runs on, the bar text ends at 0.55, so the two share the main
  // segment without meeting.
  MakerLabel(*bar, total, 3, 0.6, 0, 24, totalColor, 0.012);
  MakerBarText(*bar, barText, 3, 0.55, 2, 24, labelColor, 0.012);
  return bar;
}

// Vertex 2, the start of the first straight, is the anchor. The angle test also asks for a finite
// value, because the remainder of an infinity is NaN, which compares false and would pass. Legs
// and straights are drawn adjusted but labelled as given.
TEV_STEEL_ENTITY* TevMakeBentBarEntity(TevDrawing& drawing, double planAngle, double c, double d, double e,
                                       double f, double g, double h, double m, double o, bool t, double x, double y,
                                       double v, double w, double textHeight, const char* barText, int barColor,
                                       int labelColor, int totalColor, bool showLengths, double legScale) {
  // The inclined length is the rise over the sine of the crank angle: a
  // crank along the bar (0, 180, ... degrees) has none.
  if (!std::isfinite(o) || std::fabs(std::remainder(o, 180.0)) <= 1e-7) return nullptr;
  const bool dZero = MakerZero(d), hZero = MakerZero(h);
  if (!dZero) x += v;
  // The middle straight is drawn w shorter; moving the start by half of w keeps it centred.
  x += w / 2;
  TEV_STEEL_ENTITY* bar = MakerNewBar(drawing, 10, 2, x, y, planAngle, barColor);
  // With a start leg the anchor has moved by v, so taking v off e leaves the far end of this
  // straight where it was.
  const double e1 = dZero && hZero ? e : e - v;
  const double g1 = dZero && hZero ? g : g - v;
  // A rise of 0.4 at 30 degrees gives an inclined length of 0.8, labelled "80".
  const double s = m / std::sin(o * kMakerRadiansPerDegree);
  bar->SetSegmentLengths({c, d * legScale, e1, s, f - w, s, g1, h * legScale, c});
  // The two cranks have opposite angles and equal length, so the last straight returns to the
  // level of the first.
  if (t) bar->SetSegmentAngles({dZero ? 225.0 : 135.0, 270, 0, o, 0, -o, 0, 90, hZero ? 135.0 : 225.0});
  else bar->SetSegmentAngles({dZero ? 135.0 : 225.0, 90, 0, -o, 0, o, 0, 270, hZero ? 225.0 : 135.0});
  bar->textHeight = textHeight;
  const std::string total = MakerTotal(d + e + f + g + h + 2 * (2 * c) + 2 * s);
  if (!showLengths) {
    MakerLabel(*bar, total, 5, 0.99, 2, t ? 0 : 24, totalColor, 0.012);
    MakerBarText(*bar, barText, 5, 0.01, 0, t ? 0 : 24, labelColor, 0.012);
    return bar;
  }
  const bool hooked = !MakerZero(2 * c);
  const double hookAcross = t ? -0.036 : 0;
  if (hooked) MakerLabel(*bar, TevCentimetreText(2 * c), 1, 0, dZero ? 0 : 2, 24, labelColor, hookAcross, 0.01);
  if (!dZero) MakerLabel(*bar, TevCentimetreText(d), 2, 1, 0, 0, labelColor, 0.012, 0.01);
  MakerLabel(*bar, TevCentimetreText(e), 3, 0.3, 0, 24, labelColor, 0.012);
  const std::string inclined = TevCentimetreText(s);
  if (t) {
    MakerLabel(*bar, inclined, 4, 0.3, 0, 24, labelColor, 0, 0.02);
    MakerLabel(*bar, inclined, 6, 0.7, 2, 24, labelColor, 0, -0.02);
  } else {
    MakerLabel(*bar, inclined, 4, 0.2, 0, 24, labelColor, 0);
    MakerLabel(*bar, inclined, 6, 0.8, 2, 24, labelColor, 0);
  }
  MakerLabel(*bar, TevCentimetreText(f), 5, 0.1, 0, 24, labelColor, 0.012);
  MakerLabel(*bar, TevCentimetreText(g), 7, 0.3, 0, 24, labelColor, 0.012);
  if (!hZero) MakerLabel(*bar, TevCentimetreText(h), 8, 0, 2, 0, labelColor, 0.012, -0.01);
  if (hooked) MakerLabel(*bar, TevCentimetreText(2 * c), 9, 1, hZero ? 2 : 0, 24, labelColor, hookAcross, -0.01);
  MakerLabel(*bar, total, 5, 0.6, 0, 24, totalColor, 0.012);
  MakerBarText(*bar, barText, 5, 0.5, 2, 24, labelColor, 0.012);
  return bar;
}

TEV_STEEL_ENTITY* TevMakeHookedBarEntity(TevDrawing& drawing, double x, double y, double a, double b, double c,
                                         int type, int barColor, int labelColor, double textHeight, bool closing) {
  if (type < 0 || type > 2) return nullptr;
  // The extra 0.01 keeps the closing end of the stirrup from falling exactly on its starting
  // corner.
  const double a1 = a + 0.01, b1 = b + 0.01;
  // Type 0 reaches the bottom-left corner one vertex later than the others, hence anchor 3; in
  // each type that corner lies at (x, y).
  TEV_STEEL_ENTITY* bar = MakerNewBar(drawing, 7, type == 0 ? 3 : 2, x, y, 0, barColor);
  switch (type) {
    case 0:
      // With a = 0.3, b = 0.5 and closing off, the corners run (0.3, 0.5), (0.3, 0), (0, 0), (0,
      // 0.51), (0.27, 0.51). With closing on, the last leg rises at 20 degrees instead.
      bar->SetSegmentLengths({c, b, a, b1, closing ? a1 : a - 0.03, c});
      bar->SetSegmentAngles({45, 270, 180, 90, closing ? 20.0 : 0.0, 225});
      break;
    case 1:
      bar->SetSegmentLengths({c, a1, b1, a, b, c});
      bar->SetSegmentAngles({315, 180, 90, 0, 290, 135});
      break;
    default:
      bar->SetSegmentLengths({c, b, a, b1, a1, c});
      bar->SetSegmentAngles({135, 270, 0, 90, 160, 315});
      break;
  }
  bar->textHeight = textHeight;
  if (type != 0) return bar;
  if (!MakerZero(2 * c)) MakerLabel(*bar, TevCentimetreText(2 * c), 1, 0.5, 6, 0, labelColor, 0.01);
  MakerLabel(*bar, TevCentimetreText(b), 2, 0.5, 0, 0, labelColor, 0.012);
  MakerLabel(*bar, TevCentimetreText(b), 4, 0.5, 2, 0, labelColor, 0.01);
  // Segment 3 runs from right to left, so 0.9 is near the left corner. The width and the total
  // share this point and differ in vertical alignment, baseline against top.
  MakerLabel(*bar, TevCentimetreText(a), 3, 0.9, 0, 24, labelColor, 0.01);
  MakerLabel(*bar, TevCentimetreText(a), 5, 0.1, 0, 0, labelColor, 0.01);
  MakerLabel(*bar, MakerTotal(2 * (a + b + 2 * c)), 3, 0.9, 0, 0, labelColor, 0.01);
  return bar;
}

TEV_STEEL_ENTITY* TevMakeLoopBarEntity(TevDrawing& drawing, const TEV_LOOP_BAR_PARAMS& params) {
  return MakerLoopBar(drawing, params, false);
}

TEV_STEEL_ENTITY* TevMakeLoopBarEntityUp(TevDrawing& drawing, const TEV_LOOP_BAR_PARAMS& params) {
  return MakerLoopBar(drawing, params, true);
}
