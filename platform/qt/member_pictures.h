#pragma once
// The illustrations of the member settings dialogs: the continuous
// foundation's section (picture 13005 of control 12005), the stem on its
// two projections with the heights and widths the boxes beside it edit,
// the upper side's on the left and the lower side's on the right.
#include "platform/image.h"

class QPainter;
class QPointF;
class QString;

constexpr int TEV_PICTURE_FOUNDATION_SECTION = 13005;
constexpr int TEV_FOUNDATION_SECTION_WIDTH = 186;  // 124 x 88 dialog units
constexpr int TEV_FOUNDATION_SECTION_HEIGHT = 143;

// The picture of that resource number; empty when it is none of these.
TevImage TevMemberPicture(int resource);

// A measure from a to b with heads at both ends and its name centred at
// `at`, as the dialog pictures draw their dimensions.
void TevPictureMeasure(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF at);
