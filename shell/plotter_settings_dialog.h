#pragma once
// "Çizici Ayarları": what part of the drawing window is printed (the
// screen, the drawing's extents, its limits or a picked window), at which
// scale or fitted to the paper, where on the paper, and whether TrueType
// texts print filled. Its buttons open the printer's set-up, the pen
// widths, the window's corners and the print preview.
//
// The reopen mark is the drawing window's picking flag: set while the user
// picks the print window with the mouse, after which the plot command opens
// this dialog again, which goes straight to the window's corners.
#include <array>
#include <cstdint>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"

class CTevGraphWindow;
class CTevPrintView;

constexpr int TEV_DLG_PLOTTER_SETTINGS = 10320;
enum : int {
  TEV_IDC_PLOT_FIT_TO_PAPER = 25100,
  TEV_IDC_PLOT_PREVIEW = 25101,
  TEV_IDC_PLOT_PENS = 25102,
  TEV_IDC_PLOT_SCALE = 25103,
  TEV_IDC_PLOT_ORIGIN_X = 25104,
  TEV_IDC_PLOT_FILLED_TEXTS = 25108,
  TEV_IDC_PLOT_PICK_WINDOW = 25109,
  TEV_IDC_PLOT_HOLLOW_TEXTS = 25110,
  TEV_IDC_PLOT_AREA_WINDOW = 25114,
  TEV_IDC_PLOT_AREA_LIMITS = 25116,
  TEV_IDC_PLOT_AREA_EXTENTS = 25117,
  TEV_IDC_PLOT_AREA_SCREEN = 25118,
  TEV_IDC_PLOT_ORIGIN_Y = 25130,
  TEV_IDC_PLOT_PRINTER_SETUP = 57606,
};
// Texts.
enum : int {
  TEV_STR_PICK_PRINT_WINDOW = 20070,  // "Basılacak pencereyi seçin."
  TEV_STR_NO_PRINTER = 22760,         // "Sistemde kurulu yazıcı bulunamadı."
};

class CTevPlotterSettingsDialog : public CTevDialog {
 public:
  CTevPlotterSettingsDialog(TevWindowHandle parent, CTevGraphWindow& window, CTevPrintView& view);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Stores the TrueType fill, the origins, the scale (one of magnitude at
  // most 1e-7 is not taken) and the area kind, and closes. A box that holds
  // no number (an empty scale among them) is refused: nothing is stored and
  // the dialog stays.
  void OnOK(TevDialogWindow& window) override;

  // Stores the box at once, so Cancel keeps it: ticked, the scale is
  // taken from its edit and the edit disabled; cleared, the edit shows it.
  void OnFitToPaper();
  // The window's corners: OK clears the reopen mark; "<< Seç" ends this
  // dialog with its number too, for the mouse; Cancel while reopening
  // forgets the window and ends with Cancel.
  void OnPickWindow();
  // Stores the settings (nothing, and the dialog stays, when a box is
  // refused) and closes, then runs the preview; without a default printer
  // it says so first and previews with the PDF printer.
  void OnPreviewAndPrint();
  void OnPenThicknesses();
  // "&Çizim sınırları" only with extents, "&Pencere" only with a picked
  // window of width and height; a kind that cannot be chosen becomes 0.
  void UpdateAreaButtons();

  int32_t AreaKind() const { return area_; }

 private:
  void ShowArea();
  void ShowFill(bool filled);
  // Reads every box before storing any; false, with nothing stored, when
  // one was refused.
  bool StoreSettings(TevDialogWindow& window);

  CTevGraphWindow& graph_;
  CTevPrintView& view_;
  double scale_ = 0;
  int32_t area_ = 0;
  std::array<CTevEdit, 3> edits_;
};
