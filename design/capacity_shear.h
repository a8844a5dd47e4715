#pragma once
// The shear a column can develop at its moment capacity: the end moments
// come from the column's own capacity (×1.4) where the strong-column rule
// fails or no beam frames in, else from its share of 1.4 times the beam
// capacities at the joint; the shear is their sum over the clear height.
// Walls take the largest combined shear of their load combinations; the
// members without weak joints are designed again with the story factors.
#include "design/check_stories.h"
#include "model/structural_settings.h"

class TEV_NODE;

// A panel's design shear (t) lies in the design slot of its fixed-end
// values.
constexpr int TEV_PANEL_DESIGN_SHEAR_SLOT = 8;
double TevPanelDesignShear(const TEV_BEAM_ENTITY& panel);

// The intermediate values of one member; [n] the first and second direction.
struct TevCapacityShearRecord {
  double beyondTop[2] = {0, 0};     // moment of the column beyond the top joint
  double ownTop[2] = {0, 0};        // own top moment (0 when the column beyond carries none)
  double ownBottom[2] = {0, 0};
  double beyondBottom[2] = {0, 0};
  double beamsTop[2] = {0, 0};      // 1.4 x the beam sum at the top joint
  double beamsBottom[2] = {0, 0};
  double moment[2][2] = {{0, 0}, {0, 0}};  // [top 0, bottom 1][n]
  double ve1 = 0, ve2 = 0;
  double clearHeight = 0;
};

// The clear height (m) between the beams below and above the column's
// node points; the column's own height where no beams are.
double TevColumnClearHeight(const TEV_COLUMN_ENTITY& column, const TevDrawing& story, double storyHeight,
                            const TevDrawing* below, const TEV_NODE* n1, const TEV_NODE* n2);
// |the value (row, case)| of the column or panel of the drawing at the
// joint point (n1's, or the middle of n1 and n2); 0 without one.
double TevAdjacentColumnMoment(const TEV_NODE& n1, const TEV_NODE* n2, const TevDrawing* drawing, int row,
                               int loadCase);
// The capacity shears of the column into its column extreme record. A
// clear height of 0 or less is no height to divide by: the shears stay 0
// and the column gets state bit 512.
void TevComputeCapacityShear(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, const TEV_NODE* n1,
                             const TEV_NODE* n2, TevCapacityShearRecord* record);
// One column or column-like panel into a record (a panel gets the results).
void TevCapacityShearReport(const TevCheckStories& scope, TEV_ENTITY& member, TevCapacityShearRecord* record);
// The largest combined shear (result row 2) over the used combinations:
// a panel's design shear, a column's first capacity shear.
void TevMemberCombinedShear(const TevStructSettings& settings, const TevProject& project, TEV_ENTITY& member);

// Columns that are not wall-like and column-like panels, message window 24480.
void TevComputeColumnShears(const TevCheckStories& scope, TevAnalysisProgress* progress);
void TevComputeStoryColumnShears(const TevCheckStories& scope, const TevStoryDrawing& story,
                                 TevAnalysisProgress* progress);
// Wall-like columns and the other panels, message window 24730.
void TevComputePanelShears(const TevCheckStories& scope, TevAnalysisProgress* progress);
void TevComputeStoryPanelShears(const TevCheckStories& scope, const TevStoryDrawing& story,
                                TevAnalysisProgress* progress);
// Members without a weak-joint bit designed again with the story factors.
void TevDesignColumnTransverse(const TevCheckStories& scope);
