/*
 * Edits the selected walls through a dialog in which each value has its own tick box, and only
 * ticked values are applied. Opening fills the fields from the last record's wall, and the command
 * handlers keep fields, buttons and plaster radios in step with the ticks. OK reads all values
 * first, then applies them to each recorded wall inside one transaction. Angle and length are
 * reached by moving nodes, so other entities on those nodes follow; the remaining values are
 * written straight to the wall.
 */
#include "elements/wall_edit_dialog.h"

#include <cmath>
#include <vector>

#include "controls/color_select_dialog.h"
#include "controls/control_runs.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/node.h"
#include "model/two_node_member.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"

namespace {

constexpr double kDegreesToRadians = 0.01745329252;

// Moves the node, forgets what defined it and lets every entity on it
// follow, so walls sharing the node move with it; the edit notes them all
// before they change.
void MoveWallNode(TevEditTransaction& edit, TEV_NODE* node, const GeoPoint2& to) {
  if (!node) return;
  std::vector<TEV_ENTITY*> attached;
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    for (int32_t handle : node->ListedHandles(i))
      if (TEV_ENTITY* entity = node->drawing->GetEntityById(handle)) attached.push_back(entity);
  edit.Change(attached);
  edit.MoveNode(*node, to.x, to.y);
  node->ClearDefiningEntities();
  // Runs last, so that the attached entities follow the node from its new position.
  node->NotifyAttached();
}

}  // namespace

CTevWallEditDialog::CTevWallEditDialog(CTevGraphWindow& window, std::vector<TevWallEditRecord>& records)
    : CTevDialog(TevUI().MainWindow(), TEV_DLG_WALL_EDIT), view_(window), records_(records) {}

// Null when the handle no longer leads to a wall, so callers test the result.
TEV_WALL_ENTITY* CTevWallEditDialog::WallOf(const TevWallEditRecord& record) const {
  return dynamic_cast<TEV_WALL_ENTITY*>(view_.Drawing().GetEntityById(record.wall));
}

// Finds the value whose tick box has this id; null tells OnCommand to try its other controls.
CTevWallEditDialog::ValueBox* CTevWallEditDialog::Box(int id) {
  for (ValueBox* box : {&angle_, &length_, &thickness_, &height_, &plaster_})
    if (box->apply == id) return box;
  return nullptr;
}

void CTevWallEditDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // This order is shared with ReadValues and the indexes in ApplyTo: 0 angle, 1 length, 2
  // thickness, 3 height, 4 plaster. Changing it in one place would send a value to the wrong
  // property.
  ValueBox* boxes[] = {&angle_, &length_, &thickness_, &height_, &plaster_};
  for (size_t i = 0; i < edits_.size(); ++i) {
    edits_[i].SubclassWithCharSet(window, boxes[i]->edit, TEV_CHARS_SIGNED);
    // A field stays disabled until its tick box is set, matching the boxes' off state.
    window.EnableItem(boxes[i]->edit, false);
  }
  colourButton_.AttachToDlgItem(window, TEV_IDC_WALL_EDIT_COLOR);
  colourButton_.SetMode(0);  // the palette opens only while the colour box is ticked
  patternButton_.Attach(window, TEV_IDC_WALL_EDIT_HATCH);
  // The values shown are the last picked wall's.
  const TEV_WALL_ENTITY* wall = records_.empty() ? nullptr : WallOf(records_.back());
  if (wall) {
    angle_.start = wall->planAngle;
    length_.start = records_.back().length;
    thickness_.start = wall->thickness;
    height_.start = wall->height;
    plaster_.start = wall->plasterThick;
    startColour_ = wall->color;
    startPattern_ = wall->hatchPattern;
    startHatchColour_ = wall->hatchColor;
    startHatchBackground_ = wall->hatchBackground;
  }
  for (ValueBox* box : boxes) SetItemDouble(box->edit, box->start);
  colour_ = startColour_;
  pattern_ = startPattern_, hatchColour_ = startHatchColour_, hatchBackground_ = startHatchBackground_;
  colourButton_.SetColor(colour_);
  patternButton_.Set(pattern_, hatchColour_, hatchBackground_);
  // The radio and lastPlaster_ must agree from the start, because a refused choice of plastering
  // every wall falls back on lastPlaster_.
  ShowPlasterChoice(TEV_IDC_WALL_EDIT_PLASTER_PLASTERED);
  lastPlaster_ = 0;
}

void CTevWallEditDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification != TEV_BN_CLICKED) return CTevDialog::OnCommand(window, id, notification);
  if (ValueBox* box = Box(id)) return ToggleValue(*box);
  switch (id) {
    case TEV_IDC_WALL_EDIT_APPLY_COLOR: return ToggleColour();
    case TEV_IDC_WALL_EDIT_APPLY_HATCH: return ToggleHatch();
    case TEV_IDC_WALL_EDIT_COLOR: return ChooseColour();
    case TEV_IDC_WALL_EDIT_HATCH: return ChooseHatch();
    case TEV_IDC_WALL_EDIT_PLASTER_ALL: return ChoosePlasterAll();
    case TEV_IDC_WALL_EDIT_PLASTER_NONE:
    case TEV_IDC_WALL_EDIT_PLASTER_PLASTERED:
      // Holds 1 for no plaster and 0 for plastered walls only. The choice of all walls is not
      // remembered here, so it can't become its own fallback.
      lastPlaster_ = id == TEV_IDC_WALL_EDIT_PLASTER_NONE;
      return ShowPlasterChoice(id);
    default: CTevDialog::OnCommand(window, id, notification);
  }
}

void CTevWallEditDialog::ToggleValue(ValueBox& box) {
  TevDialogWindow& w = *Window();
  box.on = w.CheckState(box.apply) == TEV_BST_CHECKED;
  w.EnableItem(box.edit, box.on);
  if (box.on) return;
  // Unticking discards what was typed and shows the starting value again.
  SetItemDouble(box.edit, box.start);
  if (&box != &plaster_) return;
  // Without a plaster thickness only the plastered walls' choice is left.
  ShowPlasterChoice(TEV_IDC_WALL_EDIT_PLASTER_PLASTERED);
  lastPlaster_ = 0;
}

void CTevWallEditDialog::ToggleColour() {
  colourOn_ = Window()->CheckState(TEV_IDC_WALL_EDIT_APPLY_COLOR) == TEV_BST_CHECKED;
  if (colourOn_) return;
  // With the tick gone, the picked colour is dropped and the button shows the starting one.
  colour_ = startColour_;
  colourButton_.SetColor(colour_);
}

void CTevWallEditDialog::ToggleHatch() {
  hatchOn_ = Window()->CheckState(TEV_IDC_WALL_EDIT_APPLY_HATCH) == TEV_BST_CHECKED;
  if (hatchOn_) return;
  pattern_ = startPattern_, hatchColour_ = startHatchColour_, hatchBackground_ = startHatchBackground_;
  patternButton_.Set(pattern_, hatchColour_, hatchBackground_);
}

void CTevWallEditDialog::ChooseColour() {
  if (!colourOn_) return;
  TevDialogWindow& w = *Window();
  CTevColorSelectDlg palette(w.Handle(), colour_);
  palette.SetParentRect(w.ItemRect(TEV_IDC_WALL_EDIT_COLOR));
  // A cancelled palette leaves the colour as it was; the button is set again in either case.
  if (TevRunOverDialog(w, palette) == TEV_IDOK) colour_ = palette.Color();
  colourButton_.SetColor(colour_);
}

void CTevWallEditDialog::ChooseHatch() {
  if (!hatchOn_) {
    // The click is not acted on while the hatch box is off, so the button is just given its
    // present values again.
    patternButton_.Set(pattern_, hatchColour_, hatchBackground_);
    return;
  }
  if (!patternButton_.ChooseWithPicker(*Window())) return;
  pattern_ = patternButton_.Pattern();
  hatchColour_ = patternButton_.Foreground();
  hatchBackground_ = patternButton_.Background();
}

void CTevWallEditDialog::ChoosePlasterAll() {
  // Plastering every wall needs a thickness: without one the last choice
  // comes back.
  if (plaster_.on) ShowPlasterChoice(TEV_IDC_WALL_EDIT_PLASTER_ALL);
  else ShowPlasterChoice(lastPlaster_ ? TEV_IDC_WALL_EDIT_PLASTER_NONE : TEV_IDC_WALL_EDIT_PLASTER_PLASTERED);
}

void CTevWallEditDialog::ShowPlasterChoice(int id) {
  // Sets all three radios on each call, so exactly one is left checked.
  for (int radio : {TEV_IDC_WALL_EDIT_PLASTER_ALL, TEV_IDC_WALL_EDIT_PLASTER_NONE, TEV_IDC_WALL_EDIT_PLASTER_PLASTERED})
    Window()->SetCheck(radio, radio == id ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}

// Falls back to the plastered walls' choice when neither of the other two is checked.
int CTevWallEditDialog::PlasterChoice() const {
  for (int id : {TEV_IDC_WALL_EDIT_PLASTER_ALL, TEV_IDC_WALL_EDIT_PLASTER_NONE})
    if (Window()->CheckState(id) == TEV_BST_CHECKED) return id;
  return TEV_IDC_WALL_EDIT_PLASTER_PLASTERED;
}

// An unticked value takes its starting value and is not parsed. The first ticked field that can't
// be read ends the loop with false.
bool CTevWallEditDialog::ReadValues() {
  const ValueBox* boxes[] = {&angle_, &length_, &thickness_, &height_, &plaster_};
  for (size_t i = 0; i < std::size(boxes); ++i) {
    values_[i] = boxes[i]->start;
    if (boxes[i]->on && !GetItemDouble(boxes[i]->edit, &values_[i], false, boxes[i]->range)) return false;
  }
  return true;
}

void CTevWallEditDialog::OnOK(TevDialogWindow& window) {
  // A failed read returns before the transaction is made, so no wall changes and the dialog stays
  // open.
  if (!ReadValues()) return;
  TevEditTransaction edit(view_.Drawing(), TEV_STR_UNDO_WALL_EDIT);
  for (TevWallEditRecord& record : records_) {
    TEV_WALL_ENTITY* wall = WallOf(record);
    // Walls that are gone or no longer selected are passed over, and the rest are still edited.
    if (!wall || !wall->Selected()) continue;
    // The wall is noted before ApplyTo writes to it, so the undo step holds its old values.
    edit.Change(*wall);
    ApplyTo(edit, record, *wall);
  }
  // The commit regenerates around the walls and the nodes they moved.
  edit.Commit();
  window.EndDialog(TEV_IDOK);
}

void CTevWallEditDialog::ApplyTo(TevEditTransaction& edit, TevWallEditRecord& record, TEV_WALL_ENTITY& wall) {
  // Angle goes before length because SetWallLength reads record.angle, which SetWallAngle updates.
  // With 30 degrees and 4 ticked on a wall recorded at length 3, the wall is first turned at
  // length 3, then set to 4 along 30 degrees.
  if (angle_.on) SetWallAngle(edit, record, values_[0]);
  // A length of zero would put both ends of a wall on one point.
  if (length_.on && std::fabs(values_[1]) > 1e-7) SetWallLength(edit, record, values_[1]);
  if (thickness_.on) SetWallThickness(wall, values_[2]);
  if (height_.on) wall.height = values_[3];
  if (plaster_.on) SetWallPlaster(wall, values_[4]);
  if (colourOn_) wall.color = colour_;
  // Depends on the radio alone, so plaster can be removed without the thickness box being ticked.
  if (PlasterChoice() == TEV_IDC_WALL_EDIT_PLASTER_NONE) {
    wall.plasterThick = 0;
    wall.SetOptionFlags(TEV_OPT_PLASTER, false);
  }
  if (hatchOn_) {
    wall.hatchPattern = pattern_;
    wall.hatchColor = hatchColour_;
    wall.hatchBackground = hatchBackground_;
  }
}

// The nodes take the positions that give the wall the length along the
// angle with the fixed part in place; each less its end's offset.
void CTevWallEditDialog::PlaceNodes(TevEditTransaction& edit, TEV_WALL_ENTITY& wall, double length, double radians,
                                    int32_t fixedPart) {
  const GeoPoint2 p0{wall.X[0], wall.Y[0]}, p1{wall.X[1], wall.Y[1]};
  // The vector from start to end. With length 4, angle 0, a fixed start at (1, 2) and an end
  // offset of (0.1, 0), it is (4, 0), and the second node goes to (4.9, 2).
  const GeoPoint2 along{length * std::cos(radians), length * std::sin(radians)};
  GeoPoint2 to0{p0.x - wall.deltaX[0], p0.y - wall.deltaY[0]};
  GeoPoint2 to1{p1.x - wall.deltaX[1], p1.y - wall.deltaY[1]};
  bool move0 = true, move1 = true;
  if (fixedPart == TEV_WALL_FIXED_START) {
    move0 = false;
    to1 = {p0.x + along.x - wall.deltaX[1], p0.y + along.y - wall.deltaY[1]};
  } else if (fixedPart == TEV_WALL_FIXED_END) {
    move1 = false;
    to0 = {p1.x - along.x - wall.deltaX[0], p1.y - along.y - wall.deltaY[0]};
  } else {
    // Neither end is fixed, so the middle stays and both ends move by half. A wall from (0, 0) to
    // (4, 0) set to length 6 gets ends at (-1, 0) and (5, 0), before offsets are taken off.
    const GeoPoint2 m{(p0.x + p1.x) * 0.5, (p0.y + p1.y) * 0.5};
    to0 = {m.x - along.x * 0.5 - wall.deltaX[0], m.y - along.y * 0.5 - wall.deltaY[0]};
    to1 = {m.x + along.x * 0.5 - wall.deltaX[1], m.y + along.y * 0.5 - wall.deltaY[1]};
  }
  // Both nodes are taken first: the first move may reverse the wall.
  TEV_NODE* node0 = wall.GetNode(0);
  TEV_NODE* node1 = wall.GetNode(1);
  if (move0) MoveWallNode(edit, node0, to0);
  if (move1) MoveWallNode(edit, node1, to1);
}

// Turns the wall at its recorded length, so the angle alone doesn't alter how long it is.
void CTevWallEditDialog::SetWallAngle(TevEditTransaction& edit, TevWallEditRecord& record, double degrees) {
  TEV_WALL_ENTITY* wall = WallOf(record);
  if (!wall) return;
  PlaceNodes(edit, *wall, record.length, degrees * kDegreesToRadians, record.fixedPart);
  wall->planAngle = degrees;
  wall->UpdateFromNodes();  // the direction rule
  record.angle = degrees;
}

// Uses the recorded angle, so changing only the length keeps the wall's direction.
void CTevWallEditDialog::SetWallLength(TevEditTransaction& edit, TevWallEditRecord& record, double metres) {
  TEV_WALL_ENTITY* wall = WallOf(record);
  if (!wall) return;
  PlaceNodes(edit, *wall, metres, record.angle * kDegreesToRadians, record.fixedPart);
  wall->UpdateFromNodes();
}

void CTevWallEditDialog::SetWallThickness(TEV_WALL_ENTITY& wall, double metres) {
  // Flush on a face or centred stays so; any other DELTA is kept.
  wall.delta = TevKeptMemberOffset(wall.thickness, wall.delta, metres, wall.delta);
  // Written after delta, because the offset rule compares against the old thickness. A centred
  // wall of 0.2 with delta 0.1 that becomes 0.3 thick gets delta 0.15.
  wall.thickness = metres;
}

// Does nothing for the choice of no plaster, which ApplyTo handles itself. With the plastered
// choice, a wall without the option bit keeps its stored thickness.
void CTevWallEditDialog::SetWallPlaster(TEV_WALL_ENTITY& wall, double metres) {
  int choice = PlasterChoice();
  if (choice == TEV_IDC_WALL_EDIT_PLASTER_ALL) {
    wall.SetOptionFlags(TEV_OPT_PLASTER, true);
    wall.plasterThick = metres;
  } else if (choice == TEV_IDC_WALL_EDIT_PLASTER_PLASTERED && (wall.optionFlags & TEV_OPT_PLASTER)) {
    wall.plasterThick = metres;
  }
}
