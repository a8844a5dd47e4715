// The size and count boxes of the settings dialogs of walls, slabs, doors
// and windows and rooms, typed and confirmed with OK: what lies within
// what the box takes is stored; a zero the box keeps is kept without a
// word; a number outside is refused with the message that says what the box
// takes, the dialog stays open with the focus in the box and nothing is
// stored. Boxes that rightly take any sign (elevations, the door label's
// measures) still take a negative.
#include <gtest/gtest.h>

#include <string>

#include "elements/dio_dim_settings_dialog.h"
#include "elements/dio_settings_dialog.h"
#include "elements/place_dialog.h"
#include "elements/slab_settings_dialog.h"
#include "elements/wall_settings_dialog.h"
#include "model/general_settings.h"
#include "tests/elements/dio_symbol_fixture.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/scripted_user_interface.h"

namespace {

enum class Dialog { kSlab, kWall, kDio, kDioLabel, kPlace };

// Where each box's value is kept, whether it is a whole number, and the
// value it starts from.
struct Field {
  Dialog dialog;
  int id;
  size_t field;
  bool whole;
  double start;
};
constexpr Field kFields[] = {
    {Dialog::kSlab, TEV_IDC_SLAB_THICKNESS, TevSlabSettings::Thickness, false, 0.12},
    {Dialog::kSlab, TEV_IDC_SLAB_ELEVATION, TevSlabSettings::RibbedElevation, false, -0.05},
    {Dialog::kSlab, TEV_IDC_SLAB_CIRCLE_DIAMETER, TevSlabSettings::NameCircleDiameter, false, 0.6},
    {Dialog::kSlab, TEV_IDC_SLAB_RIB_WIDTH, TevSlabSettings::RibWidth, false, 0.12},
    {Dialog::kSlab, TEV_IDC_SLAB_WAFFLE_HEIGHT, TevSlabSettings::WaffleHeight, false, 0.5},
    {Dialog::kSlab, TEV_IDC_SLAB_RIB_TYPE1_COUNT, TevSlabSettings::RibType1C, true, 1},
    {Dialog::kSlab, TEV_IDC_SLAB_WAFFLE_TYPE2_COUNT, TevSlabSettings::WaffleType2C, true, 1},
    {Dialog::kSlab, TEV_IDC_SLAB_RIB_TYPE2, TevSlabSettings::RibType2, true, -1},
    {Dialog::kSlab, TEV_IDC_SLAB_FINITE_ELEMENT, TevSlabSettings::FiniteElementWidth, false, 0.4},
    {Dialog::kWall, TEV_IDC_WALL_THICKNESS, TevWallSettings::Thickness, false, 0.2},
    {Dialog::kWall, TEV_IDC_WALL_HEIGHT, TevWallSettings::Height, false, 2.85},
    {Dialog::kWall, TEV_IDC_WALL_ELEVATION, TevWallSettings::Elevation, false, 0},
    {Dialog::kDio, TEV_IDC_DIO_WIDTH, TevDioSettings::Width, false, 1.2},
    {Dialog::kDio, TEV_IDC_DIO_THICKNESS, TevDioSettings::Thickness, false, 0.1},
    {Dialog::kDio, TEV_IDC_DIO_HEIGHT, TevDioSettings::Height, false, 1.4},
    {Dialog::kDio, TEV_IDC_DIO_SILL, TevDioSettings::SillHeight, false, 0.9},
    {Dialog::kDioLabel, TEV_IDC_DIO_LABEL_DIAMETER, TevDioSettings::LabelRadius, false, 0.5},
    {Dialog::kDioLabel, TEV_IDC_DIO_LABEL_TEXT_HEIGHT, TevDioSettings::LabelSize1, false, 0.15},
    {Dialog::kPlace, TEV_IDC_PLACE_THICKNESS, TevSlabSettings::Thickness, false, 0.12},
    {Dialog::kPlace, TEV_IDC_PLACE_NAME_HEIGHT, TevSlabSettings::RoomNameHeight, false, 0.2},
    {Dialog::kPlace, TEV_IDC_PLACE_LINE_GAP, TevSlabSettings::RoomTextGap, false, 0.05},
    {Dialog::kPlace, TEV_IDC_PLACE_ELEVATION, TevSlabSettings::PlainElevation, false, -0.05},
};

TevByteView Record(Dialog dialog) {
  switch (dialog) {
    case Dialog::kWall: return TevGS().Wall();
    case Dialog::kDio:
    case Dialog::kDioLabel: return TevGS().Dio();
    default: return TevGS().Slab();
  }
}

const Field& FieldOf(Dialog dialog, int id) {
  for (const Field& f : kFields)
    if (f.dialog == dialog && f.id == id) return f;
  ADD_FAILURE() << "no field for box " << id;
  return kFields[0];
}

class ElementDialogLimits : public DioSymbolFixture {
 protected:
  void SetUp() override {
    DioSymbolFixture::SetUp();
    // pen2.dio: 1.2 wide, 0.1 deep, 1.4 high.
    Symbol("pen2.dio", Drawing({1.2, 0.1, 0, 0}, {{0, 0, 1.2, 0.1}}), Drawing({0.1, 1.4, 0, 0}, {{0, 0, 0, 1.4}}),
           Drawing({1.2, 1.4, 0, 0}, {{0, 0, 1.2, 1.4}}));
    TevGS().Dio().SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, "pen2.dio");
    TevGS().Wall().SetDouble(TevWallSettings::Offset, 0.1);
    for (const Field& f : kFields) {
      if (f.whole) Record(f.dialog).SetInt(f.field, static_cast<int32_t>(f.start));
      else Record(f.dialog).SetDouble(f.field, f.start);
    }
    start_ = TevGS();
  }
  void TearDown() override {
    CTevSlabSettingsDialog::SelectedTab() = 0;
    CTevWallSettingsDialog::SelectedTab() = 0;
    CTevPlaceDialog::SelectedTab() = 0;
    DioSymbolFixture::TearDown();
  }

  static double Stored(Dialog dialog, int id) {
    const Field& f = FieldOf(dialog, id);
    return f.whole ? Record(dialog).Int(f.field) : Record(dialog).Double(f.field);
  }

  void Run(Dialog dialog, TevScriptedUserInterface::DialogScript script) {
    switch (dialog) {
      case Dialog::kSlab: {
        ui_.ExpectDialog(TEV_DLG_SLAB_SETTINGS, std::move(script));
        CTevSlabSettingsDialog(nullptr, &drawing_, nullptr).RunModal();
        break;
      }
      case Dialog::kWall: {
        ui_.ExpectDialog(TEV_DLG_WALL_SETTINGS, std::move(script));
        CTevWallSettingsDialog(nullptr).RunModal();
        break;
      }
      case Dialog::kDio: {
        ui_.ExpectDialog(TEV_DLG_DIO_SETTINGS, std::move(script));
        CTevWindowSettingsDialog(nullptr, &drawing_, nullptr).RunModal();
        break;
      }
      case Dialog::kDioLabel: {
        ui_.ExpectDialog(TEV_DLG_DIO_LABEL_SETTINGS, std::move(script));
        CTevDioDimSettingsDialog(nullptr).RunModal();
        break;
      }
      case Dialog::kPlace: {
        ui_.ExpectDialog(TEV_DLG_PLACE_SETTINGS, std::move(script));
        CTevPlaceDialog(nullptr, nullptr).RunModal();
        break;
      }
    }
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings start_;
};

}  // namespace

TEST_F(ElementDialogLimits, ASizeOrCountOutsideWhatItsBoxTakesIsRefusedAndLeavesTheSettings) {
  const TevTypedBoxCase<Dialog> cases[] = {
      // A slab's thickness: more than zero, at most the analyses' size.
      // Its rib and waffle sizes may be zero; a count is at least one.
      {Dialog::kSlab, TEV_IDC_SLAB_THICKNESS, "0,15", 0.15, nullptr},
      {Dialog::kSlab, TEV_IDC_SLAB_THICKNESS, "0", 0.12, kTevMemberSizeRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_THICKNESS, "-3", 0.12, kTevMemberSizeRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_THICKNESS, "1000.01", 0.12, kTevMemberSizeRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_THICKNESS, "1e12", 0.12, kTevMemberSizeRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_CIRCLE_DIAMETER, "0", 0.6, kTevDrawingSizeRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_CIRCLE_DIAMETER, "10000001", 0.6, kTevDrawingSizeRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_RIB_WIDTH, "0", 0, nullptr},
      {Dialog::kSlab, TEV_IDC_SLAB_RIB_WIDTH, "-0.12", 0.12, kTevMemberSizeOrNoneRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_WAFFLE_HEIGHT, "1e12", 0.5, kTevMemberSizeOrNoneRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_RIB_TYPE1_COUNT, "3", 3, nullptr},
      {Dialog::kSlab, TEV_IDC_SLAB_RIB_TYPE1_COUNT, "0", 1, kTevCountRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_WAFFLE_TYPE2_COUNT, "-2", 1, kTevCountRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_WAFFLE_TYPE2_COUNT, "10000001", 1, kTevCountRefused},
      {Dialog::kSlab, TEV_IDC_SLAB_RIB_TYPE2, "-3", -3, nullptr},
      {Dialog::kSlab, TEV_IDC_SLAB_ELEVATION, "-3", -3, nullptr},
      // The finite element size keeps its value at zero and falls back to
      // its default below it.
      {Dialog::kSlab, TEV_IDC_SLAB_FINITE_ELEMENT, "0", 0.4, nullptr},
      {Dialog::kSlab, TEV_IDC_SLAB_FINITE_ELEMENT, "-0.3", 0.25, nullptr},
      // A wall's thickness and height: more than zero, at most the
      // analyses' size.
      {Dialog::kWall, TEV_IDC_WALL_THICKNESS, "0.25", 0.25, nullptr},
      {Dialog::kWall, TEV_IDC_WALL_THICKNESS, "0", 0.2, kTevMemberSizeRefused},
      {Dialog::kWall, TEV_IDC_WALL_THICKNESS, "-3", 0.2, kTevMemberSizeRefused},
      {Dialog::kWall, TEV_IDC_WALL_HEIGHT, "3", 3, nullptr},
      {Dialog::kWall, TEV_IDC_WALL_HEIGHT, "0", 2.85, kTevMemberSizeRefused},
      {Dialog::kWall, TEV_IDC_WALL_HEIGHT, "-3", 2.85, kTevMemberSizeRefused},
      {Dialog::kWall, TEV_IDC_WALL_HEIGHT, "1000.5", 2.85, kTevMemberSizeRefused},
      {Dialog::kWall, TEV_IDC_WALL_HEIGHT, "1e12", 2.85, kTevMemberSizeRefused},
      {Dialog::kWall, TEV_IDC_WALL_ELEVATION, "-3", -3, nullptr},
      // A door's sizes keep their value at zero.
      {Dialog::kDio, TEV_IDC_DIO_WIDTH, "0.8", 0.8, nullptr},
      {Dialog::kDio, TEV_IDC_DIO_WIDTH, "0", 1.2, nullptr},
      {Dialog::kDio, TEV_IDC_DIO_WIDTH, "-3", 1.2, kTevMemberSizeRefused},
      {Dialog::kDio, TEV_IDC_DIO_THICKNESS, "1000.01", 0.1, kTevMemberSizeRefused},
      {Dialog::kDio, TEV_IDC_DIO_HEIGHT, "1e12", 1.4, kTevMemberSizeRefused},
      {Dialog::kDio, TEV_IDC_DIO_SILL, "-0.3", -0.3, nullptr},
      // The door label's measures take zero and negatives, within the
      // drawing.
      {Dialog::kDioLabel, TEV_IDC_DIO_LABEL_DIAMETER, "0", 0, nullptr},
      {Dialog::kDioLabel, TEV_IDC_DIO_LABEL_DIAMETER, "-3", -3, nullptr},
      {Dialog::kDioLabel, TEV_IDC_DIO_LABEL_TEXT_HEIGHT, "1e12", 0.15, kTevBeyondDrawingRefused},
      // A room's slab thickness and text sizes may be zero.
      {Dialog::kPlace, TEV_IDC_PLACE_THICKNESS, "0.15", 0.15, nullptr},
      {Dialog::kPlace, TEV_IDC_PLACE_THICKNESS, "0", 0, nullptr},
      {Dialog::kPlace, TEV_IDC_PLACE_THICKNESS, "-3", 0.12, kTevMemberSizeOrNoneRefused},
      {Dialog::kPlace, TEV_IDC_PLACE_THICKNESS, "1000.1", 0.12, kTevMemberSizeOrNoneRefused},
      {Dialog::kPlace, TEV_IDC_PLACE_THICKNESS, "1e12", 0.12, kTevMemberSizeOrNoneRefused},
      {Dialog::kPlace, TEV_IDC_PLACE_NAME_HEIGHT, "0", 0, nullptr},
      {Dialog::kPlace, TEV_IDC_PLACE_NAME_HEIGHT, "-0.2", 0.2, kTevDrawingSizeOrNoneRefused},
      {Dialog::kPlace, TEV_IDC_PLACE_LINE_GAP, "10000001", 0.05, kTevDrawingSizeOrNoneRefused},
      {Dialog::kPlace, TEV_IDC_PLACE_ELEVATION, "-3", -3, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " typed " + c.typed);
    TevGS() = start_;
    TevTypeAndConfirm(
        ui_, [&](TevScriptedUserInterface::DialogScript script) { Run(c.dialog, std::move(script)); }, c.id, c.typed,
        c.message, [&] { return Stored(c.dialog, c.id); });
    EXPECT_DOUBLE_EQ(Stored(c.dialog, c.id), c.stored);
  }
}
