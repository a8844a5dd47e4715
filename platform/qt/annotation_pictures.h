#pragma once
// The illustrations of the annotation settings dialogs: beside the label
// settings' four end marks, the end of a leader with a cross, an open
// arrow, a filled arrow and a closed arrow (pictures 13102 to 13105 of
// controls 12102 to 12105), drawn as the label draws them; beside the
// level mark settings, the mark's five kinds (13051 to 13055 of controls
// 12051 to 12055), the mark framed and unframed (13058, 13050), its
// circle's diameter (13048) and its turn (13049) measured, its text and
// its symbol in colour (13046, 13047), and the text moved by dx and dy
// (13111); beside the section level mark settings, its five kinds (13031
// to 13035), the triangle's three proportions (13036, 13037, 13039; the
// filled 2:1 triangle 13037 stands for the filled style too, the outline
// 13041 for the other), the triangle opening up and down (13038, 13040),
// the text, line and symbol colours (13025, 13026, 13045), the text height
// (13020), the symbol size, the mark distance and the extension measured
// (13042 to 13044) and the text moved by dx and dy (13110).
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
constexpr int TEV_PICTURE_SECTION_KIND_FIRST = 13031;  // to 13035: kinds 1 to 5
constexpr int TEV_PICTURE_SECTION_PROPORTION_1 = 13036;
constexpr int TEV_PICTURE_SECTION_PROPORTION_2 = 13037;  // also the filled style
constexpr int TEV_PICTURE_SECTION_PROPORTION_3 = 13039;
constexpr int TEV_PICTURE_SECTION_OPENS_UP = 13038;
constexpr int TEV_PICTURE_SECTION_OPENS_DOWN = 13040;
constexpr int TEV_PICTURE_SECTION_OUTLINE = 13041;
constexpr int TEV_PICTURE_SECTION_TEXT_COLOUR = 13025;
constexpr int TEV_PICTURE_SECTION_LINE_COLOUR = 13026;
constexpr int TEV_PICTURE_SECTION_SYMBOL_COLOUR = 13045;
constexpr int TEV_PICTURE_SECTION_TEXT_HEIGHT = 13020;
constexpr int TEV_PICTURE_SECTION_SYMBOL_SIZE = 13042;
constexpr int TEV_PICTURE_SECTION_DISTANCE = 13043;
constexpr int TEV_PICTURE_SECTION_EXTENSION = 13044;
constexpr int TEV_PICTURE_SECTION_OFFSETS = 13110;
// The size of each level mark picture's control, in dialog units.
struct TevPictureUnits {
  int width, height;
};
TevPictureUnits TevLevelPictureUnits(int resource);
// The same for the section level mark's pictures.
TevPictureUnits TevSectionPictureUnits(int resource);

// The picture of that resource number, the size of its control; empty
// when it is none of these.
TevImage TevAnnotationPicture(int resource);
