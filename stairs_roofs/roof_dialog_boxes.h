#pragma once
// The number boxes of the roof and roof plane settings dialogs: each shows
// one double of the settings record and is read back into an edited copy,
// a zero ignored where the size cannot be none.
#include <span>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"
#include "model/byte_block.h"

struct TevRoofDialogBox {
  int id;
  size_t field;
  const char* chars;
  bool zeroIgnored;
  TevNumberRange range = {};  // what the box takes
};

// A roof's thickness and its gutter's sizes, in centimetres: more than
// zero and no larger than any member of the building may be.
constexpr TevNumberRange TEV_ROOF_CM_RANGE = TevSizeRange(TEV_MODEL_SIZE_LIMIT * 100);

// Gives each box its edit and the record's value.
void TevShowRoofDialogBoxes(CTevDialog& dialog, TevDialogWindow& window, std::span<CTevEdit> edits,
                            std::span<const TevRoofDialogBox> boxes, TevByteView record);
// Reads each box into the edited record; false when one was refused.
bool TevReadRoofDialogBoxes(CTevDialog& dialog, std::span<const TevRoofDialogBox> boxes, TevByteView edited);
