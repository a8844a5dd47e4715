#pragma once
// What the stairs' tests share: a drawing to place stairs in with the
// stair settings of a case (put back afterwards), an output that keeps
// the lines and texts a stair draws, and the comparison of a changed
// stair's step numbers with a fresh stair's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text_record.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_placement.h"

// Settings type values of the four stairs.
enum : int { kStairSettingsStraight = 1, kStairSettingsWinders = 2, kStairSettingsLanding = 3, kStairSettingsSpiral = 103 };

class StairTest : public ::testing::Test {
 protected:
  StairTest() : saved_(TevGS()) {}
  ~StairTest() override { TevGS() = saved_; }

  TevByteView Settings() { return TevGS().Stair(); }
  // A stair placed by the settings of the type, as one edit.
  TEV_STAIR_ENTITY* Place(int settingsType, const TevStairPlacement& placement = {}) {
    Settings().SetInt(TevStairSettings::Type, settingsType);
    TevEditTransaction edit(drawing_);
    TEV_STAIR_ENTITY* stair = TevPlaceStair(edit, placement);
    edit.Commit();
    return stair;
  }
  void Dimension(int index, double value) { Settings().SetDouble(TevStairSettings::TypeDimensions + 8 * index, value); }

  TevDrawing drawing_;

 private:
  TevGeneralSettings saved_;
};

// Keeps what a stair draws: lines with their pen and layer, and texts.
class StairDrawLog final : public TevDrawingView {
 public:
  struct Line {
    GeoPoint2 a, b;
    int pen, layer;
  };
  struct Text {
    std::string text;
    GeoPoint2 at;
    double angle;
    int align, color, layer;
  };
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({{x1, y1}, {x2, y2}, pen, layer});
  }
  void DrawWorldArc(const GeoArc& arc) override { arcs.push_back(arc); }
  void DrawWorldCircle(double cx, double cy, double r) override { circles.push_back({cx, cy, r, 0, 0, 0}); }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  std::vector<Line> lines;
  std::vector<GeoArc> arcs, circles;
  std::vector<Text> texts;
  int pen = -1, layer = -1;

 protected:
  void OutputPen(int colorIndex) override { pen = colorIndex; }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  void OutputText(const TevTextRecord& r) override {
    texts.push_back({r.text ? r.text : "", {r.x, r.y}, r.angle, r.horizontalAlign, r.color, layer});
  }
};

inline bool StairNear(const GeoPoint2& a, const GeoPoint2& b, double tolerance = 1e-6) {
  return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

// The step numbers a stair writes as it draws.
inline std::vector<StairDrawLog::Text> StairNumbersOf(TEV_STAIR_ENTITY& stair) {
  StairDrawLog log;
  stair.Draw(log);
  return log.texts;
}

// Each number of a changed stair written as a fresh stair writes it: the
// same text and alignment, the same direction, the same place.
inline void ExpectStairNumbersAsFresh(const std::vector<StairDrawLog::Text>& changed,
                                      const std::vector<StairDrawLog::Text>& fresh) {
  ASSERT_FALSE(fresh.empty());
  ASSERT_EQ(changed.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    SCOPED_TRACE(fresh[i].text);
    EXPECT_EQ(changed[i].text, fresh[i].text);
    EXPECT_EQ(changed[i].align, fresh[i].align);
    EXPECT_NEAR(std::remainder(changed[i].angle - fresh[i].angle, 360), 0, 1e-9);
    EXPECT_TRUE(StairNear(changed[i].at, fresh[i].at, 1e-9))
        << changed[i].at.x << "," << changed[i].at.y << " where a fresh stair has " << fresh[i].at.x << ","
        << fresh[i].at.y;
  }
}
