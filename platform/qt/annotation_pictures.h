#pragma once
// The illustrations of the annotation settings dialogs: beside the label
// settings' four end marks, the end of a leader with a cross, an open
// arrow, a filled arrow and a closed arrow (pictures 13102 to 13105 of
// controls 12102 to 12105), drawn as the label draws them.
#include "platform/image.h"

constexpr int TEV_PICTURE_LABEL_MARK_FIRST = 13102;  // to 13105: end marks 1 to 4
constexpr int TEV_LABEL_MARK_PICTURE_WIDTH_UNITS = 30;
constexpr int TEV_LABEL_MARK_PICTURE_HEIGHT_UNITS = 14;

// The picture of that resource number, the size of its control; empty
// when it is none of these.
TevImage TevAnnotationPicture(int resource);
