/*
 * Collects two different objects by click and hands them to the derived mode. FirstPoint stores
 * the first handle and pick, NextPoint the second and then calls OnPair, and Finish undoes the
 * highlighting and clears the state. Objects are held by handle and looked up at each use, so one
 * that has left the drawing shows up as null and not as a dangling pointer.
 */
#include "tools/corner_mode.h"

#include <utility>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "tools/fillet_chamfer_dialog.h"
#include "view/graph_window.h"
#include "view/mode_stack.h"

namespace {

constexpr int kCornerSettingsOffset = 2;  // the settings command beside each plain one

void ShowSelected(CTevGraphWindow& window, TEV_ENTITY* object, bool selected) {
  // An object already in the wanted state is left alone, which also makes a second call harmless.
  if (!object || object->Selected() == selected) return;
  window.Screen().BeginDraw();
  if (selected) object->Select();
  else object->Deselect(true);
  window.Screen().EndDraw();
}

}  // namespace

TEV_CORNER_MODE::TEV_CORNER_MODE(CTevGraphWindow* view, const std::string& keyword, int command,
                                 std::vector<int> types)
    : TEV_BASE_MODE(view, keyword), plainCommand_(command), types_(std::move(types)) {
  commandId = command;
  cursorId = TEV_SELECT_CURSOR;
  feedbackHidden = true;
  AddModeButtons();
}

void TEV_CORNER_MODE::AddModeButtons() {
  AddModeButton(plainCommand_);
  AddModeButton(plainCommand_ + kCornerSettingsOffset);
}

void TEV_CORNER_MODE::Begin() {
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunFilletChamferSettings();
    // Whatever the answer, the mode and its repeat are the plain command.
    commandId = plainCommand_;
    View()->Modes().SetLastCommand(plainCommand_);
  }
  cursorId = TEV_SELECT_CURSOR;
  SetCursor();
  TevShowPrompt(TEV_STR_PICK_FIRST_OBJECT);
  pointCount = 0;
  first_ = second_ = 0;
}

TEV_ENTITY* TEV_CORNER_MODE::FirstObject() const {
  return first_ ? View()->Drawing().GetEntityById(first_) : nullptr;
}

TEV_ENTITY* TEV_CORNER_MODE::SecondObject() const {
  return second_ ? View()->Drawing().GetEntityById(second_) : nullptr;
}

void TEV_CORNER_MODE::FirstPoint() {
  TEV_ENTITY* object = View()->PickEntityAt(current, types_);
  if (!object) return;
  first_ = object->handle;
  firstPick_ = current;
  ShowSelected(*View(), object, true);
  TevShowPrompt(TEV_STR_PICK_SECOND_OBJECT);
  pointCount = 1;
}

void TEV_CORNER_MODE::NextPoint() {
  // This class itself never sets pointCount to 2; a derived mode does so in OnPair when it wants
  // to receive a third click.
  if (pointCount == 2) {
    OnThirdClick();
    return;
  }
  if (pointCount != 1) return;
  TEV_ENTITY* object = View()->PickEntityAt(current, types_);
  // A miss or a second click on the first object changes nothing, and the mode keeps waiting for
  // another object.
  if (!object || object->handle == first_) return;
  second_ = object->handle;
  secondPick_ = current;
  ShowSelected(*View(), object, true);
  OnPair();
}

// Each pick has to stay with its object, so both pairs are exchanged together.
void TEV_CORNER_MODE::SwapObjects() {
  std::swap(first_, second_);
  std::swap(firstPick_, secondPick_);
}

void TEV_CORNER_MODE::Finish() {
  // Deselect before the handles are zeroed, because FirstObject and SecondObject find the objects
  // through them.
  ShowSelected(*View(), FirstObject(), false);
  ShowSelected(*View(), SecondObject(), false);
  first_ = second_ = 0;
  pointCount = 0;
  finished = true;
}

void TEV_CORNER_MODE::Cancel() {
  TEV_BASE_MODE::Cancel();
  feedbackHidden = true;
  Finish();
}
