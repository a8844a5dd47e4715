/*
 * Draws an axis in stages counted by pointCount: 0 waits for the first point, 1 tracks the second,
 * and 2 shows the finished axis while its name may be typed. Until Confirm the axis belongs to the
 * mode and the drawing holds nothing of it, so Forget can drop it together with its open edit.
 * Confirm hands it to the drawing, relinks the axes and commits as one undo step. OffsetAxis feeds
 * two computed points through the same path as clicks, parallel to the last confirmed line.
 */
#include "structure/axis_draw_mode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/prompt_line.h"
#include "core/typed_name.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/unique_entity.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "structure/axis_entity.h"
#include "view/axis_naming.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_STR_AXIS_FIRST = 21990,   // "Aksın ilk noktasını verin."
  TEV_STR_AXIS_SECOND = 22000,  // "Aksın ikinci noktasını verin."
  TEV_STR_AXIS_SAME = 20360,    // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_AXIS_NAME = 21180,    // "OBJENİN ADI:"
};

enum : int { kAxisDrawCancel = 3, kAxisDrawSpace = 32 };

constexpr int kAxisDrawTableCommand = 1319;  // axes defined by table

// The cursor of each way of drawing.
constexpr int kAxisDrawCursors[] = {24190, 24200, 24210};
constexpr double kAxisOneClickLength = 5.0;  // metres
// Limits typing, and also decides in AssignAutoName whether the suffix is still added.
constexpr size_t kAxisTypedNameChars = 3;
constexpr int kAxisOffsetChoices = 15;
constexpr int kAxisOffsetDropHeight = 250;
constexpr int kAxisBarGap = 5, kAxisBarBoxWidth = 60;

bool AxisDrawQuick() { return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing); }

bool AxisDrawOffsetKey(int ch) { return (ch >= '0' && ch <= '9') || ch == '-' || ch == '.'; }

std::string AxisDrawOffsetText(double offset) { return TevFormatTrimmed(offset, "%f"); }

}  // namespace

TEV_DRAW_AXIS::TEV_DRAW_AXIS(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), offsetText_(AxisDrawOffsetText(view->Aids().axisSpacing)) {
  cursorId = kAxisDrawCursors[TEV_AXIS_DRAW_FREE];
  commandId = TEV_CMD_AXIS;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  hasSettingsBar = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_AXIS::~TEV_DRAW_AXIS() = default;

void TEV_DRAW_AXIS::AddModeButtons() {
  for (int command : {int(TEV_CMD_AXIS), kAxisDrawTableCommand, int(TEV_CMD_AXIS_SETTINGS)}) AddModeButton(command);
}

void TEV_DRAW_AXIS::RunSettingsDialog() {
  TevRunKindSettingsDialog(TEV_TYPE_AXIS, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
  // Whatever the answer, the repeat draws plain axes.
  commandId = TEV_CMD_AXIS;
  View()->Modes().SetLastCommand(TEV_CMD_AXIS);
}

void TEV_DRAW_AXIS::Begin() {
  typeFilter = TEV_TYPE_AXIS;
  nameEdited_ = false;
  // The word comes from the command's name; OffsetAxis resets that name before calling here so the
  // dialog does not open again.
  if (TevModeWord(1, name) == "SETTINGS") RunSettingsDialog();
  Forget();
  // A stored way the mode does not know draws freely.
  int stored = TevAxisSettingsView().Byte(TevAxisSettings::LastDrawingWay);
  drawMethod_ = stored <= TEV_AXIS_DRAW_VERTICAL ? stored : TEV_AXIS_DRAW_FREE;
  cursorId = kAxisDrawCursors[drawMethod_];
  SetCursor();
  TevShowPrompt(TEV_STR_AXIS_FIRST);
  // The first character typed then starts a new offset instead of extending the one shown.
  replaceOffsetText_ = true;
}

void TEV_DRAW_AXIS::FillSettingsBar() {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  frame->SetSettingsBarButtons({{.command = TEV_CMD_AXIS_OFFSET, .style = TEV_GADGET_BUTTON, .image = 0},
                                {.command = 0, .style = TEV_GADGET_SEPARATOR, .image = kAxisBarGap},
                                {.command = 0, .style = TEV_GADGET_SEPARATOR, .image = kAxisBarBoxWidth}});
  std::vector<std::string> choices;
  for (int i = 1; i <= kAxisOffsetChoices; ++i) choices.push_back(std::to_string(i));
  offsetText_ = AxisDrawOffsetText(View()->Aids().axisSpacing);
  // The comparison is by text, so an offset such as 2.5 or 20 joins the list as an extra last
  // choice and the box can show it.
  if (std::find(choices.begin(), choices.end(), offsetText_) == choices.end()) choices.push_back(offsetText_);
  frame->AddSettingsBarControl(
      TevBarCombo(TEV_AXIS_BAR_OFFSET, 2, std::move(choices), offsetText_, kAxisOffsetDropHeight));
}

void TEV_DRAW_AXIS::OnCommand(int command) {
  if (command == TEV_CMD_AXIS_OFFSET) {
    OffsetAxis();
  } else if (command == TEV_AXIS_BAR_OFFSET) {
    // The user typed into the box or chose from its list.
    if (TevModeFrame* frame = View()->Modes().Frame()) offsetText_ = frame->SettingsBarText(TEV_AXIS_BAR_OFFSET);
  }
}

// -- the clicks

void TEV_DRAW_AXIS::FirstPoint() {
  TevDrawing& drawing = View()->Drawing();
  // The edit opens with the first point but records nothing until Confirm, so giving up at any
  // stage only has to abandon it.
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  tempAxis_ = std::make_unique<TEV_AXIS_ENTITY>(&drawing);
  tempAxis_->AssignHandle();
  tempAxis_->SetPointXY(0, current.x, current.y);
  tempAxis_->SetPointXY(1, current.x, current.y);
  feedbackHidden = true;  // the first track draws it
  pointCount = 1;
  firstPoint_ = lastPoint_ = current;
  if (drawMethod_ == TEV_AXIS_DRAW_FREE) {
    TevShowPrompt(TEV_STR_AXIS_SECOND);
    return;
  }
  // The other ways need one click: a horizontal axis clicked at (2, 3) gets its second point at
  // (7, 3). The point is moved only for NextPoint and put back afterwards, so the mode's current
  // point is again the one clicked.
  GeoPoint2 clicked = current;
  (drawMethod_ == TEV_AXIS_DRAW_HORIZONTAL ? current.x : current.y) += kAxisOneClickLength;
  NextPoint();
  current = clicked;
}

void TEV_DRAW_AXIS::Track() {
  if (pointCount != 1 || !tempAxis_) return;
  // Erasing comes before the end moves, because the feedback is drawn by inversion from the axis's
  // own points and must be undone with the old ones.
  EraseFeedback();
  lastPoint_ = current;
  tempAxis_->SetPointXY(1, current.x, current.y);
  ShowFeedback();
}

void TEV_DRAW_AXIS::NextPoint() {
  if (!tempAxis_) return;
  // With the axis already shown, a further click accepts its name just as Enter does.
  if (pointCount < 2) ShowAxis();
  else Confirm();
}

void TEV_DRAW_AXIS::ShowAxis() {
  // Equal points leave pointCount at 1 with the axis and edit kept, so another second point can be
  // given.
  if (GeoTolEqual(current.x, firstPoint_.x) && GeoTolEqual(current.y, firstPoint_.y)) {
    TevShowPrompt(TEV_STR_AXIS_SAME);
    return;
  }
  EraseFeedback();
  lastPoint_ = current;
  TEV_AXIS_ENTITY& axis = *tempAxis_;
  axis.planAngle = TevLineAngle(firstPoint_.x, firstPoint_.y, lastPoint_.x, lastPoint_.y);
  axis.SetPointXY(0, firstPoint_.x, firstPoint_.y);
  axis.SetPointXY(1, lastPoint_.x, lastPoint_.y);
  axis.RebuildOutline();
  axis.UpdateFromRelated();
  axis.Regenerate();
  AssignAutoName();
  ShowNamePrompt();
  // Normalizing works on the axis alone; firstPoint_ and lastPoint_ keep the order of the clicks.
  // Extents and outline are built again after it so that what is drawn, and later added, matches
  // the final direction.
  axis.NormalizeDirection();
  axis.ComputeExtents();
  axis.RebuildOutline();
  axis.UpdateFromRelated();
  axis.Regenerate();
  DrawPending(false);
  pointCount = 2;
  if (AxisDrawQuick()) Confirm();
}

void TEV_DRAW_AXIS::AssignAutoName() {
  const TevDrawingAids& aids = View()->Aids();
  std::string name = aids.axesLettered ? aids.axisLetters : std::to_string(aids.nextAxisNumber);
  // Number 12 with suffix A becomes 12A, while 100 already has three characters and stays as it
  // is. The counter does not move here, so a cancelled axis uses up no number.
  if (aids.appendSuffix && TevUtf8Length(name) < kAxisTypedNameChars) name += aids.axisSuffix;
  tempAxis_->SetEntityId(name);
}

// -- the confirmation: one undo step

void TEV_DRAW_AXIS::Confirm() {
  TevShowPromptText("");  // the name is given: its question goes with this step
  TevDrawing& drawing = View()->Drawing();
  // Tested before anything is stored, so a duplicate changes neither the last name and line nor
  // the automatic number.
  if (TevFindDuplicateEntity(*tempAxis_, drawing)) {
    DropDuplicate();
    return;
  }
  CTevGraphWindow* view = View();
  view->SetLastAxisName(tempAxis_->entityId.str());
  view->Aids().lastAxisLine = {firstPoint_, lastPoint_};
  // Every axis's node list changes with the relink.
  std::vector<TEV_ENTITY*> axes;
  for (TEV_AXIS_ENTITY* axis : TevEntitiesOf<TEV_AXIS_ENTITY>(drawing.Entities())) axes.push_back(axis);
  // The axes must be recorded before the relink alters them, or undo could not give back their old
  // node lists. The new axis is not among them yet; Add records it separately.
  edit_->Change(axes);
  // Ownership leaves the mode here and tempAxis_ is null from now on, which is why the name was
  // read above.
  edit_->Add(tempAxis_.release());
  TevRelinkAxes(drawing);
  // A typed name leaves the automatic one waiting for the next axis.
  if (!nameEdited_) TevNextAutoNumber(view->Aids());
  edit_->Commit();
  edit_.reset();
  pointCount = 0;
  finished = true;
  ReadOffset();
  // Only a confirmed axis stores the way, so cycling through the ways and cancelling leaves the
  // stored one alone. An axis made by offset stores the free way.
  TevAxisSettingsView().SetByte(TevAxisSettings::LastDrawingWay, drawMethod_);
}

// The axis shown lies on the line of one drawn before: it goes without a
// word, and the screen shows what lay under it.
void TEV_DRAW_AXIS::DropDuplicate() {
  // The box is copied first because Forget destroys the axis.
  GeoBox shown = tempAxis_->box;
  Forget();
  View()->Viewport().RedrawArea(shown);
  finished = true;
}

// -- keys

void TEV_DRAW_AXIS::OnChar(int ch) {
  // The meaning of a key depends on the stage. Cancel works at all of them; with the axis shown,
  // every other key goes to the name; before the first point, keys edit the offset, Enter makes
  // the offset axis and space changes the way. Between the two points everything goes to the base
  // mode.
  if (ch == kAxisDrawCancel) {
    Cancel();
    return;
  }
  if (pointCount == 2 && tempAxis_) {
    if (ch == TEV_KEY_ENTER) Confirm();
    else TypeName(ch);
    return;
  }
  if (pointCount == 0) {
    if (AxisDrawOffsetKey(ch) || ch == TEV_KEY_BACKSPACE) {
      TypeOffset(ch);
      return;
    }
    if (ch == TEV_KEY_ENTER) {
      OffsetAxis();
      return;
    }
    if (ch == kAxisDrawSpace) {
      CycleMethod();
      return;
    }
  }
  TEV_BASE_MODE::OnChar(ch);
}

// Backspace may empty the name: an axis label without text is a bare
// circle.
void TEV_DRAW_AXIS::TypeName(int ch) {
  std::string typed = tempAxis_->entityId.str();
  // Removing the last character is handled here; other keys go through the shared naming rules,
  // and a refused key changes nothing on the screen.
  if (ch == TEV_KEY_BACKSPACE && TevUtf8Length(typed) == 1) typed.clear();
  else if (!TevTypeIntoMemberName(typed, ch, kAxisTypedNameChars)) return;
  nameEdited_ = true;
  // The old label must be erased while the axis still carries the old name.
  DrawPending(true);
  tempAxis_->SetEntityId(typed);
  DrawPending(false);
  ShowNamePrompt();
}

void TEV_DRAW_AXIS::ShowNamePrompt() {
  std::string text;
  TevLoadStringId(text, TEV_STR_AXIS_NAME);
  TevShowPromptText(text + tempAxis_->entityId.str());
}

void TEV_DRAW_AXIS::DrawPending(bool eraseLabel) {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  if (eraseLabel) tempAxis_->DrawNameErased(View()->Output());
  else tempAxis_->Draw(View()->Output());
  screen.EndDraw();
}

void TEV_DRAW_AXIS::TypeOffset(int ch) {
  if (ch == TEV_KEY_BACKSPACE) {
    if (!offsetText_.empty()) offsetText_.pop_back();
  } else if (replaceOffsetText_) {
    // With 5 in the box, typing 1 and then 2 gives 12, not 512. The text is not parsed until
    // ReadOffset, so a lone minus or point may stand while typing.
    offsetText_ = std::string(1, static_cast<char>(ch));
    replaceOffsetText_ = false;
  } else {
    offsetText_ += static_cast<char>(ch);
  }
  if (TevModeFrame* frame = View()->Modes().Frame()) frame->SetSettingsBarText(TEV_AXIS_BAR_OFFSET, offsetText_);
}

void TEV_DRAW_AXIS::CycleMethod() {
  // Steps 0, 1, 2 and back to 0, the order of the cursor table.
  drawMethod_ = (drawMethod_ + 1) % 3;
  cursorId = kAxisDrawCursors[drawMethod_];
  SetCursor();
}

// -- the offset axis

// Empty, unreadable and zero texts keep the window's offset.
void TEV_DRAW_AXIS::ReadOffset() {
  double offset = TevParseDouble(offsetText_);
  if (std::fabs(offset) > GEO_EPS) View()->Aids().axisSpacing = offset;
}

void TEV_DRAW_AXIS::OffsetAxis() {
  ReadOffset();
  CTevGraphWindow* view = View();
  view->ClearSelection();
  Cancel();
  // Cancel has just marked the mode finished, but it goes on with a new axis.
  finished = false;
  name = "AXIS";
  Begin();
  // Begin restored the stored way; a one-click way would make FirstPoint complete the axis with
  // its own second point instead of the one computed below.
  drawMethod_ = TEV_AXIS_DRAW_FREE;
  const GeoSegment2 last = view->Aids().lastAxisLine;
  double angle = TevLineAngle(last.p1.x, last.p1.y, last.p2.x, last.p2.y);
  TevFoldAngle(&angle);
  double offset = view->Aids().axisSpacing;
  // A vertical line gets its positive side on the right.
  if (GeoTolEqual(angle, 90.0)) offset = -offset;
  // The shift is square to the line: for angle 0 and offset 2 it is (0, 2). For angle 90 the
  // offset has become -2 and the direction 180 degrees, which gives (2, 0), to the right.
  double across = (angle + 90.0) * GEO_DEG_TO_RAD;
  GeoPoint2 shift{offset * std::cos(across), offset * std::sin(across)};
  current = {last.p1.x + shift.x, last.p1.y + shift.y};
  FirstPoint();
  current = {last.p2.x + shift.x, last.p2.y + shift.y};
  // Once confirmed, this axis is itself the last line, so repeating the command steps on by the
  // offset again.
  NextPoint();
}

// -- cancelling

void TEV_DRAW_AXIS::Cancel() {
  // An axis at the naming stage was drawn normally and needs a real erase; before that only the
  // inverted feedback can be on the screen.
  if (pointCount == 2 && tempAxis_) {
    TevScreenOutput& screen = View()->Screen();
    screen.BeginDraw();
    tempAxis_->Erase(View()->Output());
    screen.EndDraw();
  } else {
    EraseFeedback();
  }
  Forget();
  finished = true;
}

// Nothing of a pending axis is in the drawing: its edit holds no change.
void TEV_DRAW_AXIS::Forget() {
  tempAxis_.reset();
  if (edit_) edit_->Abandon();
  edit_.reset();
  feedbackHidden = true;
  pointCount = 0;
}

// -- feedback

void TEV_DRAW_AXIS::DrawFeedback() {
  if (!tempAxis_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same line twice restores the pixels under it, so one routine can both show and
  // remove the feedback. The earlier raster mode is put back for whatever draws next.
  screen.SetRasterMode(TEV_ROP_INVERT);
  tempAxis_->planAngle = TevLineAngle(firstPoint_.x, firstPoint_.y, lastPoint_.x, lastPoint_.y);
  tempAxis_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterAxisDrawMode() {
  TevRegisterModeClass("TEV_DRAW_AXIS", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_AXIS>(&window, keyword);
  });
}
