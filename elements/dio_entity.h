#pragma once
// A door or window: an opening in one wall, its host (parent 0; the door
// or window is in the wall's child list). Its place is kept as a rule (a
// distance along the wall from the wall's start, end or middle, measured on
// the left face, the right face or the axis, flush with a face or centred
// across the wall), and its two points are computed from the rule whenever
// the wall changes. It cuts the wall's outline at the opening, draws the
// plan of its symbol scaled to the opening and a label, and gives the
// wall's 3D faces their holes. It belongs to the architectural plan only.
//
// Left and right are as seen from the wall's start towards its end; d is
// the wall's direction and r the unit vector to its right.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "elements/wall_opening.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "output/solid_entity.h"

class TEV_WALL_ENTITY;
struct TevDioDefinition;

// The side code of the jamb edges a door or window adds to its wall's
// outline: none of the wall's four sides, so no search by side takes them.
constexpr int32_t TEV_DIO_JAMB_SIDE = -1;

// Where the distance is measured from along the wall (DISTANCEFROM) and on
// which line (DISTANCEBY); where the opening sits across it (SNAP).
enum : int32_t {
  TEV_DIO_FROM_START = 0,
  TEV_DIO_FROM_END = 1,
  TEV_DIO_FROM_MIDDLE = 2,
  TEV_DIO_BY_LEFT_FACE = 0,
  TEV_DIO_BY_RIGHT_FACE = 1,
  TEV_DIO_BY_AXIS = 2,
  TEV_DIO_SNAP_LEFT = 0,
  TEV_DIO_SNAP_MIDDLE = 1,
  TEV_DIO_SNAP_RIGHT = 2,
};

class TEV_DIO_ENTITY : public TEV_ENTITY,
                       public TevEntityOnNodes,
                       public TevSolidEntity,
                       public TevWallOpening {
 public:
  // A new door or window with every field from the current settings. With
  // a name it takes "P" and the drawing's window counter, which moves on;
  // a keyword record gives its own name and leaves the counter alone.
  explicit TEV_DIO_ENTITY(TevDrawing* drawing, bool takeName = true);
  ~TEV_DIO_ENTITY() override;

  // Reads the binary record (the common record, then the door's); null,
  // with the file marked failed, when the record is bad.
  static TEV_DIO_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Fills a door built from the settings from its keyword record; the label
  // text sizes and font stay those of the settings.
  void ReadGpd(const GPD_FILE& gpd);

  // The host wall, or null when parent 0 is none.
  TEV_WALL_ENTITY* HostWall() const;
  // Points 0 and 1 from the placement rule and the host wall.
  void ComputePlacement();
  // Cuts the host wall's outline and plaster at the opening and adds the
  // jambs (and the plaster's returns into the opening).
  void CutHostWall();
  // The symbol's plan lines scaled to the opening; none without a symbol.
  void LoadSymbol();
  // The leader and circle, and unless geometryOnly (the rubber band) the
  // identifier and the width and height figures.
  void DrawLabel(TevDrawingView& out, bool geometryOnly);
  // The figure the label shows for a length in metres: centimetres,
  // rounded half away from zero; 0 beyond an int or for no number.
  static int LabelFigure(double metres);
  // The angle and alignment of the label's figures for a leader at angle
  // (degrees): turned upright, still running away from the wall.
  static void UprightFigures(double angle, double* textAngle, int32_t* align);

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // Related: its place and extents from its wall by its rule, the cut in the
  // wall and the symbol's plan.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Added, back in its wall's child list; detached, out of it.
  void Arrive(TevArrival how) override;
  void DetachFromNodes() override;

  // -- its body in 3D (output/solid_entity.h)
  // Section faces: the cut through the opening, its two sides and the
  // symbol's elevation on the side nearer the viewer.
  void BuildMesh(TevFaceModel& model) override;
  // One quad across the opening carrying the symbol's picture and its
  // elevation lines.
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- what the host wall's 3D faces ask
  std::vector<GeoPoint3> GetHoleOutline(int side) const override;
  void AddRevealFaces(TEV_FACE_MODEL& model) override;
  std::vector<GeoPoint3> GetRenderHoleLeft() const override;
  std::vector<GeoPoint3> GetRenderHoleRight() const override;
  int PlaceAcross() const override { return snap; }
  double Threshold() const override { return threshold; }
  double OpeningHeight() const override { return height; }

  // The opening's own rectangle (width THICKNESS centred on the axis line)
  // and the jamb rectangle across the host wall's whole thickness: 0 start
  // left, 1 start right, 2 end right, 3 end left.
  std::array<GeoPoint2, 4> OwnCorners() const;
  std::array<GeoPoint2, 4> JambCorners() const;

  // A door with every stored field unlike its default.
  static TEV_DIO_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& d, V& v) {
    using F = TevDioSettings;
    v(d.width, {.key = "WIDTH", .setting = F::Width});
    v(d.height, {.key = "HEIGHT", .setting = F::Height});
    v(d.fitToWall, {.key = "FITTOWALL", .setting = F::FitToWall});
    v(d.snap, {.key = "SNAP", .setting = F::Snap});
    v(d.threshold, {.key = "THRESHOLD", .setting = F::SillHeight});
    v(d.distance, {.key = "DISTANCE", .setting = F::Distance});
    v(d.distanceFrom, {.key = "DISTANCEFROM", .setting = F::DistanceFrom});
    v(d.distanceBy, {.key = "DISTANCEBY", .setting = F::DistanceBy});
    v(d.symbolFile, {.key = "XREFFILE", .setting = F::SymbolFile, .settingBytes = F::SymbolFileSize});
    v(d.horizMirror, {.key = "HORIZMIRROR"});
    v(d.vertMirror, {.key = "VERTMIRROR"});
    v(d.labelRadius, {.key = "LABELRAD", .setting = F::LabelRadius});
    v(d.labelLength1, {.key = "LABELL1", .setting = F::LabelLength1});
    v(d.labelLength2, {.key = "LABELL2", .setting = F::LabelLength2});
    v(d.labelColor, {.key = "LABELCOLOR", .setting = F::LabelColor});
    v(d.labelShown, {.key = "LABELEXISTS", .setting = F::LabelShown});
    v(d.labelDirection, {.key = "LABELDIR", .setting = F::LabelDirection});
    v(d.labelTextHeight, {.setting = F::LabelSize1});
    v(d.labelTextDistance, {.setting = F::LabelSize2});
    v(d.labelFont, {.setting = F::LabelFont});
    v(d.labelTextVertical, {.key = "LABELTEXTVERT", .setting = F::LabelTextVertical});
  }
  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  // -- fields
  double width = 1.5;            // WIDTH, along the wall
  double height = 1.0;           // HEIGHT
  bool fitToWall = false;        // FITTOWALL: THICKNESS follows the wall's
  int32_t snap = 0;              // SNAP
  double threshold = 0.5;        // THRESHOLD: sill above the wall's foot
  double distance = 0.5;         // DISTANCE
  int32_t distanceFrom = 2;      // DISTANCEFROM
  int32_t distanceBy = 0;        // DISTANCEBY
  std::string symbolFile = "pen2.dio";  // XREFFILE, a name in the WINDOW folder
  bool horizMirror = false;      // HORIZMIRROR: across the opening's depth
  bool vertMirror = false;       // VERTMIRROR: along the width
  double labelRadius = 0.3;      // LABELRAD: the circle's diameter
  double labelLength1 = 0.6;     // LABELL1: leader to the circle side
  double labelLength2 = 0.6;     // LABELL2: leader to the figure side
  int32_t labelColor = 235;      // LABELCOLOR
  bool labelShown = true;        // LABELEXISTS
  bool labelDirection = true;    // LABELDIR: the label on the other side
  double labelTextHeight = 0.15;
  double labelTextDistance = 0.15;
  TevLogFont labelFont{};
  double labelTextVertical = 0.05;  // LABELTEXTVERT: gap off the figures' line
  int32_t labelLineLayer = 0;
  int32_t labelCircleLayer = 0;
  // Derived, not stored: the symbol's plan in world coordinates and its
  // extents record, scaled.
  std::vector<GeoSegment2> symbolLines;
  GeoBox symbolExtent{0, 0, 0, 0};

 private:
  struct Bare {};
  // Type, layers, pass and working mode; no settings.
  TEV_DIO_ENTITY(TevDrawing* drawing, Bare);
  void Band(double w, double leftReach, std::array<GeoPoint2, 4>& corners) const;
  // How far the opening's axis lies right of the wall's left face.
  double AxisFromLeftFace(double wallThickness) const;
  double HostThickness() const;
  // -- 3D (dio_3d.cpp)
  void AddSectionCut(TEV_FACE_MODEL& model, const TevDioDefinition& symbol);
  void AddElevationLines(TevRenderScene& scene);
};

// Registers the door and window kind (elements/dio_kind.cpp).
void TevRegisterDioEntity();
