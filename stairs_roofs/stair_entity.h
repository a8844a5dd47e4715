#pragma once
// A stair of the architectural plan, of four types: one straight flight
// (100), two flights joined by winders round a half turn (101) or by a
// half landing (102), and a spiral round a centre (103). The first three
// stand on the nodes of their outline corners and read their shape from
// their edges (stairs_roofs/stair_edge_entity.h), which are their parents;
// the spiral stands on its centre alone. The steps are laid out along a
// walking line from the stored inputs (stair_layout.cpp, stair_winders.cpp,
// stair_nodes.cpp) and never stored: loading, cloning and every
// regeneration build them again. The step numbers' places are laid out
// with the steps and kept beside them, so that a paint only writes them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "output/solid_entity.h"

class TEV_STAIR_EDGE_ENTITY;

enum : int32_t {
  TEV_STAIR_STRAIGHT = 100,
  TEV_STAIR_WINDERS = 101,
  TEV_STAIR_LANDING = 102,
  TEV_STAIR_SPIRAL = 103,
};

// The template dimensions, in their settings order.
enum : int {
  TEV_STAIR_DIM_STRAIGHT_WIDTH = 0,
  TEV_STAIR_DIM_STRAIGHT_LENGTH = 1,
  TEV_STAIR_DIM_WINDERS_WIDTH = 2,   // then its length, turn depth and well width
  TEV_STAIR_DIM_LANDING_WIDTH = 6,   // then its length, landing depth and well width
  TEV_STAIR_DIM_STRAIGHT_STORY_LANDING = 10,
  TEV_STAIR_DIM_WINDERS_STORY_LANDING = 11,
  TEV_STAIR_DIM_LANDING_STORY_LANDING = 12,
  TEV_STAIR_DIM_COUNT = 13,
};

// No stair is laid out with more steps than this: a stored stair that
// would have more is damaged, and a layout that would is left empty.
constexpr int TEV_STAIR_MAX_STEPS = 1000;
// The largest spiral turn a stored stair may hold, in degrees.
constexpr double TEV_STAIR_MAX_SPIRAL_ANGLE = 3600.0;

// What the layout could not do as asked (the texts of these ids); the
// layout itself goes on.
enum : int {
  TEV_STR_STAIR_BAD = 20210,        // "Hatalı merdiven."
  TEV_STR_STAIR_NOT_BUILT = 20220,  // "Merdiven oluşturulamadı."
};

// Where a step number is written: its point on the baseline, where the
// text starts (ends, for a stair whose numbers are right aligned), and its
// direction in degrees, already turned where it would read upside down.
struct TevStairNumberPlace {
  double x = 0, y = 0, angle = 0;
};

// The turn of a winder stair: its inner arc round the well, its outer arc
// and the arc of its walking line, each a centre, a radius and the angles
// of its two feet (degrees).
struct TevStairTurn {
  GeoArc inner{0, 0, 0, 0, 0, 0};
  GeoArc outer{0, 0, 0, 0, 0, 0};
  GeoArc walk{0, 0, 0, 0, 0, 0};
};

class TEV_STAIR_ENTITY : public TEV_ENTITY, public TevEntityOnNodes, public TevSolidEntity {
 public:
  // A stair with the current stair settings, of the type they name (a
  // damaged type value gives a straight flight); a spiral has its centre
  // point, the others no points yet.
  explicit TEV_STAIR_ENTITY(TevDrawing* drawing);
  // Reads a stair's binary record; null (file marked failed) when it is
  // bad or holds values no stair can be laid out from.
  static TEV_STAIR_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Whether Load takes the stair's record back (the save refuses one it
  // would not).
  bool Storable() const;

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
  // Also turns the spiral's start and mirrors its sense with a mirror.
  void Transform(const GeoAffine2& map) override;
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and edges (model/entity_on_nodes.h)
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;
  // Its edges go with it.
  void MarkDependentsForErase(TevUserPolicy& policy) override;

  // -- in 3D (stair_3d.cpp): the steps as closed solids for sections;
  //    with railings and colours for the 3D views
  void BuildMesh(TevFaceModel& model) override;
  void Render3D(TevRenderScene& scene) override;

  // -- the layout (stair_layout.cpp, stair_winders.cpp, stair_nodes.cpp)
  // The steps and their numbers from the points and edges: types 100 to
  // 102.
  void LayOutSteps();
  // The spiral's sizes, step lines and numbers from its stored inputs.
  void LayOutSpiral();
  // Moves the nodes that keep the template's proportions (simple node
  // dependency) after the points were read from the nodes.
  void PlaceDependentNodes();

  // The edges in the parent list, in its order (missing ones skipped).
  std::vector<TEV_STAIR_EDGE_ENTITY*> Edges() const;
  // The edge at a place of the parent list, or null.
  TEV_STAIR_EDGE_ENTITY* EdgeAt(int index) const;
  GeoPoint2 Point(int index) const { return {X[index], Y[index]}; }
  // The corner count of the type's outline (0 for the spiral).
  int CornerCount() const;
  bool HasLayout() const { return !treadCounts.empty(); }
  // The number of spiral step lines drawn and numbered (the m of the
  // spiral's numbering).
  int SpiralShownSteps() const;
  // Whether a layer of the stair's own is switched on.
  bool LayerOn(int layerIndex) const;

  static TEV_STAIR_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, after the common record, in the record's order.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    using S = TevStairSettings;
    v(s.rise, {});
    v(s.walkLength, {});
    v(s.stairType, {});
    v(s.riserGiven, {});
    v(s.tread, {.setting = S::IdealTread});
    v(s.stepLengthRule, {.setting = S::StepLengthRule});
    v(s.winderStart, {});
    v(s.winderEnd, {});
    v(s.riser, {});
    v(s.slabThickness, {.setting = S::LastStepSlabThickness});
    v(s.mirrored, {});
    v(s.autoOffset, {});
    v(s.walkOffset, {});
    v(s.topFollowsStory, {});
    v(s.bottomLevel, {});
    v(s.topLevel, {});
    v(s.nodeDependency, {.setting = S::NodeDependence});
    v(s.dims, {});
    v(s.storyLanding, {.setting = S::StoryLanding});
    v(s.surfaceTexture, {.textBytes = 14, .setting = S::SurfaceTexture, .settingBytes = S::SurfaceTextureSize});
    v(s.innerRailing, {.setting = S::InnerRailing});
    v(s.outerRailing, {.setting = S::OuterRailing});
    v(s.mirroredLeftRight, {});
    v(s.railingTexture, {.textBytes = 16, .setting = S::RailingTexture, .settingBytes = S::RailingTextureSize});
    v(s.railingWidth, {.setting = S::RailingWidth});
    v(s.railingHeight, {.setting = S::RailingHeight});
    v(s.spiralAngle, {.setting = S::Spiral1});
    v(s.spiralWidth, {.setting = S::Spiral2});
    v(s.spiralInnerRadius, {.setting = S::Spiral3});
    v(s.spiralStepCount, {});
    v(s.spiralWalkRadius, {});
    v(s.outlineColor, {.setting = S::FrameColor});
    v(s.stepColor1, {.setting = S::FirstStepColor});
    v(s.stepColor2, {.setting = S::SecondStepColor});
    v(s.quadrilateral, {});
    v(s.numberX, {.setting = S::StepNumberX});
    v(s.numberY, {.setting = S::StepNumberY});
    v(s.numberColor, {.setting = S::StepNumberColor});
    v(s.numberHeight, {.setting = S::StepNumberHeight});
    v(s.numberFont, {.setting = S::StepNumberFont});
  }
  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE&) const {}

  // -- stored
  double rise = 0;           // top level less bottom level
  double walkLength = 0;     // the walking line's length
  int32_t stairType = TEV_STAIR_STRAIGHT;
  uint8_t riserGiven = 0;    // the edit offers the riser (1) or the tread (0)
  double tread = 0.29;       // target going; each layout leaves the actual one
  double stepLengthRule = 0.63;
  int32_t winderStart = 3;   // the first step of the turning zone
  int32_t winderEnd = 3;     // its last, counted from the flight's end
  double riser = 0;
  double slabThickness = 0.1;
  uint8_t mirrored = 0;      // turns the other way
  uint8_t autoOffset = 1;    // the walking line runs on the flight's centre line
  double walkOffset = 0;     // from the side it follows (the spiral: from its inner radius)
  uint8_t topFollowsStory = 1;
  double bottomLevel = 0;
  double topLevel = 0;
  int32_t nodeDependency = 0;  // 0 simple: the template's proportions kept; 1 advanced
  std::array<double, TEV_STAIR_DIM_COUNT> dims{};
  uint8_t storyLanding = 1;  // a floor landing in front of the start line
  std::string surfaceTexture;
  uint8_t innerRailing = 1;
  uint8_t outerRailing = 1;
  uint8_t mirroredLeftRight = 0;
  std::string railingTexture;
  double railingWidth = 0.04;
  double railingHeight = 0.7;
  double spiralAngle = 270;
  double spiralWidth = 1;
  double spiralInnerRadius = 0.2;
  int32_t spiralStepCount = 0;
  double spiralWalkRadius = 0.7;
  int32_t outlineColor = 500;  // the outline, the walking line and the edges
  int32_t stepColor1 = 1;      // straight steps
  int32_t stepColor2 = 5;      // the turning zone and the spiral
  uint8_t quadrilateral = 0;   // type 101: the outer turn keeps the rectangle
  double numberX = 0.1;
  double numberY = 0.02;
  int32_t numberColor = 1;
  double numberHeight = 0.125;
  TevLogFont numberFont{};

  // -- derived, built by the layouts
  std::vector<GeoSegment2> walkSegments;   // one per flight; type 102 a third across the landing
  std::vector<int32_t> treadCounts;        // one per flight; type 101 one for the stair
  std::vector<GeoSegment2> stepLines;      // the (first) flight's; type 101 the stair's
  std::vector<GeoSegment2> secondStepLines;
  std::vector<GeoSegment2> spiralLines;    // {inner, outer} per spiral step line
  TevStairTurn turn;                       // type 101
  // The step numbers, consecutive from firstNumber, each where it is
  // written: kept with the layout, drawn as they stand.
  std::vector<TevStairNumberPlace> numberPlaces;
  int layoutWarning = 0;                   // TEV_STR_STAIR_BAD, TEV_STR_STAIR_NOT_BUILT or 0
  int stepLayer = 0;                       // "MERDİVEN BASAMAK NUMARASI"
  int walkLayer = 0;                       // "MERDİVEN YURUME HATTI"
  int32_t firstNumber = 1;                 // the number of numberPlaces[0]

 private:
  // Looks up the stair's layers in its drawing.
  void FindLayers();
  void RebuildOutlineStep();
  void DrawStoryLanding(TevDrawingView& out);
  void DrawStepNumbers(TevDrawingView& out) const;
  // Places the step numbers for the steps laid out now (stair_drawing.cpp);
  // every layout ends with it. Where a number is turned half round, its
  // width is measured in the fonts of that moment.
  void PlaceStepNumbers();
  // The place of one step number at the anchor, along the direction
  // (degrees), left aligned for sign +1 and right aligned for -1; turned
  // half round where it would read upside down.
  TevStairNumberPlace NumberPlace(int number, const GeoPoint2& at, double angle, int sign) const;
  // The alignment sign of the stair's numbers: +1 left, -1 right.
  int NumberSign() const;
  // The walking lines, tread counts and step lines of types 100 to 102.
  void LayOutFlights();
  // The layout of the winder stair (stair_winders.cpp).
  void LayOutWinders(const std::vector<TEV_STAIR_EDGE_ENTITY*>& edges);
  // The walking line of a flight along the side, between the lines of its
  // start and end; false when a line is parallel to the side.
  bool WalkingSegment(const TEV_STAIR_EDGE_ENTITY* side, const TEV_STAIR_EDGE_ENTITY* start,
                      const TEV_STAIR_EDGE_ENTITY* end, GeoSegment2* walk);
};

// The colour of a step line of a flight of treads: step colour 2 in the
// turning zone, step colour 1 elsewhere.
int TevStairStepColorIndex(const TEV_STAIR_ENTITY& stair, int line, int treads);

// Registers the stair and stair edge kinds (stairs_roofs/stair_kinds.cpp).
void TevRegisterStairEntity();
