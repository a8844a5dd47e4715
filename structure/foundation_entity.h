#pragma once
// A continuous (strip) foundation: a straight member between two story
// nodes whose section is an inverted T. A stem THICKNESS wide and HEIGHT
// high runs along the axis; a footing projection lies at its foot on each
// side, UPPERTHICKNESS wide on the upper (left) side and UNDERTHICKNESS on
// the lower (right) one, H1 high at its outer edge and H2 at the stem. One
// class serves two kinds: the foundation (type 12) and the raft slab edge
// (type 39), a foundation of no section that bounds a raft where no
// foundation runs. Both belong to the architectural plan.
//
// Points and node ids: point i is the position of node i plus the end
// offset (deltaX[i], deltaY[i]). Stored foundations run left to right and
// vertical ones upwards (NormalizeDirection); the heights, the projection
// widths and DELTA stay with their sides when the direction is turned.
#include <array>
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "core/list.h"
#include "core/log_font.h"
#include "core/segment_record.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/foundation_steps.h"
#include "model/member_end_offsets.h"
#include "model/member_joins.h"
#include "output/solid_entity.h"
#include "structure/design_extremes.h"
#include "structure/member_axes.h"
#include "structure/member_results.h"
#include "structure/point_loads.h"
#include "structure/rebar_records.h"
#include "structure/result_arrays.h"

class TevDrawingView;

// The longest size and combined label texts, in bytes (30 with the NUL).
constexpr size_t TEV_FOUNDATION_LABEL_BYTES = 29;

class TEV_FOUNDATION_ENTITY : public TEV_ENTITY,
                              public TevEntityOnNodes,
                              public TevSolidEntity,
                              public TevJoinableMember,
                              public TevMemberEndOffsets,
                              public TevFoundationSteps,
                              public TevMemberOutlinePoints {
 public:
  // A new foundation (type 12) or raft slab edge (type 39) with the current
  // settings, a foundation named with the drawing's counter (not advanced).
  // A raft slab edge has no name, stem, offset or projections.
  TEV_FOUNDATION_ENTITY(TevDrawing* drawing, int typeCode);
  ~TEV_FOUNDATION_ENTITY() override;

  // Reads a binary record; null, with the file marked failed, when the
  // record is bad or cut short.
  static TEV_FOUNDATION_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing, int typeCode);
  // Fills an entity built by the first constructor from its keyword
  // record; what the record does not hold stays as the settings gave it.
  void ReadGpd(const GPD_FILE& gpd);

  bool IsRaftEdge() const;

  // Finds or makes the node at point end less its end offset and stores it
  // as that end's node (not attached); its number, or 0.
  int32_t AttachPointToNode(int end);
  // Stores foundations left to right and vertical ones upwards: points,
  // node ids and end offsets swapped, never heights, widths or DELTA; sets
  // PLANANGLE.
  void NormalizeDirection();

  // A cell of the result table (row 0 to 6, column 0 to 13).
  double GetResult(int row, int column) const { return results.GetResult(row, column); }
  void SetResult(int row, int column, double value) { results.SetResult(row, column, value); }

  // Adds a load delivered at (x, y) at its foot on the axis; a load of the
  // same place, source and kind absorbs the value. The record holding the
  // load, or null when the list could not grow (the stored loads stay).
  TevPointLoad* AddPointLoad(double x, double y, double value, int32_t source, uint8_t kind);

  // -- geometry
  // Foundations are built from bands along a segment: corner 0 start upper
  // (left), 1 start lower, 2 end lower, 3 end upper. The stem runs along the
  // axis, the footprint takes in both projections, and each projection lies
  // along its side of the stem.
  // Appends the projection pieces to the projection list, then the stem's
  // four pieces (sides 0 to 3) to the outline; sets the edge segments.
  void BuildOutline();
  // Appends the projections' caps and outer sides (none for a projection of
  // no width) and sets the outer edge segments.
  void BuildProjectionOutline();
  // Outline: both lists built again over their records (BuildPieces);
  // related: cut under the tie beams and panels at its nodes
  // (MeetTieBeams); own: the labels (PlaceLabels).
  void Rebuild(TevRebuild step) override;
  void BuildPieces();
  // Face 0 to 3 (through band corners 0-1, 1-2, 2-3, 0-3) of the stem
  // (which 0) or of the footprint (which 1), from the axis, never the
  // joined pieces; false for a face of no length.
  bool GetFaceLine(int face, int which, GeoLine2* line) const;
  // The joined stem outline's corners: 0 upper at the start, 1 lower at
  // the start, 2 point 0, 3 upper at the end, 4 lower at the end, 5 point 1.
  GeoPoint2 GetOutlinePoint(int index) const;
  GeoPoint2 OutlinePoint(int index) const override { return GetOutlinePoint(index); }
  // The joined outer corner of a projection (index 0, 1, 3 or 4 as above);
  // false when the projection list holds none.
  bool GetProjectionCorner(int index, GeoPoint2* corner) const;
  // The pieces of the projections and the step lines, as the joins see them.
  TevList* SecondOutline() override { return projections; }
  // Mitres the stem (outline 0) or the footprint's outer side (outline 1)
  // against another foundation's at the node and removes the caps there.
  void JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node, int outline) override;
  // The lines along which sloped projection tops meet at a mitre; after
  // every join of the story.
  void BuildStepLines() override;
  // Tie beams and panels at its nodes hide the foundation's pieces under
  // them, and a tie beam stops at its outline.
  void MeetTieBeams();
  // Before a foundation being drawn is shown: one drawn right to left shows
  // its projections and offset on the sides the direction rule will give.
  void OrientToDrawingDirection();
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // On the nodes at its ends, however it comes in.
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;
  // Asks whether each raft slab on the foundation goes with it; a No keeps
  // the foundation.
  void MarkDependentsForErase(TevUserPolicy& policy) override;
  // Splits the foundation at a node on it: it ends at the node and the new
  // piece (added to the drawing, returned) runs on to the old end. None at
  // either end or under a slab (with a message).
  TEV_ENTITY* SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) override;

  // -- its body in 3D (output/solid_entity.h)
  // The faces sections are cut from; none for a raft slab edge.
  void BuildMesh(TevFaceModel& model) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  TevJoinableMember* Joinable() override { return this; }
  TEV_ENTITY* Clone() const override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- drawing, labels and picking
  // The plan: projections, the visible stem edges, then the labels; a raft
  // slab edge draws only its outline; nothing in the formwork plan.
  void Draw(TevDrawingView& out) override;
  // The same with the labels in the background colour: while a name is
  // typed, the old labels go off the screen.
  void DrawLabelsErased(TevDrawingView& out);
  // The rubber band in the caller's pen: the unjoined outlines (the stored
  // joined ones stay as they are), or the axis of a raft slab edge.
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  // The box of the footprint.
  void ComputeExtents() override;
  // 0 strictly inside the footprint, else the nearest outline or
  // projection edge; a raft slab edge measures from its axis.
  double DistanceTo(const GeoPoint2& point) override;
  // The same with the point and the outline taken about origin, so the
  // tolerances stay as fine far from the plan origin as near it (the
  // analyses' supports); DistanceTo takes them about the plan origin.
  double DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin);
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The midpoint of the axis; the nearest: the point at the given distance
  // from point 0 along the axis, so a point behind the start lands in
  // front of it.
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // The label texts and their anchors.
  void PlaceLabels();
  // Builds the size and combined texts; the width of the text placed
  // right-aligned at the end: the combined one when name and size go
  // together, else the size text.
  double BuildLabelTexts();

  // -- end offsets
  void GetEndOffset(int end, double* dx, double* dy) const override;
  void SetEndOffset(int end, double dx, double dy) override;

  // An entity of the kind with every stored field unlike its default.
  static TEV_FOUNDATION_ENTITY* MakeFilled(TevDrawing* drawing, int typeCode);

  // The stored fields, in the binary record's order (model/entity_fields.h).
  // The keyword record holds only the eleven keyed doubles, ranked into its
  // own order.
  template <class Self, class V>
  static void Fields(Self& f, V& v) {
    using FoundF = TevContinuousFoundationSettings;
    v(f.stemColor, {.setting = FoundF::InnerColor});
    v(f.projectionColor, {.setting = FoundF::OuterColor});
    v(f.upperH1, {.key = "UPPERH1", .setting = FoundF::UpperHeight1});
    v(f.upperH2, {.key = "UPPERH2", .setting = FoundF::UpperHeight2});
    v(f.underH1, {.key = "UNDERH1", .setting = FoundF::UnderHeight1});
    v(f.underH2, {.key = "UNDERH2", .setting = FoundF::UnderHeight2});
    v(f.upperThickness, {.key = "UPPERTHICKNESS", .setting = FoundF::UpperWidth});
    v(f.underThickness, {.key = "UNDERTHICKNESS", .setting = FoundF::UnderWidth});
    // The binary record pairs each end's offsets; the keyword record gives
    // HEIGHT first, then both x offsets.
    v(f.deltaX[0], {.key = "DELTAX0", .keyRank = 2});
    v(f.deltaY[0], {.key = "DELTAY0", .keyRank = 3});
    v(f.deltaX[1], {.key = "DELTAX1", .keyRank = 2});
    v(f.deltaY[1], {.key = "DELTAY1", .keyRank = 3});
    v(f.height, {.key = "HEIGHT", .keyRank = 1, .setting = FoundF::Height});
    v(f.bentBarAngle, {.setting = FoundF::BentBarAngle});
    v(f.bentBarMin, {.setting = FoundF::MinBentBarRatio});
    v(f.bentBarMax, {.setting = FoundF::MaxBentBarRatio});
    v(f.nameFont, {.setting = FoundF::NameTextFont});
    v(f.nameHeight, {.setting = FoundF::NameTextHeight});
    v(f.nameColor, {.setting = FoundF::NameTextColor});
    v(f.nameOffset, {.setting = FoundF::NameTextX});
    v(f.sizeText, {.textBytes = TEV_FOUNDATION_LABEL_BYTES});
    v(f.sizeFont, {.setting = FoundF::SizeTextFont});
    v(f.sizeHeight, {.setting = FoundF::SizeTextHeight});
    v(f.sizeColor, {.setting = FoundF::SizeTextColor});
    v(f.sizeOffset, {.setting = FoundF::SizeTextX});
    v(f.nameAbove, {.setting = FoundF::NameTextForm});
    v(f.sizeAbove, {.setting = FoundF::SizeTextForm});
    v(f.combined, {.setting = FoundF::NameAndSizeTogether});
    v(f.combinedCorner, {.setting = FoundF::TextArrangement});
    v(f.combinedText, {.textBytes = TEV_FOUNDATION_LABEL_BYTES});
    v(f.results, {});
    v(f.resultArrays, {});
    v(f.designExtremes, {});
    v(f.rebar, {});
    v(f.pointLoads, {});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  // -- own fields
  int32_t stemColor = 0;        // pen of the stem outline
  int32_t projectionColor = 0;  // pen of the projection outlines and step lines
  double upperH1 = 0, upperH2 = 0;  // upper projection: at its outer edge, at the stem
  double underH1 = 0, underH2 = 0;  // lower projection
  double upperThickness = 0;    // UPPERTHICKNESS
  double underThickness = 0;    // UNDERTHICKNESS
  double height = 0;            // HEIGHT: the whole section
  double deltaX[2] = {0, 0};    // DELTAX0, DELTAX1
  double deltaY[2] = {0, 0};    // DELTAY0, DELTAY1
  double bentBarAngle = 0;      // degrees
  double bentBarMin = 0, bentBarMax = 0;  // share of bent-up bars in the steel
  TevLogFont nameFont, sizeFont;
  double nameHeight = 0, sizeHeight = 0;
  int32_t nameColor = 0, sizeColor = 0;
  GeoPoint2 nameOffset{0, 0}, sizeOffset{0, 0};  // along and across the axis
  uint8_t nameAbove = 0;        // the name at the upper start corner, else the lower
  uint8_t sizeAbove = 0;        // the size at the upper end corner, else the lower
  uint8_t combined = 0;         // one text of name, blank and size
  int32_t combinedCorner = 0;   // 0 upper start, 1 lower start, 2 upper end, 3 lower end
  std::string sizeText;         // "%d/%d/%d" in centimetres, built at regeneration
  std::string combinedText;     // name, blank, size text
  TevFoundationResultTable results;
  TEV_RESULT_ARRAYS resultArrays;
  TevDesignExtremes designExtremes;
  TevFoundationRebar rebar;
  TevPointLoadList pointLoads;

  // -- not stored
  int32_t projectionLayer = 0, nameLayer = 0, sizeLayer = 0;
  // DELTA and the projection widths as the settings gave them, before the
  // drawing direction swapped them.
  double drawnDelta = 0, drawnUnderThickness = 0, drawnUpperThickness = 0;
  // Derived edges from the start to the end: the stem's upper and lower
  // faces and the footprint's outer upper and lower sides; moved by joins.
  GeoSegment2 stemUpper{}, stemLower{}, outerUpper{}, outerLower{};
  // The projection outlines and step lines (TevSegmentRecord items), owned
  // (projectionPieces_).
  TevList* projections;
  GeoPoint2 namePosition{0, 0}, sizePosition{0, 0};  // derived anchors

 private:
  struct Bare {};
  // Kind, layers, lists and cleared design data; no settings, no name.
  TEV_FOUNDATION_ENTITY(TevDrawing* drawing, int typeCode, Bare);
  bool ReadRecord(TEV_FILE& file);
  void KeepDrawnValues();
  // Draw, the labels (the name and the size apart, or the two as one
  // text) in the background colour when erased.
  void DrawPlan(TevDrawingView& out, bool labelsErased);
  void DrawProjection(TevDrawingView& view);
  void LeaveNodes();
  TEV_NODE* ResolveNode(int end);

  TevList projectionPieces_ = {};
  TevSegmentList outlinePieces_;  // the stem's pieces, which outline points at
  // The face lines of the stem (0) and the footprint (1), kept while the
  // axis and widths they come from stay: every join at both nodes asks.
  struct FaceLineCache {
    double from[8] = {};
    bool filled[2] = {false, false};
    bool valid[2][4] = {};
    GeoLine2 lines[2][4] = {};
  };
  mutable FaceLineCache faceLines_;
};

// Registers the readers of continuous foundations and raft slab edges.
void TevRegisterFoundationEntity();
