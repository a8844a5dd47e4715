// The size boxes of the structure's settings dialogs, typed and confirmed
// with OK: a size within what the box takes is stored; a zero the box keeps
// is kept without a word; a number outside is refused with the message
// that says what the box takes, the dialog stays open with the focus in the
// box and nothing is stored. Boxes that rightly take any sign (offsets,
// elevations) still take a negative.
#include <gtest/gtest.h>

#include <string>

#include "model/drawing_aids.h"
#include "model/general_settings.h"
#include "structure/axis_border_dialog.h"
#include "structure/axis_settings_dialog.h"
#include "structure/beam_settings_dialog.h"
#include "structure/column_settings_dialog.h"
#include "structure/foundation_settings_dialog.h"
#include "structure/singular_foundation_settings_dialog.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/number_box_refusal.h"

namespace {

// The border dialog has no rows in kFields, for its margins belong to the drawing; Stored and the
// loop of the test treat it apart.
enum class Dialog { kBeam, kColumn, kFoundation, kFooting, kAxis, kAxisBorder };

// Where each box's value is kept, and the value it starts from.
struct Field {
  Dialog dialog;
  int id;
  // Handed to SetDouble and Double of the view that Record returns for the dialog, so the constant
  // has to come from that dialog's own settings class.
  size_t field;
  // What a refused box must still hold afterwards. It differs from the numbers typed in the
  // refused cases, or a wrong store would go unnoticed.
  double start;
};
// SetUp writes these values into the settings, and Stored looks a box up by dialog and id
// together. A box that a case types into needs a row here, unless it is a border box, or Stored
// reports a failure. Sizes start above zero, so a zero that was ignored (beam width, still 0.25)
// can be told from a zero that was stored (footing width, now 0).
constexpr Field kFields[] = {
    {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, TevBeamSettings::Width, 0.25},
    {Dialog::kBeam, TEV_IDC_BEAM_HEIGHT, TevBeamSettings::Height, 0.5},
    {Dialog::kBeam, TEV_IDC_BEAM_NAME_HEIGHT, TevBeamSettings::NameTextHeight, 0.2},
    {Dialog::kBeam, TEV_IDC_BEAM_SIZE_HEIGHT, TevBeamSettings::SizeTextHeight, 0.15},
    {Dialog::kBeam, TEV_IDC_BEAM_ELEVATION, TevBeamSettings::Elevation, 0},
    {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_X, TevColumnSettings::SizeX, 0.5},
    {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_Y, TevColumnSettings::SizeY, 0.25},
    {Dialog::kColumn, TEV_IDC_COLUMN_NAME_HEIGHT, TevColumnSettings::NameTextHeight, 0.3},
    {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_HEIGHT, TevColumnSettings::SizeTextHeight, 0.2},
    {Dialog::kColumn, TEV_IDC_COLUMN_PLASTER_THICKNESS, TevColumnSettings::PlasterThickness, 0.02},
    {Dialog::kColumn, TEV_IDC_COLUMN_OFFSET_X, TevColumnSettings::OffsetX, 0.1},
    {Dialog::kFoundation, TEV_IDC_FOUND_WIDTH, TevContinuousFoundationSettings::Width, 0.6},
    {Dialog::kFoundation, TEV_IDC_FOUND_HEIGHT, TevContinuousFoundationSettings::Height, 1.2},
    {Dialog::kFoundation, TEV_IDC_FOUND_UPPER_H1, TevContinuousFoundationSettings::UpperHeight1, 0.4},
    {Dialog::kFoundation, TEV_IDC_FOUND_UNDER_H2, TevContinuousFoundationSettings::UnderHeight2, 0.4},
    {Dialog::kFoundation, TEV_IDC_FOUND_UPPER_WIDTH, TevContinuousFoundationSettings::UpperWidth, 0.5},
    {Dialog::kFoundation, TEV_IDC_FOUND_NAME_HEIGHT, TevContinuousFoundationSettings::NameTextHeight, 0.25},
    {Dialog::kFoundation, TEV_IDC_FOUND_ELEVATION, TevContinuousFoundationSettings::Elevation, 0},
    {Dialog::kFooting, TEV_IDC_SFOUND_WIDTH, TevSingleFootingSettings::SizeX, 1.2},
    {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT, TevSingleFootingSettings::SizeY, 1.0},
    {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT_AT_COLUMN, TevSingleFootingSettings::HeightAtColumn, 0.6},
    {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT_AT_SIDE, TevSingleFootingSettings::HeightAtSide, 0.4},
    {Dialog::kFooting, TEV_IDC_SFOUND_SIZE_HEIGHT, TevSingleFootingSettings::SizeTextHeight, 0.2},
    {Dialog::kFooting, TEV_IDC_SFOUND_DELTA_X, TevSingleFootingSettings::OffsetX, 0.1},
    {Dialog::kAxis, TEV_IDC_AXIS_LABEL_RADIUS, TevAxisSettings::LabelRadius, 0.5},
    {Dialog::kAxis, TEV_IDC_AXIS_INFO_HEIGHT, TevAxisSettings::InfoTextHeight, 0.2},
    {Dialog::kAxis, TEV_IDC_AXIS_LEFT_DELTA, TevAxisSettings::LeftDelta, 1},
};

// The margin a border box edits, each starting at 4 m.
double* BorderMargin(TevBorderMargins& m, int id) {
  // Ids other than left, right and top end at the bottom margin without a complaint, so a new
  // border box needs a branch of its own. The pointer leads into m and is good as long as m lives.
  return id == TEV_IDC_AXIS_BORDER_LEFT ? &m.left : id == TEV_IDC_AXIS_BORDER_RIGHT ? &m.right
         : id == TEV_IDC_AXIS_BORDER_TOP ? &m.top : &m.bottom;
}

// Gives a view and not a copy: numbers written through it land in the global settings, which SetUp
// relies on when it copies them right after writing.
TevByteView Record(Dialog dialog) {
  switch (dialog) {
    case Dialog::kBeam: return TevGS().Beam();
    case Dialog::kColumn: return TevGS().Column();
    case Dialog::kFoundation: return TevGS().ContinuousFoundation();
    case Dialog::kFooting: return TevGS().SingleFooting();
    // Takes the axis dialog and would take the border dialog as well, whose margins are not kept
    // here; Stored answers for that one before it gets this far.
    default: return TevGS().Axis();
  }
}

class StructureDialogLimits : public StoryFixture {
 protected:
  void SetUp() override {
    // The starts are written first and the copy is taken after, so start_ holds the numbers of
    // kFields and not whatever stood in the settings before.
    for (const Field& f : kFields) Record(f.dialog).SetDouble(f.field, f.start);
    start_ = TevGS();
  }
  void TearDown() override {
    // The chosen tab of these two dialogs is reached through the class and not through an object,
    // so it outlives the dialog. Set back to 0, it does not carry over into a later test.
    CTevColumnSettingsDialog::SelectedTab() = 0;
    CTevSingularFoundationSettingsDialog::SelectedTab() = 0;
  }

  // Reads what is kept and not what the box shows: the drawing's number for a border margin, else
  // the one in the settings.
  double Stored(Dialog dialog, int id) {
    if (dialog == Dialog::kAxisBorder) return *BorderMargin(Drawing().BorderMargins(), id);
    for (const Field& f : kFields)
      if (f.dialog == dialog && f.id == id) return Record(dialog).Double(f.field);
    ADD_FAILURE() << "no field for box " << id;
    return 0;
  }

  // Opens one dialog with the script that plays in it. RunModal returns once the dialog is closed,
  // so the script has to be registered before that call, under the id of the dialog that opens.
  // Each branch may move the script away, since one branch runs per call.
  void Run(Dialog dialog, TevScriptedUserInterface::DialogScript script) {
    switch (dialog) {
      case Dialog::kBeam: {
        ui_.ExpectDialog(TEV_DLG_BEAM_SETTINGS, std::move(script));
        CTevBeamSettingsDialog(nullptr, &Drawing(), nullptr, TEV_DLG_BEAM_SETTINGS).RunModal();
        break;
      }
      case Dialog::kColumn: {
        ui_.ExpectDialog(TEV_DLG_COLUMN_SETTINGS, std::move(script));
        CTevColumnSettingsDialog(nullptr, &Drawing()).RunModal();
        break;
      }
      case Dialog::kFoundation: {
        ui_.ExpectDialog(TEV_DLG_FOUNDATION_SETTINGS, std::move(script));
        CTevFoundationSettingsDialog(nullptr, &Drawing(), nullptr).RunModal();
        break;
      }
      case Dialog::kFooting: {
        ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, std::move(script));
        CTevSingularFoundationSettingsDialog(nullptr, &Drawing(), nullptr).RunModal();
        break;
      }
      case Dialog::kAxis: {
        ui_.ExpectDialog(TEV_DLG_AXIS_SETTINGS, std::move(script));
        TevDrawingAids naming;
        CTevAxisSettingsDialog(nullptr, naming, nullptr, false).RunModal();
        break;
      }
      case Dialog::kAxisBorder: {
        ui_.ExpectDialog(TEV_DLG_AXIS_BORDER, std::move(script));
        CTevAxisBorderSettingsDialog(nullptr, Window()).RunModal();
        break;
      }
    }
  }

  TevGeneralSettings start_;
};

}  // namespace

TEST_F(StructureDialogLimits, ASizeOutsideWhatItsBoxTakesIsRefusedAndLeavesTheSettings) {
  // In order: the dialog, the box, the text typed, the number stored afterwards and the refusal
  // message, null where none is expected. Zero has three outcomes: a beam width of 0 keeps 0.25 in
  // silence, a footing width of 0 is stored, a foundation width of 0 is refused. The upper limit
  // of a section belongs to the range: a beam width of 1000 is stored and 1000,01 is refused. The
  // beam rows also show that comma and point both work as decimal mark.
  const TevTypedBoxCase<Dialog> cases[] = {
      // A beam's section: more than zero, at most the analyses' size; a
      // zero keeps the one stored. Its label heights: more than zero.
      {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, "0,3", 0.3, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, "0", 0.25, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, "-3", 0.25, kTevMemberSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, "1000", 1000, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, "1000,01", 0.25, kTevMemberSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_WIDTH, "1e12", 0.25, kTevMemberSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_HEIGHT, "0.6", 0.6, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_HEIGHT, "0", 0.5, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_HEIGHT, "-0.5", 0.5, kTevMemberSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_HEIGHT, "1001", 0.5, kTevMemberSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_NAME_HEIGHT, "0.3", 0.3, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_NAME_HEIGHT, "0", 0.2, kTevDrawingSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_NAME_HEIGHT, "-3", 0.2, kTevDrawingSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_SIZE_HEIGHT, "10000001", 0.15, kTevDrawingSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_SIZE_HEIGHT, "1e12", 0.15, kTevDrawingSizeRefused},
      {Dialog::kBeam, TEV_IDC_BEAM_ELEVATION, "-3", -3, nullptr},
      {Dialog::kBeam, TEV_IDC_BEAM_ELEVATION, "1e12", 0, kTevBeyondDrawingRefused},
      // A column's section likewise; its plaster may be none.
      {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_X, "0.4", 0.4, nullptr},
      {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_X, "0", 0.5, nullptr},
      {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_X, "-3", 0.5, kTevMemberSizeRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_Y, "1000.5", 0.25, kTevMemberSizeRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_Y, "1e12", 0.25, kTevMemberSizeRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_NAME_HEIGHT, "0", 0.3, kTevDrawingSizeRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_SIZE_HEIGHT, "-0.2", 0.2, kTevDrawingSizeRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_PLASTER_THICKNESS, "0", 0, nullptr},
      {Dialog::kColumn, TEV_IDC_COLUMN_PLASTER_THICKNESS, "-0.02", 0.02, kTevMemberSizeOrNoneRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_PLASTER_THICKNESS, "1e12", 0.02, kTevMemberSizeOrNoneRefused},
      {Dialog::kColumn, TEV_IDC_COLUMN_OFFSET_X, "-3", -3, nullptr},
      // A continuous foundation: the stem's width and height are refused
      // at zero; the projection heights keep their value at zero; a
      // projection may be none.
      {Dialog::kFoundation, TEV_IDC_FOUND_WIDTH, "0.7", 0.7, nullptr},
      {Dialog::kFoundation, TEV_IDC_FOUND_WIDTH, "0", 0.6, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_HEIGHT, "0", 1.2, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_HEIGHT, "-3", 1.2, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_HEIGHT, "1000.001", 1.2, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_HEIGHT, "1e12", 1.2, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_UPPER_H1, "0", 0.4, nullptr},
      {Dialog::kFoundation, TEV_IDC_FOUND_UPPER_H1, "-0.4", 0.4, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_UNDER_H2, "2000", 0.4, kTevMemberSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_UPPER_WIDTH, "0", 0, nullptr},
      {Dialog::kFoundation, TEV_IDC_FOUND_UPPER_WIDTH, "-0.5", 0.5, kTevMemberSizeOrNoneRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_NAME_HEIGHT, "0", 0.25, kTevDrawingSizeRefused},
      {Dialog::kFoundation, TEV_IDC_FOUND_ELEVATION, "-3", -3, nullptr},
      // A single footing stores a zero size as typed, nothing below it.
      {Dialog::kFooting, TEV_IDC_SFOUND_WIDTH, "1.5", 1.5, nullptr},
      {Dialog::kFooting, TEV_IDC_SFOUND_WIDTH, "0", 0, nullptr},
      {Dialog::kFooting, TEV_IDC_SFOUND_WIDTH, "-3", 1.2, kTevMemberSizeOrNoneRefused},
      {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT, "1000.1", 1.0, kTevMemberSizeOrNoneRefused},
      {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT, "1e12", 1.0, kTevMemberSizeOrNoneRefused},
      {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT_AT_COLUMN, "-0.6", 0.6, kTevMemberSizeOrNoneRefused},
      {Dialog::kFooting, TEV_IDC_SFOUND_HEIGHT_AT_SIDE, "1e12", 0.4, kTevMemberSizeOrNoneRefused},
      {Dialog::kFooting, TEV_IDC_SFOUND_SIZE_HEIGHT, "0", 0.2, kTevDrawingSizeRefused},
      {Dialog::kFooting, TEV_IDC_SFOUND_DELTA_X, "-3", -3, nullptr},
      // An axis label's radius and the information height may be zero.
      {Dialog::kAxis, TEV_IDC_AXIS_LABEL_RADIUS, "0.6", 0.6, nullptr},
      {Dialog::kAxis, TEV_IDC_AXIS_LABEL_RADIUS, "0", 0, nullptr},
      {Dialog::kAxis, TEV_IDC_AXIS_LABEL_RADIUS, "-3", 0.5, kTevDrawingSizeOrNoneRefused},
      {Dialog::kAxis, TEV_IDC_AXIS_INFO_HEIGHT, "10000001", 0.2, kTevDrawingSizeOrNoneRefused},
      {Dialog::kAxis, TEV_IDC_AXIS_INFO_HEIGHT, "1e12", 0.2, kTevDrawingSizeOrNoneRefused},
      {Dialog::kAxis, TEV_IDC_AXIS_LEFT_DELTA, "-3", -3, nullptr},
      // The border's margins: zero puts the border on the contour.
      {Dialog::kAxisBorder, TEV_IDC_AXIS_BORDER_LEFT, "2", 2, nullptr},
      {Dialog::kAxisBorder, TEV_IDC_AXIS_BORDER_LEFT, "0", 0, nullptr},
      {Dialog::kAxisBorder, TEV_IDC_AXIS_BORDER_TOP, "-3", 4, kTevDrawingSizeOrNoneRefused},
      {Dialog::kAxisBorder, TEV_IDC_AXIS_BORDER_BOTTOM, "10000001", 4, kTevDrawingSizeOrNoneRefused},
      {Dialog::kAxisBorder, TEV_IDC_AXIS_BORDER_RIGHT, "1e12", 4, kTevDrawingSizeOrNoneRefused},
  };
  for (const auto& c : cases) {
    // The cases share the same lines of code, so a failure needs the box id and the typed text to
    // say which one it was.
    SCOPED_TRACE(std::to_string(c.id) + " typed " + c.typed);
    // Takes back what the case before stored. After the beam width of 1000 is accepted, the next
    // case expects 0.25 to survive a refusal, which fails if the 1000 is still there.
    TevGS() = start_;
    // The margins are no part of the settings restored above, so they are set back on their own; 4
    // is the number the refused border cases expect.
    Drawing().BorderMargins() = {4, 4, 4, 4};
    // The first function takes the finished script and opens the dialog with it; the second lets
    // the helper look up the stored number for itself. Both capture c by reference, which lives
    // for this iteration.
    TevTypeAndConfirm(
        ui_, [&](TevScriptedUserInterface::DialogScript script) { Run(c.dialog, std::move(script)); }, c.id, c.typed,
        c.message, [&] { return Stored(c.dialog, c.id); });
    // Read when the dialog has closed. For a refused text this is the start value again: -3 in the
    // column's first size box leaves 0.5. The comparison allows a difference in the last few bits,
    // for an accepted number was converted from text.
    EXPECT_DOUBLE_EQ(Stored(c.dialog, c.id), c.stored);
  }
}
