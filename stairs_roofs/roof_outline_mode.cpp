/*
 * Gives the outline drawing modes their common start, slope input and rubber band, with the
 * differences supplied by a setup record. The band is drawn inverted between BeginFeedback and
 * EndFeedback, so drawing the same line again removes it. That works only while previous_ and
 * bandEnd_ still hold the points last drawn, so they may change only after the erase.
 */
#include "stairs_roofs/roof_outline_mode.h"

#include <vector>

#include "controls/text_gadget.h"
#include "core/prompt_line.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "stairs_roofs/roof_commands.h"
#include "view/graph_window.h"
#include "view/screen_output.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

// The setup is kept by reference and must outlive the mode.
TEV_ROOF_OUTLINE_MODE::TEV_ROOF_OUTLINE_MODE(CTevGraphWindow* view, const std::string& keyword,
                                             const TevRoofOutlineSetup& setup)
    : TEV_BASE_MODE(view, keyword), setup_(setup), label_(std::make_shared<CTevTextGadget>()) {
  commandId = setup.command;
  cursorId = TEV_ROOF_CURSOR;
  hasSettingsBar = true;
  nodeCaptureAllowed = true;
  localUndoAvailable = true;
  feedbackHidden = true;
  // During construction this call reaches this class's version, not a derived override; it reads
  // setup_, which is already bound.
  AddModeButtons();
}

TEV_ROOF_OUTLINE_MODE::~TEV_ROOF_OUTLINE_MODE() = default;

void TEV_ROOF_OUTLINE_MODE::AddModeButtons() {
  for (int command : {int(TEV_CMD_ROOF), int(TEV_CMD_ROOF_PLANE), setup_.settingsCommand}) AddModeButton(command);
}

void TEV_ROOF_OUTLINE_MODE::BeginKind() {
  typeFilter = setup_.typeCode;
  if (TevModeWord(1, name) != "SETTINGS") return;
  TevRunKindSettingsDialog(setup_.typeCode, TevUI().MainWindow());
  // Once the dialog returns, the mode carries on as the plain drawing command.
  commandId = setup_.command;
  View()->Modes().SetLastCommand(setup_.command);
}

void TEV_ROOF_OUTLINE_MODE::FillSettingsBar() {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  std::vector<std::string> choices;
  // From -90 this lists -90, -80 and so on to 90, 19 choices; a start that is no multiple of ten
  // would miss 90.
  for (int degrees = setup_.lowestChoice; degrees <= 90; degrees += 10) choices.push_back(std::to_string(degrees));
  TevFillRoofSlopeBar(*frame, label_, setup_.slope.boxId, setup_.settings().Double(setup_.slope.field), choices);
}

void TEV_ROOF_OUTLINE_MODE::OnCommand(int command) {
  if (command != setup_.slope.boxId) {
    TEV_BASE_MODE::OnCommand(command);
    return;
  }
  NextSlope();
}

double TEV_ROOF_OUTLINE_MODE::NextSlope() {
  return TevTakeRoofSlope(View()->Modes().Frame(), setup_.settings(), setup_.slope);
}

void TEV_ROOF_OUTLINE_MODE::Track() {
  if (pointCount == 0) return;
  EraseFeedback();
  bandEnd_ = current;
  ShowFeedback();
}

int TEV_ROOF_OUTLINE_MODE::BeginFeedback(TevScreenOutput& screen) {
  screen.BeginDraw();
  // Read before the inversion is set, or the caller would restore the inverted mode.
  int previous = screen.RasterMode();
  // Not what the last painting left: a fill's pen may draw no line, and
  // the last entity's layer may be off.
  screen.SelectPen(1);
  screen.SelectLayer(-1);
  screen.SetRasterMode(TEV_ROP_INVERT);
  return previous;
}

void TEV_ROOF_OUTLINE_MODE::EndFeedback(TevScreenOutput& screen, int previousRasterMode) {
  screen.SetRasterMode(previousRasterMode);
  screen.EndDraw();
}

void TEV_ROOF_OUTLINE_MODE::DrawBand(TevScreenOutput& screen) {
  screen.DrawWorldLine(previous_.x, previous_.y, bandEnd_.x, bandEnd_.y);
}
