#pragma once
// A single footing: the rectangular pad under one column (type 30). The
// column is its parent and carries at most one footing. The footing takes
// its frame from the column (plan angle, origin and the box of the section
// in the column's own axes), places its rectangle around that box by a
// placement rule and two eccentricities, and derives the inner frame (the
// flat top round the column of a sloped footing). Architectural plan only.
//
// Points: the four outer corners, upper-left, upper-right, lower-right,
// lower-left in the column's axes, turned with the column about COLORIGIN.
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "core/segment_record.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "output/solid_entity.h"
#include "structure/member_results.h"
#include "structure/rebar_records.h"

class TEV_COLUMN_ENTITY;
class TevDrawingView;

enum : int32_t {
  TEV_FOOTING_CENTRED = 0,        // centred under the column
  TEV_FOOTING_AT_CORNER = 1,      // the column in a corner (POSITION 0..3: UL, UR, LR, LL)
  TEV_FOOTING_AT_EDGE = 2,        // the column at an edge's middle (0..3: left, top, right, bottom)
  TEV_FOOTING_FROM_SETTINGS = 3,  // the settings' eccentricities, from the corner POSITION names
};

// The column box: index into TEV_SINGULAR_FOUNDATION_ENTITY::columnBox.
enum : int { TEV_BOX_LEFT = 0, TEV_BOX_BOTTOM = 1, TEV_BOX_RIGHT = 2, TEV_BOX_TOP = 3 };

// The box of the column's points turned by -PLANANGLE about its ORIGIN
// (left, bottom, right, top); false, box untouched, for a column without
// points.
bool TevColumnLocalBox(const TEV_COLUMN_ENTITY& column, double box[4]);

class TEV_SINGULAR_FOUNDATION_ENTITY : public TEV_ENTITY,
                                       public TevEntityOnNodes,
                                       public TevSolidEntity {
 public:
  // A new footing with one point, the current settings and the name "T%d"
  // with the drawing's single-footing counter (not advanced).
  explicit TEV_SINGULAR_FOUNDATION_ENTITY(TevDrawing* drawing);
  ~TEV_SINGULAR_FOUNDATION_ENTITY() override;

  // Reads a binary record; null, with the file marked failed, when the
  // record is bad or cut short.
  static TEV_SINGULAR_FOUNDATION_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Fills a footing built by the first constructor from its keyword record.
  void ReadGpd(const GPD_FILE& gpd);

  // -- the column
  // The parent column, or null.
  TEV_COLUMN_ENTITY* Column() const;
  // The footing a column carries, or null.
  static TEV_SINGULAR_FOUNDATION_ENTITY* FootingOf(const TEV_COLUMN_ENTITY& column);
  // Makes the column the footing's only parent (the column's child list is
  // left to its arrival) and lays the footing out under it: frame,
  // eccentricities, inner frame, corners, texts and outline. False, nothing
  // changed, when the column has no points.
  bool PlaceUnder(TEV_COLUMN_ENTITY* column);
  // PLANANGLE, COLORIGIN, the column box and ORIGIN from the column; false,
  // nothing changed, when the column has no points.
  bool TakeColumnFrame(const TEV_COLUMN_ENTITY& column);

  // -- placement and sizes
  void SetPlacement(int32_t rule) { placement = rule; }
  void SetPosition(int32_t where) { position = where; }
  int32_t Placement() const { return placement; }
  int32_t Position() const { return position; }
  void SetSize(double sizeX, double sizeY) { width = sizeX, height = sizeY; }
  // The column box's sides.
  double ColumnBoxX() const { return columnBox[TEV_BOX_RIGHT] - columnBox[TEV_BOX_LEFT]; }
  double ColumnBoxY() const { return columnBox[TEV_BOX_TOP] - columnBox[TEV_BOX_BOTTOM]; }
  // WIDTH and HEIGHT both larger than the limits beyond the tolerance.
  bool IsLargerThan(double widthLimit, double heightLimit) const;
  // DELTAX and DELTAY from PLACEMENT and POSITION (rule 3 from the
  // settings' eccentricities), then the corners.
  void ComputeEccentricity();
  // The eccentricities a rule and position give for the sizes and the
  // column box sides (cx, cy); false, outputs untouched, for a position
  // outside 0..3. sx, sy: the settings' eccentricities (rule 3).
  static bool EccentricityFor(int32_t rule, int32_t where, double sizeX, double sizeY, double cx, double cy,
                              double sx, double sy, double* dx, double* dy);

  // -- derived geometry
  void ComputeInnerFrame();
  void PlaceTexts();
  // The outline list: outer edges, inner sides, sloped-corner lines, then
  // clipped by the tie beams and panels at the column's node.
  void BuildFootingOutline();
  // Outer (corner 3, corner 1) and inner (INLLC, INURC) rectangles as
  // (lower-left, upper-right) in the column's axes.
  void GetOverhangs(GeoPoint2 outer[2], GeoPoint2 inner[2]) const;
  double GetOverhangXPos() const;
  double GetOverhangXNeg() const;
  double GetOverhangYPos() const;
  double GetOverhangYNeg() const;
  GeoPoint2 Corner(int index) const { return {X[index], Y[index]}; }
  // "%d/%d/%d": WIDTH, HEIGHT and HEIGHTBYCOLUMN in centimetres.
  std::string SizeText() const;
  // Sloped: the heights at the edge and at the column differ.
  bool Sloped() const;
  // The inner sides and corner lines by the side flags; a corner line i
  // runs from corner i to its inner corner.
  bool InnerSideShown(int side) const;  // 0 left, 1 right, 2 top, 3 bottom
  bool CornerLineFlags(int corner) const;

  // -- results
  double GetResult(int row, int column) const { return results.GetResult(row, column); }
  void SetResult(int row, int column, double value) { results.SetResult(row, column, value); }

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Inside the entity's area: the aperture widens nothing.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The corners, the inner frame and the column's origin go along; the
  // box in the column's axes goes with the origin and the frame turns with
  // the plan angle. Under a mirror the corners keep their names until the
  // footing is laid out again under its column (Regenerate).
  void Transform(const GeoAffine2& map) override;
  // Own: laid out again under its column.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Added, back in its column's child list; detached, out of it.
  void Arrive(TevArrival how) override;
  void DetachFromNodes() override;
  void RelinkNodes() override;

  // -- its body in 3D (output/solid_entity.h)
  void BuildMesh(TevFaceModel& model) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // An entity of the kind with every stored field unlike its default.
  static TEV_SINGULAR_FOUNDATION_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, in the binary record's order (model/entity_fields.h);
  // the keyed ones come in the keyword record's order too. PLACEMENT and
  // POSITION have no settings place.
  template <class Self, class V>
  static void Fields(Self& f, V& v) {
    using F = TevSingleFootingSettings;
    v(f.deltaX, {.key = "DELTAX", .setting = F::OffsetX});
    v(f.deltaY, {.key = "DELTAY", .setting = F::OffsetY});
    v(f.width, {.key = "WIDTH", .setting = F::SizeX});
    v(f.height, {.key = "HEIGHT", .setting = F::SizeY});
    v(f.placement, {.key = "PLACEMENT"});
    v(f.position, {.key = "POSITION"});
    v(f.drawInner, {.key = "DRAWIN", .setting = F::DrawInner});
    v(f.leftLine, {.key = "LEFTLINE"});
    v(f.rightLine, {.key = "RIGHTLINE"});
    v(f.topLine, {.key = "TOPLINE"});
    v(f.bottomLine, {.key = "BOTTOMLINE"});
    v(f.innerUL, {.key = "INULC"});
    v(f.innerUR, {.key = "INURC"});
    v(f.innerLR, {.key = "INLRC"});
    v(f.innerLL, {.key = "INLLC"});
    v(f.columnBox, {});
    v(f.boxCorner, {.key = "ORIGIN"});
    v(f.columnOrigin, {.key = "COLORIGIN"});
    v(f.nameFont, {.setting = F::NameTextFont});
    v(f.nameHeight, {.setting = F::NameTextHeight});
    v(f.nameColor, {.setting = F::NameTextColor});
    v(f.sizeFont, {.setting = F::SizeTextFont});
    v(f.sizeHeight, {.setting = F::SizeTextHeight});
    v(f.sizeColor, {.setting = F::SizeTextColor});
    v(f.nameOffset, {.setting = F::NameTextX});
    v(f.sizeOffset, {.setting = F::SizeTextX});
    v(f.namePosition, {});
    v(f.sizePosition, {});
    v(f.lineColor, {.key = "LINECOLOR", .setting = F::LineColor});
    v(f.innerColor, {.key = "INCOLOR", .setting = F::InnerColor});
    v(f.innerOffset, {.key = "INOFFSET", .setting = F::InnerOffset});
    v(f.heightAtSide, {.key = "HEIGHTBYSIDE", .setting = F::HeightAtSide});
    v(f.heightAtColumn, {.key = "HEIGHTBYCOLUMN", .setting = F::HeightAtColumn});
    v(f.results, {});
    v(f.rebar, {});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  // -- own fields
  double deltaX = 0, deltaY = 0;  // DELTAX, DELTAY: beyond the box's left and top faces
  double width = 0, height = 0;   // WIDTH ("Boy X"), HEIGHT ("Boy Y")
  int32_t placement = TEV_FOOTING_CENTRED;  // PLACEMENT
  int32_t position = 0;                     // POSITION
  uint8_t drawInner = 0;                    // DRAWIN
  uint8_t leftLine = 0, rightLine = 0, topLine = 0, bottomLine = 0;  // side flags, computed
  GeoPoint2 innerUL{0, 0}, innerUR{0, 0}, innerLR{0, 0}, innerLL{0, 0};  // INULC, INURC, INLRC, INLLC
  double columnBox[4] = {0, 0, 0, 0};  // left, bottom, right, top in the column's axes
  GeoPoint2 boxCorner{0, 0};           // ORIGIN: (box left, box top)
  GeoPoint2 columnOrigin{0, 0};        // COLORIGIN: the centre of every rotation
  TevLogFont nameFont, sizeFont;
  double nameHeight = 0, sizeHeight = 0;
  int32_t nameColor = 0, sizeColor = 0;
  GeoPoint2 nameOffset{0, 0}, sizeOffset{0, 0};
  GeoPoint2 namePosition{0, 0}, sizePosition{0, 0};  // computed text anchors
  int32_t lineColor = 0;   // LINECOLOR: the sloped-corner lines
  int32_t innerColor = 0;  // INCOLOR: the inner frame
  double innerOffset = 0;  // INOFFSET
  double heightAtSide = 0, heightAtColumn = 0;  // HEIGHTBYSIDE, HEIGHTBYCOLUMN
  TevMemberResultTable results;
  TevFootingRebar rebar;

  // -- not stored
  int32_t nameLayer = 0, sizeLayer = 0;

 private:
  TevSegmentList outlinePieces_;  // the pieces outline points at
  struct Bare {};
  // Kind, layers, cleared results and bars; no settings, no name.
  TEV_SINGULAR_FOUNDATION_ENTITY(TevDrawing* drawing, Bare);
  bool ReadRecord(TEV_FILE& file);
  void EnsureFourCorners();
  void DrawTexts(TevDrawingView& view);
};

// Registers the single footing kind.
void TevRegisterSingularFoundationEntity();
