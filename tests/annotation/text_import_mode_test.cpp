// Importing a text file as one text: the file's bytes read into lines, the
// DOS Turkish letters converted on request, and the text placed by two
// scripted clicks as one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/text_entity.h"
#include "annotation/text_import_mode.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/annotation/curve_mode_test_support.h"
#include "tests/annotation/text_test_support.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace text_import_mode_test {

// Checks text import at two levels: a table of raw byte strings goes through the file reader
// alone, then a fixture drives the interactive mode with a scripted file dialog and scripted mouse
// events. Both levels write real files into a temporary folder, so the reader works from disk. The
// mode tests queue the dialog's answer before the mode starts, then play the clicks and look at
// the drawing, the prompts, the notices and the undo steps.
struct ReadCase {
  const char* name;
  // Held as a std::string, not a C string, so that a case can carry a NUL byte inside its content.
  std::string bytes;
  bool convert;
  std::string text;  // UTF-8, lines parted by carriage returns
};

// Each case runs as its own test with its own temporary folder, so every case can use the same
// file name.
class ImportedTextReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ImportedTextReading, GivesTheLinesOfTheFile) {
  const ReadCase& c = GetParam();
  TevTempFolder folder;
  // The old content must be gone after the read; the empty file's case would fail if the reader
  // appended or left the string untouched.
  std::string text = "left over";
  ASSERT_TRUE(TevReadImportedText(folder.Write("in.txt", c.bytes), c.convert, &text));
  EXPECT_EQ(text, c.text);
}

// A line feed ends a line and does not open another: "A\n\nB\n" gives A, an empty line and B, so
// "A\r\rB" with no return at the end. The NUL case passes its length of 4, since a plain literal
// would stop after the A. The names become part of the test names, so they must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportedTextReading,
    testing::Values(
        ReadCase{"ThreeLinesEachEnded", "A\nB\nC\n", true, "A\rB\rC"},
        ReadCase{"LastLineNotEnded", "A\nB\nC", true, "A\rB\rC"},
        ReadCase{"CrLfEndings", "A\r\nB\r\nC\r\n", true, "A\rB\rC"},
        ReadCase{"EmptyFile", "", true, ""},
        ReadCase{"EmptyLinesKept", "A\n\nB\n", true, "A\r\rB"},
        ReadCase{"LongLineStaysOne", std::string(300, 'x') + "\n", true, std::string(300, 'x')},
        ReadCase{"DosLetterAndTabConverted", "\x9E\tX\n", true, "Ş X"},
        // Off, the bytes are what the Windows page makes of them: 0x80 is
        // the euro sign there, 0x9E no character at all.
        ReadCase{"DosLettersAndTabKeptWhenOff", "\x80\x9E\tX\n", false, "€?\tX"},
        ReadCase{"TwelveDosTurkishLetters", "\x80\x81\x87\x8D\x94\x98\x99\x9A\x9E\x9F\xA6\xA7", true,
                 "ÇüçıöİÖÜŞşĞğ"},
        ReadCase{"WindowsTurkishFileLeftAlone", "\xDE\xFE\xD0\xF0\xDD\xFD", true, "ŞşĞğİı"},
        ReadCase{"Utf8FileAsItStands", "Şişli\tÇarşı\r\nİzmir\n", true, "Şişli Çarşı\rİzmir"},
        ReadCase{"Utf8FileWithTabsWhenOff", "Şişli\tÇarşı\n", false, "Şişli\tÇarşı"},
        ReadCase{"NulBytesLeftOut", std::string("A\0B\n", 4), true, "AB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImportedTextReadingFails, ForAFileThatIsNotThere) {
  TevTempFolder folder;
  // A failed read must leave the caller's string as it was.
  std::string text = "kept";
  EXPECT_FALSE(TevReadImportedText(folder / "missing.txt", true, &text));
  EXPECT_EQ(text, "kept");
}

// The same Turkish text, once in UTF-8 and once in the DOS page, reads the same.
TEST(ImportedTextReadingEncodings, Utf8AndDosFilesGiveTheSameText) {
  TevTempFolder folder;
  std::string utf8, dos;
  ASSERT_TRUE(TevReadImportedText(folder.Write("u.txt", "Güneşli Ağaç İÇ Öğün\n"), true, &utf8));
  // The letter a is written \x61 because a hex escape takes in every hex digit after it: "\xA7a"
  // would be read as one oversized escape.
  ASSERT_TRUE(TevReadImportedText(folder.Write("d.txt", "G\x81ne\x9Fli A\xA7\x61\x87 \x98\x80 \x99\xA7\x81n\n"), true, &dos));
  EXPECT_EQ(utf8, "Güneşli Ağaç İÇ Öğün");
  EXPECT_EQ(dos, utf8);
}

// The constructor sets the text height to 0.5 for each test, so the placed height and the drop
// below the click can be worked out.
class TextImportTest : public CurveModeTest {
 protected:
  TextImportTest() {
    TevRegisterAnnotationKinds();
    Window().SetUserPolicy(answers_);
    TevGS().DrawingAids().SetDouble(TevDrawingAidsSettings::TextHeight, 0.5);
  }
  ~TextImportTest() override {
    for (const char* mode : {"TEV_DRAW_TEXT", "TEV_CHANGE_TEXT_MODE", "TEV_IMPORT_TEXT"}) TevUnregisterModeClass(mode);
  }
  std::vector<TEV_TEXT_ENTITY*> Texts() { return All<TEV_TEXT_ENTITY>(); }
  bool Running() { return CurveModeTest::Running<TEV_IMPORT_TEXT>(); }
  // Starts the import on a file of these bytes.
  void Import(const std::string& bytes) {
    // The answer has to be queued first, because the mode asks for its file while it starts.
    ui_.ExpectFile(folder_.Write("import.txt", bytes));
    CurveModeTest::Start<TEV_IMPORT_TEXT>(1306);
  }

  HalfEmFonts fonts_;
  TevScriptedUserInterface ui_;
  TevFixedAnswers answers_;
  TevTempFolder folder_;
};

TEST_F(TextImportTest, TwoClicksPlaceTheFileAsOneTextOfOneUndoStep) {
  // Taken before the import so that undo can be compared with the whole drawing, not just with the
  // number of texts.
  std::string before = TevDrawingBytes(drawing_);
  Import("A\nB\nC\n");
  ASSERT_EQ(ui_.FileDialogs().size(), 1u);
  EXPECT_EQ(ui_.FileDialogs()[0].title, "Import edilecek text dosyasını belirleyin");
  EXPECT_EQ(ui_.FileDialogs()[0].filter, "Text Dosyaları (*.txt)|*.txt|");
  EXPECT_FALSE(ui_.FileDialogs()[0].save);
  EXPECT_EQ(LastPrompt(), "Yazının yerleştirileceği noktayı belirleyin.");
  // Drops what was drawn so far, so that the four inverted lines counted next come from this one
  // mouse move.
  canvas_.Clear();
  Play(At("m", 20, 30));
  EXPECT_EQ(InvertedLines().size(), 4u) << "the text's box follows the cursor";
  Play(Click(2, 5));
  EXPECT_EQ(LastPrompt(), "Yazının açısını belirleyin.");
  EXPECT_TRUE(Texts().empty()) << "nothing is in the drawing before the second click";
  // The second click gives only the direction: from (2, 5) to (2, 8) is straight up, hence 90
  // degrees.
  Play(Click(2, 8));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Texts().size(), 1u);
  TEV_TEXT_ENTITY& text = *Texts()[0];
  EXPECT_EQ(text.Text(), "A\rB\rC");
  EXPECT_EQ(text.LineBreaks(), 2);
  EXPECT_DOUBLE_EQ(text.X[0], 2);
  EXPECT_DOUBLE_EQ(text.Y[0], 4.5) << "the text hangs a text height below the click";
  EXPECT_NEAR(text.planAngle, 90, 1e-9);
  EXPECT_DOUBLE_EQ(text.Height(), 0.5);
  EXPECT_GT(text.handle, 0);
  EXPECT_EQ(Steps(), 1);

  std::string after = TevDrawingBytes(drawing_);
  Window().Document().Undo();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
  Window().Document().Redo();
  // Redo must bring back the same bytes as the first placing, not merely an equal text.
  EXPECT_EQ(TevDrawingBytes(drawing_), after);
}

TEST_F(TextImportTest, AnEmptyFileIsPlacedAsAnEmptyText) {
  Import("");
  // Both clicks have y = 5 and the second lies to the right, so the angle is 0.
  Play(Click(2, 5) + Click(12, 5));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->Text(), "");
  EXPECT_EQ(Texts()[0]->LineBreaks(), 0);
  EXPECT_NEAR(Texts()[0]->planAngle, 0, 1e-9);
}

TEST_F(TextImportTest, TheCurrentFontAndHeightAreTaken) {
  // This is a copy; the changed height reaches the settings only through SetFont below.
  TevLogFont font = TevGS().DrawingAids().Font(TevDrawingAidsSettings::TextFont);
  font.height = 77;
  TevGS().DrawingAids().SetFont(TevDrawingAidsSettings::TextFont, font);
  TevGS().DrawingAids().SetDouble(TevDrawingAidsSettings::TextHeight, 1.25);
  Import("x\n");
  Play(Click(2, 5) + Click(12, 5));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->Font().height, 77);
  EXPECT_DOUBLE_EQ(Texts()[0]->Height(), 1.25);
  // The drop follows the current height: 5 - 1.25 = 3.75.
  EXPECT_DOUBLE_EQ(Texts()[0]->Y[0], 3.75);
}

TEST_F(TextImportTest, NothingIsMadeWhenTheDialogOrThePlacingIsCancelled) {
  ui_.ExpectFile("");
  CurveModeTest::Start<TEV_IMPORT_TEXT>(1306);
  // No click has been played yet, so the mode must have ended by itself during the start.
  EXPECT_FALSE(Running());

  Import("A\n");
  Play(Click(2, 5));
  // Comes after the first click, when the position is set but the angle is still open; the text
  // must not be left half placed.
  Play(At("r", 2, 8));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Texts().empty());
  // Covers both attempts: neither may leave an empty undo step behind.
  EXPECT_EQ(Steps(), 0);
}

TEST_F(TextImportTest, AFileThatCannotBeReadIsReportedAndEndsTheMode) {
  // The path lies in the test's own folder, where nothing was written under this name, so opening
  // it fails.
  ui_.ExpectFile(folder_ / "gone.txt");
  CurveModeTest::Start<TEV_IMPORT_TEXT>(1306);
  EXPECT_FALSE(Running());
  // Exactly one notice: the failure is reported once, through the policy given to the window in
  // the constructor.
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, 20130);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace text_import_mode_test
