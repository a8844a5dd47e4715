/*
 * Paints hatch patterns as framed rectangles and runs the two owner-drawn buttons that show them.
 * Both buttons register as the drawer of a dialog control in Attach, keep plain numbers and turn
 * colour indices into colours at paint time. A settings button copies its three values into a
 * modal picker and back after OK. A picker button sends a press to the picker, which updates the
 * active-pattern button.
 */
#include "controls/pattern_button.h"

#include "controls/color_button.h"
#include "controls/pattern_select_dialog.h"
#include "platform/hatch_patterns.h"
#include "platform/system_colors.h"

namespace {

// The swatches of the picker always stand on this colour.
constexpr int32_t kSwatchBackground = 7;
constexpr int32_t kSelectionFrame = 1;

// Swatch controls use their pattern number as control id, so the id range alone tells them from
// the active button, whose id is 105.
bool IsSwatchId(int32_t id) { return id >= TEV_HATCH_PATTERN_FIRST && id <= TEV_HATCH_PATTERN_LAST; }

}  // namespace

void TevDrawPatternRect(TevCanvas& canvas, const TevRect& rect, int32_t pattern, TevColor fore,
                        TevColor back) {
  if (rect.Empty()) return;
  if (const TevMonoPattern* mono = TevHatchPattern(pattern)) {
    const TevPoint corners[4] = {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    canvas.SetRasterOp(TEV_ROP_COPY);
    canvas.FillPatternPolygon(corners, 4, *mono, fore, back);
  } else {
    canvas.FillRect(rect, back);
  }
  canvas.SetPen({TEV_PEN_SOLID, 1, TEV_COLOR_BLACK});
  // The pattern is already painted here, so the rectangle must add its outline alone; a filling
  // brush would cover the pattern.
  canvas.SetBrush({true, 0});
  canvas.Rectangle(rect);
}

// -- the settings dialogs' button

void CTevPatternButton::Attach(TevDialogWindow& dialog, int id) {
  dialog_ = &dialog;
  id_ = id;
  pattern_ = TEV_PATTERN_DEFAULT;
  dialog.SetItemDrawer(id, this);
}

void CTevPatternButton::Set(int32_t pattern, int32_t foreground, int32_t background) {
  pattern_ = pattern;
  foreground_ = foreground;
  background_ = background;
  // Before Attach the values are just stored, and the first paint picks them up.
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevPatternButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  TevDrawPatternRect(canvas, client, pattern_, TevIndexColor(foreground_), TevIndexColor(background_));
}

bool CTevPatternButton::ChooseWithPicker(TevDialogWindow& dialog) {
  CTevPatternSelectionDlg picker(dialog.Handle(), true);
  picker.colour = foreground_;
  picker.background = background_;
  picker.pattern = pattern_;
  bool ok = picker.RunModal() == TEV_IDOK;
  // The picker changes its own copies, so a cancelled run leaves the three fields as they were.
  if (ok) {
    pattern_ = picker.pattern;
    foreground_ = picker.colour;
    background_ = picker.background;
  }
  dialog.RedrawItem(id_);
  return ok;
}

// -- the picker's swatches

void CDrawablePatternButton::Attach(CTevPatternSelectionDlg& owner, TevDialogWindow& dialog, int id,
                                    int32_t pattern, int32_t colour, int32_t background, bool active) {
  owner_ = &owner;
  dialog_ = &dialog;
  patternId_ = id;
  activePattern_ = pattern;
  colour_ = colour;
  background_ = background;
  active_ = active;
  dialog.SetItemDrawer(id, this);
}

void CDrawablePatternButton::Detach() {
  if (dialog_) dialog_->SetItemDrawer(patternId_, nullptr);
  // Clearing the pointer makes a second Detach do nothing, just like one on a swatch that was
  // never attached.
  dialog_ = nullptr;
}

void CDrawablePatternButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool) {
  int32_t shown = active_ ? activePattern_ : patternId_;
  int32_t back = IsSwatchId(patternId_) ? kSwatchBackground : background_;
  TevDrawPatternRect(canvas, client, shown, TevIndexColor(colour_), TevIndexColor(back));
  if (!selected || client.Empty()) return;
  TevColor frame = TevIndexColor(kSelectionFrame);
  // Right and bottom lie one past the last pixel: a client of 0 to 20 puts the far frame lines at
  // 19.
  int right = client.right - 1, bottom = client.bottom - 1;
  canvas.DrawLine(client.left, client.top, right, client.top, frame);
  canvas.DrawLine(right, client.top, right, bottom, frame);
  canvas.DrawLine(right, bottom, client.left, bottom, frame);
  canvas.DrawLine(client.left, bottom, client.left, client.top, frame);
}

void CDrawablePatternButton::OnLButtonDown(TevDialogWindow& dialog, const TevMouse&) {
  if (owner_ && !active_) owner_->OnSwatchPressed(dialog, patternId_);
}

void TevDestroyPatternButtons(std::array<CDrawablePatternButton, TEV_PATTERN_COUNT>& buttons) {
  for (CDrawablePatternButton& button : buttons) button.Detach();
}
