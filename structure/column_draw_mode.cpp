/*
 * Drives the placing of one column as a small state machine fed by clicks, mouse moves and keys.
 * Begin reads the variant from the mode's keyword and resets the stage; FirstPoint builds the
 * column under an open edit, Track and OnChar alter it, and NextPoint adds it to the drawing and
 * then finishes. unplaced_ owns the column until the drawing takes it, while column_ points at it
 * in both phases; Finish and Cancel both leave column_ and edit_ null. Feedback is drawn inverted,
 * so it is erased before the column changes and shown again afterwards.
 */
#include "structure/column_draw_mode.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/text_gadget.h"
#include "core/angles.h"
#include "core/geo_polygon.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "core/typed_name.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/unique_entity.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "structure/column_circle.h"
#include "structure/column_draw_rules.h"
#include "structure/column_entity.h"
#include "structure/poly_edit_dialog.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_COLUMN_RECT = 1215,
  TEV_CMD_COLUMN_LEFTMID = 1074,
  TEV_CMD_COLUMN_LEFTTOP = 1075,
  TEV_CMD_COLUMN_CENTER = 1076,
  TEV_CMD_COLUMN_POLY = 1049,
  TEV_CMD_COLUMN_CIRCLE = 1048,
  TEV_CMD_COLUMN_SETTINGS = 1057,
  TEV_COLUMN_DRAW_CURSOR = 24130,
};

enum : int {
  TEV_STR_COLUMN_BAD = 20320,          // "Hatalı Kolon"
  TEV_STR_COLUMN_NODE = 20430,         // "Kolonun ana noktasını seçin."
  TEV_STR_COLUMN_FINISH = 20440,       // "Kolonu son haline getirin."
  TEV_STR_COLUMN_NAME = 21180,         // "OBJENİN ADI:"
  TEV_STR_CIRCLE_NODE = 22920,         // "Daire kolonun ana noktasını seçin."
  TEV_STR_CIRCLE_RADIUS = 22930,       // "Daire kolonun yarıçapını belirleyin."
};

enum : int { kColumnDrawCancel = 3, kColumnDrawSpace = 32 };

constexpr size_t kColumnNameChars = 4;
// The circle shown while the radius is dragged has sides of 360 / 72 = 5 degrees, whatever point
// count the finished column gets.
constexpr int kColumnFeedbackSegments = 72;

bool ColumnDrawQuick() { return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing); }

// The node's first (0) or second (1) defining entity, or null.
TEV_ENTITY* ColumnDrawDefining(const TEV_COLUMN_ENTITY& column, int which) {
  // The column must already be attached to its node; without a node or a drawing, or with a handle
  // of 0, there is no defining entity and callers get null.
  TEV_NODE* node = column.GetNode(0);
  if (!node || !column.drawing) return nullptr;
  int32_t handle = which == 0 ? node->firstDefining : node->secondDefining;
  return handle ? column.drawing->GetEntityById(handle) : nullptr;
}

double ColumnDrawNormalized(double angle) {
  TevNormalizeAngle(&angle);
  return angle;
}

// Only b is normalized, so a must already be in range. An entity at 270 turned by 180 gives 450,
// which is compared as 90.
bool ColumnDrawSameAngle(double a, double b) { return GeoTolEqual(a, ColumnDrawNormalized(b)); }

}  // namespace

TEV_DRAW_COLUMN::TEV_DRAW_COLUMN(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword),
      xLabel_(std::make_shared<CTevTextGadget>()),
      yLabel_(std::make_shared<CTevTextGadget>()) {
  cursorId = TEV_COLUMN_DRAW_CURSOR;
  commandId = TEV_CMD_COLUMN_RECT;
  nodeCaptureAllowed = true;
  advancedCaptureAllowed = false;
  feedbackHidden = true;
  std::string kind = TevModeWord(1, keyword);
  // Only the rectangular variants get the size boxes; a polygon or circle takes its shape from its
  // points.
  hasSettingsBar = kind == "RECT" || kind == "SETTINGS";
  AddModeButtons();
}

TEV_DRAW_COLUMN::~TEV_DRAW_COLUMN() = default;

void TEV_DRAW_COLUMN::AddModeButtons() {
  for (int command : {TEV_CMD_COLUMN_CIRCLE, TEV_CMD_COLUMN_RECT, TEV_CMD_COLUMN_LEFTMID, TEV_CMD_COLUMN_LEFTTOP,
                      TEV_CMD_COLUMN_CENTER, TEV_CMD_COLUMN_POLY, TEV_CMD_COLUMN_SETTINGS})
    AddModeButton(command);
}

// Runs the dialog for SETTINGS or, for the other kind, PEDIT, then replaces the command to be
// repeated with the plain rectangular or polygon one.
void TEV_DRAW_COLUMN::RunSettingsFirst(const std::string& kind) {
  int next = TEV_CMD_COLUMN_RECT;
  if (kind == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_COLUMN, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
  } else {
    TevRunPolyEditDialog(TevUI().MainWindow(), nullptr);
    next = TEV_CMD_COLUMN_POLY;
  }
  // Whatever the answer, the repeat places without the dialog.
  commandId = next;
  View()->Modes().SetLastCommand(next);
}

void TEV_DRAW_COLUMN::Begin() {
  typeFilter = TEV_TYPE_COLUMN;
  std::string kind = TevModeWord(1, name);
  std::string where = TevModeWord(2, name);
  nameEdited_ = false;
  turnWithMouse_ = false;
  TevShowPrompt(TEV_STR_COLUMN_NODE);
  if (kind == "SETTINGS" || kind == "PEDIT") {
    RunSettingsFirst(kind);
    // From here on the two dialog variants are ordinary RECT and POLY placements, so the tests
    // below need not know them.
    kind = kind == "SETTINGS" ? "RECT" : "POLY";
  }
  // A circle counts as a polygon too, so code meant for free polygons has to test circle_ as well,
  // as Finish does.
  polygon_ = kind == "POLY" || kind == "CIRCLE";
  circle_ = kind == "CIRCLE";
  placement_ = TEV_COLUMN_PLACE_SETTINGS;
  if (circle_) TevShowPrompt(TEV_STR_CIRCLE_NODE);
  if (!polygon_) {
    if (where == "LEFTMID") placement_ = TEV_COLUMN_PLACE_LEFTMID;
    else if (where == "LEFTTOP") placement_ = TEV_COLUMN_PLACE_LEFTTOP;
    else if (where == "CENTER") placement_ = TEV_COLUMN_PLACE_CENTER;
  }
  stage_ = TEV_COLUMN_STAGE_NODE;
  pointCount = 0;
}

// -- the first click: the column on its node

bool TEV_DRAW_COLUMN::MakeColumn(int32_t columnType) {
  TevDrawing& drawing = View()->Drawing();
  // The occupied node is refused before the edit opens, so a refusal leaves nothing to undo.
  TEV_NODE* node = drawing.FindNodeAt(current.x, current.y);
  if (node && node->CountColumns() > 0) return false;
  // The edit has to be open before AttachToNodes, because cancelling it is what puts the node
  // back.
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  unplaced_ = std::make_unique<TEV_COLUMN_ENTITY>(&drawing);
  column_ = unplaced_.get();
  column_->AssignHandle();
  column_->columnType = columnType;
  column_->origin = current;
  column_->AttachToNodes();
  return true;
}

void TEV_DRAW_COLUMN::FirstPoint() {
  if (circle_) StartCircle();
  else StartColumn();
}

void TEV_DRAW_COLUMN::StartColumn() {
  // An occupied node ends the mode here, while StartCircle stays in the mode and waits for another
  // click.
  if (!MakeColumn(polygon_ ? TEV_COLUMN_POLYGON : TEV_COLUMN_RECTANGULAR)) {
    finished = true;
    return;
  }
  if (polygon_) {
    std::string definition = TevColumnSettingsView().Text(TevColumnSettings::PolygonFile,
                                                          TevColumnSettings::PolygonFileSize);
    // The column is already attached to its node when its polygon is loaded, so a failed load goes
    // through Cancel, which detaches it and rolls the edit back.
    if (!TevLoadPolygonColumn(*column_, definition, View()->UserPolicy())) {
      TevMessageBoxId(TEV_STR_COLUMN_BAD, TEV_MB_ICONWARNING);
      Cancel();
      return;
    }
  }
  TakeSizes();
  // Reads the defining entities through the node, so it works only after MakeColumn has attached
  // the column.
  LineUpWithNode();
  column_->RelinkNodes();
  stage_ = TEV_COLUMN_STAGE_TURN;
  pointCount = 1;
  TevShowPrompt(TEV_STR_COLUMN_FINISH);
  ShowFeedback();
}

void TEV_DRAW_COLUMN::TakeSizes() {
  TevByteView s = TevColumnSettingsView();
  double x = s.Double(TevColumnSettings::SizeX), y = s.Double(TevColumnSettings::SizeY);
  double dx = s.Double(TevColumnSettings::OffsetX), dy = s.Double(TevColumnSettings::OffsetY);
  auto grow = [this](bool px, bool nx, bool py, bool ny) {
    column_->SetOptionFlags(TEV_OPT_COL_PX_ENABLED, px);
    column_->SetOptionFlags(TEV_OPT_COL_NX_ENABLED, nx);
    column_->SetOptionFlags(TEV_OPT_COL_PY_ENABLED, py);
    column_->SetOptionFlags(TEV_OPT_COL_NY_ENABLED, ny);
  };
  // The placement decides where the node lies in the rectangle and closes growth across an edge
  // that lies on it. For a 0.30 by 0.60 column, LEFTMID gives offsets 0 and 0.30 with no growth to
  // the left, LEFTTOP gives 0 and 0 with growth only right and down, and CENTER gives 0.15 and
  // 0.30 with growth on all four sides.
  switch (placement_) {
    case TEV_COLUMN_PLACE_LEFTMID:
      dx = 0, dy = y * 0.5;
      grow(true, false, true, true);
      break;
    case TEV_COLUMN_PLACE_LEFTTOP:
      dx = 0, dy = 0;
      grow(true, false, false, true);
      break;
    case TEV_COLUMN_PLACE_CENTER:
      dx = x * 0.5, dy = y * 0.5;
      grow(true, true, true, true);
      break;
    default:
      break;  // the settings' offsets and growth flags
  }
  column_->xLength = x;
  column_->yLength = y;
  column_->deltaX = dx;
  column_->deltaY = dy;
}

void TEV_DRAW_COLUMN::LineUpWithNode() {
  std::optional<double> angles[2];
  for (int which : {0, 1})
    if (const TEV_ENTITY* e = ColumnDrawDefining(*column_, which)) angles[which] = e->planAngle;
  int axis = TevChooseColumnAxis(angles[0], angles[1]);
  // With no defining entity the column keeps the angle and axis it was created with. Otherwise the
  // chosen index has an angle, since TevChooseColumnAxis returns 0 or 1 only for one that is
  // present.
  if (axis < 0) return;
  column_->planAngle = *angles[axis];
  column_->axis = static_cast<uint8_t>(axis);
}

void TEV_DRAW_COLUMN::StartCircle() {
  if (!MakeColumn(TEV_COLUMN_POLYGON)) return;  // the click is ignored
  centre_ = current;
  LineUpWithNode();
  TevByteView s = TevColumnSettingsView();
  column_->deltaX = s.Double(TevColumnSettings::OffsetX);
  column_->deltaY = s.Double(TevColumnSettings::OffsetY);
  // A zero radius makes DrawFeedback draw nothing until the mouse has moved off the centre.
  radius_ = 0;
  stage_ = TEV_COLUMN_STAGE_TURN;
  pointCount = 1;
  TevShowPrompt(TEV_STR_COLUMN_FINISH);
  TevShowPrompt(TEV_STR_CIRCLE_RADIUS);
  ShowFeedback();
}

// -- the orientation or the radius

void TEV_DRAW_COLUMN::Track() {
  // A circle follows every move, but other columns turn only after Enter has switched
  // turnWithMouse_ on.
  if (stage_ != TEV_COLUMN_STAGE_TURN || !column_) return;
  if (circle_) {
    // The old circle is erased while radius_ still holds the value it was drawn with; changing the
    // radius first would leave it on the screen.
    EraseFeedback();
    radius_ = GeoDistance2(centre_, current);
    ShowFeedback();
  } else if (turnWithMouse_) {
    TurnWithMouse();
  }
}

void TEV_DRAW_COLUMN::TurnWithMouse() {
  EraseFeedback();
  GeoPoint2 at = TevGetFirstNodePoint(*column_);
  double angle = TevLineAngle(at.x, at.y, current.x, current.y);
  const TEV_ENTITY* e0 = ColumnDrawDefining(*column_, 0);
  const TEV_ENTITY* e1 = ColumnDrawDefining(*column_, 1);
  // Snapping needs both entities. With axes at 0 and 90, a mouse angle of 100 becomes 90; with a
  // single entity the angle stays as measured.
  if (e0 && e1) angle = TevSnapColumnAngle(angle, e0->planAngle, e1->planAngle);
  // Along an axis the column faces the way the axis runs, or against it.
  auto along = [&](const TEV_ENTITY* e, int axis) {
    if (!e) return;
    if (ColumnDrawSameAngle(angle, e->planAngle)) {
      column_->axis = static_cast<uint8_t>(axis), column_->rotated = 0, column_->direction = 1;
    } else if (ColumnDrawSameAngle(angle, e->planAngle + 180.0)) {
      column_->axis = static_cast<uint8_t>(axis), column_->rotated = 0, column_->direction = 0;
    }
  };
  // The second entity is tried last and wins if both match. With axes at 0 and 90, a snapped angle
  // of 270 gives axis 1 and direction 0; an angle along neither leaves axis and direction as they
  // were.
  along(e0, 0);
  along(e1, 1);
  column_->rotated = 1;  // RelinkNodes clears it along the reference axis
  column_->planAngle = angle;
  column_->RelinkNodes();
  ShowFeedback();
}

// Flips the column across its own x axis through the node. A rectangle only swaps its distances to
// the top and bottom edges: with a YLENGTH of 0.60, a DELTAY of 0.20 becomes 0.40.
void TEV_DRAW_COLUMN::Mirror() {
  EraseFeedback();
  if (column_->columnType == TEV_COLUMN_POLYGON) {
    // Negating y also reverses the winding of the points; Finish normalizes it before the column
    // is recorded.
    for (GeoPoint2& p : column_->polygon) p.y = -p.y;
  } else {
    column_->deltaY = column_->yLength - column_->deltaY;
  }
  column_->RelinkNodes();
  ShowFeedback();
}

// -- the second click: into the drawing, then the name

void TEV_DRAW_COLUMN::NextPoint() {
  if (!column_) return;
  if (stage_ == TEV_COLUMN_STAGE_TURN) SecondClick();
  else if (stage_ == TEV_COLUMN_STAGE_NAME) Finish();
}

void TEV_DRAW_COLUMN::SecondClick() {
  // A second click on the centre would give a circle without a radius, so it only shows the
  // message and the stage stays the same.
  if (circle_ && GeoTolEqual(current.x, centre_.x) && GeoTolEqual(current.y, centre_.y)) {
    TevShowPrompt(TEV_STR_COLUMN_BAD);
    return;
  }
  EraseFeedback();
  if (circle_) MakeCircle();
  // A column already on this origin keeps the new one in its turning step.
  if (TevAddUnlessDuplicate(column_, View()->Drawing())) {
    ShowFeedback();
    return;
  }
  unplaced_.release();  // the drawing owns it now
  // The half turn exchanges opposite edges. For a rectangle 0.40 long, a DELTAX of 0.10 becomes
  // 0.30 while a plan angle of 270 becomes 90.
  if (column_->rotated == 0 && column_->direction == 0) {
    // Turned round to face its axis's way, its outline where it was.
    column_->deltaX = column_->xLength - column_->deltaX;
    column_->deltaY = column_->yLength - column_->deltaY;
    column_->direction = 1;
    column_->planAngle = ColumnDrawNormalized(column_->planAngle + 180.0);
  }
  // The counter is only read here; Finish advances it, so a cancelled circle uses up no number.
  if (circle_) column_->SetEntityId("S" + std::to_string(View()->Drawing().NamingCounter(TEV_NAME_COLUMN)));
  column_->ComputeExtents();
  column_->RebuildOutline();
  column_->UpdateLabelPosition();
  ShowNamePrompt();
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  column_->Draw(View()->Output());
  screen.EndDraw();
  stage_ = TEV_COLUMN_STAGE_NAME;
  pointCount = 2;
  // With fast drawing on there is no naming step, and this click completes the column.
  if (ColumnDrawQuick()) Finish();
}

// Made at the second click, so the column shows whole while it is named.
void TEV_DRAW_COLUMN::MakeCircle() {
  // Uses radius_ as Track last measured it. The polygon is rebuilt from scratch, so a retry after
  // a duplicate does not add to the old points.
  TevMakeCircularColumn(*column_, radius_);
  column_->RelinkNodes();
}

// -- the end: one undo step

void TEV_DRAW_COLUMN::Finish() {
  TevShowPromptText("");  // the name is given: its question goes with this step
  TevDrawing& drawing = View()->Drawing();
  // A typed name does not use up the next automatic number, so the counter moves on only when the
  // name was left alone.
  if (!nameEdited_) drawing.SetNamingCounter(TEV_NAME_COLUMN, drawing.NamingCounter(TEV_NAME_COLUMN) + 1);
  TevColumnGrowthFromOffsets(*column_);
  // Free polygons are stored clockwise, whichever way they were drawn or mirrored; circles keep
  // the order in which they were generated.
  if (polygon_ && !circle_)
    GeoNormalizePolygon(GEO_POLYGON_CW, column_->polygon.data(), static_cast<int>(column_->polygon.size()));
  column_->RelinkNodes();
  column_->ComputeExtents();
  column_->RebuildOutline();
  column_->UpdateLabelPosition();
  // The drawing owns the column by now, so dropping the pointer frees nothing.
  column_ = nullptr;
  edit_->Commit();
  edit_.reset();
  stage_ = TEV_COLUMN_STAGE_NODE;
  pointCount = 0;
  finished = true;
}

// -- keys

void TEV_DRAW_COLUMN::OnChar(int ch) {
  // Tested first so that it cancels in every stage; while naming, all other characters go to
  // TypeName.
  if (ch == kColumnDrawCancel) {
    Cancel();
    return;
  }
  if (stage_ == TEV_COLUMN_STAGE_NAME && column_) {
    TypeName(ch);
    return;
  }
  // Circles are left out because turning or mirroring them has no use; their keys go on to the
  // base mode.
  if (stage_ == TEV_COLUMN_STAGE_TURN && column_ && !circle_) {
    if (ch == TEV_KEY_ENTER) {
      turnWithMouse_ = !turnWithMouse_;
      return;
    }
    if (ch == kColumnDrawSpace) {
      Mirror();
      return;
    }
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_DRAW_COLUMN::TypeName(int ch) {
  if (ch == TEV_KEY_ENTER) {
    Finish();
    return;
  }
  std::string typed = column_->entityId.str();
  // A character the name does not accept leaves the name, the screen and nameEdited_ untouched.
  if (!TevTypeIntoMemberName(typed, ch, kColumnNameChars)) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The old name has to be painted over in the background colour before SetEntityId replaces it,
  // since afterwards its text is gone.
  column_->DrawNameErased(View()->Output());
  column_->SetEntityId(typed);
  column_->Draw(View()->Output());
  screen.EndDraw();
  ShowNamePrompt();
  nameEdited_ = true;
}

void TEV_DRAW_COLUMN::ShowNamePrompt() {
  std::string text;
  TevLoadStringId(text, TEV_STR_COLUMN_NAME);
  TevShowPromptText(text + column_->entityId.str());
}

// -- cancelling

// The edit puts back what the column changed: the node it made or stood
// on, and the column itself once it joined the drawing.
void TEV_DRAW_COLUMN::Cancel() {
  // Feedback goes first, because DrawFeedback does nothing once column_ is null.
  EraseFeedback();
  // Set only while the drawing does not own the column. After the second click it is empty, and
  // the edit alone takes the column out again.
  if (unplaced_) {
    unplaced_->DetachFromNodes();
    unplaced_.reset();
  }
  column_ = nullptr;
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  stage_ = TEV_COLUMN_STAGE_NODE;
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_COLUMN::DrawFeedback() {
  if (!column_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The raster mode belongs to the shared screen, so it is put back after the inverted drawing.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (circle_) {
    if (radius_ > GEO_EPS) {
      for (int i = 0; i < kColumnFeedbackSegments; ++i) {
        double a = GEO_TWO_PI * i / kColumnFeedbackSegments, b = GEO_TWO_PI * (i + 1) / kColumnFeedbackSegments;
        screen.DrawWorldLine(centre_.x + radius_ * std::cos(a), centre_.y + radius_ * std::sin(a),
                            centre_.x + radius_ * std::cos(b), centre_.y + radius_ * std::sin(b));
      }
    }
  } else {
    // Draws only the outline, without hatch or labels, and leaves the raster mode alone, so the
    // lines come out inverted.
    column_->DrawGeometry(View()->Output());
  }
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterColumnDrawMode() {
  TevRegisterModeClass("TEV_DRAW_COLUMN", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_COLUMN>(&window, keyword);
  });
}
