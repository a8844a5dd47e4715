// The footing's sizes on the placing mode's settings bar: two boxes of
// centimetres that show the footing's sizes (or the settings' when none is
// shown) and change them.
#include <string>
#include <vector>

#include "controls/text_gadget.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "model/program_settings.h"
#include "model/general_settings.h"
#include "structure/singular_foundation_entity.h"
#include "structure/singular_foundation_mode.h"
#include "view/graph_window.h"

namespace {

enum : int { TEV_FOOTING_BAR_LABEL_X = 14001, TEV_FOOTING_BAR_LABEL_Y = 14002 };
constexpr int kFootingBarDropHeight = 250;
constexpr size_t kFootingBarTextChars = 125;
constexpr double kFootingBarLeast = 1e-7;

// The choices from 100 cm by 20 up to the largest.
std::vector<std::string> FootingBarChoices(int largest) {
  std::vector<std::string> choices;
  for (int cm = 100; cm <= largest; cm += 20) choices.push_back(std::to_string(cm));
  return choices;
}

// The shown size is the list entry that reads the same, or is added to the
// list: an entry only beginning with it ("120" for 12) would show, and on
// the next choice give, another size.
TevBarControl FootingBarBox(int id, int place, int largest, double metres) {
  std::vector<std::string> choices = FootingBarChoices(largest);
  std::string shown = TevFormatTrimmed(metres * 100.0, "%f");
  bool listed = false;
  for (const std::string& choice : choices) listed = listed || choice == shown;
  if (!listed) choices.push_back(shown);
  std::string tip;
  TevLoadStringId(tip, id);
  return TevBarCombo(id, place, std::move(choices), shown, kFootingBarDropHeight, tip);
}

}  // namespace

void TEV_DRAW_SINGULAR_FOUNDATION::FillSettingsBar() {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  TevByteView s = TevGS().SingleFooting();
  double x = footing_ ? footing_->width : s.Double(TevSingleFootingSettings::SizeX);
  double y = footing_ ? footing_->height : s.Double(TevSingleFootingSettings::SizeY);
  frame->SetSettingsBarPlaces({30, 5, 100, 10, 30, 5, 100});
  xLabel_->SetText("X = ");
  yLabel_->SetText("Y = ");
  frame->AddSettingsBarControl(TevBarGadget(TEV_FOOTING_BAR_LABEL_X, 0, xLabel_));
  frame->AddSettingsBarControl(FootingBarBox(TEV_FOOTING_BAR_SIZE_X, 2, 400, x));
  frame->AddSettingsBarControl(TevBarGadget(TEV_FOOTING_BAR_LABEL_Y, 4, yLabel_));
  frame->AddSettingsBarControl(FootingBarBox(TEV_FOOTING_BAR_SIZE_Y, 6, 300, y));
}

void TEV_DRAW_SINGULAR_FOUNDATION::OnCommand(int command) {
  if (command == TEV_FOOTING_BAR_SIZE_X || command == TEV_FOOTING_BAR_SIZE_Y) ResizeFromBar(command);
  else TEV_BASE_MODE::OnCommand(command);
}

// A shown footing takes a size only when it stays larger than the column;
// otherwise the size is the next footing's.
void TEV_DRAW_SINGULAR_FOUNDATION::ResizeFromBar(int box) {
  TevModeFrame* frame = View()->Modes().Frame();
  if (!frame) return;
  std::string text = frame->SettingsBarText(box).substr(0, kFootingBarTextChars);
  double size = TevParseDouble(text);
  if (size <= kFootingBarLeast) return;
  size *= 0.01;
  const bool alongX = box == TEV_FOOTING_BAR_SIZE_X;
  if (footing_ && step_ == TEV_FOOTING_STEP_SHOWN) {
    EraseFeedback();
    double& side = alongX ? footing_->width : footing_->height;
    double old = side;
    side = size;
    if (footing_->IsLargerThan(BoxWidth(), BoxHeight())) footing_->ComputeEccentricity();
    else side = old;
    ShowFeedback();
    return;
  }
  TevGS().SingleFooting().SetDouble(alongX ? TevSingleFootingSettings::SizeX : TevSingleFootingSettings::SizeY, size);
}
