// The drawing window's own commands: redraw, the save of a general
// drawing, the DXF export, units, the conversion of
// selected arcs and circles into members, the 2D transfer, the animation,
// the working-mode switch with its formwork references, and the commands
// whose subsystems come later, which say so.
#include <algorithm>
#include <memory>

#include "core/input_dialog.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/segment_record.h"
#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_factory.h"
#include "model/node.h"
#include "model/node_references.h"
#include "model/story.h"
#include "platform/user_interface.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/dxf_file.h"
#include "view/story_windows.h"
#include "view/transfer_output.h"

namespace {

// Prompt and undo text of each conversion command; the kind it makes is
// the one whose record names the command.
struct Conversion {
  int command, prompt, undoText;
};
constexpr Conversion kConversions[] = {
    {TEV_CMD_CONVERT_TO_WALLS, TEV_STR_WALL_COUNT, 3420},
    {TEV_CMD_CONVERT_TO_BEAMS, TEV_STR_BEAM_COUNT, 3480},
    {TEV_CMD_CONVERT_TO_PANELS, TEV_STR_PANEL_COUNT, 3500},
};
constexpr int kMaxMembers = 360;

// The commands whose dialogs or outputs belong to subsystems not built in
// yet: the declaration tables and the section dialog.
constexpr int kNotReady[] = {1127, 1128, 1129, 1130, 1131, 1132, 1279, 1221};

// An arc or a circle, which the conversion turns into members.
bool IsArcOrCircle(TEV_ENTITY& entity) {
  TevCurve curve;
  return entity.GetCurve(&curve) && curve.shape != TevCurve::Shape::Segment;
}

TevCurveToMembers& CurveConverter() {
  static TevCurveToMembers converter;
  return converter;
}

}  // namespace

void TevSetCurveToMembers(TevCurveToMembers converter) { CurveConverter() = std::move(converter); }

int TevParseMemberCount(const std::string& text) {
  TevTypedNumber read = TevReadTypedWholeNumber(text);
  int n = static_cast<int>(read.value);
  return n < 2 ? 0 : std::min(n, kMaxMembers);
}

int TevTransferProgressSteps(int entityCount) { return std::max(1, (entityCount + 9) / 10); }

bool CTevGraphWindow::OnWindowCommand(int command) {
  switch (command) {
    case TEV_CMD_REDRAW: OnRedraw(); return true;
    case TEV_CMD_SAVE_GENERAL_DRAWING:
      if (!IsStoryWindow()) SaveGeneralDrawing();
      return true;
    case TEV_CMD_CENTIMETRES: case TEV_CMD_METRES: OnUnits(command); return true;
    case TEV_CMD_CONVERT_TO_WALLS: case TEV_CMD_CONVERT_TO_BEAMS: case TEV_CMD_CONVERT_TO_PANELS:
      OnConvertLines(command);
      return true;
    case TEV_CMD_TRANSFER_2D: TevTransferTo2D(*this); return true;
    case TEV_CMD_ANIMATION: OnAnimation(); return true;
    case TEV_CMD_EXPORT_DXF: TevExportDxfCommand(*this); return true;
    default: break;
  }
  if (std::find(std::begin(kNotReady), std::end(kNotReady), command) == std::end(kNotReady)) return false;
  TevReportCommandNotReady();
  return true;
}

bool CTevGraphWindow::WindowCommandState(int command, bool* checked) const {
  *checked = false;
  switch (command) {
    case TEV_CMD_CENTIMETRES: *checked = input_.InputLocks().centimetres; return true;
    case TEV_CMD_METRES: *checked = !input_.InputLocks().centimetres; return true;
    // The reference modes are the frame's; the window shows which holds.
    case TEV_CMD_REFERENCE_PERPENDICULAR: *checked = input_.InputLocks().perpendicularReference; return true;
    case TEV_CMD_REFERENCE_PARALLEL: *checked = input_.InputLocks().parallelReference; return true;
    case TEV_CMD_REDRAW: case TEV_CMD_TRANSFER_2D: case TEV_CMD_ANIMATION: case TEV_CMD_SAVE_GENERAL_DRAWING:
    case TEV_CMD_EXPORT_DXF:
    case TEV_CMD_CONVERT_TO_WALLS: case TEV_CMD_CONVERT_TO_BEAMS: case TEV_CMD_CONVERT_TO_PANELS:
      return true;
    default:
      return std::find(std::begin(kNotReady), std::end(kNotReady), command) != std::end(kNotReady);
  }
}

bool CTevGraphWindow::WindowCommandEnabled(int command) const {
  bool selection = drawing_->Selection().Count() > 0;
  switch (command) {
    case 1127: case 1128: case 1129: case 1130: case 1131: case 1132: case 1279:
    case TEV_CMD_ANIMATION:
      return IsStoryWindow();
    case TEV_CMD_SAVE_GENERAL_DRAWING: return !IsStoryWindow();
    case TEV_CMD_CONVERT_TO_WALLS: return selection && drawing_->WorkingMode() == TEV_MODE_ARCHITECTURAL;
    case TEV_CMD_CONVERT_TO_BEAMS: case TEV_CMD_CONVERT_TO_PANELS:
      return selection && drawing_->WorkingMode() == TEV_MODE_FORMWORK;
    default: return true;
  }
}

void CTevGraphWindow::OnRedraw() {
  if (host_) host_->Invalidate();
}

void CTevGraphWindow::OnUnits(int command) { input_.InputLocks().centimetres = command == TEV_CMD_CENTIMETRES; }

void CTevGraphWindow::OnConvertLines(int command) {
  const Conversion* conversion = std::find_if(std::begin(kConversions), std::end(kConversions),
                                              [command](const Conversion& c) { return c.command == command; });
  if (conversion == std::end(kConversions)) return;
  RebuildSelectionLists();
  std::string typed;
  CInputDialog input(conversion->prompt, typed, 4, TevUI().MainWindow(), TevInputAccepts::kWholeNumber);
  if (input.RunModal() != TEV_IDOK) return;
  int n = TevParseMemberCount(typed);
  if (n == 0) return;

  // The curves first: converting one changes the selection lists.
  std::vector<TEV_ENTITY*> curves;
  for (TEV_ENTITY* entity : SelectedEntities())
    if (IsArcOrCircle(*entity)) curves.push_back(entity);
  if (!curves.empty() && !CurveConverter()) {
    // The arc and circle conversion is not in the program yet.
    TevReportCommandNotReady();
    return;
  }
  TevEditTransaction edit(*drawing_, conversion->undoText);
  int kind = TevKindMadeByCommand(command);
  for (TEV_ENTITY* curve : curves) {
    curve->Deselect(true);
    CurveConverter()(edit, *curve, kind, n);
  }
  edit.Commit();
  RebuildSelectionLists();
}

void CTevGraphWindow::OnAnimation() {
  TEV_ENTITY* path = nullptr;
  for (TEV_ENTITY* entity : TevEntities(drawing_->Entities()))
    if (TevKindFact(*entity, &TevKindCode::animationPath, false) && entity->Selected()) path = entity;
  if (!path) {
    TevMessageBoxId(TEV_STR_NO_CAMERA_PATH, TEV_MB_OK | TEV_MB_ICONWARNING);
    return;
  }
  // The camera-path render dialog comes with the rendering.
  TevReportCommandNotReady();
}

// -- the working-mode switch

void CTevGraphWindow::EnterArchitecturalMode() {
  if (story_) SetTitle(story_->WindowTitle());
  modes_.SetLastCommand(0);
  referenceSegments_.clear();
  snapper_.ReferencePoints().clear();
}

void CTevGraphWindow::EnterFormworkMode() {
  if (story_) SetTitle(story_->WindowTitle());
  referenceSegments_.clear();
  snapper_.ReferencePoints().clear();
  CTevGraphWindow* above = GetPreviousStory();
  if (!above) return;
  for (TEV_ENTITY* entity : TevEntities(above->Drawing().Entities())) {
    if (TevKindFact(*entity, &TevKindCode::formworkReference, false)) {
      CollectWallFaceLines(*entity);
      for (int end = 0; end < 2; ++end)
        if (TEV_NODE* node = entity->GetNode(end)) snapper_.ReferencePoints().push_back({node->x, node->y});
    } else if (auto* slab = dynamic_cast<TevNodeReferences*>(entity)) {
      if (slab->WorkType() == TEV_SLAB_ON_WALLS) CollectSlabOutline(*entity);
    }
  }
  TevStoryReleaseWindow(above);
}

void CTevGraphWindow::CollectWallFaceLines(const TEV_ENTITY& wall) {
  for (const TevListNode* n = wall.outline->head; n; n = n->next) {
    const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
    referenceSegments_.push_back({{{piece->x1, piece->y1}, {piece->x2, piece->y2}}, wall.color});
  }
}

void CTevGraphWindow::CollectSlabOutline(const TEV_ENTITY& slab) {
  std::vector<GeoPoint2> points = slab.PlanPoints();
  for (size_t i = 0; i < points.size(); ++i) {
    const GeoPoint2& next = points[(i + 1) % points.size()];
    if (GeoPointsEqual2(points[i], next)) continue;  // a closing point repeated
    referenceSegments_.push_back({{points[i], next}, slab.color});
  }
}
