#pragma once
// A chain dimension of a plan: up to four parallel rows of measured points
// with a value text for every gap, ticks at the points and extension lines
// to the measured objects. One class serves the inside dimension (type 20:
// the crossings of its line with the walls it measures), the outside
// dimension (type 21: faces, jambs and door axes of walls, corners of
// columns) and the free dimension (type 22: points the user picked).
//
// Inside and outside dimensions are children of the walls and columns they
// measure and derive their points from them again at every update
// (dimension_rows.cpp); only a free dimension keeps its points in the file.
// Rows are laid out and drawn in dimension_drawing.cpp.
//
// Points: P0-P1 is the base line (row 1), P2-P3 the door-axis row while it
// is built. The plan angle is the base line's direction, kept reading left
// to right (NormalizeDirection).
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"

class TevByteView;
class TEV_WALL_ENTITY;
struct TevTextRecord;

// Tick styles (their pictures' numbers).
enum : int32_t {
  TEV_DIM_TICK_CROSSED_CIRCLE = 29014,
  TEV_DIM_TICK_DOT = 29015,
  TEV_DIM_TICK_CIRCLE = 29016,
  TEV_DIM_TICK_SLASH = 29017,
};

// The rows, in their drawing order.
enum : int { TEV_DIM_ROW_DETAIL = 0, TEV_DIM_ROW_AXIS = 1, TEV_DIM_ROW_WALL_TOTAL = 2, TEV_DIM_ROW_TOTAL = 3 };

class TEV_DIMENSION_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new dimension of the type (20, 21 or 22) with the current dimension
  // settings, on layer "ÖLÇÜ", its lists empty.
  TEV_DIMENSION_ENTITY(TevDrawing* drawing, int type);
  ~TEV_DIMENSION_ENTITY() override;

  // Reads the binary record of the type: a free dimension's point list, then
  // the common record, then the dimension's fields. Null, with the file
  // marked failed, for a record cut short or holding impossible counts.
  static TEV_DIMENSION_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing, int type);
  // Whether Load takes the record back: the four points of the base and
  // axis lines (the save refuses a dimension without them).
  bool Storable() const { return PointCount() == 4; }
  // A dimension of the type with every stored field unlike its default.
  static TEV_DIMENSION_ENTITY* MakeFilled(TevDrawing* drawing, int type);

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // On the base line: its middle, its nearer end, or the point as far
  // from its start as the point is (false for a line of no length).
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // The picked points and the anchors go along; a turn keeps the base
  // line reading left to right and the rows on their side.
  void Transform(const GeoAffine2& map) override;
  // Related: the rows from what it measures (a free dimension from its
  // picked points).
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  // Its base line.
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Reference, curve); }
  // The binary record only: dimensions have no keyword record.
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Back in the child lists of what it measures.
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- the base line and the measured points
  GeoPoint2 P(int i) const { return {X[i], Y[i]}; }
  // Swaps P0 and P1 when the direction lies in (90.0000091, 270.0000271]
  // and stores the direction as the plan angle; true when it swapped them.
  bool NormalizeDirection();
  // Appends the point to the detail (axis) list unless an equal one is there.
  void AddMeasuredPoint(const GeoPoint2& p);
  void AddAxisPoint(const GeoPoint2& p);
  // Removes the last detail point equal to p; nothing when none is.
  void RemoveMeasuredPoint(const GeoPoint2& p);
  // Rows stack away from the measured objects: -1 when the first detail
  // point lies left of the base line's direction, else +1.
  void UpdateTextSide();

  // -- rows (dimension_rows.cpp)
  // The crossings of the base line with the bands of the measured walls.
  void GatherInsidePoints(const std::vector<TEV_ENTITY*>& measured);
  // The outside gathering over the entities measured (the former parents);
  // returns the new parents, columns first.
  std::vector<TEV_ENTITY*> GatherOutsidePoints(const std::vector<TEV_ENTITY*>& measured);
  // P0-P1 (row 1) or P2-P3 (row 2) over the row's points, one line extension
  // past the outermost projections.
  void GetRowLine(int row);
  // Sorts the row's points along its line.
  void GetRowSegments(int row);
  // Places the base line parallel to the reference wall at the offset
  // distance; false when the reference wall is gone.
  bool PlaceByReferenceWall();
  // The wall's face segment nearest to the base line (kind 1 or 3 in *face);
  // false for a wall without faces.
  bool NearestWallFace(const TEV_WALL_ENTITY& wall, GeoSegment2* segment, int* face) const;

  // -- layout and drawing (dimension_drawing.cpp)
  void BuildRows();
  // The value text of a gap of length d (metres); empty below the threshold.
  std::string ValueText(double d) const;
  // The same into out (TEV_FIXED_TEXT_SIZE characters); returns the length.
  size_t ValueChars(double d, char* out) const;
  // The line of the row at position k (0 the base line).
  GeoSegment2 RowLineAt(int position) const;
  // A small cross on the screen at the last picked point, in the line
  // colour; the same in the background colour takes it off.
  void DrawLastPointMarker(TevDrawingView& out);
  void EraseLastPointMarker(TevDrawingView& out);
  void EraseAllPointMarkers(TevDrawingView& out);

  // The rows' own points, ordered along the base line once built.
  const std::vector<GeoPoint2>& RowPoints(int row) const;
  const std::vector<GeoPoint2>& Anchors(int row) const { return anchors_[row]; }
  bool RowOn(int row) const { return rowOn[row] != 0; }
  // The parents that are walls or slab edges, then columns, by handle.
  std::vector<TEV_ENTITY*> ParentEntities() const;

  // The stored fields after the common record, in the binary record's order.
  template <class Self, class V>
  static void Fields(Self& d, V& v) {
    v(d.textSide, {});
    for (auto& flag : d.rowOn) v(flag, {});
    v(d.faceKind, {});
    v(d.referenceWall, {});
    v(d.lineExtension, {});
    v(d.extensionMode, {});
    v(d.extensionGap, {});
    v(d.tickSize, {});
    v(d.overshoot, {});
    v(d.tickStyle, {});
    v(d.textPosition, {});
    v(d.decimals, {});
    v(d.textColor, {});
    v(d.tickColor, {});
    v(d.textHeight, {});
    v(d.font, {});
    v(d.offsetPlacement, {});
    v(d.offsetDistance, {});
    v(d.reserved, {});
    v(d.textGap, {});
    v(d.rowSpacing, {});
    v(d.centimetres, {});
    v(d.plaster, {});
    v(d.displacedDistance, {});
  }

  // -- own fields (lengths in metres)
  int32_t textSide = 1;           // +1: further rows left of the direction
  uint8_t rowOn[4] = {1, 0, 0, 0};  // detail, axis, wall total, total
  int32_t faceKind = 1;           // 3: offset placement follows the left face
  int32_t referenceWall = 0;      // handle; 0 none
  double lineExtension = 0.1;
  int32_t extensionMode = 3;      // 0 none, 1 stroke, 2 fixed, 3 to the object
  double extensionGap = 0.25;
  double tickSize = 0.075;
  double overshoot = 0.2;
  int32_t tickStyle = TEV_DIM_TICK_CIRCLE;
  int32_t textPosition = 1;       // 1 above, 2 centred, 3 below
  int32_t decimals = 2;
  int32_t textColor = 9;
  int32_t tickColor = 233;
  double textHeight = 0.15;
  TevLogFont font{};
  uint8_t offsetPlacement = 0;
  double offsetDistance = 2.0;
  uint8_t reserved = 0;           // no meaning; carried as read
  double textGap = 0.01;
  double rowSpacing = 0.4;
  uint8_t centimetres = 1;
  uint8_t plaster = 0;
  double displacedDistance = 0.3;

  std::vector<GeoPoint2> detail;     // row 1; a free dimension's picked points
  std::vector<GeoPoint2> axis;       // row 2
  std::vector<GeoPoint2> wallTotal;  // row 3
  std::vector<GeoPoint2> total;      // row 4: none or the first and last detail point

 private:
  struct FromRecord {};
  TEV_DIMENSION_ENTITY(TevDrawing* drawing, int type, FromRecord);
  void SetUp(int type);
  bool IsAssociative() const;
  void CopyOwnTo(TEV_DIMENSION_ENTITY& copy) const;

  // -- rows
  std::vector<GeoPoint2>& RowList(int row);
  struct Gathering;
  static bool NearestFace(const Gathering& g, const TEV_WALL_ENTITY& wall, GeoSegment2* segment, int* face);
  void AddWallFacePoints(Gathering& g, const TEV_WALL_ENTITY& wall);
  // The nearest face of the wall as the dimension measures it.
  bool FaceSegment(Gathering& g, const TEV_WALL_ENTITY& wall, GeoSegment2* segment) const;
  bool WallFaceExtent(const TEV_WALL_ENTITY& wall, int face, GeoSegment2* segment) const;
  void RemoveJointPoints(Gathering& g, const TEV_WALL_ENTITY& wall, int end);
  void AddOpeningPoints(const TEV_WALL_ENTITY& wall);
  bool ColumnParentAt(const TEV_WALL_ENTITY& wall) const;
  void SortRow(std::vector<GeoPoint2>& list, const GeoSegment2& line);

  // -- layout and drawing
  struct RowPlan;
  std::vector<RowPlan> EnabledRows() const;
  // BuildRows over the parents given.
  void LayoutRows(const std::vector<TEV_ENTITY*>& bodies);
  // bodies: the parents, looked up once for all rows.
  void LayoutRowTexts(const std::vector<GeoPoint2>& points, const GeoSegment2& line, int row, int enabled,
                      const std::vector<TEV_ENTITY*>& bodies);
  static bool OnAParent(const std::vector<TEV_ENTITY*>& bodies, const GeoPoint2& p);
  void DrawTick(TevDrawingView& out, const GeoPoint2& p) const;
  void DrawAxisStroke(TevDrawingView& out, const GeoPoint2& p) const;
  // With sides tests the extension lines against the selection
  // quadrilateral (true at the first crossing), else draws them into out.
  bool ExtensionLines(const std::vector<GeoPoint2>& points, const GeoSegment2& line, const GeoSegment2* sides,
                      TevDrawingView* out = nullptr) const;
  void DrawRowTexts(TevDrawingView& out, const std::vector<GeoPoint2>& points, const GeoSegment2& line,
                    int row) const;
  void DrawMarker(TevDrawingView& out, const GeoPoint2& p, int colorIndex) const;
  int OuterRows() const;
  GeoSegment2 OuterExtensionLine(int end, int rows) const;

  std::array<std::vector<GeoPoint2>, 4> anchors_;

  // The direction of the base line and its normal, made once per angle.
  const GeoPoint2& Unit() const;
  const GeoPoint2& Across() const;
  mutable double unitAngle_ = std::numeric_limits<double>::quiet_NaN();
  mutable GeoPoint2 unit_{}, across_{};

  // The value texts' widths as last measured, by row and gap, and the look
  // they were measured in: a gap laid out again in the same look is neither
  // formatted nor measured again.
  struct MeasuredGap {
    double gap;
    double width;
  };
  struct MeasuredLook {
    int32_t decimals = -1;
    uint8_t centimetres = 0;
    double height = 0;
    TevLogFont font{};
    unsigned fonts = 0;
    bool operator==(const MeasuredLook&) const = default;
  };
  double GapTextWidth(int row, size_t gap, double d);
  std::array<std::vector<MeasuredGap>, 4> measured_;
  MeasuredLook measuredLook_;
};

// The dimension settings of the general settings block.
TevByteView TevDimensionSettingsView();

// Registers the reader of the three dimension kinds.
void TevRegisterDimensionEntity();
