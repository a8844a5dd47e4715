/*
 * Lets the user edit the selected stairs one after another in a dialog, all within one undo step.
 * The mode does its whole work in Begin: it notes each stair and its edges in the transaction,
 * runs the dialog on the stair itself, and afterwards lays out again the stairs that were
 * accepted. In the dialog either the riser or the tread is typed, and the other follows from the
 * stair's rise and walk length through a whole number of steps. OK reads and checks the boxes
 * before it stores anything, so a refused entry leaves the stair unchanged.
 */
#include "stairs_roofs/stair_edit_mode.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "stairs_roofs/stair_geometry.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/user_policy.h"
#include "platform/user_interface.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kStairEditCursor = 24450;

// The numeric boxes, then the read-only value boxes, each given the number
// characters alone.
constexpr int kNumberBoxes[] = {TEV_IDC_SE_WINDER_START, TEV_IDC_SE_WINDER_END, TEV_IDC_SE_OFFSET,
                                TEV_IDC_SE_RISER,        TEV_IDC_SE_TREAD,      TEV_IDC_SE_BOTTOM,
                                TEV_IDC_SE_TOP,          TEV_IDC_SE_SPIRAL_ANGLE, TEV_IDC_SE_NUMBER_X,
                                TEV_IDC_SE_NUMBER_Y,     TEV_IDC_SE_NUMBER_HEIGHT, TEV_IDC_SE_SLOPE,
                                TEV_IDC_SE_STD_STEP_LENGTH, TEV_IDC_SE_STD_COMFORT, TEV_IDC_SE_STD_SAFETY};

// The order matters: OnInitDialog lists its colours in this order, and the index table in OnOK
// refers to it.
constexpr int kEditColourIds[] = {TEV_IDC_SE_STEP_COLOR1, TEV_IDC_SE_STEP_COLOR2, TEV_IDC_SE_OUTLINE_COLOR,
                              TEV_IDC_SE_NUMBER_COLOR};

// What a box holds as a number while it is typed (a comma or a point, in
// any locale): anything that is not one whole number reads 0.
double TypedNumber(const TevDialogWindow& window, int id) {
  return TevReadTypedNumber(window.ItemText(id)).value;
}

// Half away from zero, then truncated.
int RoundedAway(double quotient) {
  // For example, 17.86 gives 18 and -2.4 gives -2. Results of 2e9 and beyond, infinities included,
  // are held at plus or minus 2000000000, because converting a double that does not fit an int is
  // undefined. The negated comparison also catches a NaN.
  double r = quotient > 0 ? quotient + 0.5 : quotient - 0.5;
  if (!(std::fabs(r) < 2e9)) return r > 0 ? 2000000000 : -2000000000;
  return static_cast<int>(r);
}

}  // namespace

// Keeps a reference to the stair and writes to it on OK, so the stair must outlive the dialog.
CTevStairEditDialog::CTevStairEditDialog(TevWindowHandle parent, TEV_STAIR_ENTITY& stair)
    : CTevDialog(parent, TEV_DLG_STAIR_EDIT), stair_(stair) {}

void CTevStairEditDialog::DoDataExchange(bool save) {
  DdxCheckByte(save, TEV_IDC_SE_TOP_FOLLOWS, &topFollows_);
  DdxCheckByte(save, TEV_IDC_SE_INNER_RAILING, &inner_);
  DdxCheckByte(save, TEV_IDC_SE_OUTER_RAILING, &outer_);
  DdxCheckByte(save, TEV_IDC_SE_RISER_MODE, &riserCheck_);
  DdxCheckByte(save, TEV_IDC_SE_TREAD_MODE, &treadCheck_);
  DdxCheckByte(save, TEV_IDC_SE_OFFSET_TYPED, &offsetCheck_);
}

void CTevStairEditDialog::OnInitDialog(TevDialogWindow& window) {
  TEV_STAIR_ENTITY& s = stair_;
  // The check box values are filled before the base class runs, so DoDataExchange has them from
  // then on. The riser and tread boxes are opposites from the start, and the offset box is the
  // reverse of autoOffset.
  topFollows_ = s.topFollowsStory;
  inner_ = s.innerRailing;
  outer_ = s.outerRailing;
  riserCheck_ = s.riserGiven ? 1 : 0;
  treadCheck_ = s.riserGiven ? 0 : 1;
  offsetCheck_ = s.autoOffset ? 0 : 1;
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < std::size(kNumberBoxes); ++i)
    edits_[i].SubclassWithCharSet(window, kNumberBoxes[i], TEV_CHARS_SIGNED);
  const int32_t colours[] = {s.stepColor1, s.stepColor2, s.outlineColor, s.numberColor};
  for (size_t i = 0; i < std::size(kEditColourIds); ++i) {
    colours_[i].AttachToDlgItem(window, kEditColourIds[i]);
    colours_[i].SetColor(colours[i]);
  }
  surface_.Attach(window, TEV_IDC_SE_SURFACE_TEXTURE);
  surface_.SetTexture(s.surfaceTexture);
  railing_.Attach(window, TEV_IDC_SE_RAILING_TEXTURE);
  railing_.SetTexture(s.railingTexture);
  font_.Attach(window, TEV_IDC_SE_NUMBER_FONT);
  font_.m_font = s.numberFont;
  SetItemDouble(TEV_IDC_SE_NUMBER_HEIGHT, s.numberHeight);
  SetItemDouble(TEV_IDC_SE_NUMBER_X, s.numberX);
  SetItemDouble(TEV_IDC_SE_NUMBER_Y, s.numberY);
  if (s.stairType == TEV_STAIR_SPIRAL) SetItemDouble(TEV_IDC_SE_SPIRAL_ANGLE, s.spiralAngle);
  else window.EnableItem(TEV_IDC_SE_SPIRAL_ANGLE, false);
  // The flag reads backwards: true lets Recompute run, false holds it off. It is off while the
  // boxes are filled, because each change to the riser or tread box calls Recompute, which would
  // work from a half-filled dialog.
  updating_ = false;
  riserMode_ = s.riserGiven != 0;
  // The stair keeps these lengths in metres and the boxes show centimetres, hence the factor of
  // 100 here and 0.01 in OnOK.
  SetItemDouble(TEV_IDC_SE_TREAD, s.tread * 100);
  SetItemDouble(TEV_IDC_SE_RISER, s.riser * 100);
  window.SetItemText(TEV_IDC_SE_WINDER_START, std::to_string(s.winderStart));
  window.SetItemText(TEV_IDC_SE_WINDER_END, std::to_string(s.winderEnd));
  window.EnableItem(TEV_IDC_SE_OFFSET, !s.autoOffset);
  SetItemDouble(TEV_IDC_SE_OFFSET, s.walkOffset * 100);
  // The slope in degrees: a riser of 0.17 and a tread of 0.29 give about 30.4. With both at 0 the
  // quotient is not a number, and 0 is shown instead.
  double slope = std::atan(s.riser / s.tread) * TEV_STAIR_DEGREES_PER_RADIAN;
  SetItemDouble(TEV_IDC_SE_SLOPE, std::isfinite(slope) ? slope : 0);
  // Only the typed one of the two can be edited; the other is a result.
  window.EnableItem(riserMode_ ? TEV_IDC_SE_TREAD : TEV_IDC_SE_RISER, false);
  updating_ = true;
  Recompute();
  TevByteView settings = TevGS().Stair();
  SetItemDouble(TEV_IDC_SE_STD_STEP_LENGTH, settings.Double(TevStairSettings::StepLengthRule) * 100);
  SetItemDouble(TEV_IDC_SE_STD_COMFORT, settings.Double(TevStairSettings::ComfortRule) * 100);
  SetItemDouble(TEV_IDC_SE_STD_SAFETY, settings.Double(TevStairSettings::SafetyRule) * 100);
  double ideal = std::atan(settings.Double(TevStairSettings::IdealRiser) /
                           settings.Double(TevStairSettings::IdealTread)) * TEV_STAIR_DEGREES_PER_RADIAN;
  SetItemDouble(TEV_IDC_SE_STD_SLOPE, std::isfinite(ideal) ? ideal : 0);
  SetItemDouble(TEV_IDC_SE_WALK_LENGTH, s.walkLength);
  SetItemDouble(TEV_IDC_SE_BOTTOM, s.bottomLevel);
  SetItemDouble(TEV_IDC_SE_TOP, s.topLevel);
}

// Divides the rise by a typed riser, or the walk length by a typed tread, both in centimetres. A
// rise of 3.06 with a riser of 17 gives 18 steps; a walk length of 4.20 with a tread of 28 gives
// 15. A typed 0 gives no steps instead of a division by zero.
int CTevStairEditDialog::StepsOf(double typed) const {
  if (typed == 0) return 0;
  double length = riserMode_ ? stair_.rise * 100 : stair_.walkLength * 100;
  return RoundedAway(length / typed);
}

void CTevStairEditDialog::Recompute() {
  TevDialogWindow* window = Window();
  if (!updating_ || !window) return;
  // Writing the result box sends a change notification that leads back here; with the flag off
  // that call returns at once.
  updating_ = false;
  double H = stair_.rise * 100, L = stair_.walkLength * 100;
  double R = 0, B = 0;
  int n = 0;
  if (riserMode_) {
    R = TypedNumber(*window, TEV_IDC_SE_RISER);
    if (R != 0) {
      n = StepsOf(R);
      // A typed value more than twice the length rounds to 0 steps, so the whole length is shown
      // instead of dividing by zero.
      B = std::fabs(static_cast<double>(n)) > 1e-7 ? L / n : L;
    }
    SetItemDouble(TEV_IDC_SE_TREAD, B);
  } else {
    B = TypedNumber(*window, TEV_IDC_SE_TREAD);
    if (B != 0) {
      n = StepsOf(B);
      R = std::fabs(static_cast<double>(n)) > 1e-7 ? H / n : H;
    }
    SetItemDouble(TEV_IDC_SE_RISER, R);
  }
  window->SetItemText(TEV_IDC_SE_STEPS, std::to_string(n));
  SetItemDouble(TEV_IDC_SE_STEP_LENGTH, B + 2 * R);
  SetItemDouble(TEV_IDC_SE_COMFORT, B - R);
  SetItemDouble(TEV_IDC_SE_SAFETY, B + R);
  updating_ = true;
}

void CTevStairEditDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_EN_CHANGE && (id == TEV_IDC_SE_RISER || id == TEV_IDC_SE_TREAD)) {
    Recompute();
    return;
  }
  if (notification == TEV_BN_CLICKED && (id == TEV_IDC_SE_RISER_MODE || id == TEV_IDC_SE_TREAD_MODE)) {
    // The two check boxes act as a pair of radio buttons. The mode must be switched before
    // Recompute, which uses it to choose the box it reads and the one it writes.
    bool riser = id == TEV_IDC_SE_RISER_MODE;
    if (riserMode_ == riser) {
      window.SetCheck(id, TEV_BST_CHECKED);  // the typed one cannot be cleared
      return;
    }
    riserMode_ = riser;
    window.SetCheck(riser ? TEV_IDC_SE_TREAD_MODE : TEV_IDC_SE_RISER_MODE, TEV_BST_UNCHECKED);
    window.EnableItem(TEV_IDC_SE_TREAD, !riser);
    window.EnableItem(TEV_IDC_SE_RISER, riser);
    Recompute();
    return;
  }
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_SE_OFFSET_TYPED) {
    window.EnableItem(TEV_IDC_SE_OFFSET, window.CheckState(TEV_IDC_SE_OFFSET_TYPED) == TEV_BST_CHECKED);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

// The locals start from the stair's present values, and the boxes are read into them. Refused() is
// asked once after all of them, and the step count is checked last, before the first write to the
// stair.
void CTevStairEditDialog::OnOK(TevDialogWindow& window) {
  TEV_STAIR_ENTITY& s = stair_;
  // Everything is read before anything is stored: a refused box leaves the
  // stair as it was.
  double start = s.winderStart, end = s.winderEnd;
  GetItemDouble(TEV_IDC_SE_WINDER_START, &start, false);
  GetItemDouble(TEV_IDC_SE_WINDER_END, &end, false);
  double offset = s.walkOffset * 100, riser = s.riser * 100, tread = s.tread * 100;
  GetItemDouble(TEV_IDC_SE_OFFSET, &offset, false);
  // A step's riser and tread in centimetres: more than zero, and no larger
  // than any member of the building may be.
  constexpr TevNumberRange kStepCm = TevSizeRange(TEV_MODEL_SIZE_LIMIT * 100);
  GetItemDouble(TEV_IDC_SE_RISER, &riser, false, kStepCm);
  GetItemDouble(TEV_IDC_SE_TREAD, &tread, false, kStepCm);
  double bottom = s.bottomLevel, top = s.topLevel, angle = s.spiralAngle;
  GetItemDouble(TEV_IDC_SE_BOTTOM, &bottom, false);
  GetItemDouble(TEV_IDC_SE_TOP, &top, false);
  // The angle box is filled only for a spiral, so for other types it is not read and the old value
  // stays.
  if (s.stairType == TEV_STAIR_SPIRAL) GetItemDouble(TEV_IDC_SE_SPIRAL_ANGLE, &angle, false);
  double height = s.numberHeight, numberX = s.numberX, numberY = s.numberY;
  // The step numbers may be too small to see, as the stair settings allow.
  GetItemDouble(TEV_IDC_SE_NUMBER_HEIGHT, &height, false, {0, TEV_DRAWING_RANGE});
  GetItemDouble(TEV_IDC_SE_NUMBER_X, &numberX, true);
  GetItemDouble(TEV_IDC_SE_NUMBER_Y, &numberY, true);
  if (Refused()) return;
  // A riser or tread that lays out no step, or more than a stair may
  // have, never reaches the layout.
  int steps = StepsOf(riserMode_ ? riser : tread);
  // The count comes from the typed box alone and from the rise and walk length the stair has now,
  // before the new levels are stored. The focus goes back to that box.
  if (steps < 1 || steps > TEV_STAIR_MAX_STEPS) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_STAIR_NOT_BUILT, TEV_MB_OK | TEV_MB_ICONERROR);
    window.FocusItem(riserMode_ ? TEV_IDC_SE_RISER : TEV_IDC_SE_TREAD);
    return;
  }
  // Cuts off decimals and holds the value between 2 and 1e9, so 3.9 becomes 3 and 1 becomes 2. The
  // lower limit matches TevStairStepColorIndex, which takes off 2 to get a line index that starts
  // at 0.
  auto winder = [](double v) { return v < 2 ? 2 : v > 1e9 ? 1000000000 : static_cast<int32_t>(v); };
  s.winderStart = winder(start);
  s.winderEnd = winder(end);
  s.surfaceTexture = surface_.GetTexture();
  s.railingTexture = railing_.GetTexture();
  // The box says that the offset is typed, the field that it is automatic, so the value is turned
  // round.
  s.autoOffset = window.CheckState(TEV_IDC_SE_OFFSET_TYPED) == TEV_BST_CHECKED ? 0 : 1;
  s.walkOffset = offset * 0.01;
  s.riser = riser * 0.01;
  s.tread = tread * 0.01;
  s.bottomLevel = bottom;
  s.topLevel = top;
  s.topFollowsStory = window.CheckState(TEV_IDC_SE_TOP_FOLLOWS) == TEV_BST_CHECKED ? 1 : 0;
  // The sizes and levels must be stored before these three calls, which work from them.
  s.RebuildOutline();
  s.UpdateFromRelated();
  s.Regenerate();
  // What is stored from here on comes after the layout above. Begin lays out each accepted stair
  // again once the dialogs are done, and that run picks these values up.
  if (s.stairType == TEV_STAIR_SPIRAL) s.spiralAngle = angle;
  int32_t* colours[] = {&s.outlineColor, &s.stepColor1, &s.stepColor2, &s.numberColor};
  // Maps each target to its button in the order of kEditColourIds: the outline is button 2, the
  // step colours are 0 and 1, and the number colour is 3.
  const int buttons[] = {2, 0, 1, 3};
  for (int i = 0; i < 4; ++i) colours_[buttons[i]].GetColor(colours[i]);
  s.numberHeight = height;
  s.numberX = numberX;
  s.numberY = numberY;
  s.numberFont = font_.m_font;
  // Brings the check boxes into the members, which are copied to the stair just below. Until this
  // call the members may still hold the values from when the dialog opened.
  DoDataExchange(true);
  s.topFollowsStory = topFollows_;
  s.innerRailing = inner_;
  s.outerRailing = outer_;
  window.EndDialog(TEV_IDOK);
}

// -- the mode

TEV_STAIR_EDIT_MODE::TEV_STAIR_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = kStairEditCursor;
}

// Runs the whole command at once and sets finished at the end, so the mode waits for no clicks.
void TEV_STAIR_EDIT_MODE::Begin() {
  CTevGraphWindow& window = *View();
  // A local list, as stairs are deselected while it is being walked through.
  std::vector<TEV_ENTITY*> selection = window.SelectedEntities();
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_OBJECT_EDIT);
  bool found = false, edited = false;
  for (TEV_ENTITY* entity : selection) {
    auto* stair = dynamic_cast<TEV_STAIR_ENTITY*>(entity);
    if (!stair) continue;
    found = true;
    // Noted before the dialog: its OK lays the stair out again at once.
    edit.Change(*stair);
    // The edges are noted as well, since laying out the stair can change them and undo must bring
    // them back together with it.
    for (TEV_STAIR_EDGE_ENTITY* e : stair->Edges()) edit.Change(*e);
    CTevStairEditDialog dialog(TevUI().MainWindow(), *stair);
    if (dialog.RunModal() != TEV_IDOK) {
      // Being selected is what marks a stair as accepted for the second loop, so a cancelled one
      // is deselected here.
      entity->Deselect(true);
      continue;
    }
    edited = true;
  }
  for (TEV_ENTITY* entity : selection) {
    auto* stair = dynamic_cast<TEV_STAIR_ENTITY*>(entity);
    if (!stair || !stair->Selected()) continue;
    stair->Deselect(true);
    stair->RebuildOutline();
    stair->UpdateFromRelated();
    stair->Regenerate();
    // The edges follow their stair, because their Outline rebuild takes the colour from it.
    for (TEV_STAIR_EDGE_ENTITY* e : stair->Edges()) {
      e->RebuildOutline();
      e->UpdateFromRelated();
      e->Regenerate();
    }
  }
  // One accepted dialog is enough to keep the step. If all were cancelled, or no stair was
  // selected, the transaction is dropped and no undo step is left.
  if (edited) edit.Commit();
  else edit.Abandon();
  // Tells the user only when the selection held no stair; cancelling the dialogs gives no message.
  if (!found) window.UserPolicy().Tell({TEV_STR_NO_STAIR_SELECTED, {}, TevNoticeKind::kWarning});
  finished = true;
}

// The mode is made by its class name, so the string must match the one the factory is asked for.
void TevRegisterStairEditMode() {
  TevRegisterModeClass("TEV_STAIR_EDIT_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_STAIR_EDIT_MODE>(&window, keyword);
  });
}
