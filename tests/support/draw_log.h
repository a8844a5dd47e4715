#pragma once
// An output that writes down every call an entity's drawing makes, in
// order, as short lines of text ("pen 3", "line 0 0 4 0", "text K1 pen 5"),
// so two drawings compare as two lists. A metre is 100 pixels.
#include <set>
#include <string>
#include <vector>

#include "core/text_record.h"
#include "model/drawing_view.h"

class TevDrawLog : public TevDrawingView {
 public:
  static std::string TextEntry(const std::string& text, int colorIndex) {
    return "text " + text + " pen " + std::to_string(colorIndex);
  }

  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int layer) override { Add("layer " + std::to_string(layer)); }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    Add("line " + Number(x1) + " " + Number(y1) + " " + Number(x2) + " " + Number(y2));
  }
  void DrawWorldCircle(double cx, double cy, double r) override {
    Add("circle " + Number(cx) + " " + Number(cy) + " " + Number(r));
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = 100 * x, *sy = 100 * y; }
  void DrawScreenPolyline(const int*, int points) override { Add("polyline " + std::to_string(points)); }
  int ClientWidth() const override { return 1000; }
  int ClientHeight() const override { return 1000; }
  bool Printing() const override { return false; }

  std::vector<std::string> entries;

 protected:
  void OutputPen(int colorIndex) override { Add("pen " + std::to_string(colorIndex)); }
  void OutputHatch(const GeoPoint2*, int count, const TevHatchFill& fill) override {
    Add("hatch " + std::to_string(count) + " pattern " + std::to_string(fill.pattern) + " pens " +
        std::to_string(fill.colorIndex) + "/" + std::to_string(fill.backgroundIndex));
  }
  void OutputText(const TevTextRecord& record) override { Add(TextEntry(record.text ? record.text : "", record.color)); }

 private:
  static std::string Number(double v) { return std::to_string(v); }
  void Add(const std::string& entry) { entries.push_back(entry); }
};

// The entries of a log with the texts named drawn in another pen.
inline std::vector<std::string> TevTextsInPen(std::vector<std::string> entries, const std::set<std::string>& texts,
                                              int colorIndex) {
  for (std::string& entry : entries)
    for (const std::string& text : texts)
      if (entry.rfind("text " + text + " pen ", 0) == 0) entry = TevDrawLog::TextEntry(text, colorIndex);
  return entries;
}
