#pragma once
// One side of a stair's plan outline, kept as an entity between two nodes:
// its edge kind and flight tell the stair which side it is (a start line,
// a long side, an exit, a landing boundary). The stair is its one child
// and it is one of the stair's parents; it is drawn as a line in the
// stair's outline colour, or not at all where the stair's layout hides it.
#include <cstdint>

#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"

// The roles of a stair's edges.
enum : int32_t {
  TEV_STAIR_EDGE_START = 100,       // the first step of a flight
  TEV_STAIR_EDGE_SIDE = 101,        // one long side (right, unmirrored); a winder stair's well side
  TEV_STAIR_EDGE_END = 102,         // the exit of a flight
  TEV_STAIR_EDGE_OTHER_SIDE = 103,  // the other long side; a winder stair's outer turn
  TEV_STAIR_EDGE_SKIPPED = 110,     // passed over when the stair relinks its nodes
  TEV_STAIR_EDGE_LANDING = 120,     // the boundary of a half landing
};

// The flight of an edge that bounds no flight.
constexpr int32_t TEV_STAIR_FLIGHT_TURN = 2;
constexpr int32_t TEV_STAIR_FLIGHT_LANDING = -1;

class TEV_STAIR_EDGE_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  TEV_STAIR_EDGE_ENTITY(TevDrawing* drawing, int32_t edgeKind, int32_t flight);
  // Reads an edge's binary record; null (file marked failed) when it is bad.
  static TEV_STAIR_EDGE_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);

  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  void DrawGeometry(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // Outline: the colour of its stair.
  void Rebuild(TevRebuild step) override;
  bool GetCurve(TevCurve* curve) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes (model/entity_on_nodes.h)
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;

  GeoPoint2 Start() const { return {X[0], Y[0]}; }
  GeoPoint2 End() const { return {X[1], Y[1]}; }
  double Length() const;

  static TEV_STAIR_EDGE_ENTITY* MakeFilled(TevDrawing* drawing);

  template <class Self, class V>
  static void Fields(Self& e, V& v) {
    v(e.edgeKind, {});
    v(e.edgeColor, {});
    v(e.flight, {});
    v(e.drawn, {});
  }
  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE&) const {}

  int32_t edgeKind = TEV_STAIR_EDGE_START;
  int32_t edgeColor = 500;  // the line's colour: its stair's outline colour
  int32_t flight = 0;
  bool drawn = true;  // false: the stair's layout does not show it
};

// Registers the edge kind (stairs_roofs/stair_kinds.cpp).
void TevRegisterStairEdgeEntity();
