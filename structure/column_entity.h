#pragma once
// A column of a story: a vertical member standing at one node. Its plan
// section is a rectangle placed by offsets from the node (rectangular), or
// a polygon around the node (polygon; a circular column is a polygon whose
// points lie on a circle, with CIRCLECOLUMN set). Type code 4.
//
// The point list holds the plan outline, derived from the defining fields
// (sizes, origin, plan angle, polygon definition) by BuildOutline. The
// column belongs to one node (node slot 0): ORIGIN follows it, and the
// members meeting there are cut back at the column's section and plaster.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/log_font.h"
#include "core/short_text.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/member_joins.h"
#include "output/solid_entity.h"
#include "structure/design_extremes.h"
#include "structure/member_results.h"
#include "structure/rebar_records.h"

class TevByteView;
class TevUserPolicy;

enum : int32_t {
  TEV_COLUMN_RECTANGULAR = 0,
  TEV_COLUMN_POLYGON = 1,
};

// The longest texture name a column keeps, in bytes.
constexpr size_t TEV_COLUMN_TEXTURE_BYTES = 15;

class TEV_COLUMN_ENTITY : public TEV_ENTITY,
                          public TevEntityOnNodes,
                          public TevSolidEntity,
                          public TevJoinColumn {
 public:
  // A new rectangular column 1 x 1 with the current column settings,
  // named "S%d" with the drawing's column counter (not advanced).
  explicit TEV_COLUMN_ENTITY(TevDrawing* drawing);
  ~TEV_COLUMN_ENTITY() override;

  // Reads a column's binary record; null, with the file marked failed,
  // when the record is bad.
  static TEV_COLUMN_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Fills a column built by the first constructor from its keyword record.
  void ReadGpd(const GPD_FILE& gpd);

  // The outline from the defining fields: the polygon definition (polygon
  // columns) or the four corners clockwise from the top-left one, turned
  // about ORIGIN by the plan angle; then the extents, label positions and
  // plaster ring.
  void BuildOutline();
  // The name label hangs left of the left of the two highest outline
  // points, the size label right of the right one.
  void UpdateLabelPosition();
  // "%d/%d": the sides in centimetres, rounded half away from zero.
  std::string SizeLabel() const;
  // Story height + UPPERELEV - ELEVATION.
  double GetHeight(double storyHeight) const { return storyHeight + upperElevation - elevation; }
  // The same for the story the column's window shows; a column seen in no
  // story stands on the default story height.
  double GetHeight() const { return GetHeight(StoryHeight()); }
  double StoryHeight() const;
  double GetResult(int row, int column) const { return results.GetResult(row, column); }
  void SetResult(int row, int column, double value) { results.SetResult(row, column, value); }

  // Plaster only in the architectural plan, labels only in the formwork plan.
  bool PlasterShown() const;
  bool LabelsShown() const;
  // The name label, and the size label for all but polygon columns.
  bool SizeLabelShown() const { return LabelsShown() && columnType != TEV_COLUMN_POLYGON; }
  // The arrow from the origin along the plan angle: the shaft, then the two
  // strokes back from its tip.
  std::array<GeoSegment2, 3> DirectionMark() const;

  // -- its node (column_nodes.cpp)
  // Sets AXIS to the defining entity of the node (first or second) that
  // runs along the plan angle, and clears ROTATED when one does.
  void UpdateOrientation();

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  // The same with the name in the background colour: while a name is
  // typed, the old one goes off the screen.
  void DrawNameErased(TevDrawingView& out);
  // True when an outline edge crosses the selection quadrilateral.
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  // 0 inside the outline, else the distance to its nearest edge.
  double DistanceTo(const GeoPoint2& point) override;
  // The same with the point and the outline taken about origin, so the
  // tolerances stay as fine far from the plan origin as near it (the
  // analyses' supports); DistanceTo takes them about the plan origin.
  double DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin);
  // Outline: the plaster ring and its edges around the points.
  void Rebuild(TevRebuild step) override;
  // Inside the entity's area: the aperture widens nothing.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  TEV_ENTITY* Clone() const override;
  // The origin and the node point go along, the section turns with the
  // plan angle; label and outline follow. A mirror turns the section but
  // keeps its hand (its offsets and polygon stay as they are).
  void Transform(const GeoAffine2& map) override;
  // Its own duplicate rule (the record's sameAs): a column at the same
  // origin.
  TEV_ENTITY* FindDuplicate(TevDrawing* drawing);
  void ComputeExtents() override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Back on the node at the node point; added, with the dimensions that
  // measure the column. Placed, it waits for AttachToNodes.
  void Arrive(TevArrival how) override;
  // Finds or makes the node at ORIGIN and stands on it.
  void AttachToNodes() override;
  // Leaves the node; dimensions that stay stop measuring the column.
  void DetachFromNodes() override;
  // Orientation from the node's defining entities, then RelinkNodes and the
  // label positions.
  void UpdateFromNodes() override;
  // ORIGIN from the node, the direction flags along the reference axis,
  // and the outline points.
  void RelinkNodes() override;
  // Leaves the node and stands on the one at ORIGIN.
  void ReattachNodes() override;
  // Dimensions whose parents all go are marked; a footing under the column
  // that is not marked asks first: Yes marks it, No keeps the column.
  void MarkDependentsForErase(TevUserPolicy& policy) override;

  // -- its body in 3D (output/solid_entity.h)
  // Section faces: a quad per outline edge, bottom and top.
  void BuildMesh(TevFaceModel& model) override;
  // The same faces for the 3D window, in the column colour and texture.
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- the plaster that the walls at the node cut
  TevList* PlasterOutline() override { return plasterEdges; }
  int PlasterLayer() const override { return plasterLayer; }
  const std::vector<GeoPoint2>& PlasterPolygon() const override { return plasterRing; }

  // A polygon column with every stored field unlike its default.
  static TEV_COLUMN_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& c, V& v) {
    using ColumnF = TevColumnSettings;
    v(c.columnType, {.key = "COLUMNTYPE"});
    v(c.deltaX, {.key = "DELTAX", .setting = ColumnF::OffsetX});
    v(c.deltaY, {.key = "DELTAY", .setting = ColumnF::OffsetY});
    v(c.xLength, {.key = "XLENGTH", .setting = ColumnF::SizeX});
    v(c.yLength, {.key = "YLENGTH", .setting = ColumnF::SizeY});
    v(c.origin, {.key = "ORIGIN"});
    v(c.namePosition, {});
    v(c.sizePosition, {});
    v(c.axis, {.key = "AXIS"});
    v(c.rotated, {.key = "ROTATED"});
    // A copy faces forward until its node's axes say otherwise.
    v(c.direction, {.key = "DIRECTION", .copied = false});
    v(c.nameFont, {.setting = ColumnF::NameTextFont});
    v(c.nameHeight, {.setting = ColumnF::NameTextHeight});
    v(c.nameColor, {.setting = ColumnF::NameTextColor});
    v(c.sizeFont, {.setting = ColumnF::SizeTextFont});
    v(c.sizeHeight, {.setting = ColumnF::SizeTextHeight});
    v(c.sizeColor, {.setting = ColumnF::SizeTextColor});
    v(c.nameOffset, {.setting = ColumnF::NameTextX});
    v(c.sizeOffset, {.setting = ColumnF::SizeTextX});
    v(c.columnColor, {.setting = ColumnF::Color});
    v(c.hatchColor, {.setting = ColumnF::HatchColor});
    v(c.hatchBackground, {.setting = ColumnF::HatchBackground});
    v(c.hatchPattern, {.setting = ColumnF::Hatch});
    v(c.texture, {.textBytes = TEV_COLUMN_TEXTURE_BYTES, .setting = ColumnF::Texture,
                  .settingBytes = ColumnF::TextureSize});
    v(c.upperElevation, {.key = "UPPERELEV", .setting = ColumnF::UpperElevation});
    v(c.plasterThickness, {.key = "PLASTERTHICK"});  // set only with plaster on
    v(c.plasterColor, {.setting = ColumnF::PlasterColor});
    // Polygon columns: one definition point per outline point; the keyword
    // record gives them under indexed keys (WriteGpdRecord).
    v(c.polygon, {.items = c.columnType == TEV_COLUMN_POLYGON ? static_cast<long>(c.PointCount()) : 0L});
    v(c.results, {});
    v(c.designExtreme, {});
    v(c.rebar, {});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;
  void SetTexture(const std::string& name);

  // -- own fields
  uint8_t rotated = 1;             // ROTATED
  double deltaX = 1, deltaY = 1;   // DELTAX, DELTAY: origin to the left and top edges
  double xLength = 1, yLength = 1; // XLENGTH, YLENGTH
  GeoPoint2 origin{0, 0};          // ORIGIN
  GeoPoint2 nodePoint{0, 0};       // not stored in files
  int32_t columnType = TEV_COLUMN_RECTANGULAR;
  uint8_t axis = 0;                // AXIS
  uint8_t direction = 1;           // DIRECTION
  std::vector<GeoPoint2> polygon;  // polygon columns: around the origin, before rotation
  double upperElevation = 0;       // UPPERELEV
  double plasterThickness = 0;     // PLASTERTHICK
  int32_t plasterColor = 0;
  int32_t plasterLayer = 0;
  TEV_COLUMN_DESIGN_EXTREME designExtreme;
  TevColumnRebar rebar;
  TevMemberResultTable results;
  TevLogFont nameFont, sizeFont;
  double nameHeight = 0, sizeHeight = 0;
  int32_t nameColor = 0, sizeColor = 0;
  GeoPoint2 nameOffset{0, 0}, sizeOffset{0, 0};
  int32_t columnColor = 0;
  int32_t hatchPattern = 0, hatchColor = 0, hatchBackground = 0;
  TevShortText texture;            // at most TEV_COLUMN_TEXTURE_BYTES bytes; usually none
  int32_t nameLayer = 0, sizeLayer = 0, hatchLayer = 0;
  GeoPoint2 namePosition{0, 0}, sizePosition{0, 0};
  // Derived by RebuildOutline: the outline moved out by the plaster,
  // clockwise from the lowest point, and its edges as pieces
  // (TevSegmentRecord, owned) that the walls at the node cut back.
  std::vector<GeoPoint2> plasterRing;
  TevList* plasterEdges;

 private:
  struct Bare {};
  // Kind, draw pass and layers; no settings, no name.
  TEV_COLUMN_ENTITY(TevDrawing* drawing, Bare);
  bool ReadRecord(TEV_FILE& file);
  // Outline points from the defining fields, and the extents.
  void PlaceOutline();
  // Stands on the node at the point (found or made).
  void StandOn(const GeoPoint2& point);
  // Draw, the name in the colour given.
  void DrawPlan(TevDrawingView& out, int32_t nameColour);
  void DrawLabels(TevDrawingView& out, int32_t nameColour);
};

// Loads a polygon definition of the KOLON folder into the column, which
// becomes a polygon column of its points (turned into the plan frame when
// the file keeps them in its minor axis's). False, the column unchanged,
// when the name is not a bare name, the file cannot be read, or it holds
// fewer than 3 points. A wrong header is told to the policy.
bool TevLoadPolygonColumn(TEV_COLUMN_ENTITY& column, const std::string& definitionName, TevUserPolicy& policy);

// The column settings of the general settings block.
TevByteView TevColumnSettingsView();

// Registers the column's binary reader (code 4) and keyword reader
// ("COLUMN").
void TevRegisterColumnEntity();
