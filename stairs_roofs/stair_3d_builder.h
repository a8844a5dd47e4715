#pragma once
// The solids of a stair's steps, landings and railings, handed face by
// face to a sink: the face model's or the render scene's (stair_3d.cpp).
// Heights are relative to the stair's bottom level.
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"

class TEV_STAIR_ENTITY;
class TEV_STAIR_EDGE_ENTITY;

// How a face is painted in the render scene: the stair's colour and
// surface texture, a spiral step's colour, or the railing texture.
enum class TevStairPaint { Stair, Step, Railing };

class TevStairFaceSink {
 public:
  virtual ~TevStairFaceSink() = default;
  // visible: per vertex k, whether the edge ending there is drawn (k = 0:
  // the closing edge); null draws every edge. The vertices are taken over
  // by the collector's face, not copied.
  virtual void Face(std::vector<GeoPoint3> vertices, TevStairPaint paint,
                    const std::vector<uint8_t>* visible = nullptr) = 0;
  // The vertical quad (p1, low), (p2, low), (p2, high), (p1, high).
  void Quad(const GeoPoint2& p1, const GeoPoint2& p2, double low, double high,
            TevStairPaint paint = TevStairPaint::Stair);
};

class TevStairSolids {
 public:
  // render: the render scene's variant (railings; every flight's first
  // riser from below the slab); lines: a perspective-line view, which
  // leaves out the straight flights' risers.
  TevStairSolids(const TEV_STAIR_ENTITY& stair, TevStairFaceSink& sink, bool render, bool lines);

  // Types 100 to 102: the flights, the half landing or the winders, with
  // the railings in the render variant. Nothing without a layout.
  void Stair();
  // The spiral's steps, each a closed block.
  void Spiral();
  // The posts and handrails of one side of a spiral (render only).
  void SpiralRailing(bool inner);

 private:
  struct Line {
    GeoPoint2 a, b;
  };
  // Flight f at level z0 with its step lines and tread count.
  void Flight(int f, double z0, const std::vector<GeoSegment2>& lines, int n);
  void FlightSide(int kind, int f, double z0, const std::vector<GeoSegment2>& lines, int n);
  void HalfLanding(double zL);
  void Winders();
  // The posts and handrails of a flight (which: 0 the first flight of
  // types 100 and 102, 1 the second of type 102, 2 the winder stair).
  void Railings(int which, double z0, const std::vector<GeoSegment2>& lines, int n);
  void RailingSide(int which, bool inner, double z0, const std::vector<GeoSegment2>& lines, int n);
  void Post(const GeoPoint2& corner, double phi, double foot, GeoPoint2 (&c)[4]);

  const TEV_STAIR_EDGE_ENTITY* EdgeOf(int kind, int flight) const;
  bool LineOf(int kind, int flight, Line* line) const;

  const TEV_STAIR_ENTITY& stair_;
  TevStairFaceSink& sink_;
  bool render_, lines_;
  double R_, T_;
};
