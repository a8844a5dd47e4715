/*
 * Turns clicks into a new dimension entity and hands it to the drawing. Start fixes the kind in
 * kind_, and pointCount then holds the step that FirstPoint, Track, NextPoint, LocalUndo and
 * Cancel act on. The entity stays in dimension_ until Complete gives it away or Drop destroys it.
 * Inside and outside dimensions open edit_ before they touch any wall, so Drop can cancel those
 * changes with the rest. An outside dimension takes its selection first and gets its entity only
 * in OnSelectionDone.
 */
#include "annotation/dimension_draw_mode.h"

#include <algorithm>
#include <cmath>

#include "annotation/annotation_mode_buttons.h"
#include "annotation/dimension_entity.h"
#include "annotation/dimension_settings_dialog.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "core/thick_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_DIMENSION_FREE = 1096,
  TEV_CMD_DIMENSION_INSIDE = 1097,
  TEV_CMD_DIMENSION_SETTINGS = 1098,
  TEV_CMD_DIMENSION_OUTSIDE = 1213,
  TEV_DIMENSION_CURSOR = 24330,
};

enum : int {
  TEV_STR_DIM_POINTS = 20050,         // "Noktaları verin."
  TEV_STR_DIM_RIGHT_BUTTON = 20450,   // "Ölçülendirme için sağ tuşa basın."
  TEV_STR_DIM_INSIDE_LINE = 22040,    // "Duvarları kesen ölçülendirme çizgisini verin."
  TEV_STR_DIM_SELECT = 22960,         // "Ölçülendirilecek objeleri seçin. (Bitirmek için sağ tuş)"
  TEV_STR_DIM_LINE = 22970,           // "Ölçülendirme aksını seçin."
  TEV_STR_DIM_DIRECTION = 23200,      // "Ölçülendirme yönünü belirleyin."
};

// Steps: nothing given, the inside line's first point given, waiting for
// the dimension line, its first point given.
enum : int { kDimStepNone = 0, kDimStepInside = 1, kDimStepLine = 2, kDimStepLineFirst = 3 };

// How far the outside dimension's probe line runs along the reference wall.
constexpr double kDimProbeLength = 2.0;
constexpr double kDimRadiansPerDegree = 0.017453292519943295;

// Guards the casts to TEV_WALL_ENTITY and the choice of a reference wall. Columns fail this test
// and are handled apart.
bool IsMeasuredWall(const TEV_ENTITY& e) {
  return e.typeCode == TEV_TYPE_WALL || e.typeCode == TEV_TYPE_WALL_SLAB_EDGE;
}

TevByteView DimModeSettings() { return TevDimensionSettingsView(); }

}  // namespace

TEV_DRAW_DIMENSION::TEV_DRAW_DIMENSION(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_DIMENSION_CURSOR;
  commandId = TEV_CMD_DIMENSION_FREE;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_DIMENSION::~TEV_DRAW_DIMENSION() = default;

void TEV_DRAW_DIMENSION::AddModeButtons() { TevAddAnnotationModeButtons(*this, TEV_CMD_DIMENSION_SETTINGS); }

// A word other than SETTINGS, OUTSIDE or INSIDE, or none, starts a free dimension. SETTINGS
// replaces the word after the dialog, so the tests below pick the kind.
void TEV_DRAW_DIMENSION::Begin() {
  std::string word = TevModeWord(1, name);
  if (word == "SETTINGS") {
    TevRunDimensionSettingsDialog(TevUI().MainWindow());
    word = View()->Drawing().IsStory() ? "OUTSIDE" : "FREE";
  }
  if (word == "OUTSIDE") return Start(TEV_TYPE_OUTER_DIMENSION);
  if (word == "INSIDE") return Start(TEV_TYPE_INNER_DIMENSION);
  Start(TEV_TYPE_FREE_DIMENSION);
}

// An outside dimension leaves here without an entity, since OnSelectionDone creates it from what
// was selected. The other two kinds get theirs at once, because their first click already writes
// into it.
void TEV_DRAW_DIMENSION::Start(int kind) {
  kind_ = typeFilter = kind;
  pointCount = kDimStepNone;
  commandId = kind == TEV_TYPE_OUTER_DIMENSION   ? TEV_CMD_DIMENSION_OUTSIDE
              : kind == TEV_TYPE_INNER_DIMENSION ? TEV_CMD_DIMENSION_INSIDE
                                                 : TEV_CMD_DIMENSION_FREE;
  View()->Modes().SetLastCommand(commandId);
  TevDrawing& drawing = View()->Drawing();
  if (kind == TEV_TYPE_OUTER_DIMENSION) {
    // Outside dimensions are made in stories only; elsewhere the mode ends before a selection
    // starts.
    if (!drawing.IsStory()) {
      finished = true;
      return;
    }
    TevShowPrompt(TEV_STR_DIM_SELECT);
    BeginSelect({TEV_TYPE_WALL, TEV_TYPE_COLUMN, TEV_TYPE_WALL_SLAB_EDGE});
    return;
  }
  objectSnapsAllowed = true;
  // Only a free dimension collects its points one by one, so only there can a single point be
  // taken back.
  localUndoAvailable = kind == TEV_TYPE_FREE_DIMENSION;
  dimension_ = std::make_unique<TEV_DIMENSION_ENTITY>(&drawing, kind);
  dimension_->AssignHandle();
  TevShowPrompt(kind == TEV_TYPE_INNER_DIMENSION ? TEV_STR_DIM_INSIDE_LINE : TEV_STR_DIM_POINTS);
}

// -- clicks

void TEV_DRAW_DIMENSION::FirstPoint() {
  // An inside dimension moves on to its second point, while a free one leaves pointCount at
  // kDimStepNone and goes on collecting points until Cancel closes the list.
  if (!dimension_) return;
  if (kind_ == TEV_TYPE_INNER_DIMENSION) {
    dimension_->SetPointXY(0, current.x, current.y);
    dimension_->SetPointXY(1, current.x, current.y);
    feedbackHidden = true;
    pointCount = kDimStepInside;
    return;
  }
  if (kind_ != TEV_TYPE_FREE_DIMENSION) return;
  // The size tells whether the point was taken. Without the check a refused point would draw the
  // marker of the earlier last point again.
  size_t before = dimension_->detail.size();
  dimension_->AddMeasuredPoint(current);
  if (dimension_->detail.size() > before) {
    View()->Screen().BeginDraw();
    dimension_->DrawLastPointMarker(View()->Output());
    View()->Screen().EndDraw();
  }
  TevShowPrompt(TEV_STR_DIM_RIGHT_BUTTON);
}

// Only the two steps with one end of the line already fixed have a line to drag. The old line must
// be erased before its end moves, since it is drawn by inversion and has to be met at the same
// place.
void TEV_DRAW_DIMENSION::Track() {
  if (!dimension_ || (pointCount != kDimStepInside && pointCount != kDimStepLineFirst)) return;
  EraseFeedback();
  dimension_->SetPointXY(1, current.x, current.y);
  ShowFeedback();
}

// Handles the clicks after the first step: the second point of an inside line, then the first and
// second points of the dimension line for the other kinds.
void TEV_DRAW_DIMENSION::NextPoint() {
  if (!dimension_) return;
  if (pointCount == kDimStepInside) return FinishInside();
  if (pointCount == kDimStepLine) {
    // Fewer than two points leave no gap to measure. At this step Cancel does not wait for more
    // input but wipes the markers and drops the dimension.
    if (kind_ == TEV_TYPE_FREE_DIMENSION && dimension_->detail.size() < 2) return Cancel();
    dimension_->SetPointXY(0, current.x, current.y);
    dimension_->SetPointXY(1, current.x, current.y);
    // With offset placement one click is enough: both ends lie on it for now, and
    // BuildFromSelection takes the direction from the reference wall.
    if (kind_ == TEV_TYPE_OUTER_DIMENSION && DimModeSettings().Flag(TevDimensionSettings::OffsetPlacement))
      return FinishOutside();
    feedbackHidden = true;
    pointCount = kDimStepLineFirst;
    TevShowPrompt(TEV_STR_DIM_LINE);
    return;
  }
  if (pointCount != kDimStepLineFirst) return;
  EraseFeedback();
  dimension_->SetPointXY(1, current.x, current.y);
  dimension_->NormalizeDirection();
  if (kind_ == TEV_TYPE_OUTER_DIMENSION) return FinishOutside();
  Complete();
}

void TEV_DRAW_DIMENSION::FinishInside() {
  EraseFeedback();
  dimension_->SetPointXY(1, current.x, current.y);
  dimension_->NormalizeDirection();
  TevDrawing& drawing = View()->Drawing();
  // Opened before the first wall is changed; Complete adds the dimension to this same edit, or
  // Drop cancels it.
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  GeoSegment2 line{dimension_->P(0), dimension_->P(1)};
  double x1 = std::min(line.p1.x, line.p2.x), x2 = std::max(line.p1.x, line.p2.x);
  double y1 = std::min(line.p1.y, line.p2.y), y2 = std::max(line.p1.y, line.p2.y);
  std::vector<TEV_ENTITY*> nearby = View()->EntitiesIn(x1, y1, x2, y2);
  for (TEV_ENTITY* e : nearby) {
    auto* wall = IsMeasuredWall(*e) ? dynamic_cast<TEV_WALL_ENTITY*>(e) : nullptr;
    if (!wall) continue;
    double width = wall->thickness, offset = wall->delta;
    // Plaster lies on both faces, so it counts twice in the width and once in the offset:
    // thickness 0.20 with plaster 0.02 gives a band 0.24 wide, its offset raised by 0.02.
    if (wall->optionFlags & TEV_OPT_PLASTER) width += 2 * wall->plasterThick, offset += wall->plasterThick;
    auto c = TevThickLineBand({wall->X[0], wall->Y[0]}, {wall->X[1], wall->Y[1]}, width, offset);
    bool crossed = false;
    // The remainder closes the outline, joining corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) {
      GeoPoint2 p{};
      if (!GeoCrossSegments(line, {c[i], c[(i + 1) % 4]}, &p)) continue;
      crossed = true;
      dimension_->AddMeasuredPoint(p);
    }
    // A wall that is merely near the line stays out of both the edit and the parents.
    if (!crossed) continue;
    edit_->Change(*wall);
    dimension_->AddParent(wall, true);
  }
  Complete();
}

void TEV_DRAW_DIMENSION::FinishOutside() {
  TevDrawing& drawing = View()->Drawing();
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  // A failed build is not reported here: with the parents cleared, Complete finds none and drops
  // the dimension, which also cancels the edit.
  if (!BuildFromSelection()) dimension_->ClearParents();
  Complete();
}

bool TEV_DRAW_DIMENSION::BuildFromSelection() {
  TevDrawing& drawing = View()->Drawing();
  bool columns = DimModeSettings().Flag(TevDimensionSettings::ColumnsConsidered);
  std::vector<TEV_ENTITY*> measured;
  // The selection is kept as handles, so each entity is looked up again and one that is no longer
  // found is passed over. Columns are left out here when the settings do not count them.
  for (int32_t h : selected_) {
    TEV_ENTITY* e = drawing.GetEntityById(h);
    if (!e || (e->typeCode == TEV_TYPE_COLUMN && !columns)) continue;
    edit_->Change(*e);
    measured.push_back(e);
  }
  TEV_DIMENSION_ENTITY& d = *dimension_;
  if (d.offsetPlacement) {
    // The selected wall nearest to the click becomes the reference.
    double nearest = TEV_FAR_AWAY;
    // A wall takes over only when GeoTolBelow finds it nearer, so at equal distance the earlier
    // one in the selection stays.
    for (TEV_ENTITY* e : measured) {
      if (!IsMeasuredWall(*e)) continue;
      double distance = e->DistanceTo(d.P(0));
      if (GeoTolBelow(distance, nearest)) nearest = distance, d.referenceWall = e->handle;
    }
    auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(drawing.GetEntityById(d.referenceWall));
    if (!wall) return false;
    // Gives the single click a direction parallel to the wall. For a wall at 90 degrees and a
    // click at (3, 1), the second end becomes (3, 3).
    double a = wall->planAngle * kDimRadiansPerDegree;
    d.SetPointXY(1, d.X[0] + kDimProbeLength * std::cos(a), d.Y[0] + kDimProbeLength * std::sin(a));
    d.NormalizeDirection();
    // The click's side of the wall decides the side rows stack to and the
    // face the dimension follows.
    GeoSegment2 face{};
    int kind = 0;
    // The face point is lent to the measured points only while UpdateTextSide runs, then removed
    // so that it is not measured itself.
    if (d.NearestWallFace(*wall, &face, &kind)) {
      d.AddMeasuredPoint(face.p1);
      d.UpdateTextSide();
      d.RemoveMeasuredPoint(face.p1);
    }
    d.faceKind = d.textSide == 1 ? 3 : 1;
  }
  d.GatherOutsidePoints(measured);
  return !d.parents.empty();
}

// The common end of all three kinds; dimension_ must be set. Inside and outside dimensions live
// from their parents and are dropped without any, while a free one stands on its picked points
// alone.
void TEV_DRAW_DIMENSION::Complete() {
  TEV_DIMENSION_ENTITY& d = *dimension_;
  bool associative = kind_ != TEV_TYPE_FREE_DIMENSION;
  if (associative && d.parents.empty()) return Drop();
  TevByteView s = DimModeSettings();
  // Inside and free dimensions get the detail row whatever the settings say; the axis row below is
  // for outside ones only.
  if (s.Flag(TevDimensionSettings::DetailRow) || !(kind_ == TEV_TYPE_OUTER_DIMENSION)) {
    d.GetRowLine(TEV_DIM_ROW_DETAIL);
    d.GetRowSegments(TEV_DIM_ROW_DETAIL);
  }
  if (s.Flag(TevDimensionSettings::AxisRow) && kind_ == TEV_TYPE_OUTER_DIMENSION) {
    d.GetRowLine(TEV_DIM_ROW_AXIS);
    d.GetRowSegments(TEV_DIM_ROW_AXIS);
  }
  d.BuildRows();
  d.ComputeExtents();
  if (kind_ == TEV_TYPE_FREE_DIMENSION) {
    View()->Screen().BeginDraw();
    d.EraseAllPointMarkers(View()->Output());
    View()->Screen().EndDraw();
  }
  View()->ClearSelection();
  TevDrawing& drawing = View()->Drawing();
  // A free dimension changes no walls and arrives without an edit, so one is opened here just for
  // the addition.
  if (!edit_) edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  // Ownership leaves the mode here. The raw pointer serves the calls below, and the empty
  // dimension_ makes later clicks return early.
  TEV_DIMENSION_ENTITY* added = dimension_.release();
  edit_->Add(added);
  added->OnAdded();
  added->RebuildOutline();
  added->UpdateFromRelated();
  added->Regenerate();
  edit_->Commit();
  edit_.reset();
  selected_.clear();
  pointCount = kDimStepNone;
  finished = true;
}

// Undoes what was begun: cancelling the edit takes back the changes to walls, and a free dimension
// has no edit to cancel.
void TEV_DRAW_DIMENSION::Drop() {
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  dimension_.reset();
  View()->ClearSelection();
  selected_.clear();
  pointCount = kDimStepNone;
  finished = true;
}

// -- the selection, keys and cancelling

void TEV_DRAW_DIMENSION::OnSelectionDone() {
  selected_.clear();
  for (TEV_ENTITY* e : View()->SelectedEntities())
    if (IsMeasuredWall(*e) || e->typeCode == TEV_TYPE_COLUMN) selected_.push_back(e->handle);
  if (selected_.empty()) {
    finished = true;
    return;
  }
  dimension_ = std::make_unique<TEV_DIMENSION_ENTITY>(&View()->Drawing(), TEV_TYPE_OUTER_DIMENSION);
  dimension_->AssignHandle();
  // Skips kDimStepNone, at which FirstPoint does nothing for an outside dimension; NextPoint takes
  // the clicks for the line.
  pointCount = kDimStepLine;
  TevShowPrompt(TEV_STR_DIM_DIRECTION);
}

// Goes back one stage of a free dimension. While points are collected it removes the last one; at
// the line steps it returns to collecting and keeps the points.
void TEV_DRAW_DIMENSION::LocalUndo() {
  if (!dimension_ || kind_ != TEV_TYPE_FREE_DIMENSION) return;
  if (pointCount == kDimStepNone) {
    if (dimension_->detail.empty()) return;
    View()->Screen().BeginDraw();
    // The marker is found through the last point, so it must be erased before that point is
    // removed.
    dimension_->EraseLastPointMarker(View()->Output());
    dimension_->detail.pop_back();
    View()->Screen().EndDraw();
    return;
  }
  EraseFeedback();
  pointCount = kDimStepNone;
  TevShowPrompt(TEV_STR_DIM_RIGHT_BUTTON);
}

void TEV_DRAW_DIMENSION::OnChar(int ch) {
  if (ch == 3) {
    Cancel();
    finished = true;
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

// For a free dimension still collecting, this means that the points are complete: it moves on to
// the line step. With no points, at a later step or for another kind, it gives the dimension up.
void TEV_DRAW_DIMENSION::Cancel() {
  if (pointCount == kDimStepNone && kind_ == TEV_TYPE_FREE_DIMENSION && dimension_) {
    if (dimension_->detail.empty()) return Drop();
    pointCount = kDimStepLine;
    TevShowPrompt(TEV_STR_DIM_LINE);
    return;
  }
  if (pointCount == kDimStepInside || pointCount == kDimStepLineFirst) EraseFeedback();
  // The markers are found from the points in the dimension, so they go before Drop destroys it.
  if (dimension_ && kind_ == TEV_TYPE_FREE_DIMENSION) {
    View()->Screen().BeginDraw();
    dimension_->EraseAllPointMarkers(View()->Output());
    View()->Screen().EndDraw();
  }
  Drop();
}

void TEV_DRAW_DIMENSION::DrawFeedback() {
  if (!dimension_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // Inverting the same pixels twice restores them, so one routine can both show and erase the
  // line. The earlier raster mode is put back for whatever draws next.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  dimension_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterDimensionDrawMode() {
  TevRegisterModeClass("TEV_DRAW_DIMENSION", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_DIMENSION>(&window, keyword);
  });
}
