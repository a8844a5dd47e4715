// The label of a structural slab: the text height and the points of the
// name, thickness, dead-load and live-load texts about the label centre.
#include <algorithm>

#include "core/utf8_text.h"
#include "elements/slab_entity.h"
#include "view/text_record.h"

namespace {

// The gap between the circle's diameter line and the texts, per unit of
// diameter.
constexpr double kSlabLabelGap = 1.414213562 * 0.02;
// Load texts beside the circle start this share of the diameter past it.
constexpr double kSlabLabelSideGap = 0.05;
// Between the two load texts under the circle.
constexpr double kSlabLabelLineGap = 0.02;

}  // namespace

void TEV_SLAB_ENTITY::LayoutLabel() {
  CheckBaseEnd();
  GeoPoint2 centre;
  if (!LabelCentre(&centre)) return;
  double cx = centre.x, cy = centre.y;
  double d = diameter;
  double g = d * kSlabLabelGap;
  std::string name = entityId.str();
  size_t longest = std::max(TevUtf8Length(name), TevUtf8Length(thicknessText));
  if (longest == 0) return;  // nothing to lay out
  textHeight = d / static_cast<double>(longest);
  auto width = [&](const std::string& text) { return TevTextWidth(font, textHeight, text.c_str(), 0, -1); };
  namePoint = {cx - width(name) * 0.5, cy + g};
  thicknessPoint = {cx - width(thicknessText) * 0.5, cy - (g + textHeight)};
  if (labelLayout == 1) {
    double x = cx + 0.5 * d + kSlabLabelSideGap * d;
    deadLoadPoint = {x, cy + g};
    liveLoadPoint = {x, cy - (g + textHeight)};
  } else {
    deadLoadPoint = {cx - width(deadLoadText) * 0.5, cy - d + g};
    liveLoadPoint = {cx - width(liveLoadText) * 0.5, cy - d + g - (textHeight + kSlabLabelLineGap)};
  }
}
