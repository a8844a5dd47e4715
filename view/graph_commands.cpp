/*
 * Runs a drawing window's commands and tells of each whether it is known, checked and enabled.
 * Running tries four handlers in turn and stops at the first that takes the number: the window's
 * own switch, the registered commands, the capture switches, then the later ones. The state and
 * enabled queries have switches of their own, so a command added to a handler here needs its case
 * in the state query too, or it counts as unknown and disabled. The curve conversion is a function
 * set from outside, held in one static that serves every window.
 */
#include "view/graph_commands.h"

#include <algorithm>
#include <memory>

#include "core/input_dialog.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/typed_number.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_factory.h"
#include "model/selection.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "view/base_mode.h"
#include "view/curve_members.h"
#include "view/dxf_file.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/transfer_output.h"
#include "view/window_commands.h"
#include "view/window_document.h"

namespace {

// Prompt and undo text of each conversion command; the kind it makes is
// the one whose record names the command.
struct Conversion {
  int command, prompt, undoText;
};
constexpr Conversion kConversions[] = {
    {TEV_CMD_CONVERT_TO_WALLS, TEV_STR_WALL_COUNT, 3420},
    {TEV_CMD_CONVERT_TO_BEAMS, TEV_STR_BEAM_COUNT, 3480},
    {TEV_CMD_CONVERT_TO_PANELS, TEV_STR_PANEL_COUNT, 3500},
};
constexpr int kMaxMembers = 360;

// The commands whose dialogs or outputs belong to subsystems not built in
// yet, or to folders above that register them (the declaration tables):
// without the registration they say so.
constexpr int kNotReady[] = {1127, 1128, 1129, 1130, 1131, 1132, 1279};

bool NotReady(int command) {
  return std::find(std::begin(kNotReady), std::end(kNotReady), command) != std::end(kNotReady);
}

// An arc or a circle, which the conversion turns into members.
bool IsArcOrCircle(TEV_ENTITY& entity) {
  TevCurve curve;
  // An entity that yields no curve, a straight segment, and a curve in another role than Drawn are
  // all left out.
  return entity.GetCurve(&curve) && curve.role == TevCurve::Role::Drawn && curve.shape != TevCurve::Shape::Segment;
}

// The static is made on first use, so TevSetCurveToMembers may be called while other source files
// are still initializing theirs.
TevCurveToMembers& CurveConverter() {
  static TevCurveToMembers converter;
  return converter;
}

// Asks a count and turns each selected arc and circle into that many
// walls (1160), beams (1161) or panels (1162), as one undo step.
void ConvertLines(CTevGraphWindow& window, int command) {
  const Conversion* conversion = std::find_if(std::begin(kConversions), std::end(kConversions),
                                              [command](const Conversion& c) { return c.command == command; });
  if (conversion == std::end(kConversions)) return;
  window.RebuildSelectionLists();
  std::string typed;
  CInputDialog input(conversion->prompt, typed, 4, TevUI().MainWindow(), TevInputAccepts::kWholeNumber);
  if (input.RunModal() != TEV_IDOK) return;
  int n = TevParseMemberCount(typed);
  // Nothing has been changed yet, so a count of 0 ends the command without an undo step.
  if (n == 0) return;

  // The curves first: converting one changes the selection lists.
  std::vector<TEV_ENTITY*> curves;
  for (TEV_ENTITY* entity : window.SelectedEntities())
    if (IsArcOrCircle(*entity)) curves.push_back(entity);
  // Tested before the transaction opens, so the drawing stays as it was. A selection without arcs
  // or circles does not need the converter and gets no message.
  if (!curves.empty() && !CurveConverter()) {
    // The arc and circle conversion is not in the program yet.
    TevReportCommandNotReady();
    return;
  }
  TevEditTransaction edit(window.Drawing(), conversion->undoText);
  int kind = TevKindMadeByCommand(command);
  for (TEV_ENTITY* curve : curves) {
    // Deselected while the entity is still as the user picked it; after the converter has had it,
    // its pointer is not used again.
    curve->Deselect(true);
    CurveConverter()(edit, *curve, kind, n);
  }
  edit.Commit();
  window.RebuildSelectionLists();
}

// The window's own commands, before the registered ones; false for others.
bool RunOwnCommand(CTevGraphWindow& window, int command) {
  switch (command) {
    case TEV_CMD_SELECT_ALL: window.OnSelectAll(); return true;
    case TEV_CMD_SELECT_NONE: window.OnSelectNone(); return true;
    case TEV_CMD_SNAP_MIDPOINT: window.Snapper().Toggle(TEV_SNAP_MIDPOINT); return true;
    case TEV_CMD_SNAP_INTERSECTION: window.Snapper().Toggle(TEV_SNAP_INTERSECTION); return true;
    case TEV_CMD_SNAP_ENDPOINT: window.Snapper().Toggle(TEV_SNAP_ENDPOINT); return true;
    case TEV_CMD_SNAP_NEAREST: window.Snapper().Toggle(TEV_SNAP_NEAREST); return true;
    default: return false;
  }
}

// The commands after the registered ones and the capture switches.
bool RunLaterCommand(CTevGraphWindow& window, int command) {
  switch (command) {
    case TEV_CMD_REDRAW: window.Viewport().Repaint(); return true;
    case TEV_CMD_SAVE_GENERAL_DRAWING:
      // A story window takes the command without saving and still answers true, since false would
      // mean that the command is not the window's.
      if (!window.Document().IsStory()) window.Document().SaveGeneralDrawing();
      return true;
    // The two commands are one switch: 1192 sets the flag and 1193 clears it. LaterCommandState
    // reads both check marks from that flag, so exactly one of them is checked.
    case TEV_CMD_CENTIMETRES: case TEV_CMD_METRES:
      // Stored coordinates stay in metres; the input bar shows centimetres.
      window.Input().InputLocks().centimetres = command == TEV_CMD_CENTIMETRES;
      return true;
    case TEV_CMD_CONVERT_TO_WALLS: case TEV_CMD_CONVERT_TO_BEAMS: case TEV_CMD_CONVERT_TO_PANELS:
      ConvertLines(window, command);
      return true;
    case TEV_CMD_TRANSFER_2D: TevTransferTo2D(window); return true;
    case TEV_CMD_EXPORT_DXF: TevExportDxfCommand(window); return true;
    default: break;
  }
  // Asked last, so a number that a registered command has already taken never gets here and the
  // message does not appear for it.
  if (!NotReady(command)) return false;
  TevReportCommandNotReady();
  return true;
}

// The result tells whether the command is known; the check mark is written in either case, false
// unless a case below sets it.
bool LaterCommandState(const CTevGraphWindow& window, int command, bool* checked) {
  const TevInputLocks& locks = window.Input().InputLocks();
  *checked = false;
  switch (command) {
    case TEV_CMD_CENTIMETRES: *checked = locks.centimetres; return true;
    case TEV_CMD_METRES: *checked = !locks.centimetres; return true;
    // The reference modes are the frame's; the window shows which holds.
    case TEV_CMD_REFERENCE_PERPENDICULAR: *checked = locks.perpendicularReference; return true;
    case TEV_CMD_REFERENCE_PARALLEL: *checked = locks.parallelReference; return true;
    case TEV_CMD_REDRAW: case TEV_CMD_TRANSFER_2D: case TEV_CMD_SAVE_GENERAL_DRAWING:
    case TEV_CMD_EXPORT_DXF:
    case TEV_CMD_CONVERT_TO_WALLS: case TEV_CMD_CONVERT_TO_BEAMS: case TEV_CMD_CONVERT_TO_PANELS:
      return true;
    default:
      return NotReady(command);
  }
}

// Tells only whether the moment suits the command, not whether it exists: the default is true even
// for an unknown number. So TevGraphCommandEnabled asks TevGraphCommandState first.
bool LaterCommandEnabled(const CTevGraphWindow& window, int command) {
  const TevDrawing& drawing = window.Drawing();
  bool story = window.Document().IsStory();
  bool selection = drawing.Selection().Count() > 0;
  switch (command) {
    // The same numbers as in kNotReady. They stay enabled in story windows although running one
    // only reports that it is not ready.
    case 1127: case 1128: case 1129: case 1130: case 1131: case 1132: case 1279:
      return story;
    case TEV_CMD_SAVE_GENERAL_DRAWING: return !story;
    case TEV_CMD_CONVERT_TO_WALLS: return selection && drawing.WorkingMode() == TEV_MODE_ARCHITECTURAL;
    case TEV_CMD_CONVERT_TO_BEAMS: case TEV_CMD_CONVERT_TO_PANELS:
      return selection && drawing.WorkingMode() == TEV_MODE_FORMWORK;
    default: return true;
  }
}

}  // namespace

// A later call replaces the converter for all windows; setting an empty one brings the not ready
// message back.
void TevSetCurveToMembers(TevCurveToMembers converter) { CurveConverter() = std::move(converter); }

int TevParseMemberCount(const std::string& text) {
  TevTypedNumber read = TevReadTypedWholeNumber(text);
  int n = static_cast<int>(read.value);
  // Typed 1 gives 0, 12 stays 12 and 500 is cut to 360.
  return n < 2 ? 0 : std::min(n, kMaxMembers);
}


// The first handler to return true ends the chain, so a handler must return true for a command it
// consumed even when there was nothing to do.
bool TevRunGraphCommand(CTevGraphWindow& window, int command) {
  return RunOwnCommand(window, command) || TevRunWindowCommand(command, window) ||
         window.Input().OnCaptureCommand(command) || RunLaterCommand(window, command);
}

bool TevGraphCommandState(const CTevGraphWindow& window, int command, bool* checked) {
  switch (command) {
    case TEV_CMD_SELECT_ALL: case TEV_CMD_SELECT_NONE: *checked = false; return true;
    case TEV_CMD_SNAP_MIDPOINT: *checked = window.Snapper().On(TEV_SNAP_MIDPOINT); return true;
    case TEV_CMD_SNAP_INTERSECTION: *checked = window.Snapper().On(TEV_SNAP_INTERSECTION); return true;
    case TEV_CMD_SNAP_ENDPOINT: *checked = window.Snapper().On(TEV_SNAP_ENDPOINT); return true;
    case TEV_CMD_SNAP_NEAREST: *checked = window.Snapper().On(TEV_SNAP_NEAREST); return true;
    // Known whether or not there is a step to take; TevGraphCommandEnabled asks the undo list
    // about that.
    case TEV_CMD_UNDO: case TEV_CMD_REDO: *checked = false; return true;
    default:
      // Asked before the registration, so a capture switch shows its own mark and not the plain
      // false that a registered command gets.
      if (window.Input().CaptureCommandState(command, checked)) return true;
      if (TevWindowCommandRegistered(command)) {
        *checked = false;
        return true;
      }
      return LaterCommandState(window, command, checked);
  }
}

bool TevGraphCommandEnabled(const CTevGraphWindow& window, int command) {
  const TEV_BASE_MODE* mode = window.Modes().Current();
  switch (command) {
    case TEV_CMD_UNDO: return window.Drawing().UndoList().CanUndo();
    case TEV_CMD_REDO: return window.Drawing().UndoList().CanRedo();
    // Without a current mode there is no local undo to offer.
    case TEV_CMD_LOCAL_UNDO: return mode && mode->localUndoAvailable;
    default: {
      // A registered command is judged by its registration alone. Once 1127 is registered, for
      // example, the story test in LaterCommandEnabled no longer applies to it.
      if (TevWindowCommandRegistered(command)) return TevWindowCommandEnabled(command, window);
      // Needed only to make the call; the check mark is dropped.
      bool checked = false;
      return TevGraphCommandState(window, command, &checked) && LaterCommandEnabled(window, command);
    }
  }
}
