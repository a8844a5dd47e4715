/*
 * Shows the single footing settings, keeps the eccentricity boxes in step with the typed sizes,
 * and writes everything back on OK. Two tables tie number boxes and colour buttons to settings
 * fields, and both filling and reading loop over them. A size edit sets a state in OnCommand,
 * timer ticks carry it through TickState, and UpdateSize then refreshes the working copies and one
 * eccentricity box. The placement must be set before the dialog runs, because OnInitDialog decides
 * from it whether eccentricities are computed or typed.
 */
#include "structure/singular_foundation_settings_dialog.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "structure/singular_foundation_entity.h"

namespace {

using SFoundF = TevSingleFootingSettings;

// The number boxes, their fields and what each takes, in the order OK
// reads them. The footing's sizes may be zero but go no further than the
// analyses take.
struct SFoundNumberBox {
  int id;
  size_t field;
  TevNumberRange range = {};
};
constexpr TevNumberRange kSFoundSizeRange = {0, TEV_MODEL_SIZE_LIMIT};
constexpr SFoundNumberBox kSFoundNumbers[] = {
    {TEV_IDC_SFOUND_NAME_HEIGHT, SFoundF::NameTextHeight, TevSizeRange()},
    {TEV_IDC_SFOUND_SIZE_HEIGHT, SFoundF::SizeTextHeight, TevSizeRange()},
    {TEV_IDC_SFOUND_SIZE_X, SFoundF::SizeTextX},
    {TEV_IDC_SFOUND_SIZE_Y, SFoundF::SizeTextY},
    {TEV_IDC_SFOUND_NAME_X, SFoundF::NameTextX},
    {TEV_IDC_SFOUND_NAME_Y, SFoundF::NameTextY},
    {TEV_IDC_SFOUND_ELEVATION, SFoundF::Elevation},
    {TEV_IDC_SFOUND_WIDTH, SFoundF::SizeX, kSFoundSizeRange},
    {TEV_IDC_SFOUND_HEIGHT, SFoundF::SizeY, kSFoundSizeRange},
    {TEV_IDC_SFOUND_DELTA_X, SFoundF::OffsetX},
    {TEV_IDC_SFOUND_DELTA_Y, SFoundF::OffsetY},
    {TEV_IDC_SFOUND_HEIGHT_AT_COLUMN, SFoundF::HeightAtColumn, kSFoundSizeRange},
    {TEV_IDC_SFOUND_HEIGHT_AT_SIDE, SFoundF::HeightAtSide, kSFoundSizeRange},
    {TEV_IDC_SFOUND_INNER_OFFSET, SFoundF::InnerOffset},
};
// The count must match the size of edits_, since OnInitDialog indexes that array with this table's
// position; a new box needs both changed.
static_assert(std::size(kSFoundNumbers) == 14);

constexpr std::pair<int, size_t> kSFoundColours[] = {
    {TEV_IDC_SFOUND_NAME_COLOR, SFoundF::NameTextColor},
    {TEV_IDC_SFOUND_SIZE_COLOR, SFoundF::SizeTextColor},
    {TEV_IDC_SFOUND_COLOR, SFoundF::Color},
    {TEV_IDC_SFOUND_LINE_COLOR, SFoundF::LineColor},
    {TEV_IDC_SFOUND_INNER_COLOR, SFoundF::InnerColor},
};
static_assert(std::size(kSFoundColours) == 5);

}  // namespace

int32_t& CTevSingularFoundationSettingsDialog::SelectedTab() {
  // The tab shown last, so the dialog reopens there.
  static int32_t selected = 0;
  return selected;
}

CTevSingularFoundationSettingsDialog::CTevSingularFoundationSettingsDialog(TevWindowHandle parent,
                                                                           TevDrawing* drawing, std::string* name)
    : CTevDialog(parent, TEV_DLG_SINGULAR_FOUNDATION_SETTINGS), nameBox_(name, drawing, TEV_NAME_SINGLE_FOOTING) {}

// Call it before RunModal: OnInitDialog reads the rule once to enable the eccentricity boxes and
// arm the size boxes. Without a call the members keep rule 3 and position 0.
void CTevSingularFoundationSettingsDialog::SetPlacement(int32_t placement, int32_t position) {
  placement_ = placement;
  position_ = position;
}

void CTevSingularFoundationSettingsDialog::SetColumnBox(double sizeX, double sizeY) {
  columnX_ = sizeX;
  columnY_ = sizeY;
}

void CTevSingularFoundationSettingsDialog::DoDataExchange(bool save) {
  DdxCheckByte(save, TEV_IDC_SFOUND_DRAW_INNER, &drawInner_);
}

void CTevSingularFoundationSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().SingleFooting();
  drawInner_ = s.Byte(SFoundF::DrawInner);
  CTevDialog::OnInitDialog(window);
  // The boxes are filled while disarmed: filling a size is no typing.
  armed_ = false;
  for (size_t i = 0; i < std::size(kSFoundNumbers); ++i) {
    edits_[i].SubclassWithCharSet(window, kSFoundNumbers[i].id, TEV_CHARS_SIGNED);
    SetItemDouble(kSFoundNumbers[i].id, s.Double(kSFoundNumbers[i].field));
  }
  for (size_t i = 0; i < std::size(kSFoundColours); ++i) {
    colours_[i].AttachToDlgItem(window, kSFoundColours[i].first);
    colours_[i].SetColor(s.Int(kSFoundColours[i].second));
  }
  nameFont_.Attach(window, TEV_IDC_SFOUND_NAME_FONT);
  nameFont_.m_font = s.Font(SFoundF::NameTextFont);
  sizeFont_.Attach(window, TEV_IDC_SFOUND_SIZE_FONT);
  sizeFont_.m_font = s.Font(SFoundF::SizeTextFont);
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, &SelectedTab());
  nameBox_.Show(window, TEV_IDC_SFOUND_NAME_PREFIX, TEV_IDC_SFOUND_NAME, TEV_CHARS_SIGNED);

  // Under a rule the eccentricities are computed, so only a footing with
  // typed ones (rule 3) lets them be edited.
  const bool computed = placement_ != TEV_FOOTING_FROM_SETTINGS;
  window.EnableItem(TEV_IDC_SFOUND_DELTA_X, !computed);
  window.EnableItem(TEV_IDC_SFOUND_DELTA_Y, !computed);
  // The working copies start from the settings, so a size box the user never touches still enters
  // the computation with its stored value.
  width_ = s.Double(SFoundF::SizeX);
  height_ = s.Double(SFoundF::SizeY);
  deltaX_ = s.Double(SFoundF::OffsetX);
  deltaY_ = s.Double(SFoundF::OffsetY);
  stateX_ = stateY_ = kIdle;
  // With typed eccentricities the dialog stays disarmed, so the size states never leave idle and
  // no update can overwrite what the user typed.
  armed_ = computed;
  window.SetTimer(TEV_SFOUND_TIMER, TEV_SFOUND_TIMER_PERIOD);
}

// Only marks the size as changed; reading the box waits for the timer, so a number is not
// processed at each key. A further key sets the state back to changed and restarts the wait.
void CTevSingularFoundationSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_EN_CHANGE && armed_) {
    if (id == TEV_IDC_SFOUND_WIDTH) stateX_ = kChanged;
    if (id == TEV_IDC_SFOUND_HEIGHT) stateY_ = kChanged;
  }
  CTevDialog::OnCommand(window, id, notification);
}

// The first tick after a key only moves the state on, the second reports it due. With ticks at 500
// and 1000 ms, a key at 200 ms is served at 1000 ms, 800 ms later; another key at 700 ms puts the
// state back to changed, and the update comes at 1500 ms.
bool CTevSingularFoundationSettingsDialog::TickState(int32_t& state) {
  if (state == kChanged) {
    state = kWaiting;
  } else if (state == kWaiting) {
    state = kIdle;
    return true;
  }
  return false;
}

void CTevSingularFoundationSettingsDialog::OnTimer(TevDialogWindow& window, int id) {
  (void)window;
  if (id != TEV_SFOUND_TIMER) return;
  if (TickState(stateX_)) UpdateX();
  if (TickState(stateY_)) UpdateY();
}

void CTevSingularFoundationSettingsDialog::UpdateX() {
  UpdateSize(TEV_IDC_SFOUND_WIDTH, &width_, TEV_IDC_SFOUND_DELTA_X, &deltaX_);
}

void CTevSingularFoundationSettingsDialog::UpdateY() {
  UpdateSize(TEV_IDC_SFOUND_HEIGHT, &height_, TEV_IDC_SFOUND_DELTA_Y, &deltaY_);
}

void CTevSingularFoundationSettingsDialog::UpdateSize(int sizeId, double* size, int deltaId, const double* delta) {
  // Runs while the user types: a half-typed number ("2,", "") or zero
  // leaves the working size, and nothing is refused aloud.
  armed_ = false;
  TevTypedNumber typed = TevReadTypedNumber(Window()->ItemText(sizeId));
  if (typed.IsNumber() && std::fabs(typed.value) > 1e-7) *size = typed.value;
  Recompute();
  // delta points at deltaX_ or deltaY_, which Recompute may just have rewritten, so it must be
  // read after that call.
  SetItemDouble(deltaId, *delta);
  armed_ = true;
}

void CTevSingularFoundationSettingsDialog::Recompute() {
  // The footing's own rules; typed eccentricities (rule 3) stay.
  if (placement_ == TEV_FOOTING_FROM_SETTINGS) return;
  TEV_SINGULAR_FOUNDATION_ENTITY::EccentricityFor(placement_, position_, width_, height_, columnX_, columnY_,
                                                  deltaX_, deltaY_, &deltaX_, &deltaY_);
}

void CTevSingularFoundationSettingsDialog::OnOK(TevDialogWindow& window) {
  // An update still waiting for its tick is run now; otherwise the loop below would store an
  // eccentricity that belongs to the previous size. The state is cleared first so no later tick
  // repeats it.
  if (stateX_ != kIdle) {
    stateX_ = kIdle;
    UpdateX();
  }
  if (stateY_ != kIdle) {
    stateY_ = kIdle;
    UpdateY();
  }
  // Everything is read into a copy first: a refused box leaves the
  // settings as they were. Sizes are taken as typed, zero included,
  // within what each box takes.
  TevByteView s = TevGS().SingleFooting();
  TevSingleFootingSettings edited;
  // Copying the whole block keeps the bytes that no control covers, as it is written back whole
  // below.
  std::memcpy(edited.Data(), s.Data(), TevSingleFootingSettings::kSize);
  TevByteView e = edited.View();
  armed_ = false;
  for (const SFoundNumberBox& box : kSFoundNumbers) {
    double value = e.Double(box.field);
    GetItemDouble(box.id, &value, false, box.range);
    e.SetDouble(box.field, value);
  }
  nameBox_.Read(*this, TEV_IDC_SFOUND_NAME);
  // Rearmed before the refusal test, because after a refusal the dialog stays open with its timer
  // running and must again notice typing.
  armed_ = placement_ != TEV_FOOTING_FROM_SETTINGS;
  if (Refused()) return;

  e.SetFont(SFoundF::NameTextFont, TevButtonFontKeepingSize(nameFont_, e.Font(SFoundF::NameTextFont)));
  e.SetFont(SFoundF::SizeTextFont, TevButtonFontKeepingSize(sizeFont_, e.Font(SFoundF::SizeTextFont)));
  for (size_t i = 0; i < std::size(kSFoundColours); ++i) {
    int32_t colour = 0;
    colours_[i].GetColor(&colour);
    e.SetInt(kSFoundColours[i].second, colour);
  }
  DoDataExchange(true);
  e.SetByte(SFoundF::DrawInner, drawInner_);
  // The only write to the live settings, reached when no box was refused.
  std::memcpy(s.Data(), edited.Data(), TevSingleFootingSettings::kSize);
  nameBox_.Store(window, TEV_IDC_SFOUND_NAME);
  window.KillTimer(TEV_SFOUND_TIMER);
  window.EndDialog(TEV_IDOK);
}

// The settings need no restoring, since until OK the edits live only in the controls and the
// working members.
void CTevSingularFoundationSettingsDialog::OnCancel(TevDialogWindow& window) {
  window.KillTimer(TEV_SFOUND_TIMER);
  window.EndDialog(TEV_IDCANCEL);
}

bool TevRunSingularFoundationSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity,
                                            TevDrawing* drawing) {
  CTevSingularFoundationSettingsDialog dialog(parent, drawing, name);
  // A null entity or one of another type fails the cast, leaving the dialog at rule 3 with typed
  // eccentricities.
  if (auto* footing = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(entity)) {
    dialog.SetPlacement(footing->Placement(), footing->Position());
    dialog.SetColumnBox(footing->ColumnBoxX(), footing->ColumnBoxY());
  }
  return dialog.RunModal() == TEV_IDOK;
}
