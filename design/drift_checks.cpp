/*
 * Turns the floor displacements of the frame solution into story flags. The main function goes
 * through the stories from the top down, takes the drift of each corner against the story below,
 * and carries the average drifts along to compare the next story with the one above it. The
 * displacements must therefore be solved and the stories ordered before it runs. A separate last
 * pass over the members' angles is made only when no record is asked for.
 */
#include "design/drift_checks.h"

#include <algorithm>
#include <cmath>

#include "analysis/seismic_parameters.h"
#include "core/angles.h"
#include "design/design_helpers.h"
#include "design/section_properties.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

// Averages of a story's corner drifts along X and Y in a case.
struct Averages {
  // Each is the mean of the largest and smallest corner drift, not of all four corners.
  double x = 0, y = 0;
};

// The ratio of a story's average drift to the one above: 1 when both are
// at most 1e-7; none (0) when the one above is exactly 0, so a still
// story above never flags the one below.
double RatioToAbove(double own, double above) {
  if (std::fabs(own) <= 1e-7 && std::fabs(above) <= 1e-7) return 1.0;
  if (above == 0) return 0;
  // The sign stays: drifts in opposite directions give a negative ratio, which cannot pass the 1.5
  // limit. Drifts of 0.006 below 0.003 give 2.
  return own / above;
}

bool NonOrthogonal(double a) {
  TevNormalizeAngle(&a);
  // The tolerance in degrees widens with the angle: 90.00001 is off by 1e-5 and counts as skew,
  // while 180.00001 does not.
  return std::fabs(a) > 1e-7 && std::fabs(a - 90) > 9.1e-6 && std::fabs(a - 180) > 1.81e-5 &&
         std::fabs(a - 270) > 2.71e-5;
}

void CheckNonOrthogonal(const TevStoryDrawing& s) {
  if (!s.story) return;
  // Cleared before the drawing is looked at, so a story without one ends with the flag at 0.
  s.story->flagBytes[TevStoryFlag::kNonOrthogonal] = 0;
  if (!s.drawing) return;
  for (TEV_ENTITY* e : TevEntities(s.drawing->Entities())) {
    double a = 0;
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e); column && column->typeCode == TEV_TYPE_COLUMN)
      a = TevColumnPrincipalAngle(*column);
    else if (const TEV_BEAM_ENTITY* panel = TevAsPanel(*e))
      a = panel->planAngle;
    // An entity that is neither a column nor a panel keeps the angle 0 and never sets the flag.
    if (NonOrthogonal(a)) s.story->flagBytes[TevStoryFlag::kNonOrthogonal] = 1;
  }
}

}  // namespace

void TevStoryCornerDisplacements(int loadCase, const TevStory* story, GeoPoint2 corners[4]) {
  for (int c = 0; c < 4; ++c) corners[c] = {0, 0};
  if (!story) return;
  namespace P = TevStoryParameter;
  const double xs[2] = {story->parameters[P::kSmallestX], story->parameters[P::kLargestX]};
  const double ys[2] = {story->parameters[P::kSmallestY], story->parameters[P::kLargestY]};
  // The low bit of c picks x and the high bit y, so corner 2 is (smallest x, largest y).
  for (int c = 0; c < 4; ++c) {
    double rotation = 0;
    TevLineValuesAt(story->loadCaseValues[0], story->loadCaseValues[1], story->loadCaseValues[2], loadCase,
                    xs[c % 2], ys[c / 2], &corners[c].x, &corners[c].y, &rotation);
  }
}

void TevCheckTorsionalIrregularity(const TevCheckStories& scope, TevDriftCheckRecord* record) {
  const TevStructSettings& settings = scope.settings;
  if (record) {
    // The story index is the caller's request and has to survive the reset of the values.
    const int32_t story = record->story;
    *record = {};
    record->story = story;
  }
  Averages above[4];
  bool haveAbove = false;
  const double r = TevSettingsProduct(settings);
  for (size_t k = 0; k < scope.stories.size(); ++k) {
    TevStory* story = scope.stories[k].story;
    if (!story) {
      // A gap in the list breaks the comparison: the next story has no ratio to the one above.
      haveAbove = false;
      continue;
    }
    // Without a story below, the corners there stay at (0, 0) and the drift is the story's whole
    // displacement.
    const TevStory* below = k + 1 < scope.stories.size() ? scope.stories[k + 1].story : nullptr;
    // The loop over the cases only ever sets these flags, so one failing case is enough and old
    // results must be cleared first.
    for (int flag : {TevStoryFlag::kTorsionalIrregularity, TevStoryFlag::kDriftRatio, TevStoryFlag::kDriftLimitExceeded})
      story->flagBytes[flag] = 0;
    const bool reported = record && record->story == static_cast<int32_t>(k);
    Averages own[4];
    for (int i = 0; i < 4; ++i) {
      GeoPoint2 top[4], bottom[4];
      TevStoryCornerDisplacements(i, story, top);
      TevStoryCornerDisplacements(i, below, bottom);
      double dx[4], dy[4];
      for (int c = 0; c < 4; ++c) dx[c] = top[c].x - bottom[c].x, dy[c] = top[c].y - bottom[c].y;

      const double xmax = *std::max_element(dx, dx + 4), xmin = *std::min_element(dx, dx + 4);
      const double ymax = *std::max_element(dy, dy + 4), ymin = *std::min_element(dy, dy + 4);
      // A story of no height has no drift ratio to compare.
      const double largest = std::max(xmax, ymax);
      if (story->Height() > 0) {
        const double v = largest / story->Height();
        // At height 3 a drift of 0.012 gives 0.004 and is over 0.0035. With r = 8 the second limit
        // is 0.0025 and governs; an r of 0 or less leaves it out.
        if (v > 0.0035 || (r > 0 && v > 0.02 / r)) story->flagBytes[TevStoryFlag::kDriftLimitExceeded] = 1;
      }

      const double ax = 0.5 * (xmax + xmin), ay = 0.5 * (ymax + ymin);
      // Corner drifts of 0.006 and 0.003 average 0.0045 and give 1.33, over the limit of 1.2. An
      // average up to 1e-5 gives 0, which avoids dividing by almost nothing.
      double etaX = std::fabs(ax) > 1e-5 ? std::fabs(xmax / ax) : 0;
      double etaY = std::fabs(ay) > 1e-5 ? std::fabs(ymax / ay) : 0;
      // Cases 0 and 1 act along X, 2 and 3 along Y; the cross direction is left out of the check.
      if (i < 2)
        etaY = 0;
      else
        etaX = 0;
      if (etaX > 1.2 || etaY > 1.2) story->flagBytes[TevStoryFlag::kTorsionalIrregularity] = 1;

      double rx = 0, ry = 0;
      if (k > 0 && haveAbove) {
        rx = RatioToAbove(ax, above[i].x);
        ry = RatioToAbove(ay, above[i].y);
        if (i < 2)
          ry = 0;
        else
          rx = 0;
        if (rx > 1.5 || ry > 1.5) story->flagBytes[TevStoryFlag::kDriftRatio] = 1;
      }
      if (reported) {
        // Swaps the last two corners so that the record goes round the rectangle.
        const int order[4] = {0, 1, 3, 2};
        for (int c = 0; c < 4; ++c) {
          const int o = order[c];
          record->corner[c][i] = std::max(top[o].x, top[o].y);
          record->cornerBelow[c][i] = std::max(bottom[o].x, bottom[o].y);
        }
        const bool governingX = etaX > etaY;
        record->average[i] = governingX ? ax : ay;
        record->averageAbove[i] = haveAbove ? (i < 2 ? above[i].x : above[i].y) : 0;
        record->eta[i] = governingX ? etaX : etaY;
        record->largest[i] = governingX ? xmax : ymax;
        record->smallest[i] = governingX ? xmin : ymin;
        record->ratioX[i] = rx, record->ratioY[i] = ry;
      }
      own[i] = {ax, ay};
    }
    for (int i = 0; i < 4; ++i) above[i] = own[i];
    haveAbove = true;
  }
  if (record) return;
  for (const TevStoryDrawing& s : scope.stories) CheckNonOrthogonal(s);
}
