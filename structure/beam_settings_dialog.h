#pragma once
// The settings of beams, panels and tie beams: one dialog over three
// templates with the same controls (the panel's and the tie beam's without
// the static data page; the constructive flag only on the tie beam's).
// The beam mode opens it for the defaults of new members, where it sets
// the number of the next member of the kind; the object edit opens it for
// a picked member after copying the member into the sub-record, and then
// it edits the member's name.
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
#include "structure/member_settings_parts.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_BEAM_SETTINGS = 10050;
constexpr int TEV_DLG_PANEL_SETTINGS = 13610;
constexpr int TEV_DLG_TIE_BEAM_SETTINGS = 13620;
enum : int {
  TEV_IDC_BEAM_WIDTH = 10180,
  TEV_IDC_BEAM_HEIGHT = 10170,
  TEV_IDC_BEAM_ELEVATION = 10070,
  TEV_IDC_BEAM_COLOR = 10130,
  TEV_IDC_BEAM_HATCH = 10570,
  TEV_IDC_BEAM_ALIGN_TOP = 10160,
  TEV_IDC_BEAM_ALIGN_BOTTOM = 10150,
  TEV_IDC_BEAM_ALIGN_MIDDLE = 10140,
  TEV_IDC_BEAM_ALIGN_DEFINED = 10010,
  TEV_IDC_BEAM_OFFSET = 10020,
  TEV_IDC_BEAM_NAME_PREFIX = 10050,
  TEV_IDC_BEAM_NAME = 10190,
  TEV_IDC_BEAM_TEXTURE = 10060,
  TEV_IDC_BEAM_NAME_HEIGHT = 10380,
  TEV_IDC_BEAM_NAME_COLOR = 10360,
  TEV_IDC_BEAM_NAME_FONT = 10370,
  TEV_IDC_BEAM_NAME_X = 10230,
  TEV_IDC_BEAM_NAME_Y = 10220,
  TEV_IDC_BEAM_SIZE_HEIGHT = 10290,
  TEV_IDC_BEAM_SIZE_COLOR = 10340,
  TEV_IDC_BEAM_SIZE_FONT = 10350,
  TEV_IDC_BEAM_SIZE_X = 10210,
  TEV_IDC_BEAM_SIZE_Y = 10200,
  TEV_IDC_BEAM_NAME_LEFT = 10440,
  TEV_IDC_BEAM_NAME_RIGHT = 10430,
  TEV_IDC_BEAM_SIZE_LEFT = 10460,
  TEV_IDC_BEAM_SIZE_RIGHT = 10450,
  TEV_IDC_BEAM_TOGETHER = 10560,
  TEV_IDC_BEAM_CORNER_0 = 10420,
  TEV_IDC_BEAM_CORNER_1 = 10400,
  TEV_IDC_BEAM_CORNER_2 = 10410,
  TEV_IDC_BEAM_CORNER_3 = 10390,
  TEV_IDC_BEAM_WALL_LOAD = 10580,
  TEV_IDC_BEAM_BENT_ANGLE = 10590,
  TEV_IDC_BEAM_BENT_MIN = 10600,
  TEV_IDC_BEAM_BENT_MAX = 10610,
  TEV_IDC_BEAM_DOUBLE_BENT = 10620,
  TEV_IDC_BEAM_DOUBLE_STIRRUPS = 10650,
  TEV_IDC_BEAM_GAMMA_I = 10630,
  TEV_IDC_BEAM_GAMMA_J = 10640,
  TEV_IDC_BEAM_CONSTRUCTIVE = 10660,
  // The marker of the static data page, a tab only on the beam's template.
  TEV_IDC_BEAM_STATIC_PAGE = 14,
};

class CTevBeamSettingsDialog : public CTevDialog {
 public:
  // templateId picks the kind: 13610 panel, 13620 tie beam, else beam.
  // With a name the dialog edits it (stored in upper case, cut to an
  // entity's name); without, it shows and sets the drawing's counter of the
  // kind. A null drawing leaves the counter alone.
  CTevBeamSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name, int templateId);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Zero width, height, bent-up angle or defined offset leave the value as
  // it was; a box that holds no number refuses OK and nothing is stored.
  void OnOK(TevDialogWindow& window) override;

  // The tab each template opens on (kept between runs).
  static int32_t& SelectedTab(int templateId);

  const TevMemberAlignmentChoice& Alignment() const { return alignment_; }

 protected:
  void DoDataExchange(bool save) override;

 private:
  void HideStaticData(TevDialogWindow& window);

  TevMemberNameBox nameBox_;
  TevMemberAlignmentChoice alignment_;
  std::array<CTevEdit, 16> edits_;
  std::array<CTevColorButton, 3> colours_;
  CTevPatternButton pattern_;
  CTevTextureButton texture_;
  CTevFontButton nameFont_;
  CTevFontButton sizeFont_;
  CTevTabControl tabs_;
  uint8_t together_ = 0;
  bool ready_ = false;
};

// The template of a beam-class kind's dialog: 13610 for panels, 13620 for
// tie beams, 10050 for beams.
int TevBeamSettingsTemplate(int kind);
// Runs the dialog of that kind over its sub-record; true after OK.
bool TevRunBeamSettingsDialog(int kind, TevWindowHandle parent, std::string* name, TevDrawing* drawing);
