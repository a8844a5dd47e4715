/*
 * Collects points for a cross dimension and builds it as one block. The command moves through
 * three steps held in pointCount: clicking any number of points, then the first and the second
 * point of a line. Cancel is what ends the clicking of points and leads on to the line. The second
 * line point adds the crossings of that line with the selected lines, axes and walls to points_,
 * and the block is made from them all.
 */
#include "annotation/cross_dim_mode.h"

#include <memory>

#include "annotation/block_entity.h"
#include "annotation/cross_dimension.h"
#include "annotation/dimension_entity.h"
#include "annotation/dimension_settings_dialog.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_CROSS_DIMENSION = 1244,
  TEV_CMD_CROSS_DIMENSION_SETTINGS = 1280,
  TEV_CROSS_DIM_CURSOR = 24100,
  TEV_CROSS_DIM_LINE_CURSOR = 24330,
};

enum : int {
  TEV_STR_CROSS_POINTS = 20050,  // "Noktaları verin."
  TEV_STR_CROSS_FIRST = 21990,   // "Aksın ilk noktasını verin."
  TEV_STR_CROSS_SECOND = 22000,  // "Aksın ikinci noktasını verin."
};

// The steps: clicking points, the line's first point, its second.
enum : int { kCrossStepPoints = 1, kCrossStepFirst = 2, kCrossStepSecond = 3 };

// Half the cross drawn at a clicked point, in metres.
constexpr double kCrossArm = 0.2;

}  // namespace

TEV_CROSS_DIM_MODE::TEV_CROSS_DIM_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_CROSS_DIMENSION;
  cursorId = TEV_CROSS_DIM_CURSOR;
  objectSnapsAllowed = true;
  localUndoAvailable = true;
  feedbackHidden = true;
  AddModeButtons();
}

void TEV_CROSS_DIM_MODE::AddModeButtons() {
  // The dimension family's buttons, this mode's settings in place of theirs.
  const int commands[] = {1213, 1097, 1096, TEV_CMD_CROSS_DIMENSION, 1172, 1110, 1101, TEV_CMD_CROSS_DIMENSION_SETTINGS};
  for (int command : commands) AddModeButton(command);
}

void TEV_CROSS_DIM_MODE::Begin() {
  // After the dialog the mode carries on as the plain dimension command. Both ids are set to it,
  // so the last command on record is the dimension and not its settings.
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunDimensionSettingsDialog(TevUI().MainWindow(), TEV_DLG_CROSS_DIMENSION_SETTINGS);
    commandId = TEV_CMD_CROSS_DIMENSION;
    View()->Modes().SetLastCommand(TEV_CMD_CROSS_DIMENSION);
  }
  TevShowPrompt(TEV_STR_CROSS_POINTS);
  pointCount = kCrossStepPoints;
  points_.clear();
}

// Also serves as the eraser: each cross was drawn inverted once when clicked, and a second pass
// over the same points removes it. It must therefore run while points_ holds exactly the clicked
// points.
void TEV_CROSS_DIM_MODE::DrawCrosses() {
  for (const GeoPoint2& p : points_) {
    DrawInvertedLine({p.x - kCrossArm, p.y}, {p.x + kCrossArm, p.y});
    DrawInvertedLine({p.x, p.y - kCrossArm}, {p.x, p.y + kCrossArm});
  }
}

// The feedback is the rubber band alone; the crosses stay until the end.
void TEV_CROSS_DIM_MODE::DrawFeedback() {
  if (pointCount == kCrossStepSecond) DrawInvertedLine(lineFirst_, current);
}

void TEV_CROSS_DIM_MODE::Track() {
  if (pointCount != kCrossStepSecond) return;
  EraseFeedback();
  ShowFeedback();
}

void TEV_CROSS_DIM_MODE::NextPoint() {
  switch (pointCount) {
    case kCrossStepPoints:
      points_.push_back(current);
      // A click at (5, 3) draws arms from 4.8 to 5.2 across and from 2.8 to 3.2 upwards.
      DrawInvertedLine({current.x - kCrossArm, current.y}, {current.x + kCrossArm, current.y});
      DrawInvertedLine({current.x, current.y - kCrossArm}, {current.x, current.y + kCrossArm});
      return;
    case kCrossStepFirst:
      lineFirst_ = current;
      pointCount = kCrossStepSecond;
      feedbackHidden = true;
      ShowFeedback();
      TevShowPrompt(TEV_STR_CROSS_SECOND);
      return;
    case kCrossStepSecond:
      EraseFeedback();
      lineSecond_ = current;
      // The crosses are removed before BuildDimensions, which appends crossings to points_. In the
      // other order, crosses would appear at crossings that were never marked.
      DrawCrosses();
      BuildDimensions();
      points_.clear();
      pointCount = 0;
      finished = true;
      return;
    default:
      return;
  }
}

void TEV_CROSS_DIM_MODE::Cancel() {
  // Going on with no clicked points is allowed, since the line's crossings can supply them.
  if (pointCount == kCrossStepPoints) {
    pointCount = kCrossStepFirst;
    cursorId = TEV_CROSS_DIM_LINE_CURSOR;
    SetCursor();
    TevShowPrompt(TEV_STR_CROSS_FIRST);
    return;
  }
  Stop();
}

void TEV_CROSS_DIM_MODE::Stop() {
  // Comes before pointCount is cleared, because DrawFeedback draws the band only in the
  // second-point step.
  EraseFeedback();
  DrawCrosses();
  points_.clear();
  pointCount = 0;
  finished = true;
}

// While points are being clicked, this removes the last one with its cross. From either line step
// it returns to clicking and keeps the points and their crosses.
void TEV_CROSS_DIM_MODE::LocalUndo() {
  if (pointCount == kCrossStepPoints) {
    if (points_.empty()) return;
    const GeoPoint2 p = points_.back();
    DrawInvertedLine({p.x - kCrossArm, p.y}, {p.x + kCrossArm, p.y});
    DrawInvertedLine({p.x, p.y - kCrossArm}, {p.x, p.y + kCrossArm});
    points_.pop_back();
    return;
  }
  EraseFeedback();
  pointCount = kCrossStepPoints;
  TevShowPrompt(TEV_STR_CROSS_POINTS);
}

bool TEV_CROSS_DIM_MODE::BuildDimensions() {
  CTevGraphWindow& window = *View();
  TevDrawing& drawing = window.Drawing();
  const GeoSegment2 line{lineFirst_, lineSecond_};
  window.RebuildSelectionLists();
  for (TEV_ENTITY* entity : window.SelectedEntities()) {
    const int code = entity->typeCode;
    // Entities of other kinds are passed over before Deselect and stay selected; a line, axis or
    // wall is deselected even if it gives no crossing.
    if (code != TEV_TYPE_LINE && code != TEV_TYPE_AXIS && code != TEV_TYPE_WALL) continue;
    for (const GeoPoint2& p : TevCrossDimensionCrossings(*entity, line)) points_.push_back(p);
    entity->Deselect(true);
  }
  window.RebuildSelectionLists();
  TEV_BLOCK_ENTITY* block = TevBuildCrossDimension(drawing, points_, TevDimensionSettingsView());
  // Leaves before the edit is opened, so nothing is added to the drawing, though the deselection
  // above stands.
  if (!block) return false;
  block->AssignHandle();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CROSS_DIMENSION);
  edit.Add(block);
  // These updates run on the added block before Commit, within the same edit.
  block->RebuildOutline();
  block->UpdateFromRelated();
  block->Regenerate();
  edit.Commit();
  return true;
}

void TevRegisterCrossDimMode() {
  TevRegisterModeClass("TEV_CROSS_DIM_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_CROSS_DIM_MODE>(&window, keyword);
  });
}
