#pragma once
// The preferences: colours of the drawing windows, picking, node marks,
// the automatic save, the primitive objects' colour and line type and the
// kinds that follow a moved node, on two tabs. Values come from the
// general settings' drawing aids and go back there on OK only; OK can also
// hand them to every open drawing window.
#include <array>
#include <cstdint>

#include "controls/color_button.h"
#include "controls/tab_control.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_PREFERENCES = 10340;

enum : int {
  TEV_IDC_PREF_BACKGROUND = 10000,
  TEV_IDC_PREF_GRID = 10010,
  TEV_IDC_PREF_SELECTION = 10020,
  TEV_IDC_PREF_BLOCK_COORDINATES = 10030,
  TEV_IDC_PREF_COLUMN_AXES = 10040,
  TEV_IDC_PREF_PRIMITIVE_COLOR = 10050,
  TEV_IDC_PREF_PRIMITIVE_LINE_TYPE = 10060,
  TEV_IDC_PREF_AXIS_BORDER = 10070,
  TEV_IDC_PREF_FAST_DRAWING = 10080,
  TEV_IDC_PREF_COLUMN_AXIS_COLOR = 10090,
  TEV_IDC_PREF_NODE_RADIUS = 10100,
  TEV_IDC_PREF_NODE_COLOR = 10110,
  TEV_IDC_PREF_NODE_SKIP = 10120,
  TEV_IDC_PREF_PICK_DISTANCE = 10130,
  TEV_IDC_PREF_APPLY_TO_WINDOWS = 10140,
  TEV_IDC_PREF_FOLLOW_FOUNDATIONS = 10150,
  TEV_IDC_PREF_FOLLOW_OTHERS = 10160,
  TEV_IDC_PREF_FOLLOW_STAIRS = 10170,
  TEV_IDC_PREF_FOLLOW_WALLS = 10180,
  TEV_IDC_PREF_FOLLOW_BEAMS = 10190,
  TEV_IDC_PREF_FOLLOW_COLUMNS = 10200,
  TEV_IDC_PREF_AUTO_SAVE = 10210,
  TEV_IDC_PREF_AUTO_SAVE_MINUTES = 10220,
  TEV_IDC_PREF_TURKISH_LETTERS = 10230,
};

// Longest primitive line-type name stored, in characters.
constexpr size_t TEV_LINE_TYPE_NAME_CHARS = 27;

class CTevGraphWindow;

class CTevPreferencesDialog : public CTevDialog {
 public:
  // tabPage: where the selected tab is remembered between openings.
  CTevPreferencesDialog(TevWindowHandle parent, int32_t* tabPage);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  struct ColourField {
    int id;
    size_t offset;
  };
  static const std::array<ColourField, 7> kColours;

  int32_t* tabPage_;
  CTevTabControl tabs_;
  std::array<CTevColorButton, 7> colours_;
};

// The preferences a drawing window shows, from the general settings: the
// colours, pick distance, node marks, lock to nodes, node skip factor and
// column axes. Repaints the window.
void TevApplyPreferencesTo(CTevGraphWindow& window);
