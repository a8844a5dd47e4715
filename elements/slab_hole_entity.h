#pragma once
// A hole in a slab: a closed polygon of corners (not repeated at the end),
// a child of its slab, which is its parent 0. The slab takes its area off,
// cuts it from its faces and erases it along with itself. The hole shows
// only in the working mode of its slab (WORKTYPE, copied when it is made).
#include <cstdint>
#include <vector>

#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"

class TEV_SLAB_ENTITY;

class TEV_SLAB_HOLE_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A hole of two points on the hole layer, without a handle.
  explicit TEV_SLAB_HOLE_ENTITY(TevDrawing* drawing);

  // Reads a hole's binary record; null, with the file marked failed, when
  // the record is bad.
  static TEV_SLAB_HOLE_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  void ReadGpd(const GPD_FILE& gpd);

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  // The same with the point and the edges taken about origin, so the
  // tolerances stay as fine far from the plan origin as near it (the
  // slab analysis's supports); DistanceTo takes them about the plan origin.
  double DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin);
  void ComputeExtents() override;
  // Inside the entity's area: the aperture widens nothing.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Added, back in its slab's child list; detached, out of it.
  void Arrive(TevArrival how) override;
  void DetachFromNodes() override;

  // One vertical quad per edge between the two levels, for the faces of
  // the slab's sections; edges of equal ends give none.
  void AddSideFaces(TEV_FACE_MODEL& model, double bottom, double top) const;
  // The corners in drawing order.
  std::vector<GeoPoint2> Corners() const;
  // The slab the hole belongs to, or null when parent 0 is no slab of the
  // drawing.
  TEV_SLAB_ENTITY* Slab() const;

  // A hole with its own field unlike the default.
  static TEV_SLAB_HOLE_ENTITY* MakeFilled(TevDrawing* drawing);

  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v(s.workType, {.key = "WORKTYPE"});
  }
  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  int32_t workType = 0;  // WORKTYPE: the working mode it shows in
};

// Registers the hole kind (elements/slab_hole_kind.cpp) with its mode.
void TevRegisterSlabHoleEntity();
