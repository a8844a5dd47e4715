#pragma once
// The slope box the two roof modes put on the mode settings bar: the label
// "Açı:" and a drop-down box of degrees, and how a typed slope is read.
// A slope of 90 or 0 cannot make a plane, so the edge gets 89.9 or 0.1
// while the box shows the round value.
#include <memory>
#include <string>
#include <vector>

class CTevTextGadget;
class TevByteView;
class TevModeFrame;

enum : int {
  TEV_ROOF_BAR_LABEL = 14000,
  TEV_ROOF_BAR_SLOPE = 15003,        // the roof mode's box
  TEV_ROOF_PLANE_BAR_ANGLE = 15004,  // the roof plane mode's box
};

// The box's text of a slope: "%f" with trailing zeros removed.
std::string TevRoofSlopeText(double slope);

// Lays out the bar (a 30-pixel label, a 5-pixel gap, a 60-pixel box whose
// list opens 250 pixels deep, its tooltip the string of its id) with the
// slope shown and then the choices.
void TevFillRoofSlopeBar(TevModeFrame& frame, const std::shared_ptr<CTevTextGadget>& label, int boxId, double slope,
                         const std::vector<std::string>& choices);

// A slope read from the box.
struct TevRoofSlopeReading {
  bool ok = false;     // false: the text is no number, or lies outside the range
  double typed = 0;    // the number the text holds
  double used = 0;     // the slope the edge or plane takes
  std::string shown;   // what the box shows afterwards ("" keeps the text)
};

// The whole text must be one number (a decimal comma read as the point) from lowest to 90 (the roof's 0 to 90
// refuses anything else; the plane's -90 to 90 limits beyond it instead,
// when clampBeyond is set). Slopes at 90 (or -90) become 89.9 (-89.9) and
// show "90" ("-90"); with raiseFlat a slope at 0 becomes 0.1 and shows "0".
TevRoofSlopeReading TevReadRoofSlope(const std::string& text, double lowest, bool clampBeyond, bool raiseFlat);

// How a mode takes the slope its box holds.
struct TevRoofSlopeRule {
  int boxId;
  size_t field;        // the slope in the kind's settings record
  double lowest;       // see TevReadRoofSlope
  bool clampBeyond;
  bool raiseFlat;
  bool keepTyped;      // the settings keep the typed slope, not the one used
  int refusedPrompt;   // the prompt of a refused text
};

// The slope the next edge or plane takes, read from the box (from the
// settings when there is no bar) and stored in the settings; a refused
// text shows its prompt and the box the slope in force again, which is
// taken instead.
double TevTakeRoofSlope(TevModeFrame* frame, TevByteView settings, const TevRoofSlopeRule& rule);
