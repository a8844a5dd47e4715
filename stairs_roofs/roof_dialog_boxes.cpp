/*
 * Carries numbers between a dialog's boxes and a settings record, both ways driven by the same
 * table entries of control id and field.
 */
#include "stairs_roofs/roof_dialog_boxes.h"

void TevShowRoofDialogBoxes(CTevDialog& dialog, TevDialogWindow& window, std::span<CTevEdit> edits,
                            std::span<const TevRoofDialogBox> boxes, TevByteView record) {
  // Boxes and edits pair by position, and the shorter list ends the loop.
  for (size_t i = 0; i < boxes.size() && i < edits.size(); ++i) {
    edits[i].SubclassWithCharSet(window, boxes[i].id, boxes[i].chars);
    dialog.SetItemDouble(boxes[i].id, record.Double(boxes[i].field));
  }
}

bool TevReadRoofDialogBoxes(CTevDialog& dialog, std::span<const TevRoofDialogBox> boxes, TevByteView edited) {
  for (const TevRoofDialogBox& box : boxes) {
    double value = edited.Double(box.field);
    dialog.GetItemDouble(box.id, &value, box.zeroIgnored, box.range);
    edited.SetDouble(box.field, value);
  }
  // Asked after the loop, so one refusal does not keep later boxes from being read.
  return !dialog.Refused();
}
