// "Çizici Ayarları" driven by control id, and the plot command that opens
// it on the active drawing window: the record shown and stored on OK, the
// area kinds a drawing cannot print turned to the screen, fit to paper
// kept even on Cancel, a scale of no size refused, the print window typed
// or picked with the mouse (the command reopening the dialog), and the
// preview with or without an installed printer.
#include "shell/plotter_settings_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/dxf_document.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/memory_printer_service.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/pick_window_dialog.h"
#include "shell/print_view.h"
#include "tests/shell/shell_fixture.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/small_modes.h"

namespace {

using P = TevPrintSettings;
using W = TevMemoryDialogWindow;

// The position in this array is the area kind itself: ShownArea returns the index and the tests
// compare it with the TEV_PRINT_AREA_ constants, so the order here has to follow their values.
constexpr int kAreaRadios[] = {TEV_IDC_PLOT_AREA_SCREEN, TEV_IDC_PLOT_AREA_EXTENTS, TEV_IDC_PLOT_AREA_LIMITS,
                               TEV_IDC_PLOT_AREA_WINDOW};

bool Checked(W& w, int id) { return w.CheckState(id) == TEV_BST_CHECKED; }

// The area kind the radios show; -1 unless exactly one is checked.
int ShownArea(W& w) {
  // The count catches radios that do not exclude one another. With kinds 1 and 3 both checked,
  // shown would end as 3, but count is 2 and the result is -1, which matches no area kind.
  int shown = -1, count = 0;
  for (int kind = 0; kind < 4; ++kind)
    if (Checked(w, kAreaRadios[kind])) shown = kind, ++count;
  return count == 1 ? shown : -1;
}

// Runs the dialog directly over a window of its own, without a main frame. The dialog works on the
// record behind TevGS(), so a test arranges that record, lets a script press the controls inside
// Run, and reads the record again afterwards.
class PlotterSettingsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeApp();
    // The service replaced here is kept for TearDown, because printers_ dies with the fixture and
    // must not stay installed.
    previousPrinters_ = TevSetPrinters(&printers_);
    window_.Viewport().Resize(400, 300);
    window_.Viewport().PushZoom(0, 0, 40, 30);
    TevByteView print = TevGS().Print();
    // Tests that set no scale rely on these defaults: the fit to paper test expects to find 100
    // again after a cancel.
    TevSettingsPrintDefaults(print);
    // With extents of 20 by 10 and a picked window of 10 by 5, both conditional area kinds start
    // out printable; a test takes away the one it is about.
    SetExtents(true);
    SetPickedWindow(1, 2, 11, 7);
  }
  void TearDown() override {
    TevSetPrinters(previousPrinters_);
    ShellTest::TearDown();
  }

  // A drawing without extents is expressed as an inverted box, the minimum at 1.7e200 and the
  // maximum at -1.7e200, so that no point lies inside it.
  void SetExtents(bool set) {
    DxfHeader& header = *window_.Drawing().Document()->header;
    double far = 1.7e200;
    header.extentsMin = set ? GeoPoint3{0, 0, 0} : GeoPoint3{far, far, far};
    header.extentsMax = set ? GeoPoint3{20, 10, 0} : GeoPoint3{-far, -far, -far};
  }
  // The corners lie in the record as four doubles in a row, 8 bytes apart: x1 at PickedWindow, y1
  // at +8, x2 at +16 and y2 at +24.
  static void SetPickedWindow(double x1, double y1, double x2, double y2) {
    TevByteView print = TevGS().Print();
    const double corners[] = {x1, y1, x2, y2};
    for (int i = 0; i < 4; ++i) print.SetDouble(P::PickedWindow + 8 * i, corners[i]);
  }
  // Takes the same index as SetPickedWindow writes, 0 to 3 for x1, y1, x2, y2; Picked(2) is
  // therefore the right edge.
  static double Picked(int i) { return TevGS().Print().Double(P::PickedWindow + 8 * i); }

  // Runs the dialog once with the script working it; the result.
  int Run(TevScriptedUserInterface::DialogScript script) {
    // A new dialog for every run, so what the controls show comes from the record and not from an
    // earlier run.
    CTevPlotterSettingsDialog dialog(nullptr, window_, app_->PrintView());
    // The script has to be queued before RunModal, which returns only once the dialog has ended.
    ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, std::move(script));
    return dialog.RunModal();
  }

  TevMemoryPrinterService printers_;
  TevPrinterService* previousPrinters_ = nullptr;
  CTevGraphWindow window_;
};

}  // namespace

TEST_F(PlotterSettingsTest, TheDialogShowsTheRecordAndOkStoresEveryControl) {
  // The view looks into the live record, so the reads after Run see what OK stored without
  // fetching it again.
  TevByteView print = TevGS().Print();
  // The three numbers cover the ways a value is written into an edit: with a fraction, whole and
  // therefore without a decimal point, and negative.
  print.SetDouble(P::ScaleDenominator, 125.5);
  print.SetDouble(P::OriginX, 10);
  print.SetDouble(P::OriginY, -20.25);
  print.SetInt(P::PrintArea, TEV_PRINT_AREA_LIMITS);
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::PrintFilledTexts, true);
  EXPECT_EQ(Run([](W& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_SCALE), "125.5");
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_ORIGIN_X), "10");
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_ORIGIN_Y), "-20.25");
    EXPECT_EQ(ShownArea(w), TEV_PRINT_AREA_LIMITS);
    EXPECT_TRUE(Checked(w, TEV_IDC_PLOT_FILLED_TEXTS));
    EXPECT_FALSE(Checked(w, TEV_IDC_PLOT_HOLLOW_TEXTS));
    EXPECT_FALSE(Checked(w, TEV_IDC_PLOT_FIT_TO_PAPER));
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_PLOT_SCALE));
    w.SetItemText(TEV_IDC_PLOT_SCALE, "50");
    w.SetItemText(TEV_IDC_PLOT_ORIGIN_X, "12.5");
    w.SetItemText(TEV_IDC_PLOT_ORIGIN_Y, "-3");
    // Filled and hollow are two radios over one flag: choosing hollow is stored as
    // PrintFilledTexts being false.
    w.ClickItem(TEV_IDC_PLOT_HOLLOW_TEXTS);
    w.ClickItem(TEV_IDC_PLOT_AREA_WINDOW);
    EXPECT_EQ(ShownArea(w), TEV_PRINT_AREA_WINDOW) << "one area at a time";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(print.Double(P::ScaleDenominator), 50);
  EXPECT_EQ(print.Double(P::OriginX), 12.5);
  EXPECT_EQ(print.Double(P::OriginY), -3);
  EXPECT_EQ(print.Int(P::PrintArea), TEV_PRINT_AREA_WINDOW);
  EXPECT_FALSE(TevGS().DrawingAids().Flag(TevDrawingAidsSettings::PrintFilledTexts));
}

TEST_F(PlotterSettingsTest, CancelLeavesTheRecordAsItWas) {
  // A copy of the whole settings, not only of the print record, since the filled texts flag
  // clicked below lives among the drawing aids. Fit to paper is left out of the script because it
  // is stored without waiting for OK.
  TevGeneralSettings before = TevGS();
  EXPECT_EQ(Run([](W& w) {
    w.SetItemText(TEV_IDC_PLOT_SCALE, "50");
    w.SetItemText(TEV_IDC_PLOT_ORIGIN_X, "12.5");
    w.ClickItem(TEV_IDC_PLOT_FILLED_TEXTS);
    w.ClickItem(TEV_IDC_PLOT_AREA_SCREEN);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(TevGS() == before);
}

TEST_F(PlotterSettingsTest, AnAreaTheDrawingCannotPrintIsShownAndStoredAsTheScreen) {
  // stored is the kind in the record before the dialog opens; shown is both the radio expected on
  // opening and the kind expected in the record after OK.
  struct Case {
    const char* name;
    bool extents;
    GeoBox picked;
    int32_t stored;
    int shown;
    bool extentsEnabled, windowEnabled;
  } cases[] = {
      {"no extents", false, {1, 2, 11, 7}, TEV_PRINT_AREA_EXTENTS, TEV_PRINT_AREA_SCREEN, false, true},
      {"extents", true, {1, 2, 11, 7}, TEV_PRINT_AREA_EXTENTS, TEV_PRINT_AREA_EXTENTS, true, true},
      {"no window width", true, {3, 2, 3, 7}, TEV_PRINT_AREA_WINDOW, TEV_PRINT_AREA_SCREEN, true, false},
      {"no window height", true, {1, 5, 11, 5}, TEV_PRINT_AREA_WINDOW, TEV_PRINT_AREA_SCREEN, true, false},
      {"no window", true, {0, 0, 0, 0}, TEV_PRINT_AREA_WINDOW, TEV_PRINT_AREA_SCREEN, true, false},
      {"a window", false, {1, 2, 11, 7}, TEV_PRINT_AREA_WINDOW, TEV_PRINT_AREA_WINDOW, false, true},
  };
  // A window needs width and height to be printable: {3, 2, 3, 7} is 0 wide and {1, 5, 11, 5} is 0
  // high, so either one disables the radio and falls back to the screen.
  for (const Case& c : cases) {
    SetExtents(c.extents);
    SetPickedWindow(c.picked.x1, c.picked.y1, c.picked.x2, c.picked.y2);
    TevGS().Print().SetInt(P::PrintArea, c.stored);
    Run([&](W& w) {
      EXPECT_EQ(ShownArea(w), c.shown) << c.name;
      EXPECT_EQ(w.IsItemEnabled(TEV_IDC_PLOT_AREA_EXTENTS), c.extentsEnabled) << c.name;
      EXPECT_EQ(w.IsItemEnabled(TEV_IDC_PLOT_AREA_WINDOW), c.windowEnabled) << c.name;
      w.ClickItem(TEV_IDOK);
    });
    // The script touched no radio, so a stored WINDOW that became SCREEN was changed by OK alone,
    // which writes back the kind shown.
    EXPECT_EQ(TevGS().Print().Int(P::PrintArea), c.shown) << c.name;
  }
}

TEST_F(PlotterSettingsTest, FitToPaperIsStoredAtOnceAndKeepsTheTypedScaleAside) {
  TevByteView print = TevGS().Print();
  EXPECT_EQ(Run([](W& w) {
    // 75 is typed before the box is ticked because ticking is the moment the dialog reads the edit
    // and sets the number aside.
    w.SetItemText(TEV_IDC_PLOT_SCALE, "75");
    w.ClickItem(TEV_IDC_PLOT_FIT_TO_PAPER);
    EXPECT_TRUE(TevGS().Print().Flag(P::ScaleToPaper));
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_PLOT_SCALE));
    // Emptying the disabled edit proves that the 75 shown after clearing the box comes from the
    // remembered number and not from text left in the control.
    w.SetItemText(TEV_IDC_PLOT_SCALE, "");
    w.ClickItem(TEV_IDC_PLOT_FIT_TO_PAPER);
    EXPECT_FALSE(TevGS().Print().Flag(P::ScaleToPaper));
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_PLOT_SCALE));
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_SCALE), "75") << "the scale remembered when the box was ticked";
    // Ticked a third time so that the dialog is cancelled with the flag set; the 75 goes no
    // further, and the record still holds 100.
    w.ClickItem(TEV_IDC_PLOT_FIT_TO_PAPER);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(print.Flag(P::ScaleToPaper)) << "kept although the dialog was cancelled";
  EXPECT_EQ(print.Double(P::ScaleDenominator), 100) << "the scale waits for OK";

  // The flag is still set from the first run, so this dialog opens with the box ticked and the
  // scale disabled. Nothing is typed: clearing the box has to bring back the record's own 96.17,
  // both decimals included.
  print.SetDouble(P::ScaleDenominator, 96.17);
  Run([](W& w) {
    EXPECT_TRUE(Checked(w, TEV_IDC_PLOT_FIT_TO_PAPER));
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_PLOT_SCALE));
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_SCALE), "96.17");
    w.ClickItem(TEV_IDC_PLOT_FIT_TO_PAPER);
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_SCALE), "96.17");
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PlotterSettingsTest, AScaleOfNoSizeIsNotTaken) {
  // Zero and 0.00000001 count alike as no size, with a point or a comma. Unlike text that is no
  // number, they bring no message: no box is expected here, and the old scale simply stays.
  for (const char* typed : {"0", "0.00000001", "0,00000001"}) {
    TevGS().Print().SetDouble(P::ScaleDenominator, 200);
    Run([&](W& w) {
      w.SetItemText(TEV_IDC_PLOT_SCALE, typed);
      w.ClickItem(TEV_IDC_PLOT_FIT_TO_PAPER);  // ticked: remembers the edit's value
      w.ClickItem(TEV_IDC_PLOT_FIT_TO_PAPER);  // cleared: shows it
      EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_SCALE), "200") << typed;
      // Typed again because clearing the box has just put 200 back into the edit; without this, OK
      // would be confirming a good scale.
      w.SetItemText(TEV_IDC_PLOT_SCALE, typed);
      w.ClickItem(TEV_IDOK);
      EXPECT_TRUE(w.Ended()) << typed;
    });
    EXPECT_EQ(TevGS().Print().Double(P::ScaleDenominator), 200) << typed;
  }
}

TEST_F(PlotterSettingsTest, AScaleThatIsNoNumberIsRefusedAndNothingIsStored) {
  // Nothing at all, a point without digits, two decimal marks, and a letter after the digits.
  for (const char* typed : {"", ".", "1,2,5", "50a"}) {
    TevGS().Print().SetDouble(P::ScaleDenominator, 200);
    TevGS().Print().SetDouble(P::OriginX, 0);
    EXPECT_EQ(Run([&](W& w) {
      // A valid origin goes in beside the bad scale, so a dialog that stored field by field would
      // leave 15 in the record instead of 0.
      w.SetItemText(TEV_IDC_PLOT_ORIGIN_X, "15");
      w.SetItemText(TEV_IDC_PLOT_SCALE, typed);
      ui_.ExpectBox(TEV_IDOK);  // "Geçerli bir sayı girin."
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended()) << typed;
      // A second box is expected because the preview button reads the controls just as OK does,
      // and gives its own refusal before any preview starts.
      ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDC_PLOT_PREVIEW);
      EXPECT_FALSE(w.Ended()) << "no preview of what was not read: " << typed;
      w.ClickItem(TEV_IDCANCEL);
    }), TEV_IDCANCEL);
    EXPECT_EQ(TevGS().Print().Double(P::ScaleDenominator), 200) << typed;
    EXPECT_EQ(TevGS().Print().Double(P::OriginX), 0) << "nothing stored beside it: " << typed;
    EXPECT_EQ(printers_.previews, 0) << typed;
  }
}

TEST_F(PlotterSettingsTest, ADecimalCommaIsTheDecimalPoint) {
  EXPECT_EQ(Run([](W& w) {
    // One comma reads as the decimal mark, so "62,5" is 62.5, while "1,2,5" is refused in the test
    // above.
    w.SetItemText(TEV_IDC_PLOT_SCALE, "62,5");
    w.SetItemText(TEV_IDC_PLOT_ORIGIN_Y, "-2,5");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(TevGS().Print().Double(P::ScaleDenominator), 62.5);
  EXPECT_EQ(TevGS().Print().Double(P::OriginY), -2.5);
}

TEST_F(PlotterSettingsTest, TypedCornersEnableThePickedWindow) {
  // A window of no size, so its radio starts disabled and only the corners typed below can enable
  // it.
  SetPickedWindow(0, 0, 0, 0);
  EXPECT_EQ(Run([&](W& w) {
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_PLOT_AREA_WINDOW));
    // Queued from inside the outer script, since the corners dialog opens within the click on the
    // pick button.
    ui_.ExpectDialog(TEV_DLG_PICK_WINDOW, [](W& pick) {
      // Only the second corner is typed; the first stays at 0, 0, which makes a window of 9 by 4
      // and so one that can be printed.
      pick.SetItemText(TEV_IDC_PICK_X2, "9");
      pick.SetItemText(TEV_IDC_PICK_Y2, "4");
      pick.ClickItem(TEV_IDOK);
    });
    w.ClickItem(TEV_IDC_PLOT_PICK_WINDOW);
    EXPECT_FALSE(w.Ended());
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_PLOT_AREA_WINDOW));
    w.ClickItem(TEV_IDC_PLOT_AREA_WINDOW);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(Picked(2), 9);
  EXPECT_EQ(TevGS().Print().Int(P::PrintArea), TEV_PRINT_AREA_WINDOW);
}

TEST_F(PlotterSettingsTest, CancelOfTheCornersKeepsTheWindowUnlessReopenedAfterAPick) {
  for (bool reopening : {false, true}) {
    SetPickedWindow(1, 2, 11, 7);
    // The flag on the window's modes tells the dialog that it is coming back from a mouse pick.
    window_.Modes().SetPickingPrintWindow(reopening);
    ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, [&](W& w) {
      EXPECT_EQ(w.Ended(), reopening) << "a reopened dialog goes straight to the corners";
      // In the plain case the script opens the corners itself and then has to close the settings
      // too. When reopening, the corners were already cancelled before this script ran, and that
      // cancel ended the settings dialog with it.
      if (!w.Ended()) w.ClickItem(TEV_IDC_PLOT_PICK_WINDOW), w.ClickItem(TEV_IDCANCEL);
    });
    ui_.ExpectDialog(TEV_DLG_PICK_WINDOW, [](W& pick) { pick.ClickItem(TEV_IDCANCEL); });
    CTevPlotterSettingsDialog dialog(nullptr, window_, app_->PrintView());
    EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
    // Cancelling after a pick discards the picked window, so x2 goes from 11 to 0; otherwise the
    // 11 is kept. The flag is down in both cases, so the next opening is a plain one.
    EXPECT_EQ(Picked(2), reopening ? 0 : 11) << reopening;
    EXPECT_FALSE(window_.Modes().PickingPrintWindow());
  }
}

TEST_F(PlotterSettingsTest, PenWidthsAndThePrintersSetUpOpenFromTheDialog) {
  Run([&](W& w) {
    ui_.ExpectDialog(TEV_DLG_PEN_THICKNESS, [](W& pens) { pens.ClickItem(TEV_IDCANCEL); });
    w.ClickItem(TEV_IDC_PLOT_PENS);
    w.ClickItem(TEV_IDC_PLOT_PRINTER_SETUP);
    EXPECT_EQ(printers_.pageSetups, 1);
    // The page setup must be owned by the settings dialog, which stays open beneath it.
    EXPECT_EQ(printers_.setupOwners.at(0), w.Handle());
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PlotterSettingsTest, PreviewStoresTheSettingsAndPreviewsThisWindow) {
  struct Case {
    const char* name;
    std::string printer;
    bool message, pdf;
  } cases[] = {
      {"a printer", "Ofis", false, false},
      {"no printer: says so, then the PDF printer", "", true, true},
  };
  for (const Case& c : cases) {
    printers_.defaultPrinter = c.printer;
    // The printer service and the list of boxes live through both rows, so the counter is reset
    // and the boxes are compared with their number beforehand.
    printers_.previews = 0;
    size_t boxes = ui_.Boxes().size();
    if (c.message) ui_.ExpectBox(TEV_IDOK);
    bool activeDuring = false;
    // Runs while the preview is up, the only time PreviewActive can be seen true. It is set anew
    // for each row because it writes to that row's activeDuring.
    printers_.whilePreviewing = [&] {
      activeDuring = app_->PrintView().PreviewActive();
      EXPECT_EQ(TevGS().Print().Double(P::ScaleDenominator), 40) << "stored before the preview";
    };
    // Back to 100, or the 40 stored by the first row would satisfy the second row's check.
    TevGS().Print().SetDouble(P::ScaleDenominator, 100);
    EXPECT_EQ(Run([](W& w) {
      w.SetItemText(TEV_IDC_PLOT_SCALE, "40");
      w.ClickItem(TEV_IDC_PLOT_PREVIEW);
    }), TEV_IDOK) << c.name;
    EXPECT_EQ(printers_.previews, 1) << c.name;
    EXPECT_EQ(printers_.lastPreviewPdf, c.pdf) << c.name;
    EXPECT_TRUE(activeDuring) << c.name;
    EXPECT_FALSE(app_->PrintView().PreviewActive()) << c.name;
    EXPECT_EQ(app_->PrintView().DrawingWindow(), &window_) << c.name;
    // An assertion, because the lines below read the last box and need it to be this row's.
    ASSERT_EQ(ui_.Boxes().size(), boxes + (c.message ? 1 : 0)) << c.name;
    if (c.message) {
      EXPECT_EQ(ui_.Boxes().back().text, "Sistemde kurulu yazıcı bulunamadı.");
      // The style also carries the buttons, so only the icon bits are compared.
      EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, unsigned{TEV_MB_ICONWARNING});
    }
  }
}

// The plot command of the active drawing window, through the frame.
class PlotCommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    TevRegisterSmallModes();
    previousPrinters_ = TevSetPrinters(&printers_);
    // The sink captures this fixture, so TearDown has to put the former one back before the
    // fixture goes.
    previousPrompt_ = TevSetPromptSink([this](const std::string& text) { prompts_.push_back(text); });
    OpenProject();
    window_ = std::make_unique<CTevGraphWindow>();
    child_ = std::make_unique<CTevGraphChild>(*app_->MainFrame(), *window_, nullptr);
    ASSERT_TRUE(child_->Show(false));
    // The plot command works on the frame's active window; if that were another one, the tests
    // below would check the wrong modes.
    ASSERT_EQ(app_->MainFrame()->ActiveGraphWindow(), window_.get());
    TevSettingsPrintDefaults(TevGS().Print());
  }
  void TearDown() override {
    TevSetPromptSink(previousPrompt_);
    TevSetPrinters(previousPrinters_);
    // The child was built on the window and the frame, so it goes first, then the window, and the
    // frame last with the base class.
    child_.reset();
    window_.reset();
    ShellTest::TearDown();
  }
  // The command runs its dialogs before it returns, so a test queues their scripts before calling
  // this.
  void Plot() { EXPECT_TRUE(app_->MainFrame()->OnCommand(TEV_CMD_PLOT)); }
  static double Picked(int i) { return TevGS().Print().Double(P::PickedWindow + 8 * i); }

  TevMemoryPrinterService printers_;
  TevPrinterService* previousPrinters_ = nullptr;
  TevPromptSink previousPrompt_;
  std::vector<std::string> prompts_;
  std::unique_ptr<CTevGraphWindow> window_;
  std::unique_ptr<CTevGraphChild> child_;
};

TEST_F(PlotCommandTest, IsEnabledAndOpensTheSettingsOnTheActiveWindow) {
  FrameWindow().UpdateCommandStates();
  EXPECT_TRUE(FrameWindow().ShownState(TEV_CMD_PLOT).enabled);
  ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, [](W& w) { w.ClickItem(TEV_IDCANCEL); });
  Plot();
  EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default()) << "a one-shot command";
}

TEST_F(PlotCommandTest, AMousePickAsksForTheWindowAndReopensOnTheCorners) {
  // Choosing the mouse in the corners dialog ends the settings dialog as well, with the same
  // result id, which leaves the drawing window free for the pick.
  ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, [](W& w) {
    w.ClickItem(TEV_IDC_PLOT_PICK_WINDOW);
    EXPECT_EQ(w.Result(), TEV_IDC_PICK_SELECT);
  });
  ui_.ExpectDialog(TEV_DLG_PICK_WINDOW, [](W& pick) { pick.ClickItem(TEV_IDC_PICK_SELECT); });
  Plot();
  ASSERT_FALSE(prompts_.empty());
  EXPECT_EQ(prompts_.back(), "Basılacak pencereyi seçin.");
  // The raised flag is what links the two halves: the next plot command finds it and opens on the
  // corners.
  EXPECT_TRUE(window_->Modes().PickingPrintWindow());

  // The box picked in the idle window stores the corners and starts the
  // command again, which goes straight to them.
  ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, [](W& w) {
    // The corners were confirmed this time, not cancelled, so the settings dialog is still open
    // when its script starts.
    EXPECT_FALSE(w.Ended());
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_PLOT_AREA_WINDOW));
    w.ClickItem(TEV_IDC_PLOT_AREA_WINDOW);
    w.ClickItem(TEV_IDOK);
  });
  ui_.ExpectDialog(TEV_DLG_PICK_WINDOW, [](W& pick) {
    EXPECT_EQ(pick.ItemText(TEV_IDC_PICK_X2), "12");
    pick.ClickItem(TEV_IDOK);
  });
  // Stands for the mouse pick, with the upper right corner given first. The corners are stored in
  // order: {12, 9} and {2, 3} become 2, 3, 12, 9, so Picked(0) is 2 and Picked(3) is 9.
  TevStorePrintWindow({12, 9}, {2, 3});
  app_->MainFrame()->StartCommand(TEV_CMD_PLOT);
  EXPECT_FALSE(window_->Modes().PickingPrintWindow());
  EXPECT_EQ(Picked(0), 2);
  EXPECT_EQ(Picked(3), 9);
  EXPECT_EQ(TevGS().Print().Int(P::PrintArea), TEV_PRINT_AREA_WINDOW);
}

TEST_F(PlotCommandTest, TheSettingsReappearWhenThePreviewCloses) {
  printers_.defaultPrinter = "Ofis";
  // Both scripts are used up by the single Plot call: the first dialog ends with the preview, and
  // the command then opens a second one, which has to be cancelled for the command to finish.
  ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, [](W& w) { w.ClickItem(TEV_IDC_PLOT_PREVIEW); });
  ui_.ExpectDialog(TEV_DLG_PLOTTER_SETTINGS, [](W& w) { w.ClickItem(TEV_IDCANCEL); });
  Plot();
  EXPECT_EQ(printers_.previews, 1);
  EXPECT_FALSE(app_->PrintView().PreviewActive());
  EXPECT_EQ(window_->Modes().Main(), window_->Modes().Default());
}
