#pragma once
// The illustrations of the annotation settings dialogs: beside the label
// settings' four end marks, the end of a leader with a cross, an open
// arrow, a filled arrow and a closed arrow (pictures 13102 to 13105 of
// controls 12102 to 12105), drawn as the label draws them; beside the
// level mark settings, the mark's five kinds (13051 to 13055 of controls
// 12051 to 12055), the mark framed and unframed (13058, 13050), its
// circle's diameter (13048) and its turn (13049) measured, its text and
// its symbol in colour (13046, 13047), and the text moved by dx and dy
// (13111).
#include "platform/image.h"

constexpr int TEV_PICTURE_LABEL_MARK_FIRST = 13102;  // to 13105: end marks 1 to 4
constexpr int TEV_LABEL_MARK_PICTURE_WIDTH_UNITS = 30;
constexpr int TEV_LABEL_MARK_PICTURE_HEIGHT_UNITS = 14;

constexpr int TEV_PICTURE_LEVEL_KIND_FIRST = 13051;  // to 13055: kinds 1 to 5
constexpr int TEV_PICTURE_LEVEL_FRAMED = 13058;
constexpr int TEV_PICTURE_LEVEL_UNFRAMED = 13050;
constexpr int TEV_PICTURE_LEVEL_SIZE = 13048;
constexpr int TEV_PICTURE_LEVEL_ANGLE = 13049;
constexpr int TEV_PICTURE_LEVEL_TEXT_COLOUR = 13046;
constexpr int TEV_PICTURE_LEVEL_SYMBOL_COLOUR = 13047;
constexpr int TEV_PICTURE_LEVEL_OFFSETS = 13111;
// The size of each level mark picture's control, in dialog units.
struct TevPictureUnits {
  int width, height;
};
TevPictureUnits TevLevelPictureUnits(int resource);

// The picture of that resource number, the size of its control; empty
// when it is none of these.
TevImage TevAnnotationPicture(int resource);
