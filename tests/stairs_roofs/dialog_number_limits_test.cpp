// The size boxes of the roof, roof plane and stair settings dialogs, typed
// and confirmed with OK: a size within what the box takes is stored; a
// zero the box keeps is kept without a word; a number outside is refused
// with the message that says what the box takes, the dialog stays open with
// the focus in the box and nothing is stored. Boxes that rightly take any
// sign (elevations, overhangs, offsets, angles) still take a negative.
#include <gtest/gtest.h>

#include <string>

#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "stairs_roofs/roof_plane_settings_dialog.h"
#include "stairs_roofs/roof_settings_dialog.h"
#include "stairs_roofs/stair_settings_dialog.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"

namespace {

using RoofF = TevRoofSettings;
using PlaneF = TevRoofPlaneSettings;
using StairF = TevStairSettings;

// The stair boxes by their controls.
constexpr int kStairWidth = 10160;  // "Tip 1" width, template dimension 0
constexpr int kStairWell = 10140;   // "Tip 2" well width, template dimension 5
constexpr int kSpiralAngle = 10230;
constexpr int kSpiralWidth = 10210;
constexpr int kSpiralRadius = 10220;
constexpr int kRailingHeight = 10450;
constexpr int kSlabThickness = 10280;
constexpr int kNumberHeight = 10530;
constexpr int kNumberX = 10510;

// A box: its dialog (by the kind whose settings it edits), its control,
// where its value is kept and the value it starts from.
struct Field {
  int kind;
  int id;
  size_t field;
  double start;
};
constexpr Field kFields[] = {
    {TEV_TYPE_ROOF, TEV_IDC_ROOF_THICKNESS, RoofF::ThicknessCm, 12},
    {TEV_TYPE_ROOF, TEV_IDC_ROOF_GUTTER_DEPTH, RoofF::GutterHeight, 10},
    {TEV_TYPE_ROOF, TEV_IDC_ROOF_GUTTER_WIDTH, RoofF::GutterThickness, 15},
    {TEV_TYPE_ROOF, TEV_IDC_ROOF_OVERHANG, RoofF::EaveOverhang, 0.4},
    {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_THICKNESS, PlaneF::ThicknessCm, 10},
    {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_ANGLE, PlaneF::SlopeAngle, 30},
    {TEV_TYPE_STAIR, kStairWidth, StairF::TypeDimensions, 1.2},
    {TEV_TYPE_STAIR, kStairWell, StairF::TypeDimensions + 8 * 5, 0.2},
    {TEV_TYPE_STAIR, kSpiralAngle, StairF::Spiral1, 270},
    {TEV_TYPE_STAIR, kSpiralWidth, StairF::Spiral2, 1},
    {TEV_TYPE_STAIR, kSpiralRadius, StairF::Spiral3, 0.3},
    {TEV_TYPE_STAIR, kRailingHeight, StairF::RailingHeight, 0.9},
    {TEV_TYPE_STAIR, kSlabThickness, StairF::LastStepSlabThickness, 0.12},
    {TEV_TYPE_STAIR, kNumberHeight, StairF::StepNumberHeight, 0.1},
    {TEV_TYPE_STAIR, kNumberX, StairF::StepNumberX, 0.1},
};

TevByteView Record(int kind) {
  return kind == TEV_TYPE_ROOF ? TevGS().Roof() : kind == TEV_TYPE_ROOF_PLANE ? TevGS().RoofPlane() : TevGS().Stair();
}

int TemplateOf(int kind) {
  return kind == TEV_TYPE_ROOF ? TEV_DLG_ROOF_SETTINGS
         : kind == TEV_TYPE_ROOF_PLANE ? TEV_DLG_ROOF_PLANE_SETTINGS : TEV_DLG_STAIR_SETTINGS;
}

double Stored(int kind, int id) {
  for (const Field& f : kFields)
    if (f.kind == kind && f.id == id) return Record(kind).Double(f.field);
  ADD_FAILURE() << "no field for box " << id;
  return 0;
}

class RoofAndStairDialogLimits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    saved_ = TevGS();
    for (const Field& f : kFields) Record(f.kind).SetDouble(f.field, f.start);
    start_ = TevGS();
  }
  void TearDown() override { TevGS() = saved_; }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_, start_;
};

}  // namespace

TEST_F(RoofAndStairDialogLimits, ASizeOutsideWhatItsBoxTakesIsRefusedAndLeavesTheSettings) {
  const TevTypedBoxCase<int> cases[] = {
      // A roof's thickness and gutter in centimetres: a zero keeps the size
      // stored; nothing at or below zero nor beyond a member's size.
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_THICKNESS, "15", 15, nullptr},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_THICKNESS, "0", 12, nullptr},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_THICKNESS, "-3", 12, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_THICKNESS, "100000.5", 12, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_THICKNESS, "1e12", 12, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_GUTTER_DEPTH, "-10", 10, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_GUTTER_WIDTH, "1e12", 15, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF, TEV_IDC_ROOF_OVERHANG, "-0.3", -0.3, nullptr},
      {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_THICKNESS, "20", 20, nullptr},
      {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_THICKNESS, "0", 10, nullptr},
      {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_THICKNESS, "-3", 10, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_THICKNESS, "1e12", 10, kTevMemberCentimetresRefused},
      {TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_ANGLE, "-30", -30, nullptr},
      // A stair's sizes keep their value at zero; the slab under the last
      // step and the step numbers may be none.
      {TEV_TYPE_STAIR, kStairWidth, "1.5", 1.5, nullptr},
      {TEV_TYPE_STAIR, kStairWidth, "0", 1.2, nullptr},
      {TEV_TYPE_STAIR, kStairWidth, "-3", 1.2, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kStairWidth, "1000.01", 1.2, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kStairWidth, "1e12", 1.2, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kStairWell, "-0.2", 0.2, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kSpiralWidth, "1e12", 1, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kSpiralRadius, "-0.3", 0.3, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kSpiralAngle, "-90", -90, nullptr},
      {TEV_TYPE_STAIR, kRailingHeight, "0", 0.9, nullptr},
      {TEV_TYPE_STAIR, kRailingHeight, "-0.9", 0.9, kTevMemberSizeRefused},
      {TEV_TYPE_STAIR, kSlabThickness, "0", 0, nullptr},
      {TEV_TYPE_STAIR, kSlabThickness, "-0.12", 0.12, kTevMemberSizeOrNoneRefused},
      {TEV_TYPE_STAIR, kSlabThickness, "1e12", 0.12, kTevMemberSizeOrNoneRefused},
      {TEV_TYPE_STAIR, kNumberHeight, "0", 0, nullptr},
      {TEV_TYPE_STAIR, kNumberHeight, "-3", 0.1, kTevDrawingSizeOrNoneRefused},
      {TEV_TYPE_STAIR, kNumberHeight, "10000001", 0.1, kTevDrawingSizeOrNoneRefused},
      {TEV_TYPE_STAIR, kNumberX, "-0.1", -0.1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " typed " + c.typed);
    TevGS() = start_;
    auto run = [&](TevScriptedUserInterface::DialogScript script) {
      ui_.ExpectDialog(TemplateOf(c.dialog), std::move(script));
      EXPECT_EQ(TevRunKindSettingsDialog(c.dialog, nullptr), c.message == nullptr);
    };
    TevTypeAndConfirm(ui_, run, c.id, c.typed, c.message, [&] { return Stored(c.dialog, c.id); });
    EXPECT_DOUBLE_EQ(Stored(c.dialog, c.id), c.stored);
  }
}
