#pragma once
// The column settings: the values every new column takes (sizes, offsets
// from its node, elevations, the sides it may grow towards, colours, hatch,
// plaster, the name and size labels, the texture and the point count of a
// circular column), on two tabs. The column mode opens it for the defaults,
// where it also sets the number of the next column; the object edit opens
// it for a picked column after copying the column into the settings, and
// then it edits the column's name and, for a polygon column, its section.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/pattern_button.h"
#include "controls/tab_control.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_COLUMN_SETTINGS = 10080;
enum : int {
  TEV_IDC_COLUMN_SIZE_X = 10000,
  TEV_IDC_COLUMN_SIZE_Y = 10010,
  TEV_IDC_COLUMN_OFFSET_X = 10051,
  TEV_IDC_COLUMN_OFFSET_Y = 10020,
  TEV_IDC_COLUMN_UPPER_ELEVATION = 10040,
  TEV_IDC_COLUMN_ELEVATION = 10030,
  TEV_IDC_COLUMN_GROW_PLUS_Y = 10070,
  TEV_IDC_COLUMN_GROW_PLUS_X = 10080,
  TEV_IDC_COLUMN_GROW_MINUS_X = 10090,
  TEV_IDC_COLUMN_GROW_MINUS_Y = 10100,
  TEV_IDC_COLUMN_GROWTH_PICTURE = 12004,
  TEV_IDC_COLUMN_COLOR = 10120,
  TEV_IDC_COLUMN_HATCH = 10280,
  TEV_IDC_COLUMN_NAME_PREFIX = 10050,
  TEV_IDC_COLUMN_NAME = 10130,
  TEV_IDC_COLUMN_PLASTER = 10160,
  TEV_IDC_COLUMN_PLASTER_THICKNESS = 10150,
  TEV_IDC_COLUMN_PLASTER_COLOR = 10140,
  TEV_IDC_COLUMN_POLYGON = 10060,
  TEV_IDC_COLUMN_NAME_HEIGHT = 10170,
  TEV_IDC_COLUMN_NAME_COLOR = 10180,
  TEV_IDC_COLUMN_NAME_FONT = 10190,
  TEV_IDC_COLUMN_NAME_X = 10260,
  TEV_IDC_COLUMN_NAME_Y = 10270,
  TEV_IDC_COLUMN_SIZE_TEXT_X = 10240,
  TEV_IDC_COLUMN_SIZE_TEXT_Y = 10250,
  TEV_IDC_COLUMN_SIZE_HEIGHT = 10200,
  TEV_IDC_COLUMN_SIZE_COLOR = 10210,
  TEV_IDC_COLUMN_SIZE_FONT = 10220,
  TEV_IDC_COLUMN_TEXTURE = 10230,
  TEV_IDC_COLUMN_CIRCLE_POINTS = 10290,
};

class CTevColumnSettingsDialog : public CTevDialog {
 public:
  // Settings use: no name and no column; the name box shows and sets the
  // drawing's column counter (a null drawing leaves it alone). Column use:
  // the column's name (stored in upper case, cut to an entity's name) and
  // the column, whose sizes and point count are not edited here.
  CTevColumnSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name = nullptr,
                           TEV_COLUMN_ENTITY* column = nullptr);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Refuses a box that holds no number (the dialog stays open and nothing
  // is stored); else stores every value, the name or the counter. A size
  // of about zero keeps the size as it was.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 protected:
  // The growth flags and the plaster flag, straight into the settings.
  void DoDataExchange(bool save) override;

 private:
  void FillName(TevDialogWindow& window);
  // Settings use: the editor of the definition files, the dialog staying
  // open. A polygon column: the editor on its section, then OK with only
  // the check boxes taken. A rectangular column: nothing.
  void OnPolygon(TevDialogWindow& window);

  TevDrawing* drawing_;
  std::string* name_;
  TEV_COLUMN_ENTITY* column_;
  std::array<CTevEdit, 15> edits_;
  std::array<CTevColorButton, 4> colours_;
  std::array<CTevFontButton, 2> fonts_;
  CTevPatternButton pattern_;
  CTevTextureButton texture_;
  CTevTabControl tabs_;
  std::array<uint8_t, 5> flags_{};
};

// Runs the dialog: settings use when column is null, else column use on
// it with its name. True after OK. The column kind's settings dialog.
bool TevRunColumnSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name,
                                TEV_COLUMN_ENTITY* column);
