#pragma once
// The door and window settings: the symbol file (chosen among the "*.dio"
// files of the WINDOW folder and shown in plan, section and elevation),
// the opening's sizes, sill and distance, the line the distance is measured
// on, the colour, whether the thickness follows the wall, whether a label
// is drawn, and the identifier. The placing mode opens it for the
// defaults, where it sets the number of the next door or window; the
// object edit opens it for a picked one, and then it edits its identifier.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"
#include "elements/dio_preview_button.h"

class TevDrawing;
struct TevDioDefinition;

constexpr int TEV_DLG_DIO_SETTINGS = 10550;
enum : int {
  TEV_IDC_DIO_PLAN_PREVIEW = 11110,
  TEV_IDC_DIO_SECTION_PREVIEW = 1421,
  TEV_IDC_DIO_ELEVATION_PREVIEW = 1422,
  TEV_IDC_DIO_ELEVATION_BITMAP = 1431,
  TEV_IDC_DIO_ELEVATION_VECTOR = 1432,
  TEV_IDC_DIO_TITLE = 1440,
  TEV_IDC_DIO_NAME_PREFIX = 25133,
  TEV_IDC_DIO_NAME = 27014,
  TEV_IDC_DIO_SYMBOL = 11109,
  TEV_IDC_DIO_BY_LEFT_FACE = 1427,
  TEV_IDC_DIO_BY_RIGHT_FACE = 1428,
  TEV_IDC_DIO_BY_AXIS = 1424,
  TEV_IDC_DIO_BY_HIDDEN = 1429,
  TEV_IDC_DIO_COLOR = 1441,
  TEV_IDC_DIO_LABEL_SHOWN = 1426,
  TEV_IDC_DIO_LABEL_SETTINGS = 1430,
  TEV_IDC_DIO_DISTANCE = 1423,
  TEV_IDC_DIO_SILL = 1436,
  TEV_IDC_DIO_HEIGHT = 1435,
  TEV_IDC_DIO_WIDTH = 1433,
  TEV_IDC_DIO_THICKNESS = 1434,
  TEV_IDC_DIO_FIT_TO_WALL = 1425,
};
// Shown when the symbol file does not read.
constexpr int TEV_STR_DIO_FILE_NOT_OPENED = 20140;
// Shown when a chosen symbol file's name does not fit the settings.
constexpr int TEV_STR_DIO_NAME_TOO_LONG = 20141;
// What the symbol name and a typed identifier are read to.
constexpr size_t TEV_DIO_SYMBOL_NAME_CHARS = 49;
constexpr size_t TEV_DIO_NAME_TYPED_CHARS = 28;

class CTevWindowSettingsDialog : public CTevDialog {
 public:
  // With an identifier the dialog edits it (stored in upper case, cut to
  // an entity's identifier); without, it shows and sets the drawing's
  // window counter. A null drawing leaves the counter alone.
  CTevWindowSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* identifier);
  ~CTevWindowSettingsDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Zero width, thickness or height leave the value as it was; a box that
  // holds no number refuses OK and nothing is stored.
  void OnOK(TevDialogWindow& window) override;

  // Reads the symbol of the current name into the previews; message 20140
  // and empty previews when it does not read.
  void LoadDioFile(TevDialogWindow& window);
  const std::string& SymbolName() const { return symbolName_; }
  CDrawableDIOButton& Preview(int which) { return previews_[which]; }

 protected:
  void DoDataExchange(bool save) override;

 private:
  void FillName(TevDialogWindow& window);
  void OnSymbolChosen(TevDialogWindow& window);
  void OnColour(TevDialogWindow& window);
  void OnLabelSettings(TevDialogWindow& window);
  void SetPreviewMode(int mode);
  void RepaintPreviews();

  TevDrawing* drawing_;
  std::string* identifier_;
  std::string symbolName_;
  std::unique_ptr<TevDioDefinition> definition_;
  std::array<CDrawableDIOButton, 3> previews_;
  std::array<CTevEdit, 6> edits_;
  CTevColorButton colour_;
  uint8_t fitToWall_ = 0;
  uint8_t labelShown_ = 0;
};

// Runs the dialog over the door and window settings; identifier may be
// null. True after OK. The door and window kind's settings dialog.
bool TevRunDioSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* identifier);
