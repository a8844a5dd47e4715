#pragma once
// The 2D lines of a section: every projected edge remembers the 3D edge it
// came from, so its depth is known at every point. Segments enter the list
// without duplicates (and without the seams of coplanar joined members),
// are split where a nearer line crosses them, hidden behind nearer faces
// and inside the cut areas. Coordinates are the section frame's: (x, z) in
// the plane, y the depth.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "output/face_model.h"
#include "output/section_profile.h"

enum : uint8_t {
  TEV_SEGMENT_HORIZONTAL = 0,
  TEV_SEGMENT_VERTICAL = 1,
  TEV_SEGMENT_OBLIQUE = 2,
};

// The depth cut outlines take, so nothing can lie in front of them.
constexpr double TEV_CUT_OUTLINE_DEPTH = -1e60;

struct TevSectionSegment {
  TevFaceModelFace* owner = nullptr;  // none for holes, extra lines, outlines
  double x1 = 0, z1 = 0, x2 = 0, z2 = 0;
  GeoPoint2 origin{0, 0};  // the first point as created, kept when split
  double length = 0;       // the 2D length as created, kept when split
  GeoSegment3 edge{};      // the 3D edge it was projected from
  int32_t colour = 5;
  float box[4] = {0, 0, 0, 0};  // xmin, zmin, xmax, zmax, widened
  bool visible = true;
  uint8_t orientation = TEV_SEGMENT_OBLIQUE;
  bool replaced = false;  // it replaced a duplicate of its edge
};

// The segment list of a section and the poll that lets the user stop a
// long phase (returns false to stop; none never stops).
struct TevSectionLines {
  std::vector<std::unique_ptr<TevSectionSegment>> segments;  // no nulls between phases
  std::function<bool()> keepGoing;
};

std::unique_ptr<TevSectionSegment> TevNewSectionSegment(double x1, double z1, double x2, double z2);
// The depth of the segment's 3D edge at a point of its 2D segment.
double TevSectionSegmentDepth(const TevSectionSegment& segment, const GeoPoint2& q);
// Sets the class and box from the current 2D points.
void TevSectionSegmentMeasure(TevSectionSegment& segment);
// Sets the class and orders the ends: ascending z for a vertical segment,
// ascending x for a horizontal one.
void TevOrderSectionSegment(TevSectionSegment& segment);

// Adds a projected segment: a horizontal or vertical one replaces every
// segment of the same 3D edge, and hides itself as the seam of coplanar
// faces of objects joined by the same class (other than none).
void TevInsertSectionSegment(TevSectionLines& lines, std::unique_ptr<TevSectionSegment> segment);
// The colours of projected lines: a line whose ends lie on average at the
// far distance or deeper takes the far colour, a nearer one the visible
// colour; the extra lines of door and window faces take the colour of
// their face's kind.
struct TevSectionColours {
  int32_t visible = 5;
  int32_t far = 5;
  double farDistance = 1e300;
  int32_t openingCut = 5;   // faces of kind TEV_FACE_KIND_OPENING_CUT
  int32_t openingSide = 5;  // faces of kind TEV_FACE_KIND_OPENING_SIDE
};
// Every face that is neither discarded nor edge-on becomes its outline,
// hole and extra-line segments (inserted in that order), and every
// object's box the extent of its faces' outlines. The poll runs before
// each object; false when stopped.
bool TevProjectSectionFaces(TevSectionLines& lines, TEV_FACE_MODEL& model, const TevSectionColours& colours);
// The same with every line in one colour.
inline void TevProjectSectionFaces(TevSectionLines& lines, TEV_FACE_MODEL& model, int32_t colour) {
  TevProjectSectionFaces(lines, model, TevSectionColours{colour, colour, 1e300, colour, colour});
}
// The edges of the merged cut polygons, at a depth nothing hides.
void TevAddCutOutlineSegments(TevSectionLines& lines, const std::vector<TevFaceModelCutPolygon>& polygons,
                              int32_t colour);
// Splits the farther of every two crossing segments at their crossing.
// False when stopped.
bool TevSplitSectionCrossings(TevSectionLines& lines);
// Whether the face hides the point m of a line at the given depth there:
// the face is usable and not seen edge-on, nearer at m than the depth by
// more than the tolerance, and covers m outside its holes.
bool TevSectionFaceHides(const TevFaceModelFace& face, const GeoPoint2& m, double depth);
// Removes every invisible segment and every one whose midpoint a nearer
// face covers. False when stopped.
bool TevHideSectionSegments(TevSectionLines& lines, const TEV_FACE_MODEL& model);
// Makes invisible every segment (but the outlines) lying along an edge of a
// cut polygon or with its midpoint inside one. False when stopped.
bool TevHideInsideCutAreas(TevSectionLines& lines, const std::vector<TevFaceModelCutPolygon>& polygons);

// Where the 3D segment crosses the cut planes within their profile
// segments, nearest its first end first.
std::vector<GeoPoint3> TevProfileCrossings(const TevSectionProfile& profile, const GeoSegment3& segment);
