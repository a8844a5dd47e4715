/*
 * Puts the roof angle into the settings bar and reads it back as a slope fit for computing.
 * TevReadRoofSlope splits a text into the typed angle, the one to use and any text to show
 * instead; TevTakeRoofSlope applies that to the bar or the stored angle and updates the settings.
 */
#include "stairs_roofs/roof_slope_box.h"

#include <cmath>
#include <memory>

#include "controls/text_gadget.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/prompt_line.h"
#include "model/byte_block.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "view/mode_frame.h"

namespace {

constexpr int TEV_STR_ROOF_BAR_LABEL = 22670;  // "Açı:"
constexpr int TEV_STR_ROOF_SLOPE_TIP = 15003;  // "\nÇatı Yüzey Açısı"
constexpr int TEV_STR_PLANE_ANGLE_TIP = 15004; // the same
constexpr int kRoofBarDropHeight = 250;

}  // namespace

std::string TevRoofSlopeText(double slope) { return TevFormatTrimmed(slope, "%f"); }

void TevFillRoofSlopeBar(TevModeFrame& frame, const std::shared_ptr<CTevTextGadget>& label, int boxId, double slope,
                         const std::vector<std::string>& choices) {
  std::string shown = TevRoofSlopeText(slope);
  // The angle in force heads the list, ahead of the fixed choices.
  std::vector<std::string> items{shown};
  items.insert(items.end(), choices.begin(), choices.end());
  std::string tip;
  TevLoadStringId(tip, boxId == TEV_ROOF_PLANE_BAR_ANGLE ? TEV_STR_PLANE_ANGLE_TIP : TEV_STR_ROOF_SLOPE_TIP);
  frame.SetSettingsBarPlaces({30, 5, 60});
  label->SetTextId(TEV_STR_ROOF_BAR_LABEL);
  frame.AddSettingsBarControl(TevBarGadget(TEV_ROOF_BAR_LABEL, 0, label));
  frame.AddSettingsBarControl(TevBarCombo(boxId, 2, std::move(items), shown, kRoofBarDropHeight, tip));
}

// Typing 90 gives used 89.9 and shown "90", since a vertical plane has no heights. With raiseFlat,
// 0 or any negative angle short of vertical gives used 0.1 and shown "0". The lowest bound counts
// only when clampBeyond is off.
TevRoofSlopeReading TevReadRoofSlope(const std::string& text, double lowest, bool clampBeyond, bool raiseFlat) {
  TevRoofSlopeReading r;
  std::string typed = text.substr(0, 255);
  while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.pop_back();
  // A decimal comma reads as the point, as in the dialogs.
  for (char& c : typed)
    if (c == ',') c = '.';
  size_t used = 0;
  r.typed = TevParseDouble(typed, &used);
  // The whole text must be a finite number: "30,5" passes as 30.5, "30x" is refused.
  if (used == 0 || used != typed.size() || !std::isfinite(r.typed)) return r;
  if (!clampBeyond && (r.typed < lowest || r.typed > 90)) return r;
  r.ok = true;
  r.used = r.typed;
  if (r.typed >= TEV_ROOF_PLANE_STEEPEST) {
    r.used = 89.9;
    r.shown = "90";
  } else if (r.typed <= -TEV_ROOF_PLANE_STEEPEST) {
    r.used = -89.9;
    r.shown = "-90";
  } else if (raiseFlat && r.typed <= 1e-7) {
    r.used = 0.1;
    r.shown = "0";
  }
  return r;
}

double TevTakeRoofSlope(TevModeFrame* frame, TevByteView settings, const TevRoofSlopeRule& rule) {
  double inForce = settings.Double(rule.field);
  std::string text = frame ? frame->SettingsBarText(rule.boxId) : TevRoofSlopeText(inForce);
  TevRoofSlopeReading slope = TevReadRoofSlope(text, rule.lowest, rule.clampBeyond, rule.raiseFlat);
  if (!slope.ok) {
    TevShowPrompt(rule.refusedPrompt);
    // Read with clamping on, so a stored angle beyond the caller's range still gives a usable
    // slope.
    slope = TevReadRoofSlope(TevRoofSlopeText(inForce), -90, true, rule.raiseFlat);
    if (frame) frame->SetSettingsBarText(rule.boxId, TevRoofSlopeText(inForce));
    // The text form rounds to six decimals; this restores the exact stored angle.
    slope.typed = inForce;
  }
  // With keepTyped a typed 90 is stored as 90, although the caller gets 89.9.
  settings.SetDouble(rule.field, rule.keepTyped ? slope.typed : slope.used);
  if (frame && !slope.shown.empty()) frame->SetSettingsBarText(rule.boxId, slope.shown);
  return slope.used;
}
