#pragma once
// A wall of a story's plan: a straight body of constant thickness between
// two drawing nodes, with plaster on both faces, a hatch fill in plan, a
// height with four end offsets for sloped tops and bottoms, and the doors
// and windows in it as children. The same class with type code 25 is the
// architectural slab edge: a line of no thickness between two nodes that
// bounds an architectural slab.
//
// Points and node ids: point i is the position of node i plus the end
// offset (DELTAXi, DELTAYi). Stored walls run left to right and vertical
// ones upwards (NormalizeDirection). DELTA is the distance from the axis to
// the left face (left as seen from point 0 towards point 1); the body spans
// from DELTA - THICKNESS to DELTA across the axis.
//
// Outline and plaster pieces: the body's four pieces (start cap, right
// face, end cap, left face) and the plaster strips' six lie in the outline
// and plaster lists, which every reader walks in order; the wall keeps
// their places beside the lists (core/outline_slots.h), so the joins reach
// a face or cap directly and the caps they take away are kept for the next
// build rather than freed.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry3d.h"
#include "core/inline_vector.h"
#include "core/outline_slots.h"
#include "core/short_text.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/member_end_offsets.h"
#include "model/member_joins.h"
#include "output/solid_entity.h"

class TevByteView;
class TevWallOpening;

// The longest texture name a wall keeps, in bytes (its settings field holds
// 16 with the terminating NUL).
constexpr size_t TEV_WALL_TEXTURE_BYTES = 15;

// The hatch pattern number that means no hatch.
constexpr int32_t TEV_HATCH_NONE = 25000;

class TEV_WALL_ENTITY final : public TEV_ENTITY,
                              public TevEntityOnNodes,
                              public TevSolidEntity,
                              public TevJoinableMember,
                              public TevMemberEndOffsets {
 public:
  // A new wall (kind 2, with the current wall settings) or slab edge (kind
  // 25) with both points and both node slots at the origin.
  TEV_WALL_ENTITY(TevDrawing* drawing, int kind);
  ~TEV_WALL_ENTITY() override;

  // Reads a wall's binary record (the common record, then the wall's);
  // null, with the file marked failed, when the record is bad.
  static TEV_WALL_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing, int kind);
  // Fills a wall built by the first constructor from its keyword record;
  // the hatch and the texture stay those of the current settings.
  void ReadGpd(const GPD_FILE& gpd);

  // Finds or makes the node at point i less its end offset and stores it as
  // node i (the wall is not attached to it); its number, or 0 without a
  // drawing or for another index.
  int32_t AttachPointToNode(int end);
  // Stores walls left to right and vertical ones upwards: a wall whose
  // direction lies in (90, 270] degrees, widened by the tolerance, has its
  // points, node ids and end offsets swapped. Sets PLANANGLE.
  void NormalizeDirection();
  // DELTA from the reference offset for the direction the wall is drawn in:
  // a wall that will be reversed takes THICKNESS - reference offset.
  void ApplyReferenceOffset();
  // ((HEIGHT + LEFTELEV2 - LEFTELEV1) + (HEIGHT + RIGHTELEV2 - RIGHTELEV1)) / 2
  double MeanHeight() const;
  // Kind 25, the architectural slab edge.
  bool IsSlabEdge() const;

  // -- outline and joins
  // The normalised line of a side (0 start cap, 1 right face, 2 end cap,
  // 3 left face) of the unjoined body rectangle, or of the plaster's outer
  // rectangle with plaster set; false for a wall of no length.
  bool GetFaceLine(int side, bool plaster, GeoLine2* line) const;
  // The plaster strip along the right face (face 1) or the left face (any
  // other value) of the unjoined rectangle, whether the wall has plaster or
  // not.
  std::array<GeoPoint2, 4> GetPlasterOutline(int face) const;
  // Rebuilds the hatch fill from the joined faces, cut by the doors and
  // windows in the wall; nothing for a wall of no thickness.
  void BuildOutline();
  // The joined corners and the axis ends: 0 start of the left face, 1 start
  // of the right face, 2 point 0, 3 end of the left face, 4 end of the right
  // face, 5 point 1.
  GeoPoint2 GetOutlinePoint(int index) const;
  // The mean length of the two joined faces.
  double MeanFaceLength() const;
  // The walls on this wall's nodes, this one among them once it is
  // attached; each once.
  std::vector<TEV_WALL_ENTITY*> WallsAtNodes() const;

  // -- operations of every entity
  // Plaster (not in the formwork plan), hatch (not in the formwork plan)
  // and body, in that order.
  void Draw(TevDrawingView& out) override;
  // The body rectangle (a slab edge's axis) for rubber bands.
  void DrawGeometry(TevDrawingView& out) override;
  // Grips at the body's corners and the middles of its sides.
  void DrawGrips(TevDrawingView& out) override;
  TevEntityOnNodes* OnNodes() override { return this; }
  TevJoinableMember* Joinable() override { return this; }
  TEV_ENTITY* Clone() const override;
  // 0 inside the plaster's outer rectangle, else the distance to the
  // nearest outline or plaster piece.
  double DistanceTo(const GeoPoint2& point) override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  void ComputeExtents() override;
  // Outline: the body's and the plaster's edges; own: the fill.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // On the nodes at its ends; added, with the dimensions that measure it.
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  // Joins the wall into the story at its nodes: its outline built afresh,
  // the joins and the column cuts at both nodes, and the fill of every wall
  // there, as a regeneration of the story leaves them.
  void RelinkNodes() override;
  void ReattachNodes() override;
  // Marks the doors and windows in the wall, the dimensions whose parents
  // all go, and (when the user agrees) the slabs on it; a No keeps the wall.
  void MarkDependentsForErase(TevUserPolicy& policy) override;
  // Splits the wall at a node on it: the wall ends at the node and the new
  // piece (added to the drawing, returned) runs on to the old end. None for
  // a node at either end or a wall that carries a slab (told to the policy).
  // The caller's edit transaction records it (TevEditTransaction::SplitAtNode).
  TEV_ENTITY* SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) override;

  // -- its body in 3D (output/solid_entity.h)
  // The section faces: both faces, the caps, top and bottom, with the
  // openings' holes and reveals.
  void BuildMesh(TevFaceModel& model) override;
  // The same for the 3D window's scene.
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- joins at nodes and end offsets
  TevList* SecondOutline() override { return plasterEdges; }
  void JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node, int outline) override;
  // The lines of GetFaceLine's sides 1 and 3, body and plaster.
  bool GetJoinLines(TevJoinLines* lines) const override;
  void JoinAlong(TEV_ENTITY* other, int thisFace, const GeoLine2* mine, const GeoLine2* theirs, TEV_NODE* node,
                 int outline) override;
  bool PlasterStrip(int side, GeoPoint2 (&corners)[4]) const override;
  void GetEndOffset(int end, double* dx, double* dy) const override;
  void SetEndOffset(int end, double dx, double dy) override;

  // A wall of the kind with every stored field unlike its default.
  static TEV_WALL_ENTITY* MakeFilled(TevDrawing* drawing, int kind);

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& w, V& v) {
    using WallF = TevWallSettings;
    v(w.weight, {.key = "WEIGHT", .keyRank = 1, .setting = WallF::UnitWeight});
    v(w.plasterThick, {.key = "PLASTERTHICK", .keyRank = 2});  // set only with plaster on
    v(w.plasterColor, {.key = "PLASTERCOLOR", .keyRank = 3, .setting = WallF::PlasterColor});
    v(w.height, {.key = "HEIGHT", .keyRank = 4, .setting = WallF::Height});
    v(w.hatchColor, {.setting = WallF::HatchColor});
    v(w.hatchBackground, {.setting = WallF::HatchBackground});
    v(w.hatchPattern, {.setting = WallF::Hatch});
    v(w.texture, {.textBytes = TEV_WALL_TEXTURE_BYTES, .setting = WallF::Texture, .settingBytes = WallF::TextureSize});
    v(w.leftElev1, {.key = "LEFTELEV1", .keyRank = 5, .setting = WallF::LeftElevation1});
    v(w.leftElev2, {.key = "LEFTELEV2", .keyRank = 6, .setting = WallF::LeftElevation2});
    v(w.rightElev1, {.key = "RIGHTELEV1", .keyRank = 7, .setting = WallF::RightElevation1});
    v(w.rightElev2, {.key = "RIGHTELEV2", .keyRank = 8, .setting = WallF::RightElevation2});
    // The binary record pairs each end's offsets; the keyword record gives
    // both x offsets first.
    v(w.deltaX[0], {.key = "DELTAX0", .keyRank = 9});
    v(w.deltaY[0], {.key = "DELTAY0", .keyRank = 11});
    v(w.deltaX[1], {.key = "DELTAX1", .keyRank = 10});
    v(w.deltaY[1], {.key = "DELTAY1", .keyRank = 12});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  // -- fields after the base, in their order but where an int would leave
  // a gap before a double
  double weight = 0;            // WEIGHT, kg per cubic metre
  double plasterThick = 0;      // PLASTERTHICK, on each face
  GeoSegment2 leftFace{};       // start and end corners of the left face, as joined
  GeoSegment2 rightFace{};      // the same of the right face
  double height = 0;            // HEIGHT
  double referenceOffset = 0;   // the DELTA the settings ask for (not stored)
  int32_t hatchPattern = TEV_HATCH_NONE;
  int32_t hatchColor = 0;
  int32_t hatchBackground = 0;
  int32_t plasterColor = 0;     // PLASTERCOLOR
  TevList* plasterEdges;        // TevSegmentRecord pieces of the two strips, owned (plasterPieces_)
  TevShortText texture;         // at most TEV_WALL_TEXTURE_BYTES bytes; usually none
  double leftElev1 = 0;         // LEFTELEV1: bottom at the start
  double leftElev2 = 0;         // LEFTELEV2: top at the start
  double rightElev1 = 0;        // RIGHTELEV1: bottom at the end
  double rightElev2 = 0;        // RIGHTELEV2: top at the end
  double deltaX[2] = {0, 0};    // DELTAX0, DELTAX1
  double deltaY[2] = {0, 0};    // DELTAY0, DELTAY1
  int32_t plasterLayer = 0;
  int32_t hatchLayer = 0;
  // The hatch, derived: one pool block once the wall has a fill, kept over
  // each regeneration.
  TevInlineVector<std::array<GeoPoint2, 6>, 0> fillPolygons;

 private:
  // The plaster list lives inside the wall, as the outline list does: one
  // heap block fewer each.
  TevList plasterPieces_ = {};
  TevSegmentList outlinePieces_;  // the body's pieces, which outline points at
  // Where the body's and the plaster's pieces lie in their lists, for the
  // joins (core/outline_slots.h); they free the caps they hold parked.
  TevOutlineSlots<4> bodySlots_;     // start cap, right face, end cap, left face
  TevOutlineSlots<6> plasterSlots_;  // each strip's caps and its outer face
  // Visits the body's or the plaster's pieces in their order, in place.
  template <class Visit>
  void EachPiece(bool plaster, Visit visit) const {
    if (plaster) plasterSlots_.ForEach(plasterEdges, visit);
    else bodySlots_.ForEach(outline, visit);
  }
  struct Bare {};
  // The parts every wall is built with: kind, layers, lists; no settings.
  TEV_WALL_ENTITY(TevDrawing* drawing, int kind, Bare);
  bool ReadRecord(TEV_FILE& file);
  static bool IsDimension(const TEV_ENTITY& entity);
  void LeaveNodes();
  // Takes the band between an opening's two jamb lines out of the fill.
  void CutFill(const TEV_ENTITY& opening);
  void SetTexture(const std::string& name);
  bool PlasterShown() const;
  bool HatchShown() const;
  // -- 3D (wall_3d.cpp)
  struct EndHeights;
  // Foot and top at the start and at the end.
  EndHeights Heights() const;
  // No end held off its node by an offset.
  bool EndsOnNodes() const;
  // The top or bottom: one face through the four joined corners, or two
  // triangles when an end is held off its node.
  std::vector<std::vector<GeoPoint3>> TopAndBottom(bool top) const;
  // The doors and windows in the wall that give 3D holes.
  std::vector<std::pair<TEV_ENTITY*, TevWallOpening*>> Openings() const;
  void AddRenderReveal(TevRenderScene& scene, const TEV_ENTITY& child, const TevWallOpening& opening,
                       int colorIndex);
  // Finds or makes the node of end i (point less offset), stores and
  // attaches to it; returns it.
  TEV_NODE* ResolveNode(int end);
  // The body rectangle (w = THICKNESS, g = DELTA) or the plaster's outer
  // one, corners c0 start left, c1 start right, c2 end right, c3 end left.
  std::array<GeoPoint2, 4> Rectangle(bool plaster) const;
  void BuildEdges();
  // The face lines (sides 1 and 3) of the body and plaster rectangles, kept
  // with the geometry they came from: a regeneration asks for each about
  // eight times, and each rectangle costs trigonometry. Any change of the
  // points, thickness, DELTA or plaster thickness makes them fresh again.
  struct FaceLineCache {
    double from[7];       // X0, Y0, X1, Y1, THICKNESS, DELTA, plaster thickness
    GeoLine2 lines[2][2];  // [plaster][right, left]
    bool valid[2][2];      // the line could be built
    bool filled[2];        // [plaster]
  };
  mutable FaceLineCache faceLines_{};
  // The cached line of face 1 or 3; false as GetFaceLine gives it.
  bool CachedFaceLine(int side, bool plaster, GeoLine2* line) const;
  // The mitre of JoinAtNode once the crossing of the face lines is known
  // (crosses false: none): this face's end nearest the node moves there,
  // and the cap at the node goes unless the other is this wall.
  void MitreFace(const TEV_ENTITY* other, int thisFace, bool crosses, const GeoPoint2& crossing,
                 const TEV_NODE& node, bool plaster);
};

// The wall settings of the general settings block.
TevByteView TevWallSettingsView();

// Registers the readers of walls and architectural slab edges.
void TevRegisterWallEntity();
