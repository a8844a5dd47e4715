/*
 * Designs single footings: steel from the soil pressures, then bars, then the punching, shear and
 * soil checks. The analyzer drives this by calling the design steps on the footing it has solved.
 * The steps hand their values on through the footing's packed rebar record, so the steel must be
 * written before bars are chosen. Many footings can be run in parallel, and the results of a
 * selected one can be shown in a view.
 */
#include "design/footing_design.h"

#include <cmath>

#include "analysis/footing_disp_view.h"
#include "analysis/singular_foundation_analyzer.h"
#include "core/parallel_for.h"
#include "design/code_checks.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "design/section_properties.h"
#include "design/soil_pressure_checks.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"
#include "structure/singular_foundation_entity.h"

namespace footing_design {

TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}
TevByteView Settings(const TevStructSettings& settings) { return TevStructSubView(settings, TevStructSub::kFooting); }

// One face: its edge points, its face points, the width across it and the
// face's number.
struct Face {
  // Indexes into the 12 pressure points of a footing: e1 and e2 lie on the outer edge, f1 and f2
  // at the column face.
  int e1, e2, f1, f2;
  bool alongX;  // an X face (the second direction)
  int number;
};

// One direction's bars: (diameter, count), or none when no diameter is
// allowed.
bool ChooseBars(const TevStructSettings& settings, double steel, double span, double cover, double sMin, double sMax,
                int32_t* diameter, int32_t* count) {
  const std::vector<int> allowed = TevAllowedDiameters(Settings(settings), TevFootingDesign::kBars);
  *diameter = *count = 0;
  if (allowed.empty()) return false;
  // The first diameter in list order whose spacing fits wins. If none fits, the first allowed one
  // is laid at the largest spacing: a span of 2.5 at 0.2 gives 12 bars.
  for (int d : allowed) {
    // Steel is in cm² per metre and the span in metres. For 10 cm², 16 mm bars and a span of 2, n
    // is 9.95; with a cover of 0.05 the spacing is 1.9 / 9.95 = 0.19, and 10 bars are stored.
    const double n = steel / TevBarArea(d) * span;
    const double s = (span - 2 * cover) / n;
    if (s >= sMin && s <= sMax) {
      *diameter = d;
      *count = static_cast<int32_t>(n + 1);
      return true;
    }
  }
  *diameter = allowed.front();
  *count = sMax > 0 ? static_cast<int32_t>(span / sMax) : 0;
  // True also for the fallback, as a diameter was found; false means only that the list is empty.
  return true;
}

}  // namespace footing_design

namespace fgd = footing_design;

TevFootingBars TevReadFootingBars(const TevFootingRebar& record) {
  // The view needs writable bytes, so the const record is copied first.
  TevFootingRebar copy = record;
  const TevByteView v(copy.fields.data(), copy.fields.size());
  TevFootingBars b;
  b.firstDiameter = v.Int(0), b.firstCount = v.Int(4);
  b.secondDiameter = v.Int(8), b.secondCount = v.Int(12);
  b.firstSteel = v.Double(16), b.secondSteel = v.Double(24);
  b.firstCase = v.Int(32), b.secondCase = v.Int(36);
  b.firstFace = v.Byte(40), b.secondFace = v.Byte(41);
  return b;
}

void TevWriteFootingBars(TevFootingRebar& record, const TevFootingBars& b) {
  TevByteView v(record.fields.data(), record.fields.size());
  // The offsets must match those in TevReadFootingBars. Bytes 42 and 43 fill the record up to 44
  // and are set to 0.
  v.SetInt(0, b.firstDiameter), v.SetInt(4, b.firstCount);
  v.SetInt(8, b.secondDiameter), v.SetInt(12, b.secondCount);
  v.SetDouble(16, b.firstSteel), v.SetDouble(24, b.secondSteel);
  v.SetInt(32, b.firstCase), v.SetInt(36, b.secondCase);
  v.SetByte(40, b.firstFace), v.SetByte(41, b.secondFace);
  v.SetByte(42, 0), v.SetByte(43, 0);
}

TevFootingDesignResult TevDesignSingleFooting(const TevStructSettings& settings,
                                              TEV_SINGULAR_FOUNDATION_ENTITY& footing) {
  const double ks = fgd::Materials(settings).Double(TevMaterials::kAnalysis240);
  double p[12][TEV_FOOTING_CASES];
  for (int k = 0; k < 12; ++k)
    for (int c = 0; c < TEV_FOOTING_CASES; ++c) p[k][c] = footing.GetResult(k, c) * ks;
  // Factors for G, Q and the lateral case: the factored vertical loads alone, then G + Q and 0.9
  // G, each with the lateral case in both directions.
  const double groups[5][3] = {{fgd::Materials(settings).Double(TevMaterials::kDeadLoadFactor),
                                fgd::Materials(settings).Double(TevMaterials::kLiveLoadFactor), 0},
                               {1, 1, 1},
                               {1, 1, -1},
                               {0.9, 0, 1},
                               {0.9, 0, -1}};
  const fgd::Face faces[4] = {{0, 3, 4, 11, true, 0}, {6, 9, 5, 10, true, 1}, {0, 9, 1, 8, false, 3}, {3, 6, 2, 7, false, 4}};
  // In the order of the faces array, because both are read with the same index f.
  const double overhang[4] = {footing.GetOverhangXNeg(), footing.GetOverhangXPos(), footing.GetOverhangYPos(),
                              footing.GetOverhangYNeg()};
  const double cover = fgd::Settings(settings).Double(TevFootingDesign::kDesign0);
  // Two thirds of the height at the column and one third of that at the side, in cm: 0.6 and 0.3
  // with a cover of 5 give 50 - 5 = 45.
  const double d = 100 * (2 * footing.heightAtColumn + footing.heightAtSide) / 3 - cover;
  const double fyk = TevFootingSteelFyk(settings), fck = TevFootingConcreteFck(settings);
  TevFootingDesignResult result;
  double bestX = -1.7e200, bestY = -1.7e200;
  for (int g = 0; g < 5; ++g)
    for (int c = 0; c < 4; ++c) {
      double pk[12];
      for (int k = 0; k < 12; ++k) pk[k] = groups[g][0] * p[k][4] + groups[g][1] * p[k][5] + groups[g][2] * p[k][c];
      // The vertical group does not depend on c and is number 1 each time. The others run from 2
      // to 17: g = 3 with c = 2 gives 12.
      const int number = g == 0 ? 1 : 4 * c + g + 1;
      for (int f = 0; f < 4; ++f) {
        const fgd::Face& face = faces[f];
        const double a = overhang[f];
        // Moment at the column face, per metre of width, of a pressure that varies linearly out to
        // the edge. The edge mean weighs twice the face mean. For an even pressure of 200 and an
        // overhang of 0.6 it is 0.06 * (400 + 200) = 36, which equals p a² / 2.
        const double m = a * a / 6 * ((pk[face.e1] + pk[face.e2]) + 0.5 * (pk[face.f1] + pk[face.f2]));
        double as = 0, asPrime = 0;
        // The absolute value gives the same steel for either sign, while the moment kept in the
        // result stays signed. The factor 100 takes it from metres to cm, to match the strip of
        // 100 and d.
        TevRcRequiredSteel(std::fabs(m) * 100, cover, 100, d, 0, 0, fyk, fck, &as, &asPrime);
        double& best = face.alongX ? bestX : bestY;
        // Equal steel keeps the earlier combination and face. The very low start value lets even a
        // steel of 0 fill in the direction.
        if (as > best) {
          best = as;
          TevFootingDirection& dir = face.alongX ? result.second : result.first;
          dir = {m, as, number, face.number};
        }
      }
    }
  // Read first so that the diameters and counts already stored survive the write.
  TevFootingBars bars = TevReadFootingBars(footing.rebar);
  bars.firstSteel = result.first.steel, bars.secondSteel = result.second.steel;
  bars.firstCase = result.first.loadCase, bars.secondCase = result.second.loadCase;
  bars.firstFace = result.first.face, bars.secondFace = result.second.face;
  TevWriteFootingBars(footing.rebar, bars);
  return result;
}

void TevDesignFootingBars(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing) {
  TevFootingBars bars = TevReadFootingBars(footing.rebar);
  // Minimum steel is applied before the choice, so the bars are picked for the adjusted value,
  // which is also what gets stored.
  TevFootingMinSteel(settings, footing, &bars.firstSteel);
  TevFootingMinSteel(settings, footing, &bars.secondSteel);
  const TevByteView s = fgd::Settings(settings);
  // The settings hold cm, but the bars are spaced in metres like the footing's sides.
  const double cover = 0.01 * s.Double(TevFootingDesign::kDesign0);
  const double sMin = 0.01 * s.Int(TevFootingDesign::kDesign20), sMax = 0.01 * s.Int(TevFootingDesign::kDesign16);
  const bool first = fgd::ChooseBars(settings, bars.firstSteel, footing.width, cover, sMin, sMax, &bars.firstDiameter,
                                     &bars.firstCount);
  const bool second = fgd::ChooseBars(settings, bars.secondSteel, footing.height, cover, sMin, sMax,
                                      &bars.secondDiameter, &bars.secondCount);
  // Set again on each run, so allowing a diameter later clears the flag.
  footing.SetStateFlags(TEV_FOOTING_NO_BAR_DIAMETER, !first || !second);
  TevWriteFootingBars(footing.rebar, bars);
}

bool TevAnalyzeSingleFooting(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                             const TevLateralPresence& presence, TevBandProgress* progress) {
  TEV_SINGULAR_FOUNDATION_ANALYZER analyzer(settings, &footing, TevFootingConcreteFck(settings),
                                            TevColumnPrincipalAngle);
  return analyzer.Design(
      [&settings, &presence](TEV_SINGULAR_FOUNDATION_ENTITY& f) {
        // The order matters: bars are chosen from the steel just stored, and the checks come after
        // both. The punching and shear values are dropped here.
        TevDesignSingleFooting(settings, f);
        TevDesignFootingBars(settings, f);
        double punching[6], shear[4];
        TevCheckFootingPunching(settings, f, presence, punching);
        TevCheckFootingShear(settings, f, presence, shear);
        TevCheckFootingSoilPressure(settings, f, presence, nullptr, nullptr);
      },
      progress);
}

bool TevDesignSingleFootingDriver(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                                  const TevLateralPresence& presence) {
  // The analysis' design step has designed the footing and chosen its bars.
  return TevAnalyzeSingleFooting(settings, footing, presence);
}

void TevAnalyzeSingleFootings(const TevStructSettings& settings,
                              const std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*>& footings,
                              const TevLateralPresence& presence, unsigned threads) {
  // Each task changes its own footing and shares the settings and presence read-only, so the list
  // must not hold a footing twice.
  TevParallelFor(
      footings.size(), [&](size_t i) { TevAnalyzeSingleFooting(settings, *footings[i], presence); }, threads);
}

std::unique_ptr<TevFootingDispView> TevShowSelectedFootingDisplacements(const TevStructSettings& settings,
                                                                        TevDrawing& drawing, TevUserPolicy& policy) {
  for (TEV_SINGULAR_FOUNDATION_ENTITY* f : TevEntitiesOf<TEV_SINGULAR_FOUNDATION_ENTITY>(drawing.Entities())) {
    if (!f->Selected()) continue;
    TEV_SINGULAR_FOUNDATION_ANALYZER analyzer(settings, f, TevFootingConcreteFck(settings), TevColumnPrincipalAngle);
    // A selected footing that yields no view is passed over, so the warning appears also when
    // footings are selected but none can be shown.
    if (std::unique_ptr<TevFootingDispView> view = TevFootingDisplacements(analyzer)) return view;
  }
  TevNotice notice;
  notice.textId = TEV_STR_NO_SELECTED_FOOTING;
  notice.kind = TevNoticeKind::kWarning;
  policy.Tell(notice);
  return nullptr;
}
