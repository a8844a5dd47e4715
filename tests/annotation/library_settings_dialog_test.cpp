// The library settings dialog run on a window in memory over group files
// written for each test: the groups listed by title, a page of six
// previews with its scroll bar, the chosen object's sizes becoming scale
// factors, an arrow held down turning the chosen preview (its timer ticked
// by hand, so nothing sleeps), and damaged group files reported and
// listed without failing the dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "annotation/library_preview_button.h"
#include "annotation/library_settings_dialog.h"
#include "platform/memory_dialog_window.h"
#include "tests/annotation/library_fixture.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/scripted_user_interface.h"

namespace {

// One degree in radians. The preview's azimuth and polar angle are in radians, so a turn stated in
// degrees goes through this: 50 * kDegree is about 0.8727.
constexpr double kDegree = 3.14159265358979323846 / 180;

// Runs the dialog against the scripted interface in ui_, which opens the window in memory and
// keeps the message boxes for Messages(). Group files go to the KTP folder, where the base fixture
// has already put MOBILYA.KTP; a test that writes that name replaces it, another name adds a group
// beside it.
class LibraryDialogTest : public LibraryFixture {
 protected:
  // Runs the dialog; the script works it and may leave it open (then it
  // is cancelled). The dialog's result.
  int Run(const std::function<void(CTevLibrarySettingsDialog&, TevMemoryDialogWindow&)>& script) {
    // The handler below holds references to this local and to the script, so both have to outlive
    // RunModal; the handler is run from inside that call.
    CTevLibrarySettingsDialog dialog(nullptr);
    ui_.ExpectDialog(TEV_DLG_LIBRARY_SETTINGS, [&](TevMemoryDialogWindow& window) {
      script(dialog, window);
      // A script that clicked OK has already ended the window. Cancelling it again would be a
      // second answer, so item 2 is clicked only while the window is still open.
      if (!window.Ended()) window.ClickItem(2);
    });
    return dialog.RunModal();
  }
  // Texts of the message boxes in the order they were shown, so a test can compare both the
  // wording and the sequence.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& box : ui_.Boxes()) out.push_back(box.text);
    return out;
  }
  void Group(const std::string& name, const std::string& text) { folder_.Write("KTP/" + name, text); }
  // Builds n item names, `first` counting as one of them. Odd positions follow a blank and even
  // ones a line break, so Items(4) gives "MASA.IDK tabure.idk", a new line, then "masa.idk
  // tabure.idk". This makes the reader meet both separators and lower-case names. With n below 2
  // the result is just `first`.
  static std::string Items(int n, const std::string& first = "MASA.IDK") {
    std::string out = first;
    for (int i = 1; i < n; ++i) out += i % 2 ? " tabure.idk" : "\nmasa.idk";
    return out;
  }

  TevScriptedUserInterface ui_;
};

TEST_F(LibraryDialogTest, OpensOnTheSettingsObjectWithItsSizesAndPage) {
  TevGS().Library().SetDouble(TevLibrarySettings::ScaleX, 2);
  Use("TABURE.IDK");
  // Set once more after Use, so that the dialog opens on a scale of 2 whatever Use leaves in the
  // settings.
  TevGS().Library().SetDouble(TevLibrarySettings::ScaleX, 2);
  Run([](CTevLibrarySettingsDialog& d, TevMemoryDialogWindow& w) {
    EXPECT_EQ(d.Groups().size(), 1u);
    EXPECT_EQ(w.ListBox(TEV_IDC_LIBRARY_GROUPS)->GetText(0), "MOBILYA");
    // Items count from 0 within their group, so the settings' object is the second one and its
    // preview, not the first, carries the choice.
    EXPECT_EQ(d.SelectedItem(), 1);
    EXPECT_TRUE(d.Preview(1).Selected());
    EXPECT_FALSE(d.Preview(0).Selected());
    EXPECT_EQ(w.ItemText(TEV_IDC_LIBRARY_NAME), "Tabure");
    EXPECT_EQ(w.ItemText(TEV_IDC_LIBRARY_OWN_X), "0.4");
    // The own width 0.4 times the stored factor 2. The edit boxes show real sizes; the settings
    // hold factors.
    EXPECT_EQ(w.ItemText(TEV_IDC_LIBRARY_SIZE_X), "0.8") << "the settings' scale";
    EXPECT_EQ(w.ItemText(TEV_IDC_LIBRARY_SIZE_Y), "0.4");
    EXPECT_NE(d.Preview(0).Record(), nullptr);
    EXPECT_NE(d.Preview(2).Record(), nullptr) << "a plan symbol shows in plan";
    EXPECT_EQ(d.Preview(3).Record(), nullptr);
    // In milliseconds: ten ticks make a second, which is what the arrow test below counts on.
    EXPECT_EQ(w.TimerPeriod(TEV_LIBRARY_TIMER), 100);
  });
}

// Each typed size is divided by the object's own size: 2 / 0.5 = 4, 0.25 / 0.25 = 1 and 1 / 2 =
// 0.5. The angle and elevation are stored as typed.
TEST_F(LibraryDialogTest, TypedSizesBecomeScaleFactorsOfTheObjectsOwnSizes) {
  TevLibraryFileBuilder half = TevLibraryBox(0.5, 0.25, 2);
  folder_.Write("KTP/YARIM.IDK", half.Bytes());
  // Replaces the fixture's group, so that the object named in the settings is found in a listed
  // group when the dialog opens.
  Group("MOBILYA.KTP", "[TANIMLAMA]\nMobilya\n[ELEMANLAR]\nYARIM.IDK\n");
  Use("YARIM.IDK");
  int result = Run([](CTevLibrarySettingsDialog&, TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LIBRARY_SIZE_X, "2");
    w.SetItemText(TEV_IDC_LIBRARY_SIZE_Y, "0.25");
    w.SetItemText(TEV_IDC_LIBRARY_SIZE_Z, "1");
    w.SetItemText(TEV_IDC_LIBRARY_ANGLE, "-45");
    w.SetItemText(TEV_IDC_LIBRARY_ELEVATION, "0.3");
    w.SetCheck(TEV_IDC_LIBRARY_CLOSED, TEV_BST_CHECKED);
    w.ClickItem(1);
  });
  EXPECT_EQ(result, TEV_IDOK);
  TevByteView s = TevGS().Library();
  EXPECT_DOUBLE_EQ(s.Double(TevLibrarySettings::ScaleX), 4);
  EXPECT_DOUBLE_EQ(s.Double(TevLibrarySettings::ScaleY), 1);
  EXPECT_DOUBLE_EQ(s.Double(TevLibrarySettings::ScaleZ), 0.5);
  EXPECT_DOUBLE_EQ(s.Double(TevLibrarySettings::Angle), -45);
  EXPECT_DOUBLE_EQ(s.Double(TevLibrarySettings::Elevation), 0.3);
  EXPECT_EQ(s.Byte(TevLibrarySettings::Closed), 1);
  // OK stores the names of the object and its group along with the numbers, both without a folder.
  EXPECT_EQ(s.Text(TevLibrarySettings::ObjectFile, TevLibrarySettings::ObjectFileSize), "YARIM.IDK");
  EXPECT_EQ(s.Text(TevLibrarySettings::GroupFile, TevLibrarySettings::GroupFileSize), "MOBILYA.KTP");
}

// A size is no size below zero nor beyond the drawing's range: refused
// with a message, the scale as it was. Zero is what a flat object shows
// and gives it no size in that direction.
TEST_F(LibraryDialogTest, SizesBelowZeroOrBeyondTheDrawingAreRefusedWithAMessage) {
  TevLibraryFileBuilder half = TevLibraryBox(0.5, 0.25, 2);
  folder_.Write("KTP/YARIM.IDK", half.Bytes());
  Group("MOBILYA.KTP", "[TANIMLAMA]\nMobilya\n[ELEMANLAR]\nYARIM.IDK\n");
  Use("YARIM.IDK");
  using L = TevLibrarySettings;
  // A new dialog for every typing, so no text left in a box by the row before can reach the next
  // one.
  auto open = [] { CTevLibrarySettingsDialog(nullptr).RunModal(); };
  // Gives back a function and not a number: the factor has to be read after the dialog has closed,
  // while this table is built before it opens.
  auto scale = [](size_t field) { return [field] { return TevGS().Library().Double(field); }; };
  const TevDialogNumberBox x{"x", TEV_DLG_LIBRARY_SETTINGS, open, TEV_IDC_LIBRARY_SIZE_X, scale(L::ScaleX)},
      z{"z", TEV_DLG_LIBRARY_SETTINGS, open, TEV_IDC_LIBRARY_SIZE_Z, scale(L::ScaleZ)};
  // Box, typed text, expected refusal (null when accepted) and the factor afterwards. The own
  // sizes are 0.5 in x and 2 in z, so an accepted "2" in x gives 2 / 0.5 = 4 and "0" gives 0. A
  // refused row must leave the starting factor of 1.
  const TevBoxTyping typings[] = {
      {&x, "2", nullptr, 4},
      {&x, "0", nullptr, 0},
      {&x, "-1", kTevDrawingSizeOrNoneRefused, 1},
      {&x, "10000000,5", kTevDrawingSizeOrNoneRefused, 1},
      {&x, "1e12", kTevDrawingSizeOrNoneRefused, 1},
      {&z, "-2", kTevDrawingSizeOrNoneRefused, 1},
  };
  for (const TevBoxTyping& typing : typings) {
    // Accepted rows change the factor. Without this reset the "-1" row would start from the 0
    // stored by the row before it and not from the 1 it expects.
    for (size_t field : {L::ScaleX, L::ScaleY, L::ScaleZ}) TevGS().Library().SetDouble(field, 1);
    TevCheckBoxTyping(ui_, typing);
  }
}

TEST_F(LibraryDialogTest, HoldingAnArrowForASecondTurnsTheChosenPreviewFiftyDegrees) {
  Run([](CTevLibrarySettingsDialog& d, TevMemoryDialogWindow& w) {
    CTevLibraryPreviewButton& chosen = d.SelectedPreview();
    ASSERT_NE(chosen.Record(), nullptr);
    // Taken before the arrow is pressed, as the checks below compare against the view the dialog
    // opened with.
    const double azimuth = chosen.View().azimuth, scale = chosen.Scale();
    w.MouseDown(TEV_IDC_LIBRARY_LEFT, 2, 2);
    EXPECT_EQ(d.ArrowDirection(), TEV_LIBRARY_TURN_LEFT);
    // Ten ticks of 100 ms stand for the second. A step is 5 degrees, so the ticks alone account
    // for the 50 degrees and the press itself adds no turn.
    for (int tick = 0; tick < 10; ++tick) w.TickTimers();
    w.MouseUp(TEV_IDC_LIBRARY_LEFT, 2, 2);
    // The azimuth may wrap at a full turn, so the difference is brought into -pi to pi. Going from
    // 6.2 by 50 degrees ends at about 0.79; the plain difference is -5.41, the remainder 0.873.
    double turned = std::remainder(chosen.View().azimuth - azimuth, 2 * 3.14159265358979323846);
    EXPECT_NEAR(turned, 50 * kDegree, 1e-6);
    EXPECT_DOUBLE_EQ(chosen.Scale(), scale) << "the object keeps its size while it turns";
    // A tick after the release must change nothing, which shows that the release and not the end
    // of the ticks stopped the turn.
    w.TickTimers();
    EXPECT_NEAR(std::remainder(chosen.View().azimuth - azimuth, 2 * 3.14159265358979323846), 50 * kDegree, 1e-6)
        << "let go, it stops";
    EXPECT_EQ(d.ArrowDirection(), 0);
  });
}

// Works on a preview button alone, with no dialog or timer, calling RotateView directly. 72 steps
// of 5 degrees make the full 360.
TEST_F(LibraryDialogTest, SeventyTwoStepsBringTheAzimuthBackAndBelowZeroThePolarAngleFlips) {
  CTevLibraryPreviewButton button;
  button.SetDrawingArea(100, 80);
  TevLibraryData box;
  std::string bytes = TevLibraryBox(1, 1, 1).Bytes();
  ASSERT_TRUE(box.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // The button is given a copy of its own; `box` stays with the test, which makes the hidden-edge
  // variant from it further down.
  button.SetLibrary(std::make_unique<TevLibraryData>(box));
  const GeoSpherical start = button.View();
  const size_t segments = button.Segments().size();
  // Edges are counted by face, so the box's 12 edges, each shared by two faces, come to 6 * 4 = 24
  // segments.
  EXPECT_EQ(segments, 24u) << "six faces of four visible edges";
  for (int i = 0; i < 72; ++i) button.RotateView(TEV_LIBRARY_TURN_LEFT);
  EXPECT_NEAR(std::remainder(button.View().azimuth - start.azimuth, 2 * 3.14159265358979323846), 0, 1e-6);
  // The azimuth is kept from going negative; the small allowance is for rounding gathered over 72
  // additions.
  EXPECT_GE(button.View().azimuth, -1e-7);
  // Brings the polar angle so near zero that one more step has to pass it. The bound of 100 ends
  // the loop should the angle never get there.
  for (int i = 0; i < 100 && button.View().polar > 0.08; ++i) button.RotateView(TEV_LIBRARY_TURN_DOWN);
  double azimuth = button.View().azimuth;
  button.RotateView(TEV_LIBRARY_TURN_DOWN);
  EXPECT_GT(button.View().polar, 0) << "raised by pi";
  // Passing the pole also turns the azimuth by half a circle, so that the view carries on over the
  // top instead of jumping to another side.
  EXPECT_NEAR(std::remainder(button.View().azimuth - azimuth - 3.1415926536, 2 * 3.14159265358979323846), 0, 1e-6);

  TevLibraryData hidden = box;
  // Each of the four low bits hides one edge of the face: 1 + 2 + 4 + 8 = 15 hides them all.
  for (TevLibraryFace& f : hidden.faces) f.flags = 15;
  button.SetLibrary(std::make_unique<TevLibraryData>(hidden));
  EXPECT_TRUE(button.Segments().empty()) << "a face with all four edges hidden gives no line";
}

TEST_F(LibraryDialogTest, AnObjectWithoutWidthIsFittedByItsHeightAlone) {
  CTevLibraryPreviewButton button;
  button.SetDrawingArea(100, 50);
  TevLibraryFileBuilder flat;
  // A width of zero cannot be divided into the 100 pixels available, so the fit has to come from
  // the height: 50 / 2 = 25 pixels a metre.
  flat.size[0] = 0, flat.size[1] = 2, flat.size[4] = 0;
  flat.Line({0, 0, 0, 0, 2, 0});
  TevLibraryData d;
  std::string bytes = flat.Bytes();
  ASSERT_TRUE(d.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  button.SetLibrary(std::make_unique<TevLibraryData>(d));
  EXPECT_DOUBLE_EQ(button.Scale(), 25) << "50 pixels over 2 m";
  TevRecordingCanvas canvas;
  button.DrawItem(canvas, {0, 0, 106, 56}, false, false);
  bool vertical = false;
  // Looks for one vertical line of exactly 50 pixels. The length matters: a line running the full
  // 56 pixels of the button's rectangle must not pass for the object.
  for (const auto& shape : canvas.Shapes())
    vertical |= shape.kind == TevRecordingCanvas::ShapeKind::Line && shape.x1 == shape.x2 &&
                std::abs(shape.y1 - shape.y2) == 50;
  EXPECT_TRUE(vertical) << "the plan line drawn 50 pixels long";
}

TEST_F(LibraryDialogTest, EightItemsMakeTwoPagesTheSecondShowingTheLastTwo) {
  Group("MOBILYA.KTP", "[TANIMLAMA]\nMobilya\n[ELEMANLAR]\n" + Items(8) + "\n");
  Run([](CTevLibrarySettingsDialog& d, TevMemoryDialogWindow& w) {
    int low = -1, high = -1;
    w.ScrollRange(TEV_IDC_LIBRARY_SCROLL, &low, &high);
    EXPECT_EQ(low, 0);
    // The range is in pages, not items: eight items at six a page give pages 0 and 1.
    EXPECT_EQ(high, 1);
    // One line down moves a whole page, so the first item shown becomes 6.
    d.OnVScroll(w, TEV_SB_LINEDOWN, 0, TEV_IDC_LIBRARY_SCROLL);
    EXPECT_EQ(d.FirstItem(), 6);
    EXPECT_NE(d.Preview(0).Record(), nullptr);
    EXPECT_NE(d.Preview(1).Record(), nullptr);
    for (int k = 2; k < 6; ++k) EXPECT_EQ(d.Preview(k).Record(), nullptr) << k;
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(d.Preview(k).Selected()) << "the chosen item is on the first page";
    // A click chooses the page's first item plus the preview's place: 6 + 1 = 7. The click on
    // place 4 below would give 10, past the last item, and leaves the choice at 7.
    w.ClickItem(TEV_IDC_LIBRARY_PAGE_FIRST + 1);
    EXPECT_EQ(d.SelectedItem(), 7);
    w.ClickItem(TEV_IDC_LIBRARY_PAGE_FIRST + 4);
    EXPECT_EQ(d.SelectedItem(), 7) << "an empty preview chooses nothing";
  });
}

// The list box is sorted by upper-cased title while the table of groups is not, so a list row is
// no index into the table. The dialog finds the group by its title, which is why equal titles lead
// to the same group.
TEST_F(LibraryDialogTest, TitlesAreListedSortedAndTheFirstOfTwoEqualTitlesIsShown) {
  Group("B.KTP", "[TANIMLAMA]\nyatak\n[ELEMANLAR]\ntabure.idk\n");
  Group("C.KTP", "[TANIMLAMA]\nAydınlatma\n[ELEMANLAR]\nmasa.idk masa.idk\n");
  Group("D.KTP", "[TANIMLAMA]\nyatak\n[ELEMANLAR]\nmasa.idk sembol.idk masa.idk\n");
  Run([](CTevLibrarySettingsDialog& d, TevMemoryDialogWindow& w) {
    TevListBox* list = w.ListBox(TEV_IDC_LIBRARY_GROUPS);
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetText(0), "AYDıNLATMA") << "a to z upper-cased only";
    EXPECT_EQ(list->GetText(1), "MOBILYA");
    EXPECT_EQ(list->GetText(2), "YATAK");
    EXPECT_EQ(d.Groups()[0].fileName, "B.KTP") << "the table keeps the search's order";
    // Row 3 is the second YATAK. The search by title stops at B.KTP, table entry 0, whose single
    // item is the stool; D.KTP would have shown a table first.
    w.SelectItem(TEV_IDC_LIBRARY_GROUPS, 3);
    EXPECT_EQ(d.Group(), 0) << "both YATAK entries show the first such group";
    EXPECT_EQ(d.SelectedItem(), 0);
    EXPECT_EQ(w.ItemText(TEV_IDC_LIBRARY_NAME), "Tabure");
  });
}

TEST_F(LibraryDialogTest, DamagedGroupFilesAreReportedAndListedWithoutFailing) {
  // The heading must match to the end of its line. The blank after the bracket hides it, so the
  // group gets a title of 11 blanks and no items.
  Group("A.KTP", "[TANIMLAMA] \nBosluklu\n[ELEMANLAR]\nmasa.idk\n");
  // Here the title's heading is right and the items' heading is not: the message names the missing
  // section, and the title is blank all the same.
  Group("B.KTP", "[TANIMLAMA]\nUcuncu\n[ELEMAN]\nmasa.idk\n");
  // An empty title is no damage and raises no message. The names of 150 and 400 characters are
  // skipped, and the valid one between them is still read.
  Group("C.KTP", "[TANIMLAMA]\n\n[ELEMANLAR]\n" + std::string(150, 'X') + " masa.idk " + std::string(400, 'y') +
                     "\n");
  // Two boxes for three odd files: A.KTP and B.KTP are reported, C.KTP is not.
  ui_.ExpectBox(TEV_IDOK);
  ui_.ExpectBox(TEV_IDOK);
  Run([](CTevLibrarySettingsDialog& d, TevMemoryDialogWindow&) {
    ASSERT_EQ(d.Groups().size(), 4u);
    EXPECT_EQ(d.Groups()[0].title, std::string(11, ' ')) << "a blank after the bracket";
    EXPECT_TRUE(d.Groups()[0].items.empty());
    EXPECT_EQ(d.Groups()[1].title, std::string(11, ' '));
    EXPECT_EQ(d.Groups()[2].title, "C.KTP") << "an empty title shows the file's name";
    ASSERT_EQ(d.Groups()[2].items.size(), 1u) << "items no file name can be are passed over";
    EXPECT_EQ(d.Groups()[2].items[0], "MASA.IDK");
  });
  std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Dosya problemi...(TANIMLAMA)");
  EXPECT_EQ(messages[1], "Dosya problemi...(ELEMANLAR)");
}

TEST_F(LibraryDialogTest, WithoutGroupFilesOkActsAsCancelAndTheSettingsStay) {
  // Removes the fixture's single group file but leaves the folder, so the search runs and finds
  // nothing.
  std::filesystem::remove(folder_.Path() / "KTP" / "MOBILYA.KTP");
  ui_.ExpectBox(TEV_IDOK);
  int result = Run([](CTevLibrarySettingsDialog& d, TevMemoryDialogWindow& w) {
    EXPECT_TRUE(d.Groups().empty());
    EXPECT_EQ(w.ListBox(TEV_IDC_LIBRARY_GROUPS)->GetCount(), 0);
    // With no group there is no object to store, so OK has to end as a cancel and leave the
    // settings' object name as it was.
    w.ClickItem(1);
  });
  EXPECT_EQ(result, TEV_IDCANCEL);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Dosya problemi...(KTP)");
  EXPECT_TRUE(TevGS().Library().Text(TevLibrarySettings::ObjectFile, TevLibrarySettings::ObjectFileSize) == "MASA.IDK");
}

}  // namespace
