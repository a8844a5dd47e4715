#pragma once
// A slab load in a story's plan: a point load at one point or a line load
// along a segment, each with a dead part G and a live part Q (kg, or kg/m
// for a line load). The slab analyses read the loads lying on a slab. No
// mode draws loads: they come from both files and by copying. A load is
// shown only in the formwork plan, whatever a record says.
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/entity.h"
#include "model/entity_fields.h"

class TevByteView;

enum : int32_t {
  TEV_LOAD_POINT = 0,
  TEV_LOAD_LINE = 1,
};

class TEV_LOAD_ENTITY : public TEV_ENTITY {
 public:
  // A load of the type at (0, 0) (both points for a line load) with the
  // current load settings, on layer "0"; no handle.
  TEV_LOAD_ENTITY(TevDrawing* drawing, int32_t loadType);
  ~TEV_LOAD_ENTITY() override;

  // Reads a binary record; null, with the file marked failed, when it is
  // bad: an unknown load type, or fewer points than the type needs.
  static TEV_LOAD_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Fills a load built as a line load from its keyword record.
  void ReadGpd(const GPD_FILE& gpd);

  bool IsLine() const { return loadType == TEV_LOAD_LINE; }
  // "G=%s %s" and "Q=%s %s": the trimmed values and the unit.
  void FormatLabel(std::string* gText, std::string* qText) const;
  // Where the Q text starts; the G text stands 0.45 above it.
  GeoPoint2 LabelPlace() const;
  // From the label place to the larger text width and 0.75 up.
  GeoBox LabelBox() const;

  // -- operations of every entity
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Outline) ComputeExtents();
  }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // A load with every stored field unlike its default.
  static TEV_LOAD_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, after the common record (model/entity_fields.h). G
  // and Q stand in the settings by the load's type, so they are moved
  // there by hand.
  template <class Self, class V>
  static void Fields(Self& l, V& v) {
    v(l.loadType, {.key = "LOADTYPE"});
    v(l.g, {.key = "LOADG"});
    v(l.q, {.key = "LOADQ"});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  int32_t loadType = TEV_LOAD_POINT;  // LOADTYPE
  double g = 0;                       // LOADG: dead part
  double q = 0;                       // LOADQ: live part

 private:
  struct Bare {};
  // Kind, layer and draw pass; no settings.
  TEV_LOAD_ENTITY(TevDrawing* drawing, Bare);
  // The segment distances and picks measure: the shaft of a point load,
  // the line of a line load.
  GeoSegment2 MainSegment() const;
  // The points the type needs are there.
  void EnsurePoints();
};

// The loads of the drawing that stand somewhere (a point at least), in
// list order: what the slab analyses of a story look through, gathered
// once for all its slabs.
std::vector<const TEV_LOAD_ENTITY*> TevPlacedLoads(const TevDrawing& drawing);

// The load settings record of the current general settings.
TevByteView TevLoadSettingsView();

// Registers the readers and the settings dialog of the load kind.
void TevRegisterLoadEntity();
