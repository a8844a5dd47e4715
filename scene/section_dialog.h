#pragma once
// The settings of a section on three pages: what it takes (its name and
// designation, the stories, the kinds of objects), how its line is marked
// in plan, and the colours and hatches of the drawing it is made into.
// It edits the current section settings of the general settings; whoever
// runs it for a stored section puts that section's settings there first
// and takes them back after OK. A box refused on OK leaves the settings
// as they were.
#include <array>
#include <cstdint>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/pattern_button.h"
#include "controls/tab_control.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_SECTION = 10390;
enum : int {
  TEV_IDC_SECTION_NAME = 10000,
  TEV_IDC_SECTION_DESIGNATION = 10001,
  TEV_IDC_SECTION_ACTIVE_STORY = 10002,
  TEV_IDC_SECTION_WHOLE_PROJECT = 10003,
  TEV_IDC_SECTION_DRAW_LINE = 10004,
  TEV_IDC_SECTION_SELECTED_ONLY = 10005,
  TEV_IDC_SECTION_WALLS = 10006,
  TEV_IDC_SECTION_ROOFS = 10007,
  TEV_IDC_SECTION_STAIRS = 10008,
  TEV_IDC_SECTION_FOUNDATIONS = 10009,
  TEV_IDC_SECTION_STRUCTURAL_SLABS = 10010,
  TEV_IDC_SECTION_ARCHITECTURAL_SLABS = 10011,
  TEV_IDC_SECTION_BEAMS = 10012,
  TEV_IDC_SECTION_COLUMNS = 10013,
  TEV_IDC_SECTION_LIBRARY = 10014,
  TEV_IDC_SECTION_FONT = 10015,
  TEV_IDC_SECTION_TEXT_HEIGHT = 10016,
  TEV_IDC_SECTION_LINE_TYPE = 10017,
  TEV_IDC_SECTION_MARKER_TICK = 10018,
  TEV_IDC_SECTION_MARKER_ARROW = 10019,
  TEV_IDC_SECTION_MARKER_FILLED = 10020,
  TEV_IDC_SECTION_MARKER_SIZE = 10021,
  TEV_IDC_SECTION_LINE_COLOR = 10022,
  TEV_IDC_SECTION_TEXT_COLOR = 10023,
  TEV_IDC_SECTION_TEXT_LEVEL = 10024,
  TEV_IDC_SECTION_CUT_COLOR = 10034,
  TEV_IDC_SECTION_VISIBLE_COLOR = 10035,
  TEV_IDC_SECTION_FAR_COLOR = 10036,
  TEV_IDC_SECTION_FAR_DISTANCE = 10037,
  TEV_IDC_SECTION_HATCH_WALLS = 10038,
  TEV_IDC_SECTION_HATCH_ROOFS = 10039,
  TEV_IDC_SECTION_HATCH_CONCRETE = 10040,
  TEV_IDC_SECTION_WALL_PATTERN = 10041,
  TEV_IDC_SECTION_ROOF_PATTERN = 10042,
  TEV_IDC_SECTION_CONCRETE_BITMAP = 10043,
  TEV_IDC_SECTION_CONCRETE_VECTOR = 10044,
  TEV_IDC_SECTION_ROOF_BITMAP = 10045,
  TEV_IDC_SECTION_ROOF_VECTOR = 10046,
  TEV_IDC_SECTION_WALL_VECTOR = 10047,
  TEV_IDC_SECTION_WALL_BITMAP = 10048,
  TEV_IDC_SECTION_ROOF_STYLE = 10049,
  TEV_IDC_SECTION_WALL_STYLE = 10050,
  TEV_IDC_SECTION_CONCRETE_STYLE = 10051,
  TEV_IDC_SECTION_CONCRETE_PATTERN = 10052,
  TEV_IDC_SECTION_CONCRETE_HATCH_COLOR = 10053,
  TEV_IDC_SECTION_WALL_HATCH_COLOR = 10054,
  TEV_IDC_SECTION_ROOF_HATCH_COLOR = 10055,
  TEV_IDC_SECTION_CUT_DIO_COLOR = 10056,
  TEV_IDC_SECTION_VISIBLE_DIO_COLOR = 10057,
};

// The most characters a section's name and designation take.
constexpr size_t TEV_SECTION_NAME_CHARS = 49;

class CTevSectionDialog : public CTevDialog {
 public:
  explicit CTevSectionDialog(TevWindowHandle parent);
  ~CTevSectionDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  // The radio groups keep one checked each; the pattern buttons open the
  // pattern picker.
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // The bitmap pattern picker for the concrete, wall and roof hatches: on
  // OK its choice is the button's pattern.
  void OnConcreteHatch(TevDialogWindow& window);
  void OnWallHatch(TevDialogWindow& window);
  void OnRoofHatch(TevDialogWindow& window);

  // The page the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 protected:
  void DoDataExchange(bool save) override;

 private:
  void ChoosePattern(TevDialogWindow& window, CTevPatternButton& button, int id);

  std::array<CTevEdit, 4> edits_;
  std::array<CTevColorButton, 10> colours_;
  std::array<CTevPatternButton, 3> patterns_;
  CTevFontButton font_;
  CTevTabControl tabs_;
  // The check boxes' switches between the settings and the controls.
  std::array<uint8_t, 14> switches_{};
};

// Runs the dialog on the current section settings; true after OK.
bool TevRunSectionDialog(TevWindowHandle parent);
