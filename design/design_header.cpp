/*
 * Composes a one-line summary of materials and seismic parameters and draws it inside a rectangle
 * around a set of points. The text comes from the structural settings and the strength classes
 * passed in; the frame comes from the extents of the points plus the sheet margins. The steel name
 * doubles as the test of whether a header is drawn at all.
 */
#include "design/design_header.h"

#include <algorithm>
#include <cstdio>

#include "analysis/seismic_parameters.h"
#include "core/messages.h"
#include "design/design_helpers.h"
#include "model/seismic.h"
#include "model/structural_settings.h"

namespace {

TevByteView HeaderMaterials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}
TevByteView HeaderSheets(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kSheets);
}

}  // namespace

// Adding a class here also makes TevAddDesignHeader draw headers for it, since that function
// refuses a steel with an empty name.
std::string TevHeaderSteelName(int fyk) {
  switch (fyk) {
    case 220: return "ST220(BÇ I)";
    case 420: return "ST420(BÇ III)";
    case 500: return "ST500";
    default: return "";
  }
}

// Class 14 is handled apart because its spelling has extra spaces. An unknown class does not stop
// the header; its place in the line stays blank.
std::string TevHeaderConcreteName(int fck) {
  if (fck == 14) return "C14 (BS 14)";
  for (int c : {16, 20, 25, 30, 35, 40, 45, 50})
    if (fck == c) return "C" + std::to_string(c) + "(BS" + std::to_string(c) + ")";
  return "";
}

std::string TevDesignHeaderText(const TevStructSettings& settings, const std::string& caption, int textId, int fyk,
                                int fck, const std::string& title) {
  std::string text;
  TevLoadStringId(text, textId);
  const int soil = HeaderMaterials(settings).Int(TevMaterials::kSoilClass);
  const double ao = TevSeismicZoneCoefficient(HeaderMaterials(settings).Int(TevMaterials::kSeismicZone));
  const double importance = HeaderMaterials(settings).Double(TevMaterials::kQuake176);
  double ta = 0, tb = 0;
  TevSoilPeriods(settings, &ta, &tb);
  const std::string concrete = TevHeaderConcreteName(fck), steel = TevHeaderSteelName(fyk);
  char line[1024];
  // Outside classes 1 to 4 the YZS entry is left out. The two formats differ by that one entry, so
  // a change to either must keep its arguments in step.
  if (soil >= 1 && soil <= 4)
    std::snprintf(line, sizeof line,
                  "%s %s %s %s - %s;      Ao=%2.2f,   I=%2.1f,   YZS=Z%d,   Ta=%2.2f, Tb = %2.2f,   R=%2.2f",
                  caption.c_str(), text.c_str(), title.c_str(), concrete.c_str(), steel.c_str(), ao, importance, soil,
                  ta, tb, TevSettingsProduct(settings));
  else
    std::snprintf(line, sizeof line, "%s %s %s %s - %s;      Ao=%2.2f,   I=%2.1f,   Ta=%2.2f, Tb = %2.2f,   R=%2.2f",
                  caption.c_str(), text.c_str(), title.c_str(), concrete.c_str(), steel.c_str(), ao, importance, ta, tb,
                  TevSettingsProduct(settings));
  // snprintf ends the text within the 1024 bytes of the buffer, so a very long caption or title
  // cuts off the end of the line.
  return line;
}

bool TevAddDesignHeader(const TevStructSettings& settings, const std::vector<GeoPoint2>& points, TevBlockTarget& target,
                        const std::string& caption, int textId, int fyk, int fck, const std::string& title) {
  // Both refusals come before a block is created, so false leaves the target as it was. The test
  // for no points must also precede the read of points[0] below.
  if (TevHeaderSteelName(fyk).empty() || points.empty()) return false;
  double left = points[0].x, right = left, bottom = points[0].y, top = bottom;
  for (const GeoPoint2& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  // The four margins in the order left, bottom, right, top.
  left -= HeaderSheets(settings).Double(TevSheets::kLayout120);
  // The margins are four doubles in a row, so each lies 8 bytes after the one before.
  bottom -= HeaderSheets(settings).Double(TevSheets::kLayout120 + 8);
  right += HeaderSheets(settings).Double(TevSheets::kLayout120 + 16);
  top += HeaderSheets(settings).Double(TevSheets::kLayout120 + 24);
  const int colour = HeaderSheets(settings).Int(TevSheets::kSheet152);
  TevBlockBuilder& block = target.NewBlock();
  // The four lines run from corner to corner and end where they began. A single point still gets a
  // frame as long as the margins are not zero.
  block.AddLine(left, bottom, right, bottom, colour);
  block.AddLine(right, bottom, right, top, colour);
  block.AddLine(right, top, left, top, colour);
  block.AddLine(left, top, left, bottom, colour);
  block.AddText(TevDesignHeaderText(settings, caption, textId, fyk, fck, title), left + 0.1, top - 0.1, 0.2,
                "Times New Roman", 0, colour, 0, 0);
  // The block is appended once its frame and text are complete.
  target.Append(block);
  return true;
}
