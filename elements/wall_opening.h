#pragma once
// What a door or window set into a wall gives the wall's 3D descriptions.
// The opening kind derives from this beside TEV_ENTITY; the wall finds it
// among its children. Heights are above the wall's foot: the wall lifts
// them with its own faces.
#include <vector>

#include "core/geometry3d.h"

class TEV_FACE_MODEL;

class TevWallOpening {
 public:
  virtual ~TevWallOpening() = default;

  // The hole in the wall's left (side 0) or right (side 1) face, for
  // sections.
  virtual std::vector<GeoPoint3> GetHoleOutline(int side) const = 0;
  // The opening's own faces around the hole in a section.
  virtual void AddRevealFaces(TEV_FACE_MODEL& model) = 0;
  // The holes in the left and the right face, for the 3D window.
  virtual std::vector<GeoPoint3> GetRenderHoleLeft() const = 0;
  virtual std::vector<GeoPoint3> GetRenderHoleRight() const = 0;
  // Where the opening sits across the wall: 0 and 3 on the left face, 1 in
  // the middle, 2 on the right face.
  virtual int PlaceAcross() const = 0;
  // The bottom of the opening above the wall's foot, and its height.
  virtual double Threshold() const = 0;
  virtual double OpeningHeight() const = 0;
};
