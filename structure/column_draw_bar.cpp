// The sizes of a rectangular column on the mode's settings bar: two boxes
// of centimetres that show the column's sizes (or the settings' when no
// column is being placed) and change them.
#include <algorithm>

#include "controls/text_gadget.h"
#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "model/entity.h"
#include "model/general_settings.h"
#include "structure/column_draw_mode.h"
#include "structure/column_draw_rules.h"
#include "structure/column_entity.h"
#include "view/graph_window.h"

namespace {

enum : int { TEV_COLUMN_BAR_LABEL_X = 14001, TEV_COLUMN_BAR_LABEL_Y = 14002 };
constexpr int kColumnBarDropHeight = 250;

// The box's list, with the shown size added when it is none of the choices.
TevBarControl ColumnBarBox(int id, int place, double metres) {
  std::vector<std::string> choices = TevColumnSizeChoices();
  std::string shown = TevColumnSizeText(metres);
  if (std::find(choices.begin(), choices.end(), shown) == choices.end()) choices.push_back(shown);
  return TevBarCombo(id, place, std::move(choices), shown, kColumnBarDropHeight);
}

}  // namespace

void TEV_DRAW_COLUMN::FillSettingsBar() {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  TevByteView s = TevColumnSettingsView();
  double x = column_ ? column_->xLength : s.Double(TevColumnSettings::SizeX);
  double y = column_ ? column_->yLength : s.Double(TevColumnSettings::SizeY);
  frame->SetSettingsBarPlaces({20, 4, 50, 6, 20, 4, 50});
  xLabel_->SetText("X = ");
  yLabel_->SetText("Y = ");
  frame->AddSettingsBarControl(TevBarGadget(TEV_COLUMN_BAR_LABEL_X, 0, xLabel_));
  frame->AddSettingsBarControl(ColumnBarBox(TEV_COLUMN_BAR_SIZE_X, 2, x));
  frame->AddSettingsBarControl(TevBarGadget(TEV_COLUMN_BAR_LABEL_Y, 4, yLabel_));
  frame->AddSettingsBarControl(ColumnBarBox(TEV_COLUMN_BAR_SIZE_Y, 6, y));
}

void TEV_DRAW_COLUMN::OnCommand(int command) {
  if (command == TEV_COLUMN_BAR_SIZE_X || command == TEV_COLUMN_BAR_SIZE_Y) ResizeFromBar(command);
  else TEV_BASE_MODE::OnCommand(command);
}

// Nothing that is not a size above zero is taken: a column of no size, or
// of a negative one, could not be drawn or measured. A column already
// drawn for its name keeps its size.
void TEV_DRAW_COLUMN::ResizeFromBar(int box) {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  double size = TevParseDouble(frame->SettingsBarText(box));
  if (size <= GEO_EPS) return;
  size *= 0.01;
  const bool alongX = box == TEV_COLUMN_BAR_SIZE_X;
  if (!column_) {
    TevColumnSettingsView().SetDouble(alongX ? TevColumnSettings::SizeX : TevColumnSettings::SizeY, size);
    return;
  }
  if (stage_ != TEV_COLUMN_STAGE_TURN) return;
  double& length = alongX ? column_->xLength : column_->yLength;
  double& offset = alongX ? column_->deltaX : column_->deltaY;
  auto grows = [this](int32_t flag) { return (column_->optionFlags & flag) != 0; };
  // DELTAX measures to the left (-X) edge, DELTAY to the top (+Y) one.
  bool offsetSide = alongX ? grows(TEV_OPT_COL_NX_ENABLED) : grows(TEV_OPT_COL_PY_ENABLED);
  bool otherSide = alongX ? grows(TEV_OPT_COL_PX_ENABLED) : grows(TEV_OPT_COL_NY_ENABLED);
  if (GeoTolEqual(size, length) || !(offsetSide || otherSide)) return;
  EraseFeedback();
  offset = TevColumnOffsetAfterResize(offset, size - length, offsetSide, otherSide);
  length = size;
  column_->RelinkNodes();
  ShowFeedback();
}
