/*
 * Finds the steel a column needs by trying every used load combination at both member ends. The
 * envelope first settles what stays constant for the column (angle, sides, shear-share factors,
 * continuity factor), then builds one candidate of axial force and two moments per end and
 * combination. Each candidate passes through the section design, which gives it a steel area, and
 * is then offered to the extreme record. State bits on the column report a refused section or a
 * replaced share.
 */
#include "design/column_design.h"

#include <cmath>
#include <vector>

#include "analysis/load_combinations.h"
#include "core/number_text.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "design/section_properties.h"
#include "model/entity_points.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"

namespace {

double ColumnCover(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kColumn).Double(TevColumnDesign::kDesign0);
}

// The tolerance grows with the second value: about 1e-7 near 0 and about 9e-6 at 90.
bool ColumnNear(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

// The steel of one orientation; false when the section cannot be designed.
double SectionSteel(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, double m1, double m2, double n,
                    double angle, double side1, double side2, bool* refused) {
  // The polygon branch works out its own sides and sets the refusal bits itself, so the given
  // sides and the refused flag stay unused there.
  if (column.columnType == TEV_COLUMN_POLYGON) return TevColumnDesignSteel(settings, column, m1, m2, n, angle);
  // The factor 0.001 turns strengths from kgf/cm² into tf/cm², to match forces in tf and sides in
  // cm: 200 becomes 0.2.
  return TevRcCurveFitSteel(m1, m2, n, side1, side2, TevColumnConcreteFck(settings) * 0.001,
                            TevColumnSteelFyk(settings) * 0.001, ColumnCover(settings), refused);
}

}  // namespace

TevStory* TevStoryOfMember(const TevProject& project, const TEV_ENTITY& member) {
  // Stories are matched by drawing pointer. The test for a null drawing keeps a member without a
  // drawing from matching a story that has none either.
  for (int i = 0; i < project.StoryCount(); ++i)
    if (TevStory* story = project.GetStory(i); story && story->Drawing() && story->Drawing() == member.drawing)
      return story;
  return nullptr;
}

double TevColumnDesignSteel(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, double m1, double m2,
                            double n, double angle) {
  double b = 0, h = 0;
  TevEquivalentRectangleSides(TevGetEntityPoints(column), angle, &b, &h);
  bool refused = false;
  const double steel = TevRcCurveFitSteel(m1, m2, n, 100 * b, 100 * h, TevColumnConcreteFck(settings) * 0.001,
                                          TevColumnSteelFyk(settings) * 0.001, ColumnCover(settings), &refused);
  if (refused) column.SetStateFlags(TEV_STATE_STEEL_LIMIT | TEV_COLUMN_DESIGN_REFUSED, true);
  return steel;
}

void TevDesignColumnSection(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, int end,
                            TEV_COLUMN_DESIGN_EXTREME* record, int combination, double angle, double side1,
                            double side2) {
  const double m1 = record->moment1, m2 = record->moment2, n = record->axialForce;
  // With no force at all the record gets zero steel and returns before its combination and end are
  // written.
  if (std::fabs(m1) <= 1e-7 && std::fabs(m2) <= 1e-7 && std::fabs(n) <= 1e-7) {
    record->value = 0;
    return;
  }
  record->combination = combination;
  record->end = end;
  if (column.columnType == TEV_COLUMN_POLYGON) {
    // These sides replace the caller's and serve the square test below.
    double b = 0, h = 0;
    TevEquivalentRectangleSides(TevGetEntityPoints(column), angle, &b, &h);
    side1 = 100 * b, side2 = 100 * h;
  }
  const bool designed = column.columnType == TEV_COLUMN_RECTANGULAR || column.columnType == TEV_COLUMN_POLYGON;
  bool refused = false;
  if (designed) record->value = SectionSteel(settings, column, m1 * 100, m2 * 100, n, angle, side1, side2, &refused);
  // With equal sides the two moments may act about either axis, so the section is solved again
  // with M1 and M2 swapped and the larger steel kept.
  if (ColumnNear(side1, side2)) {
    const double turned =
        designed ? SectionSteel(settings, column, m2 * 100, m1 * 100, n, angle, side1, side2, &refused) : 0;
    if (!designed || turned > record->value) record->value = turned;
  }
  if (refused) column.SetStateFlags(TEV_STATE_STEEL_LIMIT | TEV_COLUMN_DESIGN_REFUSED, true);
}

void TevDesignColumn(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column, TEV_COLUMN_DESIGN_EXTREME* record,
                     bool capacity, const TevProject& project) {
  const double angle = TevColumnPrincipalAngle(column);
  // Columns turned by a multiple of a right angle resist each earthquake direction along one axis;
  // at 30 degrees, say, both directions load both axes and are combined further down.
  bool skewed = true;
  for (double a : {0.0, 90.0, 180.0, 270.0})
    if (ColumnNear(angle, a)) skewed = false;

  double side1 = 0, side2 = 0;
  if (column.columnType == TEV_COLUMN_RECTANGULAR) {
    const TevSectionProps p = TevPolygonSectionProps(TevGetEntityPoints(column), angle);
    // For a rectangle A³ / (12 I) is the square of one side. With 0.3 by 0.5 m, A³ is 0.003375 and
    // I = 0.003125 gives 0.09, hence a side of 30 cm.
    const double a3 = p.area * p.area * p.area;
    // A section without inertia has no sides (and no steel from them).
    if (std::fabs(p.i1) > 0) side1 = 100 * std::sqrt(a3 / (12 * std::fabs(p.i1)));
    if (std::fabs(p.i2) > 0) side2 = 100 * std::sqrt(a3 / (12 * std::fabs(p.i2)));
  } else {
    // Taken without conversion; for polygons the section design replaces these values.
    side1 = column.xLength, side2 = column.yLength;
  }

  // A story whose shear no strong member carries has the factor 0: the
  // earthquake code accepts no share below 0.70, so the design takes that
  // share rather than dividing by zero, and the column is flagged.
  double factors[4] = {1, 1, 1, 1};
  bool noShare[4] = {false, false, false, false};
  // Without the capacity flag, or when no story holds the column, the factors stay 1 and the
  // division below changes nothing.
  if (capacity)
    if (const TevStory* story = TevStoryOfMember(project, column))
      for (int k = 0; k < 4; ++k) {
        // Written as a negated comparison so that a value that is not a number also counts as no
        // share.
        noShare[k] = !(story->factors[k] > 0);
        factors[k] = noShare[k] ? TEV_LEAST_SHEAR_SHARE : story->factors[k];
      }
  // Relies on the continuity pass having set the bit before this runs.
  const double continuity = (column.stateFlags & TEV_STATE_ON_BEAM) ? 1.5 : 1.0;

  TevColumnExtremeClear(record);
  // Cleared before the loops, since both the share check and the section design may set it again.
  column.SetStateFlags(TEV_COLUMN_DESIGN_REFUSED, false);
  const TevLateralPresence presence = TevFindLateralLoads(project);
  // Result rows of the two member ends, each in the order axial force, M1, M2.
  const int rows[2][3] = {{1, 3, 5}, {7, 9, 11}};
  for (int e = 0; e < 2; ++e)
    for (int j = 1; j < TEV_COMBINATIONS; ++j) {
      if (!TevIsCombinationUsed(presence, j)) continue;
      const TevCombinationFactors f = TevGetCombinationFactors(settings, j);
      const int k = f.lateralCase;
      const bool earthquake = k >= 0 && k <= 3;
      if (earthquake && noShare[k]) column.SetStateFlags(TEV_COLUMN_DESIGN_REFUSED, true);
      double combined[3];
      for (int r = 0; r < 3; ++r) {
        const int row = rows[e][r];
        double g = column.GetResult(row, TevLoadCase::kG), q = column.GetResult(row, TevLoadCase::kQ);
        double lateral = column.GetResult(row, k);
        // The axial force, r = 0, takes neither the 30 % share nor the division by the factor.
        if (r > 0 && earthquake) {
          if (skewed) {
            // Cases 0 and 1 are paired with 2 and 3, and the reverse. With 10 in this case and 4
            // and 6 in the others, the largest magnitude of the eight sums is 10 + 0.3 × 6 = 11.8;
            // a factor of 0.8 then raises it to 14.75.
            const int others[2] = {k <= 1 ? 2 : 0, k <= 1 ? 3 : 1};
            std::vector<double> values;
            for (int o : others) {
              const double other = column.GetResult(row, o);
              for (double s1 : {1.0, -1.0})
                for (double s2 : {1.0, -1.0}) values.push_back(s1 * lateral + s2 * 0.3 * other);
            }
            lateral = TevMaxAbsOf(static_cast<int>(values.size()), values.data());
          }
          lateral /= factors[k];
        }
        // Unlike the earthquake adjustments, this factor also reaches the axial force and the G
        // and Q parts.
        g *= continuity, q *= continuity, lateral *= continuity;
        combined[r] = f.g * g + f.q * q + f.lateral * lateral;
      }
      // The candidate holds the three forces of one combination at one end, so the section is
      // designed for forces that act together.
      TEV_COLUMN_DESIGN_EXTREME candidate;
      candidate.axialForce = combined[0];
      candidate.moment1 = combined[1];
      candidate.moment2 = combined[2];
      TevDesignColumnSection(settings, column, e + 1, &candidate, j, angle, side1, side2);
      TevColumnExtremeKeepLarger(record, candidate);
    }
}
