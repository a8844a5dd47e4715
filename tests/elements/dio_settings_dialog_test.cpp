// The door and window settings dialog driven by control id: the sizes a
// chosen symbol fills in, the zero sizes it refuses, the next number or an
// edited identifier, the symbol names it refuses, an unreadable symbol, the
// previews it draws, the label settings opened from it, Cancel leaving
// every byte, and the object edit of a door opening it.
#include "elements/dio_settings_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "controls/color_button.h"
#include "controls/color_select_dialog.h"
#include "elements/dio_dim_settings_dialog.h"
#include "model/drawing.h"
#include "platform/program_resources.h"
#include "tests/elements/dio_symbol_fixture.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_user_interface.h"
#include "view/object_edit.h"

namespace {

using DioSet = TevDioSettings;
using DioScript = TevScriptedUserInterface::DialogScript;

// Every test starts from the same state: two readable symbols in the temporary WINDOW folder,
// settings that name pen2.dio, and a window counter at 4. A test queues a script, opens the
// dialog, and then reads the settings bytes or the drawing to see what the closing button stored.
class DioSettingsDialog : public DioSymbolFixture {
 protected:
  // Runs once for the suite, since the resources do not change between tests. If loading fails,
  // the loader's own error text is printed.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    DioSymbolFixture::SetUp();
    // pen2.dio: 1.2 wide, 0.1 deep, 1.4 high.
    Symbol("pen2.dio", Drawing({1.2, 0.1, 0, 0}, {{0, 0, 1.2, 0.1}}), Drawing({0.1, 1.4, 0, 0}, {{0, 0, 0, 1.4}}),
           Drawing({1.2, 1.4, 0, 0}, {{0, 0, 1.2, 1.4}}));
    // kapi.dio: 0.9 wide, 0.2 deep, 2.1 high.
    Symbol("kapi.dio", Drawing({0.9, 0.2, 0, 0}, {{0, 0, 0.9, 0.2}}), Drawing({0.2, 2.1, 0, 0}, {{0, 0, 0.2, 2.1}}),
           Drawing({0.9, 2.1, 0, 0}, {{0, 0, 0.9, 2.1}}));
    // The three sizes equal pen2.dio's own extents and differ from those of kapi.dio, so a test
    // can tell from the numbers alone which symbol filled them.
    TevByteView s = DioSettings();
    s.SetText(DioSet::SymbolFile, DioSet::SymbolFileSize, "pen2.dio");
    s.SetDouble(DioSet::Width, 1.2);
    s.SetDouble(DioSet::Thickness, 0.1);
    s.SetDouble(DioSet::Height, 1.4);
    s.SetDouble(DioSet::SillHeight, 0.9);
    s.SetDouble(DioSet::Distance, 0.5);
    s.SetInt(DioSet::DistanceBy, TEV_DIO_BY_LEFT_FACE);
    s.SetInt(DioSet::Color, 3);
    // The counter lives in the drawing, not in the settings bytes, so tests that compare those
    // bytes must check it separately.
    drawing_.SetNamingCounter(TEV_NAME_WINDOW, 4);
  }

  // Runs the dialog once under the script and returns the id of the button that closed it. A null
  // identifier edits the settings for the next doors and windows; otherwise the string is edited
  // in place. The dialog is gone on return, so tests that look into its previews build their own.
  int Run(DioScript script, std::string* identifier = nullptr) {
    // The script has to be queued before RunModal, which plays it and returns only when the script
    // has closed the dialog.
    ui_.ExpectDialog(TEV_DLG_DIO_SETTINGS, std::move(script));
    CTevWindowSettingsDialog dialog(nullptr, &drawing_, identifier);
    return dialog.RunModal();
  }
  // Picks a symbol by name, because its index depends on which files the test wrote. The asserts
  // leave only this helper: after a failure the calling script still goes on to its own button
  // click.
  static void Choose(TevMemoryDialogWindow& w, const std::string& name) {
    TevComboBox* combo = w.ComboBox(TEV_IDC_DIO_SYMBOL);
    ASSERT_NE(combo, nullptr);
    int index = combo->FindStringExact(-1, name);
    ASSERT_GE(index, 0) << name << " is not offered";
    // The selection is made through the window rather than on the combo box, because the tests
    // need the dialog to react to the choice.
    w.SelectItem(TEV_IDC_DIO_SYMBOL, index);
  }
  // Reads the name from the settings bytes, so it tells what was stored and not what the combo box
  // shows.
  std::string StoredSymbol() { return DioSettings().Text(DioSet::SymbolFile, DioSet::SymbolFileSize); }

  TevScriptedUserInterface ui_;
};

}  // namespace

TEST_F(DioSettingsDialog, ItShowsTheSettingsAndTheSymbolsOfTheWindowFolder) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    // Sizes are shown with two decimals and a leading blank: 1.2 becomes " 1.20". Comparisons
    // elsewhere in these tests need that blank too.
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_WIDTH), " 1.20");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_THICKNESS), " 0.10");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_HEIGHT), " 1.40");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_SILL), " 0.90");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_DISTANCE), " 0.50");
    // The title belongs to the symbol file, not to the settings; it stays empty when the symbol
    // cannot be read.
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_TITLE), "Pencere 1");
    // Prefix and number stand in separate fields and together make the next identifier, here P4.
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_NAME_PREFIX), "P");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_NAME), "4");
    EXPECT_EQ(w.CheckState(TEV_IDC_DIO_BY_LEFT_FACE), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_DIO_ELEVATION_VECTOR), TEV_BST_CHECKED);
    TevComboBox* combo = w.ComboBox(TEV_IDC_DIO_SYMBOL);
    // An assert, because the next line uses the current selection. The two entries are the files
    // that SetUp wrote.
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetText(combo->GetCurSel()), "pen2.dio");
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
}

TEST_F(DioSettingsDialog, ChoosingASymbolFillsItsWidthThicknessAndHeight) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    Choose(w, "kapi.dio");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_WIDTH), " 0.90");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_THICKNESS), " 0.20");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_HEIGHT), " 2.10");
    // New sizes alone are not enough: the preview must also be asked to redraw, or it would go on
    // showing the former symbol.
    EXPECT_GT(w.Redraws(TEV_IDC_DIO_PLAN_PREVIEW), 0);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(StoredSymbol(), "kapi.dio");
  EXPECT_DOUBLE_EQ(DioSettings().Double(DioSet::Width), 0.9);
  EXPECT_DOUBLE_EQ(DioSettings().Double(DioSet::Thickness), 0.2);
  EXPECT_DOUBLE_EQ(DioSettings().Double(DioSet::Height), 2.1);
}

// A refused size does not keep OK from closing the dialog; the field's former value simply stays
// in the settings. No message box is queued, since none is expected.
TEST_F(DioSettingsDialog, ZeroSizesAreRefusedSilentlyWhileSillAndDistanceTakeZero) {
  struct Case {
    int id;
    size_t field;
    const char* typed;
    // What the settings hold after OK: the typed value if it was taken, otherwise the value from
    // before.
    double stored;
  };
  // The cases share one set of settings and run in order, so the refused widths must come before
  // 0.8 replaces 1.2. The thickness 0.00000005 is not exactly zero but is refused like it, so the
  // check works with a tolerance and not with equality. The sill takes even a negative height.
  for (const Case& c : {Case{TEV_IDC_DIO_WIDTH, DioSet::Width, "0", 1.2},
                        Case{TEV_IDC_DIO_THICKNESS, DioSet::Thickness, "0.00000005", 0.1},
                        Case{TEV_IDC_DIO_HEIGHT, DioSet::Height, "0", 1.4},
                        Case{TEV_IDC_DIO_WIDTH, DioSet::Width, "0.8", 0.8},
                        Case{TEV_IDC_DIO_SILL, DioSet::SillHeight, "0", 0},
                        Case{TEV_IDC_DIO_SILL, DioSet::SillHeight, "-0.3", -0.3},
                        Case{TEV_IDC_DIO_DISTANCE, DioSet::Distance, "0", 0}}) {
    SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      w.TypeText(c.id, c.typed);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_DOUBLE_EQ(DioSettings().Double(c.field), c.stored);
  }
}

TEST_F(DioSettingsDialog, TheDecimalCommaIsTypedAsThePoint) {
  struct Case {
    int id;
    size_t field;
    const char* keys;
    double stored;
  };
  for (const Case& c : {Case{TEV_IDC_DIO_WIDTH, DioSet::Width, "0,85", 0.85},
                        Case{TEV_IDC_DIO_SILL, DioSet::SillHeight, "-0,15", -0.15}}) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      // Empties the field first, so that the keys alone make up its text.
      w.TypeText(c.id, "");
      w.TypeKeys(c.id, c.keys);
      // The comma stays visible as typed; it counts as the decimal point only when the text is
      // read, so "0,85" is stored as 0.85.
      EXPECT_EQ(w.ItemText(c.id), c.keys);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_DOUBLE_EQ(DioSettings().Double(c.field), c.stored);
  }
}

TEST_F(DioSettingsDialog, TheTypedNumberNamesTheNextDoorsAndWindows) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_DIO_NAME, "");
    w.FocusItem(TEV_IDC_DIO_NAME);
    // Goes in key by key, because the field filters single keys: the x is dropped and the 7 stays.
    w.TypeKeys(TEV_IDC_DIO_NAME, "x7");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_NAME), "7") << "only a number is taken";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  // Each new entity takes its identifier from the counter and moves it on. With the counter set to
  // 7 the first gets P7 and the second P8, so the order of the two declarations matters.
  TEV_DIO_ENTITY first(&drawing_), second(&drawing_);
  EXPECT_EQ(first.entityId, "P7");
  EXPECT_EQ(second.entityId, "P8");
}

TEST_F(DioSettingsDialog, AnEditedIdentifierIsStoredInUpperCaseAndCutToAnIdentifier) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // An empty text is accepted and replaces P3. The 30 characters of the third case are cut to 19,
  // A to S. The ş row is cut between whole letters and keeps its lower case.
  for (const Case& c : {Case{"p12a", "P12A"}, Case{"", ""},
                        Case{"abcdefghijklmnopqrstuvwxyz0123", "ABCDEFGHIJKLMNOPQRS"},
                        Case{"şşşşşşşşşşşşşşşşşşşşşş", "şşşşşşşşşşşşşşşşşşş"}}) {
    SCOPED_TRACE(c.typed);
    // Set anew for each case, because the dialog writes its result back into this string.
    std::string identifier = "P3";
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_DIO_NAME_PREFIX), "") << "the whole identifier is shown, no prefix";
      EXPECT_EQ(w.ItemText(TEV_IDC_DIO_NAME), "P3");
      w.TypeText(TEV_IDC_DIO_NAME, c.typed);
      w.ClickItem(TEV_IDOK);
    }, &identifier), TEV_IDOK);
    EXPECT_EQ(identifier, c.stored);
    // The counter serves only new doors and windows, so typing an identifier such as P12A must not
    // move it.
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_WINDOW), 4) << "an edited door leaves the counter";
  }
}

TEST_F(DioSettingsDialog, ASymbolNameLongerThanTheSettingsHoldIsRefused) {
  const std::string longName = "pencere_cift_kanat_1.dio";  // 24 bytes
  Symbol(longName, Drawing({0.9, 0.2, 0, 0}, {{0, 0, 0.9, 0.2}}), Drawing({0.2, 2.1, 0, 0}, {{0, 0, 0.2, 2.1}}),
         Drawing({0.9, 2.1, 0, 0}, {{0, 0, 0.9, 2.1}}));
  // Queued before the dialog runs, because the refusal shows its message while the script is still
  // choosing the symbol.
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    Choose(w, longName);
    TevComboBox* combo = w.ComboBox(TEV_IDC_DIO_SYMBOL);
    EXPECT_EQ(combo->GetText(combo->GetCurSel()), "pen2.dio") << "the choice goes back";
    // The sizes must stay with the symbol that is kept; 0.90 here would mean the refused symbol
    // had already filled them.
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_WIDTH), " 1.20");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  // Exactly one message: neither putting the old choice back nor pressing OK may raise another.
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(StoredSymbol(), "pen2.dio") << "never a cut name of some other file";
}

TEST_F(DioSettingsDialog, AnUnreadableSymbolLeavesThePreviewsEmptyAndItsNameStored) {
  // No file of this name is written, so reading fails as soon as the dialog opens with the stored
  // name.
  DioSettings().SetText(DioSet::SymbolFile, DioSet::SymbolFileSize, "yok.dio");
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    TevRecordingCanvas canvas;
    ASSERT_TRUE(w.PaintItem(TEV_IDC_DIO_PLAN_PREVIEW, canvas));
    // Only lines are ruled out; the preview may still draw other shapes, such as its background.
    for (const auto& shape : canvas.Shapes())
      EXPECT_NE(shape.kind, TevRecordingCanvas::ShapeKind::Line) << "no lines without a symbol";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("Dosya Açılamadı."), std::string::npos);
  // OK keeps a name whose file could not be read, so opening and confirming the dialog does not
  // lose the setting.
  EXPECT_EQ(StoredSymbol(), "yok.dio");
}

TEST_F(DioSettingsDialog, OnlyABareNameInsideTheWindowFolderIsRead) {
  // Good symbol files lie where each name would lead.
  dir_.Write("pen2.dio", TevDioFileBytes::Titled("Disarida"));
  // With readable files in place, a refusal must come from the form of the name and not from a
  // missing file. Their titles differ from the fixture's, so a title in the dialog would show
  // which file was read.
  dir_.Write("WINDOW/alt/pen2.dio", TevDioFileBytes::Titled("Altta"));
  for (const char* name : {"../pen2.dio", "alt/pen2.dio", "alt\\pen2.dio", "/pen2.dio", "..", "c:pen2.dio"}) {
    SCOPED_TRACE(name);
    DioSettings().SetText(DioSet::SymbolFile, DioSet::SymbolFileSize, name);
    // A separate user interface for each name, so that each one has to raise its own message.
    TevScriptedUserInterface ui;
    ui.ExpectBox(TEV_IDOK);
    ui.ExpectDialog(TEV_DLG_DIO_SETTINGS, [](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_DIO_TITLE), "");
      w.ClickItem(TEV_IDCANCEL);
    });
    // Built here and not through Run, because the elevation preview is examined after the dialog
    // has closed.
    CTevWindowSettingsDialog dialog(nullptr, &drawing_, nullptr);
    EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
    EXPECT_FALSE(dialog.Preview(TEV_DIO_ELEVATION).HasPicture());
  }
}

TEST_F(DioSettingsDialog, ThePlanPreviewFitsTheSymbolAndFramesItsExtents) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    TevRecordingCanvas canvas;
    ASSERT_TRUE(w.PaintItem(TEV_IDC_DIO_PLAN_PREVIEW, canvas));
    TevRect client = w.ItemRect(TEV_IDC_DIO_PLAN_PREVIEW);
    int width = client.Width(), height = client.Height();
    std::vector<TevRecordingCanvas::Shape> symbol, frame;
    for (const auto& shape : canvas.Shapes()) {
      // The shapes are told apart by colour: 3 is the colour SetUp stored for the symbol, and
      // lines of other colours are taken as the frame.
      if (shape.kind != TevRecordingCanvas::ShapeKind::Line) continue;
      (shape.color == TevIndexColor(3) ? symbol : frame).push_back(shape);
    }
    // The plan of pen2.dio has a single record, from (0, 0) to (1.2, 0.1), hence one line inside
    // the four frame edges.
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_EQ(frame.size(), 4u);
    // 1.2 by 0.1 fitted to the width with 5 % spare, centred, y upwards.
    const auto& line = symbol[0];
    // The tolerance allows for rounding both ends to whole pixels. In a preview 200 pixels wide
    // the line would span 190, with 5 left on each side.
    EXPECT_NEAR(line.x2 - line.x1, 0.95 * width, 1.5);
    EXPECT_NEAR((line.x1 + line.x2) / 2.0, width / 2.0, 1);
    EXPECT_NEAR((line.y1 + line.y2) / 2.0, height / 2.0, 1);
    // Pixel rows count downwards, so the record's second point, higher in the symbol, must get the
    // smaller y.
    EXPECT_GT(line.y1, line.y2) << "the symbol's y grows upwards";
    for (const auto& edge : frame) EXPECT_EQ(edge.color, TevIndexColor(5));
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
}

TEST_F(DioSettingsDialog, TheElevationShowsThePictureNamedByTheSymbolUpToItsFirstDot) {
  // The two dots decide the case: the picture looked for is kapi.bmp, not kapi.eski.bmp.
  Symbol("kapi.eski.dio", Drawing({0.9, 0.2, 0, 0}, {{0, 0, 0.9, 0.2}}), Drawing({0.2, 2.1, 0, 0}, {{0, 0, 0.2, 2.1}}),
         Drawing({0.9, 2.1, 0, 0}, {{0, 0, 0.9, 2.1}}));
  TevBmpSpec bmp;
  bmp.pixels = TevPackBmpRows(2, 2, 24, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
  TevWriteBytes(dir_.Path() / "WINDOW" / "kapi.bmp", TevBuildBmp(bmp));
  // The script needs the dialog object, which is built only after the script is queued. The
  // pointer is captured by reference and set before RunModal plays the script.
  CTevWindowSettingsDialog* seen = nullptr;
  ui_.ExpectDialog(TEV_DLG_DIO_SETTINGS, [&](TevMemoryDialogWindow& w) {
    EXPECT_FALSE(seen->Preview(TEV_DIO_ELEVATION).HasPicture()) << "pen2.bmp is not there";
    Choose(w, "kapi.eski.dio");
    EXPECT_TRUE(seen->Preview(TEV_DIO_ELEVATION).HasPicture());
    w.ClickItem(TEV_IDC_DIO_ELEVATION_BITMAP);
    // Mode 0 shows the picture and mode 1 the lines of the elevation.
    EXPECT_EQ(seen->Preview(TEV_DIO_ELEVATION).Mode(), 0);
    TevRecordingCanvas canvas;
    ASSERT_TRUE(w.PaintItem(TEV_IDC_DIO_ELEVATION_PREVIEW, canvas));
    EXPECT_FALSE(canvas.Calls().empty()) << "the picture is drawn";
    w.ClickItem(TEV_IDC_DIO_ELEVATION_VECTOR);
    EXPECT_EQ(seen->Preview(TEV_DIO_ELEVATION).Mode(), 1);
    w.ClickItem(TEV_IDCANCEL);
  });
  CTevWindowSettingsDialog dialog(nullptr, &drawing_, nullptr);
  seen = &dialog;
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
}

TEST_F(DioSettingsDialog, TheCheckedLineIsStoredAsDistanceBy) {
  struct Case {
    int button;
    int32_t stored;
  };
  // The settings already hold the left face, so the first case only shows that it is kept; the
  // other two prove that the checked button is really stored.
  for (const Case& c : {Case{TEV_IDC_DIO_BY_LEFT_FACE, TEV_DIO_BY_LEFT_FACE},
                        Case{TEV_IDC_DIO_BY_RIGHT_FACE, TEV_DIO_BY_RIGHT_FACE},
                        Case{TEV_IDC_DIO_BY_AXIS, TEV_DIO_BY_AXIS}}) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      // Sets all three buttons, so that exactly one is checked whatever the previous case left
      // behind.
      for (int id : {TEV_IDC_DIO_BY_LEFT_FACE, TEV_IDC_DIO_BY_RIGHT_FACE, TEV_IDC_DIO_BY_AXIS})
        w.SetCheck(id, id == c.button ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      w.SetCheck(TEV_IDC_DIO_FIT_TO_WALL, TEV_BST_CHECKED);
      w.SetCheck(TEV_IDC_DIO_LABEL_SHOWN, TEV_BST_UNCHECKED);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_EQ(DioSettings().Int(DioSet::DistanceBy), c.stored);
    EXPECT_EQ(DioSettings().Byte(DioSet::FitToWall), 1);
    EXPECT_EQ(DioSettings().Byte(DioSet::LabelShown), 0);
  }
}

TEST_F(DioSettingsDialog, CancelLeavesEverySettingAndTheCounter) {
  TevDioSettings before;
  // A copy of the whole block, so that a change in any field is noticed, not just in those the
  // script touches.
  std::memcpy(before.Data(), DioSettings().Data(), DioSet::kSize);
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    // Fills three size fields at once; like the typed texts, they must stay in the dialog until
    // OK.
    Choose(w, "kapi.dio");
    w.TypeText(TEV_IDC_DIO_SILL, "0.2");
    w.TypeText(TEV_IDC_DIO_NAME, "9");
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_EQ(std::memcmp(before.Data(), DioSettings().Data(), DioSet::kSize), 0);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_WINDOW), 4);
}

TEST_F(DioSettingsDialog, TheLabelSettingsRunOverItAndChangeTheLabelOnOk) {
  // A view onto the live settings bytes, not a copy: the check inside the script sees what the
  // label dialog has just stored.
  TevByteView s = DioSettings();
  s.SetByte(DioSet::LabelDirection, 1);
  s.SetDouble(DioSet::LabelRadius, 0.3);
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    // Queued from within the outer script, before the click that opens it, because that click
    // returns only once the label dialog has closed.
    ui_.ExpectDialog(TEV_DLG_DIO_LABEL_SETTINGS, [&](TevMemoryDialogWindow& label) {
      EXPECT_FALSE(w.IsWindowEnabled()) << "the settings wait for the label settings";
      EXPECT_EQ(label.CheckState(TEV_IDC_DIO_LABEL_FAR_SIDE), TEV_BST_CHECKED);
      // The number goes between LabelRadius and this field unchanged, neither doubled nor halved,
      // and is shown without padding.
      EXPECT_EQ(label.ItemText(TEV_IDC_DIO_LABEL_DIAMETER), "0.3");
      // Unlike the width, thickness and height of the opening, the label's measures take zero and
      // negative values.
      label.TypeText(TEV_IDC_DIO_LABEL_DIAMETER, "0");
      label.TypeText(TEV_IDC_DIO_LABEL_LENGTH1, "-0.2");
      label.TypeText(TEV_IDC_DIO_LABEL_TEXT_GAP, "0.08");
      label.SetCheck(TEV_IDC_DIO_LABEL_FAR_SIDE, TEV_BST_UNCHECKED);
      label.SetCheck(TEV_IDC_DIO_LABEL_NEAR_SIDE, TEV_BST_CHECKED);
      label.ClickItem(TEV_IDOK);
    });
    w.ClickItem(TEV_IDC_DIO_LABEL_SETTINGS);
    EXPECT_TRUE(w.IsWindowEnabled());
    EXPECT_EQ(s.Byte(DioSet::LabelDirection), 0) << "the label's OK stores at once";
    // Cancel here drops only the outer dialog's own edits; the label values stored by the inner OK
    // stay, as the checks below show.
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_DOUBLE_EQ(s.Double(DioSet::LabelRadius), 0);
  EXPECT_DOUBLE_EQ(s.Double(DioSet::LabelLength1), -0.2);
  EXPECT_DOUBLE_EQ(s.Double(DioSet::LabelTextVertical), 0.08);
}

TEST_F(DioSettingsDialog, TheLabelSettingsCancelChangesNothing) {
  TevDioSettings before;
  std::memcpy(before.Data(), DioSettings().Data(), DioSet::kSize);
  ui_.ExpectDialog(TEV_DLG_DIO_LABEL_SETTINGS, [](TevMemoryDialogWindow& label) {
    label.TypeText(TEV_IDC_DIO_LABEL_DIAMETER, "2");
    label.SetCheck(TEV_IDC_DIO_LABEL_NEAR_SIDE, TEV_BST_CHECKED);
    label.ClickItem(TEV_IDCANCEL);
  });
  // The label dialog also runs on its own; it needs no open settings dialog and works on the
  // shared settings.
  CTevDioDimSettingsDialog label(nullptr);
  EXPECT_EQ(label.RunModal(), TEV_IDCANCEL);
  EXPECT_EQ(std::memcmp(before.Data(), DioSettings().Data(), DioSet::kSize), 0);
}

TEST_F(DioSettingsDialog, TheObjectEditOfADoorOpensItsDialogAndAppliesIt) {
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.15);
  // The new door takes its width from the settings, which is why the dialog shows 1.20 for it.
  TEV_DIO_ENTITY* door = Door(wall);
  door->SetEntityId("P3");
  ui_.ExpectDialog(TEV_DLG_DIO_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_NAME), "P3");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIO_WIDTH), " 1.20");
    w.TypeText(TEV_IDC_DIO_NAME, "p12a");
    w.TypeText(TEV_IDC_DIO_WIDTH, "0.8");
    w.ClickItem(TEV_IDOK);
  });
  // Returns true when the dialog was confirmed, and by then the new values are in the entity
  // itself. The identifier passes through the same upper-casing as in the dialog: p12a becomes
  // P12A.
  EXPECT_TRUE(TevEditWithKindDialog(*door, nullptr));
  EXPECT_EQ(door->entityId, "P12A");
  EXPECT_DOUBLE_EQ(door->width, 0.8);
}

TEST_F(DioSettingsDialog, TheColourChosenInThePaletteGoesToTheButtonAndThePreviews) {
  CTevWindowSettingsDialog* seen = nullptr;
  ui_.ExpectDialog(TEV_DLG_DIO_SETTINGS, [&](TevMemoryDialogWindow& w) {
    // Queued inside the outer script, because the click on the colour button runs the palette to
    // its end before it returns.
    ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& palette) {
      EXPECT_FALSE(w.IsWindowEnabled());
      // Row 8, column 1: colour 45.
      palette.DoubleClick(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
      // The palette needs no OK: the double click and its release on the same cell choose the
      // colour and close it. Cells are 22 pixels wide and 20 high, so the added 10 puts the point
      // (32, 170) well inside the cell.
      palette.MouseUp(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
    });
    w.ClickAt(TEV_IDC_DIO_COLOR, 5, 5);
    EXPECT_TRUE(w.IsWindowEnabled());
    // The previews must change as soon as the palette closes, before the settings dialog is
    // confirmed.
    for (int which : {TEV_DIO_PLAN, TEV_DIO_SECTION, TEV_DIO_ELEVATION})
      EXPECT_EQ(seen->Preview(which).Color(), 45) << which;
    TevRecordingCanvas canvas;
    ASSERT_TRUE(w.PaintItem(TEV_IDC_DIO_PLAN_PREVIEW, canvas));
    EXPECT_TRUE(std::any_of(canvas.Shapes().begin(), canvas.Shapes().end(),
                            [](const auto& s) { return s.color == TevIndexColor(45); }));
    w.ClickItem(TEV_IDOK);
  });
  CTevWindowSettingsDialog dialog(nullptr, &drawing_, nullptr);
  seen = &dialog;
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  // The new colour reaches the settings only with OK; until then they hold the 3 from SetUp.
  EXPECT_EQ(DioSettings().Int(DioSet::Color), 45);
}

// Lines with no width, no height or no length at all still map to points
// inside the preview.
TEST(DioPreviewButton, LinesWithoutAreaStayInsideThePreview) {
  struct Case {
    const char* what;
    std::vector<GeoSegment2> lines;
  };
  const TevRect client{0, 0, 150, 90};
  // An upright line has no width and a level one no height, so a scale taken by dividing by that
  // extent would be infinite. The point case lacks both, and its two equal segments must both be
  // drawn.
  for (const Case& c : {Case{"upright", {{{1, 0}, {1, 2}}}}, Case{"level", {{{0, 3}, {4, 3}}}},
                        Case{"a point", {{{2, 2}, {2, 2}}, {{2, 2}, {2, 2}}}}}) {
    SCOPED_TRACE(c.what);
    CDrawableDIOButton preview;
    preview.SetDrawing(&c.lines, nullptr);
    TevRecordingCanvas canvas;
    preview.DrawItem(canvas, client, false, false);
    int lines = 0;
    for (const auto& s : canvas.Shapes()) {
      if (s.kind != TevRecordingCanvas::ShapeKind::Line) continue;
      ++lines;
      // The far edge counts as inside: x may be 150 and y may be 90.
      for (int x : {s.x1, s.x2}) EXPECT_TRUE(x >= 0 && x <= client.right) << x;
      for (int y : {s.y1, s.y2}) EXPECT_TRUE(y >= 0 && y <= client.bottom) << y;
    }
    // Without this count, a preview that skipped such lines would pass the range checks with
    // nothing drawn.
    EXPECT_EQ(lines, static_cast<int>(c.lines.size()));
  }
}
