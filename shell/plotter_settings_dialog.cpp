/*
 * Edits the print record and the text fill of the general settings in a modal dialog. OnInitDialog
 * loads them into the controls, the button handlers keep scale_ and area_ in step with what is
 * shown, and StoreSettings writes back for both OK and the preview. Fit-to-paper and the picked
 * corners bypass that step and change the record at once. The window's picking flag links one
 * opening with the next: while it is set, the dialog starts in the corner dialog and may end from
 * there.
 */
#include "shell/plotter_settings_dialog.h"

#include <cmath>
#include <utility>

#include "core/dxf_document.h"
#include "core/messages.h"
#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/printer_service.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/pick_window_dialog.h"
#include "shell/print_view.h"
#include "view/graph_window.h"

namespace {

using P = TevPrintSettings;

constexpr const char* kScaleFormat = "%6.3f";
// Extents beyond this are the marks of a drawing that has none.
constexpr double kUnsetExtents = 1.69999983e200;

// Row i belongs to edits_[i], so the table and that array must keep the same length.
constexpr std::pair<int, const char*> kEdits[] = {
    {TEV_IDC_PLOT_SCALE, TEV_CHARS_UNSIGNED},
    {TEV_IDC_PLOT_ORIGIN_X, TEV_CHARS_SIGNED},
    {TEV_IDC_PLOT_ORIGIN_Y, TEV_CHARS_SIGNED},
};
constexpr std::pair<int, size_t> kOrigins[] = {{TEV_IDC_PLOT_ORIGIN_X, P::OriginX},
                                               {TEV_IDC_PLOT_ORIGIN_Y, P::OriginY}};
// The area radios by kind.
constexpr int kAreas[] = {TEV_IDC_PLOT_AREA_SCREEN, TEV_IDC_PLOT_AREA_EXTENTS, TEV_IDC_PLOT_AREA_LIMITS,
                          TEV_IDC_PLOT_AREA_WINDOW};

int Check(bool on) { return on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED; }

// Tells whether two coordinates differ by more than rounding, with a tolerance that grows with the
// second: against 1000 it is 1e-7 + 1e-4, so 1000.00005 does not span and 1000.001 does.
bool Spans(double low, double high) { return std::fabs(low - high) > 1e-7 + 1e-7 * std::fabs(high); }

}  // namespace

CTevPlotterSettingsDialog::CTevPlotterSettingsDialog(TevWindowHandle parent, CTevGraphWindow& window,
                                                     CTevPrintView& view)
    : CTevDialog(parent, TEV_DLG_PLOTTER_SETTINGS), graph_(window), view_(view) {}

void CTevPlotterSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  for (size_t i = 0; i < edits_.size(); ++i)
    edits_[i].SubclassWithCharSet(window, kEdits[i].first, kEdits[i].second);
  TevByteView print = TevGS().Print();
  scale_ = print.Double(P::ScaleDenominator);
  area_ = print.Int(P::PrintArea);
  if (print.Flag(P::ScaleToPaper)) {
    // OnFitToPaper reads the tick back from the box, so it is set first.
    window.SetCheck(TEV_IDC_PLOT_FIT_TO_PAPER, TEV_BST_CHECKED);
    OnFitToPaper();
  }
  ShowFill(TevGS().DrawingAids().Flag(TevDrawingAidsSettings::PrintFilledTexts));
  for (auto [id, field] : kOrigins) SetItemDouble(id, print.Double(field));
  SetItemDoubleFormat(TEV_IDC_PLOT_SCALE, scale_, kScaleFormat);
  if (graph_.Modes().PickingPrintWindow()) {
    OnPickWindow();
    // The corner dialog may have ended this one, after a request for the mouse or a Cancel, and
    // there is then nothing left to update.
    if (window.Ended()) return;
  }
  UpdateAreaButtons();
}

void CTevPlotterSettingsDialog::ShowFill(bool filled) {
  Window()->SetCheck(TEV_IDC_PLOT_FILLED_TEXTS, Check(filled));
  Window()->SetCheck(TEV_IDC_PLOT_HOLLOW_TEXTS, Check(!filled));
}

void CTevPlotterSettingsDialog::ShowArea() {
  for (int kind = 0; kind < 4; ++kind) Window()->SetCheck(kAreas[kind], Check(kind == area_));
}

void CTevPlotterSettingsDialog::UpdateAreaButtons() {
  TevDialogWindow& window = *Window();
  const DxfHeader& header = *graph_.Drawing().Document()->header;
  // The two bounds have opposite signs because unset extents are inverted: a minimum of 1e201 or a
  // maximum of -1e201 fails the test, while 0 to 5000 passes.
  bool extents = header.extentsMin.x < kUnsetExtents && header.extentsMin.y < kUnsetExtents &&
                 header.extentsMax.x > -kUnsetExtents && header.extentsMax.y > -kUnsetExtents;
  window.EnableItem(TEV_IDC_PLOT_AREA_EXTENTS, extents);
  if (!extents && area_ == TEV_PRINT_AREA_EXTENTS) area_ = TEV_PRINT_AREA_SCREEN;

  TevByteView print = TevGS().Print();
  // Four doubles, x1, y1, x2, y2, lie 8 bytes apart, so x is compared at 0 and 16 and y at 8 and
  // 24. Corners (0, 0) and (500, 0) have no height and disable the radio.
  size_t w = P::PickedWindow;
  bool picked = Spans(print.Double(w), print.Double(w + 16)) && Spans(print.Double(w + 8), print.Double(w + 24));
  window.EnableItem(TEV_IDC_PLOT_AREA_WINDOW, picked);
  // Only area_ falls back; the record keeps its kind until StoreSettings.
  if (!picked && area_ == TEV_PRINT_AREA_WINDOW) area_ = TEV_PRINT_AREA_SCREEN;
  ShowArea();
}

void CTevPlotterSettingsDialog::OnFitToPaper() {
  TevDialogWindow& window = *Window();
  bool fit = window.CheckState(TEV_IDC_PLOT_FIT_TO_PAPER) == TEV_BST_CHECKED;
  TevGS().Print().SetFlag(P::ScaleToPaper, fit);
  if (fit) {
    // Put aside quietly: the box is only being switched off, and the scale
    // it held is checked again when it is typed into and taken.
    TevTypedNumber typed = TevReadTypedNumber(window.ItemText(TEV_IDC_PLOT_SCALE));
    // Text that is no number, or a value within 1e-7 of zero, leaves scale_ alone, so clearing the
    // tick later brings back the last usable scale.
    if (typed.IsNumber() && std::fabs(typed.value) > 1e-7) scale_ = typed.value;
    window.EnableItem(TEV_IDC_PLOT_SCALE, false);
  } else {
    window.EnableItem(TEV_IDC_PLOT_SCALE, true);
    SetItemDoubleFormat(TEV_IDC_PLOT_SCALE, scale_, kScaleFormat);
  }
}

void CTevPlotterSettingsDialog::OnPickWindow() {
  CPickWindowDialog pick(Window()->Handle());
  int result = pick.RunModal();
  if (result == TEV_IDOK) {
    graph_.Modes().SetPickingPrintWindow(false);
    UpdateAreaButtons();
  } else if (result == TEV_IDC_PICK_SELECT) {
    Window()->EndDialog(TEV_IDC_PICK_SELECT);
  } else if (graph_.Modes().PickingPrintWindow()) {
    // Cancel counts as giving up the window only during a reopening; otherwise this dialog simply
    // stays open.
    graph_.Modes().SetPickingPrintWindow(false);
    // Equal corners fail Spans, so the next opening disables the window radio and moves that area
    // kind to the screen.
    for (int i = 0; i < 4; ++i) TevGS().Print().SetDouble(P::PickedWindow + 8 * i, 0);
    Window()->EndDialog(TEV_IDCANCEL);
  }
}

bool CTevPlotterSettingsDialog::StoreSettings(TevDialogWindow& window) {
  BeginReading();
  TevByteView print = TevGS().Print();
  // The locals start from the record, so a scale that is not taken writes the old one back.
  double origins[2] = {print.Double(P::OriginX), print.Double(P::OriginY)};
  double scale = print.Double(P::ScaleDenominator);
  bool read = true;
  // The && stops at the first refused box, and the later ones are not read.
  for (size_t i = 0; i < 2; ++i) read = read && GetItemDouble(kOrigins[i].first, &origins[i], false);
  // The scale divides: a zero keeps it, a negative is none.
  read = read && GetItemDouble(TEV_IDC_PLOT_SCALE, &scale, true, TevSizeRange());
  if (!read) return false;
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::PrintFilledTexts,
                                window.CheckState(TEV_IDC_PLOT_FILLED_TEXTS) == TEV_BST_CHECKED);
  for (size_t i = 0; i < 2; ++i) print.SetDouble(kOrigins[i].second, origins[i]);
  print.SetDouble(P::ScaleDenominator, scale);
  // With no radio ticked, the loop ends without a write and the stored kind stays.
  for (int kind = 0; kind < 4; ++kind)
    if (window.CheckState(kAreas[kind]) == TEV_BST_CHECKED) {
      print.SetInt(P::PrintArea, kind);
      break;
    }
  return true;
}

void CTevPlotterSettingsDialog::OnOK(TevDialogWindow& window) {
  if (StoreSettings(window)) window.EndDialog(TEV_IDOK);
}

void CTevPlotterSettingsDialog::OnPreviewAndPrint() {
  TevDialogWindow& window = *Window();
  // The preview works from the record, not from these controls, so they must be stored before it
  // runs.
  if (!StoreSettings(window)) return;
  // Without a printer the PDF printer still gives the user the plan.
  bool pdf = !TevPrinters().HasDefaultPrinter();
  if (pdf) TevMessageBoxIdEx(window.Handle(), TEV_STR_NO_PRINTER, TEV_MB_OK | TEV_MB_ICONWARNING);
  window.EndDialog(TEV_IDOK);
  view_.SetDrawingWindow(&graph_);
  view_.DoPrintPreview(pdf);
}

void CTevPlotterSettingsDialog::OnPenThicknesses() {
  CTevPenThicknessDialog pens(Window()->Handle());
  pens.RunModal();
}

void CTevPlotterSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification != TEV_BN_CLICKED) return CTevDialog::OnCommand(window, id, notification);
  for (int kind = 0; kind < 4; ++kind)
    if (id == kAreas[kind]) {
      area_ = kind;
      return ShowArea();
    }
  switch (id) {
    case TEV_IDC_PLOT_FILLED_TEXTS: return ShowFill(true);
    case TEV_IDC_PLOT_HOLLOW_TEXTS: return ShowFill(false);
    case TEV_IDC_PLOT_FIT_TO_PAPER: return OnFitToPaper();
    case TEV_IDC_PLOT_PICK_WINDOW: return OnPickWindow();
    case TEV_IDC_PLOT_PREVIEW: return OnPreviewAndPrint();
    case TEV_IDC_PLOT_PENS: return OnPenThicknesses();
    case TEV_IDC_PLOT_PRINTER_SETUP: TevPrinters().PageSetup(window.Handle()); return;
    default: CTevDialog::OnCommand(window, id, notification);
  }
}
