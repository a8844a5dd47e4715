// The number boxes of the annotation settings dialogs, typed into and
// confirmed: a size is taken above zero and up to the drawing's range and
// refused with a message outside it, the field left as it was; a box that
// keeps its value on zero does so quietly; a text height may be zero
// where the settings take a text of no height; angles and offsets take
// any number in the drawing's range.
#include <gtest/gtest.h>

#include <string>

#include "annotation/bitmap_settings_dialog.h"
#include "annotation/dimension_settings_dialog.h"
#include "annotation/elevation_settings_dialog.h"
#include "annotation/hatch_settings_dialog.h"
#include "annotation/label_settings_dialog.h"
#include "annotation/level_mark_settings_dialog.h"
#include "annotation/text_defaults_dialog.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/program_resources.h"

namespace annotation_settings_limits_test {

// Checks dialog number boxes by running a table: a row names a box, the text typed into it, the
// message expected and the value its field should hold afterwards. Box() ties a dialog's control
// to a reader of one settings field, and TevCheckBoxTyping takes the row together with the
// scripted user interface that the fixture owns. The settings live in the shared TevGS(), so the
// fixture puts the tested records back to their defaults before the test, before each row and
// after the test.
class AnnotationSettingsLimits : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the program resources and the scripted
  // interface already exist when the records are reset.
  AnnotationSettingsLimits() { Defaults(); }
  // The settings outlive the fixture, so values typed here would otherwise still be there for a
  // later test in the same program. The body runs before the members are destroyed, and also when
  // an ASSERT has ended the test early.
  ~AnnotationSettingsLimits() override { Defaults(); }
  // Resets the records that the boxes below read. It is static and works on TevGS() alone, so the
  // table loop can call it again between rows. A box added for another settings record needs that
  // record reset here too, or a value accepted in one row would carry over into the next.
  static void Defaults() {
    TevSettingsDrawingAidsDefaults(TevGS().DrawingAids());
    TevSettingsLabelDefaults(TevGS().Label());
    TevSettingsLevelMarkDefaults(TevGS().LevelMark());
    TevSettingsElevationMarkDefaults(TevGS().ElevationMark());
    TevSettingsDimensionDefaults(TevGS().Dimension());
    TevSettingsBitmapDefaults(TevGS().Bitmap());
    TevSettingsHatchDefaults(TevGS().Hatch());
  }

  // Declared ahead of ui_, so it is constructed first and destroyed last, and outlives the
  // scripted interface.
  TevTestProgramResources resources_;
  TevScriptedUserInterface ui_;
};

// A box of a dialog that runs on the general settings alone.
TevDialogNumberBox Box(const char* name, int templateId, void (*open)(), int id, TevByteView (*record)(),
                       size_t field, bool whole = false) {
  // The reader calls record() anew each time it is asked, so it sees what the dialog has just
  // stored and not a copy from when the box was made. The flag whole has to match how the field is
  // stored, since it picks between reading an integer and a double; either way the result is
  // compared as a number.
  return {name, templateId, open, id, [=] { return whole ? record().Int(field) : record().Double(field); }};
}

TEST_F(AnnotationSettingsLimits, EachNumberBoxTakesWhatItsFieldCanHoldAndRefusesTheRestWithAMessage) {
  // Ends the test before a dialog is opened if the resources did not load; the fixture's
  // destructor still restores the defaults.
  ASSERT_TRUE(resources_.loaded);
  using Aids = TevDrawingAidsSettings;
  using Dim = TevDimensionSettings;
  using Elev = TevElevationMarkSettings;
  using Level = TevLevelMarkSettings;
  // Box() takes plain function pointers, and a lambda converts to one only while it captures
  // nothing. These openers, and the record readers after them, therefore have to reach their
  // settings through globals and not through locals of the test.
  auto textDefaults = [] { TevRunTextDefaultsDialog(nullptr, nullptr, nullptr, nullptr); };
  auto label = [] { TevRunLabelSettingsDialog(nullptr); };
  auto level = [] { TevRunLevelDimensionSettingsDialog(nullptr); };
  auto elevation = [] { TevRunElevationSettingsDialog(nullptr); };
  auto dimension = [] { TevRunDimensionSettingsDialog(nullptr); };
  auto bitmap = [] { TevRunBitmapSettingsDialog(nullptr); };
  auto hatch = [] { TevRunHatchSettingsDialog(nullptr); };
  auto aids = [] { return TevGS().DrawingAids(); };
  auto dim = [] { return TevGS().Dimension(); };
  auto elev = [] { return TevGS().ElevationMark(); };
  auto lvl = [] { return TevGS().LevelMark(); };
  // The table below keeps pointers to these boxes, so they must live as long as it does. A
  // trailing true marks a field stored as an integer. Fields of the same name can differ in this:
  // the text height is an integer in the level mark record but a double in the section level
  // record.
  const TevDialogNumberBox
      textHeight = Box("text height", TEV_DLG_TEXT_DEFAULTS, textDefaults, TEV_IDC_TEXT_DEFAULT_HEIGHT, aids,
                       Aids::TextHeight),
      lineSpacing = Box("line spacing", TEV_DLG_TEXT_DEFAULTS, textDefaults, TEV_IDC_TEXT_DEFAULT_SPACING, aids,
                        Aids::LineSpacing),
      labelHeight = Box("label height", TEV_DLG_LABEL_SETTINGS, label, TEV_IDC_LABEL_TEXT_HEIGHT,
                        [] { return TevGS().Label(); }, TevLabelSettings::TextHeight),
      levelSymbol = Box("level symbol", TEV_DLG_LEVEL_MARK_SETTINGS, level, TEV_IDC_LEVEL_SYMBOL_SIZE, lvl,
                        Level::SymbolSize, true),
      levelText = Box("level text height", TEV_DLG_LEVEL_MARK_SETTINGS, level, TEV_IDC_LEVEL_TEXT_HEIGHT, lvl,
                      Level::TextHeight, true),
      levelAngle = Box("level angle", TEV_DLG_LEVEL_MARK_SETTINGS, level, TEV_IDC_LEVEL_ANGLE, lvl,
                       Level::PlanAngle, true),
      elevText = Box("section level text height", TEV_DLG_ELEVATION_SETTINGS, elevation, TEV_IDC_ELEV_TEXT_HEIGHT,
                     elev, Elev::TextHeight),
      elevSymbol = Box("section level symbol", TEV_DLG_ELEVATION_SETTINGS, elevation, TEV_IDC_ELEV_SYMBOL_SIZE,
                       elev, Elev::SymbolSize),
      elevDecimals = Box("section level decimals", TEV_DLG_ELEVATION_SETTINGS, elevation, TEV_IDC_ELEV_DECIMALS,
                         elev, Elev::Decimals, true),
      dimText = Box("dimension text height", TEV_DLG_DIMENSION_SETTINGS, dimension, TEV_IDC_DIM_TEXT_HEIGHT, dim,
                    Dim::TextHeight),
      dimTick = Box("dimension tick", TEV_DLG_DIMENSION_SETTINGS, dimension, TEV_IDC_DIM_TICK_SIZE, dim,
                    Dim::TickSize),
      dimRows = Box("dimension row spacing", TEV_DLG_DIMENSION_SETTINGS, dimension, TEV_IDC_DIM_ROW_SPACING, dim,
                    Dim::RowSpacing),
      dimOffset = Box("dimension offset", TEV_DLG_DIMENSION_SETTINGS, dimension, TEV_IDC_DIM_OFFSET_DISTANCE, dim,
                      Dim::OffsetDistance),
      dimDecimals = Box("dimension decimals", TEV_DLG_DIMENSION_SETTINGS, dimension, TEV_IDC_DIM_DECIMALS, dim,
                        Dim::Decimals, true),
      bitmapWidth = Box("bitmap width", TEV_DLG_BITMAP_SETTINGS, bitmap, TEV_IDC_BITMAP_WIDTH,
                        [] { return TevGS().Bitmap(); }, TevBitmapSettings::Width),
      bitmapHeight = Box("bitmap height", TEV_DLG_BITMAP_SETTINGS, bitmap, TEV_IDC_BITMAP_HEIGHT,
                         [] { return TevGS().Bitmap(); }, TevBitmapSettings::Height),
      hatchSpacing = Box("hatch spacing", TEV_DLG_HATCH_SETTINGS, hatch, TEV_IDC_HATCH_SPACING1,
                         [] { return TevGS().Hatch(); }, TevHatchSettings::SimpleSpacingX),
      hatchScale = Box("hatch scale", TEV_DLG_HATCH_SETTINGS, hatch, TEV_IDC_HATCH_SCALE,
                       [] { return TevGS().Hatch(); }, TevHatchSettings::Scale),
      hatchAngle = Box("hatch angle", TEV_DLG_HATCH_SETTINGS, hatch, TEV_IDC_HATCH_ANGLE,
                       [] { return TevGS().Hatch(); }, TevHatchSettings::Angle);
  // Expected from boxes that cannot store zero, whether they refuse a typed zero, as the dimension
  // text does, or quietly keep their value, as the label height does.
  const char* size = kTevDrawingSizeRefused;
  // Expected for a negative or too large entry in boxes that can store zero, the numbers of
  // decimals included.
  const char* sizeOrZero = kTevDrawingSizeOrNoneRefused;
  // Columns: the box, the typed text with a decimal comma, the message or nullptr where none is
  // expected, and the field's value afterwards. A refused row, or a zero that is quietly passed
  // over, expects the default. The value is in the field's own unit, which may differ from the
  // typed one: "250" in the dimension text box is stored as 0.25.
  const TevBoxTyping typings[] = {
      // The text defaults take a text of no height.
      {&textHeight, "0,8", nullptr, 0.8},
      {&textHeight, "0", nullptr, 0},
      {&textHeight, "-3", sizeOrZero, 0.5},
      {&textHeight, "10000000,5", sizeOrZero, 0.5},
      {&textHeight, "1e12", sizeOrZero, 0.5},
      {&lineSpacing, "0", nullptr, 0},
      {&lineSpacing, "-0,1", sizeOrZero, 0.2},
      // A label keeps its height on zero.
      {&labelHeight, "0,6", nullptr, 0.6},
      {&labelHeight, "0", nullptr, 0.35},
      {&labelHeight, "-3", size, 0.35},
      {&labelHeight, "10000001", size, 0.35},
      {&labelHeight, "1e12", size, 0.35},
      // Level marks: whole millimetres and degrees.
      {&levelSymbol, "300", nullptr, 300},
      {&levelSymbol, "0", size, 200},
      {&levelSymbol, "-3", size, 200},
      {&levelSymbol, "10000001", size, 200},
      {&levelSymbol, "1000000000000", size, 200},
      {&levelText, "0", nullptr, 0},
      {&levelText, "-3", sizeOrZero, 200},
      {&levelAngle, "-45", nullptr, -45},
      {&levelAngle, "1000000000000", kTevBeyondDrawingRefused, 0},
      // Section level marks: millimetres; the symbol turns over by a sign;
      // more than 20 decimals are 20.
      {&elevText, "250", nullptr, 250},
      {&elevText, "0", nullptr, 0},
      {&elevText, "-3", sizeOrZero, 200},
      {&elevText, "10000000,5", sizeOrZero, 200},
      {&elevText, "1e12", sizeOrZero, 200},
      {&elevSymbol, "-400", nullptr, -400},
      {&elevDecimals, "25", nullptr, 20},
      {&elevDecimals, "-1", sizeOrZero, 2},
      // Dimensions: the text and ticks in millimetres, the rows in metres.
      {&dimText, "250", nullptr, 0.25},
      {&dimText, "0", size, 0.15},
      {&dimText, "-3", size, 0.15},
      {&dimText, "10000000,5", size, 0.15},
      {&dimText, "1e12", size, 0.15},
      {&dimTick, "-75", size, 0.075},
      {&dimRows, "0,6", nullptr, 0.6},
      {&dimRows, "0", size, 0.4},
      {&dimRows, "1e12", size, 0.4},
      {&dimOffset, "-0,5", nullptr, -0.5},
      {&dimDecimals, "0", nullptr, 0},
      {&dimDecimals, "-1", sizeOrZero, 2},
      // Pictures and hatches keep their sizes on zero.
      {&bitmapWidth, "4", nullptr, 4},
      {&bitmapWidth, "0", nullptr, 3},
      {&bitmapWidth, "-3", size, 3},
      {&bitmapWidth, "10000001", size, 3},
      {&bitmapWidth, "1e12", size, 3},
      {&bitmapHeight, "-2", size, 2},
      {&hatchSpacing, "0,2", nullptr, 0.2},
      {&hatchSpacing, "0", nullptr, 0.4},
      {&hatchSpacing, "-3", size, 0.4},
      {&hatchSpacing, "10000001", size, 0.4},
      {&hatchSpacing, "1e12", size, 0.4},
      {&hatchScale, "-1", size, 1},
      {&hatchAngle, "-30", nullptr, -30},
  };
  for (const TevBoxTyping& typing : typings) {
    // Makes the rows independent of their order. The second row stores a text height of 0, and the
    // third, refused, expects 0.5; without this reset it would find the 0 left by the row before.
    Defaults();
    TevCheckBoxTyping(ui_, typing);
  }
}

}  // namespace annotation_settings_limits_test
