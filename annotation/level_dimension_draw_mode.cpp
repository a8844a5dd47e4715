/*
 * Turns one click into a finished level mark. Begin sets the type filter and the prompt, after
 * running the settings dialog if the keyword asks for it. FirstPoint then builds the mark, links
 * it to a slab if it finds one, and commits both changes in a single transaction.
 */
#include "annotation/level_dimension_draw_mode.h"

#include "annotation/annotation_mode_buttons.h"
#include "annotation/level_mark_entity.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

constexpr int TEV_STR_LEVEL_MARK_POINT = 22080;  // "Kot yerleştirilecek noktayı belirleyin."
constexpr int TEV_LEVEL_MARK_CURSOR = 24360;

}  // namespace

TEV_DRAW_LEVEL_DIMENSION::TEV_DRAW_LEVEL_DIMENSION(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_LEVEL_MARK;
  cursorId = TEV_LEVEL_MARK_CURSOR;
  nodeCaptureAllowed = true;
  AddModeButtons();
}

TEV_DRAW_LEVEL_DIMENSION::~TEV_DRAW_LEVEL_DIMENSION() = default;

void TEV_DRAW_LEVEL_DIMENSION::AddModeButtons() { TevAddAnnotationModeButtons(*this, TEV_CMD_LEVEL_MARK_SETTINGS); }

void TEV_DRAW_LEVEL_DIMENSION::Begin() {
  typeFilter = TEV_TYPE_LEVEL_MARK;
  // Words count from zero, so in "LDIM SETTINGS" word 1 is "SETTINGS". Afterwards the plain
  // placing command is recorded as the last one, not the settings variant.
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_LEVEL_MARK, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    commandId = TEV_CMD_LEVEL_MARK;
    View()->Modes().SetLastCommand(TEV_CMD_LEVEL_MARK);
  }
  TevShowPrompt(TEV_STR_LEVEL_MARK_POINT);
}

void TEV_DRAW_LEVEL_DIMENSION::FirstPoint() {
  TevDrawing& drawing = View()->Drawing();
  auto* mark = new TEV_LEVEL_DIMENSION_ENTITY(&drawing);
  mark->workingMode = drawing.WorkingMode();
  mark->AssignHandle();
  mark->SetPointXY(0, current.x, current.y);
  // Shown only in the plan it was placed in.
  mark->notAllowedWorkingMode = drawing.WorkingMode() == 0 ? 1 : 0;
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CREATE);
  TEV_ENTITY* host = View()->PickEntityAt(current, {TEV_TYPE_SLAB, TEV_TYPE_HATCH});
  // A hatch is traded for its first parent. If that is null or no slab, the mark stays without a
  // parent.
  if (host && host->typeCode == TEV_TYPE_HATCH) host = host->GetParent(0);
  if (host && host->typeCode == TEV_TYPE_SLAB) {
    mark->notAllowedWorkingMode = host->notAllowedWorkingMode;
    edit.Change(*host);
    mark->AddParent(host, true);
  }
  edit.Add(mark);
  mark->UpdateFromNodes();
  mark->UpdateFromRelated();
  // UpdateFromNodes has already computed the box, but the box depends on the width of the level
  // text, so it is taken again after the related update.
  mark->ComputeExtents();
  edit.Commit();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_LEVEL_DIMENSION::Cancel() {
  // There is no mark to discard here, because FirstPoint creates and commits it in one go.
  pointCount = 0;
  finished = true;
}

void TevRegisterLevelDimensionDrawMode() {
  TevRegisterModeClass("TEV_DRAW_LEVEL_DIMENSION", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_LEVEL_DIMENSION>(&window, keyword);
  });
}
