#pragma once
// The single footing settings: sizes, eccentricities, heights, the inner
// frame, colours, level and the name and size labels, on two tabs. The
// placing mode opens it for the defaults, where it sets the number of the
// next footing; the object edit opens it for a picked footing after
// copying it into the settings, and then it edits the footing's name.
// While the footing's rule computes the eccentricities, their boxes follow
// the sizes as the user types, half a second to a second after the last
// key in a size box.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "core/tev_dialog.h"
#include "structure/member_settings_parts.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_SINGULAR_FOUNDATION_SETTINGS = 10400;
enum : int {
  TEV_IDC_SFOUND_WIDTH = 10030,
  TEV_IDC_SFOUND_HEIGHT = 10020,
  TEV_IDC_SFOUND_DELTA_X = 10010,
  TEV_IDC_SFOUND_DELTA_Y = 10000,
  TEV_IDC_SFOUND_HEIGHT_AT_SIDE = 10070,
  TEV_IDC_SFOUND_HEIGHT_AT_COLUMN = 10060,
  TEV_IDC_SFOUND_ELEVATION = 10250,
  TEV_IDC_SFOUND_INNER_OFFSET = 10090,
  TEV_IDC_SFOUND_DRAW_INNER = 10080,
  TEV_IDC_SFOUND_COLOR = 10050,
  TEV_IDC_SFOUND_INNER_COLOR = 10110,
  TEV_IDC_SFOUND_LINE_COLOR = 10120,
  TEV_IDC_SFOUND_NAME_PREFIX = 10130,
  TEV_IDC_SFOUND_NAME = 10100,
  TEV_IDC_SFOUND_NAME_HEIGHT = 10140,
  TEV_IDC_SFOUND_NAME_COLOR = 10150,
  TEV_IDC_SFOUND_NAME_FONT = 10160,
  TEV_IDC_SFOUND_NAME_X = 10230,
  TEV_IDC_SFOUND_NAME_Y = 10170,
  TEV_IDC_SFOUND_SIZE_HEIGHT = 10180,
  TEV_IDC_SFOUND_SIZE_COLOR = 10200,
  TEV_IDC_SFOUND_SIZE_FONT = 10190,
  TEV_IDC_SFOUND_SIZE_X = 10220,
  TEV_IDC_SFOUND_SIZE_Y = 10210,
};
// The timer that brings the eccentricities after the sizes.
constexpr int TEV_SFOUND_TIMER = 1000;
constexpr int TEV_SFOUND_TIMER_PERIOD = 500;

class CTevSingularFoundationSettingsDialog : public CTevDialog {
 public:
  // With a name the dialog edits it (stored in upper case, cut to an
  // entity's name); without, it shows and sets the drawing's footing
  // counter. A null drawing leaves the counter alone.
  CTevSingularFoundationSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name);

  // The edited footing's rule and position and its column box's sides;
  // without them (rule 3) the eccentricities are typed, not computed.
  void SetPlacement(int32_t placement, int32_t position);
  void SetColumnBox(double sizeX, double sizeY);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnTimer(TevDialogWindow& window, int id) override;
  // A pending update of the eccentricities runs first; the sizes are then
  // stored as typed, zero included.
  void OnOK(TevDialogWindow& window) override;
  void OnCancel(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 protected:
  void DoDataExchange(bool save) override;

 private:
  // A size box changed: 0 idle, 1 changed, 2 one more tick to wait.
  enum SizeState : int32_t { kIdle = 0, kChanged = 1, kWaiting = 2 };
  // One tick for a box's state; true when its update is due.
  static bool TickState(int32_t& state);
  // Reads a size box into its working size (zero and a text that is no
  // number yet leave it), recomputes the eccentricities and shows one.
  void UpdateX();
  void UpdateY();
  void UpdateSize(int sizeId, double* size, int deltaId, const double* delta);
  void Recompute();

  TevMemberNameBox nameBox_;
  std::array<CTevEdit, 14> edits_;
  std::array<CTevColorButton, 5> colours_;
  CTevFontButton nameFont_;
  CTevFontButton sizeFont_;
  CTevTabControl tabs_;
  int32_t placement_ = 3;
  int32_t position_ = 0;
  double columnX_ = 0, columnY_ = 0;
  double width_ = 0, height_ = 0, deltaX_ = 0, deltaY_ = 0;  // working copies
  uint8_t drawInner_ = 0;
  bool armed_ = false;
  int32_t stateX_ = kIdle, stateY_ = kIdle;
};

// Runs the dialog over the single footing settings; true after OK. With a
// footing as entity (the object edit) the eccentricities follow its rule,
// position and column box.
bool TevRunSingularFoundationSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity,
                                            TevDrawing* drawing);
