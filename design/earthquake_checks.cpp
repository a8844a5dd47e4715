/*
 * Runs the earthquake checks and the capacity design over the stories of one scope. Columns and
 * panels are divided by behaviour and not by type: the column pass takes ordinary columns and
 * column-like panels, the panel pass takes wall-like columns and the remaining panels. Each pass
 * computes its shears for the whole scope before it designs a single member.
 */
#include "design/earthquake_checks.h"

#include "design/capacity_shear.h"
#include "design/column_design.h"
#include "design/column_shear_design.h"
#include "design/design_helpers.h"
#include "design/joint_checks.h"
#include "design/panel_column.h"
#include "design/shear_share_check.h"
#include "design/weak_column_check.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

void TevDesignColumnCapacityShear(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  const TevStructSettings& settings = scope.settings;
  TevComputeColumnShears(scope, progress);
  for (const TevStoryDrawing& story : scope.stories) {
    if (!story.drawing) continue;
    for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
      if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e); column && column->typeCode == TEV_TYPE_COLUMN) {
        // Wall-like columns are skipped here because TevDesignPanelCapacityShear picks them up
        // with the same test. A change to one test must be made in both, or a member is designed
        // twice or not at all.
        if (!TevColumnIsWallLike(settings, *column)) TevDesignColumnShear(scope, *column, false, nullptr);
      } else if (TEV_BEAM_ENTITY* panel = TevAsPanel(*e);
                 panel && TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel))) {
        TevPanelColumn standIn(scope, *panel);
        TevDesignColumn(settings, *standIn, &standIn->designExtreme, true, scope.project);
        TevMakePanelFromColumn(*standIn, panel, true);
        TevDesignColumnShear(scope, *standIn, true, nullptr);
        TevMakePanelFromColumn(*standIn, panel, true);
      }
    }
  }
}

void TevDesignPanelCapacityShear(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  const TevStructSettings& settings = scope.settings;
  TevComputePanelShears(scope, progress);
  for (const TevStoryDrawing& story : scope.stories) {
    if (!story.drawing) continue;
    for (TEV_ENTITY* e : TevEntities(story.drawing->Entities())) {
      if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e); column && column->typeCode == TEV_TYPE_COLUMN) {
        if (TevColumnIsWallLike(settings, *column)) TevDesignPanelShear(settings, *column);
      } else if (TEV_BEAM_ENTITY* panel = TevAsPanel(*e);
                 panel && !TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel))) {
        TevDesignPanelShear(settings, *panel);
      }
    }
  }
}

void TevRunEarthquakeChecks(const TevCheckStories& scope, TevAnalysisProgress* progress) {
  TevCheckWeakColumns(scope, progress);
  // The null argument means that no detail record is asked for.
  TevCheckColumnShearShare(scope, nullptr);
  TevDesignColumnTransverse(scope);
  TevDesignColumnCapacityShear(scope, progress);
  TevCheckBeamColumnJoints(scope, progress);
  TevDesignPanelCapacityShear(scope, progress);
}
