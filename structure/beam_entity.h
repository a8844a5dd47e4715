#pragma once
// A straight horizontal member between two story nodes. One class serves
// four kinds: the beam (type 5, subtype 5, formwork plan only), the panel
// (type 5, subtype 17: a wall-like member the analysis treats like a
// column, shown in both plans and drawn in the first pass), the tie beam
// (type 15, architectural plan only) and the structural slab edge (type 26:
// a line of no width that closes a slab outline).
//
// Points and node ids: point i is the position of node i plus the end
// offset (deltaX[i], deltaY[i]). Stored members run left to right and
// vertical ones upwards (NormalizeDirection). DELTA is the distance from the
// axis to the left face, left as seen from point 0 towards point 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/log_font.h"
#include "core/segment_record.h"
#include "core/short_text.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/member_chains.h"
#include "model/member_end_offsets.h"
#include "model/member_joins.h"
#include "output/solid_entity.h"
#include "structure/design_extremes.h"
#include "structure/member_results.h"
#include "structure/point_loads.h"
#include "structure/rebar_records.h"

class TevByteView;

// Subtypes of the class.
enum : int32_t {
  TEV_BEAM_SUBTYPE_BEAM = 5,
  TEV_BEAM_SUBTYPE_PANEL = 17,
};

// The longest texture name a member keeps, in bytes (16 with the NUL).
constexpr size_t TEV_BEAM_TEXTURE_BYTES = 15;
// The longest size and combined label texts, in bytes (20 with the NUL).
constexpr size_t TEV_BEAM_LABEL_BYTES = 19;

class TEV_BEAM_ENTITY : public TEV_ENTITY,
                        public TevEntityOnNodes,
                        public TevSolidEntity,
                        public TevJoinableMember,
                        public TevMemberEndOffsets,
                        public TevMemberDepth {
 public:
  // A new member of the kind (type 5, 15 or 26; subtype 5 or 17) named
  // with the drawing's counter of its kind (not advanced) and, but for a
  // slab edge, with the current settings of its kind.
  TEV_BEAM_ENTITY(TevDrawing* drawing, int typeCode, int subtype);
  ~TEV_BEAM_ENTITY() override;

  // Reads a member's binary record; null, with the file marked failed, when
  // the record is bad.
  static TEV_BEAM_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing, int typeCode);
  // Fills a member built by the first constructor from its keyword record;
  // what the record does not hold stays as the settings gave it.
  void ReadGpd(const GPD_FILE& gpd);

  int Subtype() const override { return subtype; }
  bool IsPanel() const { return subtype == TEV_BEAM_SUBTYPE_PANEL; }
  bool IsSlabEdge() const;
  // The member hangs this far below its elevation.
  double Depth() const override { return height; }
  // The settings sub-record of the member's kind.
  TevByteView GetKindSettings() const;

  // Finds or makes the node at point end less its end offset and stores it
  // as that end's node (not attached); its number, or 0.
  int32_t AttachPointToNode(int end);
  // Stores members left to right and vertical ones upwards; sets PLANANGLE.
  void NormalizeDirection();
  // True when node end holds no other beam as high as this member.
  bool IsHighestAtNode(int end) const;

  // -- geometry
  // The unjoined band: 0 left at end i, 1 right at end i, 2 right at end j,
  // 3 left at end j.
  std::array<GeoPoint2, 4> CornerQuad() const;
  // The normalised line of side 0 to 3 of the unjoined band; false for a
  // member of no length.
  bool GetFaceLine(int side, GeoLine2* line) const;
  bool GetLeftFaceLine(GeoLine2* line) const { return GetFaceLine(TEV_SIDE_LEFT, line); }
  bool GetRightFaceLine(GeoLine2* line) const { return GetFaceLine(TEV_SIDE_RIGHT, line); }
  // The corners of the joined outline: 0 left at end i, 1 right at end i,
  // 2 point i, 3 left at end j, 4 right at end j, 5 point j.
  GeoPoint2 GetOutlinePoint(int index) const;
  // Cuts end 0 or 2 of the outline back at the column's faces; the edge it
  // may add across the end goes through the outline's refill.
  void CutAtColumn(const TEV_ENTITY& column, int endSide, TevSegmentRefill& edges);
  // The hatch polygon: the joined corners, reaching the node at an end that
  // sits on its node and takes part in joins.
  std::array<GeoPoint2, 6> HatchPolygon() const;
  // Adds a load at the point's place along the span segment: a place
  // beyond the segment's end is mirrored back into it, and a load of the
  // same place, source and kind absorbs the value. The record holding the
  // load, or null when the list could not grow (the stored loads stay).
  TevPointLoad* AddPointLoad(double x, double y, double value, int32_t source, uint8_t kind,
                             const GeoSegment2& span);

  // -- operations of every entity
  void Draw(TevDrawingView& out) override;
  // The same with the labels in the background colour: while a name is
  // typed, the old labels go off the screen.
  void DrawLabelsErased(TevDrawingView& out);
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TevEntityOnNodes* OnNodes() override { return this; }
  TevJoinableMember* Joinable() override { return this; }
  TEV_ENTITY* Clone() const override;
  // 0 inside the band, else the distance to the nearest outline piece.
  double DistanceTo(const GeoPoint2& point) override;
  // The same with the point and the outline taken about origin, so the
  // tolerances stay as fine far from the plan origin as near it (the
  // analyses' supports); DistanceTo takes them about the plan origin.
  double DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin);
  bool HitTest(const GeoPoint2& point, double aperture) override;
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  void ComputeExtents() override;
  // Outline: the band's edges, cut at a column at either end; own: the size
  // and combined texts and the label positions.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // On the nodes at its ends, however it comes in.
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;
  // Asks whether a slab on the member goes with it; a No keeps the member.
  void MarkDependentsForErase(TevUserPolicy& policy) override;
  // Splits the member at a node on it: the member ends at the node and the
  // new piece (added to the drawing, returned) runs on to the old end.
  // None at either end or under a slab (with a message).
  TEV_ENTITY* SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) override;

  // -- its body in 3D (output/solid_entity.h)
  void BuildMesh(TevFaceModel& model) override;
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- joins and end offsets
  // Mitres this member's face against the other's at the node; only
  // members of one subtype join, on the body outline only.
  void JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node, int outline) override;
  bool CutsBeams() const override { return IsPanel(); }
  bool CutByPanels() const override { return subtype == TEV_BEAM_SUBTYPE_BEAM; }
  void GetEndOffset(int end, double* dx, double* dy) const override;
  void SetEndOffset(int end, double dx, double dy) override;

  // A member of the kind with every stored field unlike its default.
  static TEV_BEAM_ENTITY* MakeFilled(TevDrawing* drawing, int typeCode, int subtype);

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& b, V& v) {
    using BeamF = TevBeamSettings;
    v(b.subtype, {.key = "SUBTYPE"});
    v(b.height, {.key = "HEIGHT", .setting = BeamF::Height});
    v(b.nameFont, {.setting = BeamF::NameTextFont});
    v(b.nameHeight, {.setting = BeamF::NameTextHeight});
    v(b.nameColor, {.setting = BeamF::NameTextColor});
    v(b.nameOffset, {.setting = BeamF::NameTextX});
    v(b.sizeText, {.textBytes = TEV_BEAM_LABEL_BYTES});
    v(b.sizeFont, {.setting = BeamF::SizeTextFont});
    v(b.sizeHeight, {.setting = BeamF::SizeTextHeight});
    v(b.sizeColor, {.setting = BeamF::SizeTextColor});
    v(b.sizeOffset, {.setting = BeamF::SizeTextX});
    v(b.nameLeft, {.setting = BeamF::NameTextForm});
    v(b.sizeLeft, {.setting = BeamF::SizeTextForm});
    v(b.combined, {.setting = BeamF::NameAndSizeTogether});
    v(b.combinedCorner, {.setting = BeamF::TextArrangement});
    v(b.combinedText, {.textBytes = TEV_BEAM_LABEL_BYTES});
    v(b.hatchColor, {.setting = BeamF::HatchColor});
    v(b.hatchBackground, {.setting = BeamF::HatchBackground});
    v(b.hatchPattern, {.setting = BeamF::Hatch});
    v(b.texture,
      {.textBytes = TEV_BEAM_TEXTURE_BYTES, .setting = BeamF::Texture, .settingBytes = BeamF::TextureSize});
    // The binary record holds the common record's elevation a second time;
    // this one is the one read.
    v(b.elevation, {.setting = BeamF::Elevation});
    v(b.wallLoad, {.key = "WALLLOAD", .setting = BeamF::WallLoad});
    v(b.bentBarAngle, {.setting = BeamF::BentBarAngle});
    v(b.bentBarMin, {.setting = BeamF::MinBentBarRatio});
    v(b.bentBarMax, {.setting = BeamF::MaxBentBarRatio});
    v(b.gammaI, {.key = "GAMAI", .setting = BeamF::EndIFactor});
    v(b.gammaJ, {.key = "GAMAJ", .setting = BeamF::EndJFactor});
    // The binary record pairs each end's offsets; the keyword record gives
    // both x offsets first.
    v(b.deltaX[0], {.key = "DELTAX0"});
    v(b.deltaY[0], {.key = "DELTAY0", .keyRank = 1});
    v(b.deltaX[1], {.key = "DELTAX1"});
    v(b.deltaY[1], {.key = "DELTAY1", .keyRank = 1});
    v(b.pointLoads, {});
    v(b.fixedEnd, {});
    v(b.results, {});
    v(b.spanMoment, {});
    v(b.spanData, {});
    v(b.designExtremes, {});
    v(b.rebar, {});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;
  void SetTexture(const std::string& name);

  // -- own fields
  double height = 0;                 // HEIGHT
  std::array<GeoPoint2, 4> corners;  // derived: as CornerQuad, moved by joins
  GeoLine2 leftFace{0, 0, 0};        // derived: through corners 0 and 3
  GeoLine2 rightFace{0, 0, 0};       // derived: through corners 1 and 2
  double chosenOffset = 0;           // DELTA as chosen, before the direction rule
  int32_t subtype = TEV_BEAM_SUBTYPE_BEAM;  // SUBTYPE
  double wallLoad = 0;               // WALLLOAD, kg/m
  double bentBarAngle = 0;           // degrees
  double bentBarMin = 0, bentBarMax = 0;
  double gammaI = 0, gammaJ = 0;     // GAMAI, GAMAJ
  double deltaX[2] = {0, 0};         // DELTAX0, DELTAX1
  double deltaY[2] = {0, 0};         // DELTAY0, DELTAY1
  TevPointLoadList pointLoads;
  std::array<double, 10> fixedEnd{};  // dead then live: Mi, Mj, Vi, Vj; two of the design
  double spanMoment = 0;
  double spanData = 0;
  TevDesignExtremes designExtremes;
  TevBeamRebar rebar;
  int32_t hatchPattern = 0, hatchColor = 0, hatchBackground = 0;
  int32_t nameLayer = 0, sizeLayer = 0, hatchLayer = 0;
  std::string sizeText;              // "%d/%d" in centimetres
  std::string combinedText;          // name, blank, size text
  int32_t combinedCorner = 0;        // 0..3
  TevMemberResultTable results;
  TevShortText texture;  // usually none
  TevLogFont nameFont, sizeFont;
  double nameHeight = 0, sizeHeight = 0;
  int32_t nameColor = 0, sizeColor = 0;
  GeoPoint2 nameOffset{0, 0}, sizeOffset{0, 0};  // along and across the axis
  uint8_t nameLeft = 0, sizeLeft = 0, combined = 0;
  GeoPoint2 namePosition{0, 0}, sizePosition{0, 0};  // derived

 private:
  TevSegmentList outlinePieces_;  // the pieces outline points at
  struct Bare {};
  // Kind, layers, lists and cleared design data; no settings, no name.
  TEV_BEAM_ENTITY(TevDrawing* drawing, int typeCode, Bare);
  bool ReadRecord(TEV_FILE& file);
  void LeaveNodes();
  TEV_NODE* ResolveNode(int end);
  // The band's edges, an end on a node with one column cut at it; with
  // atColumns false both ends keep their caps and no node is looked at.
  void BuildEdges(bool atColumns);
  void SetLabelTexts();
  void PlaceLabels();
  // Draw, the labels in the background colour when erased.
  void DrawPlan(TevDrawingView& out, bool labelsErased);
  void DrawLabels(TevDrawingView& out, bool erased);
  bool HatchShown(const TevDrawingView& out) const;
  // Bottom and top of the body above the base level.
  void BodyHeights(double storyHeight, double* low, double* high) const;
};

// The record of the settings a code of the class keeps its settings in: a
// panel the panel record, a tie beam the tie-beam record, every other
// (beams, structural slab edges) the beam record.
TevByteView TevBeamClassSettings(TevGeneralSettings& settings, int typeCode, int subtype);

// Registers the readers of beams, panels, tie beams and structural slab
// edges.
void TevRegisterBeamEntity();
