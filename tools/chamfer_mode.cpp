/*
 * Replaces two picked lines by their shortened versions and joins them with a chamfer line. The
 * base mode collects the picks and calls OnPair, which works out the whole geometry first and
 * opens the transaction only when that succeeded, so a refused chamfer leaves nothing to roll
 * back. Each way out of OnPair goes through Finish, which resets the picks and ends the mode.
 */
#include "tools/chamfer_mode.h"

#include <memory>
#include <vector>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tools/line_corner.h"
#include "view/curve_pieces.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_CHAMFER_MODE::TEV_CHAMFER_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_CORNER_MODE(view, keyword, TEV_CMD_CHAMFER, {TEV_TYPE_LINE}) {}

void TEV_CHAMFER_MODE::OnPair() {
  pointCount = 2;
  TEV_ENTITY* first = FirstObject();
  TEV_ENTITY* second = SecondObject();
  TevCurve a, b;
  // A picked line that has left the drawing since its click comes back as null here, and the mode
  // then ends without a message.
  if (!first || !second || !first->GetCurve(&a) || !second->GetCurve(&b)) {
    Finish();
    return;
  }
  TevByteView settings = TevGS().DrawingAids();
  TevChamfer chamfer;
  const TevChamferOutcome outcome =
      TevChamferLines(a.segment, b.segment, firstPick_, secondPick_, settings.Double(TevDrawingAidsSettings::ChamferDistance1),
                      settings.Double(TevDrawingAidsSettings::ChamferDistance2), &chamfer);
  if (outcome != TevChamferOutcome::Made) {
    TevShowPrompt(outcome == TevChamferOutcome::Parallel ? TEV_STR_LINES_PARALLEL : TEV_STR_CHAMFER_TOO_LONG);
    Finish();
    return;
  }
  CTevGraphWindow& window = *View();
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_CHAMFER);
  std::vector<TEV_ENTITY*> made;
  // The first line must be replaced before the second: made.front() is read below as the piece
  // that stands for the first line.
  TevReplaceByPieces(edit, *first, {TevLinePiece(chamfer.first.p1, chamfer.first.p2)}, false, &made);
  TevReplaceByPieces(edit, *second, {TevLinePiece(chamfer.second.p1, chamfer.second.p2)}, false, &made);
  // The chamfer line takes the first line's look, from the line made in
  // its place.
  if (!made.empty() && !GeoPointsEqual2(chamfer.firstPoint, chamfer.secondPoint))
    TevNewCurvePiece(window.Drawing(), *made.front(), TevLinePiece(chamfer.firstPoint, chamfer.secondPoint));
  edit.PurgeUnusedNodes();
  edit.Commit();
  window.RebuildSelectionLists();
  // The handles are cleared before Finish because the lines they named have been replaced; with
  // zero handles Finish finds nothing to deselect.
  first_ = second_ = 0;
  Finish();
}

void TevRegisterChamferMode() {
  TevRegisterModeClass("TEV_CHAMFER_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_CHAMFER_MODE>(&window, keyword);
  });
}
