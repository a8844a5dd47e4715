#pragma once
// A slab of a story: a plate whose outline follows a closed chain of
// bounding members (its parents, in chain order). Type code 7 in two
// subtypes, the floor slab (7) and the raft (16, reported as kind 16). A
// slab belongs to the architectural plan (WORKTYPE 0) or to the formwork
// plan (1); it counts as structural in the formwork plan or as a raft, and
// is plain, ribbed or waffle by CONSTRUCTIONTYPE. Its holes are children.
//
// The slab names two nodes outside its node list: REFNODE (node 0 of its
// first member) and BASECOUNTNODE (where its label is anchored). Files keep
// them by number in the binary record and by position in the keyword
// record.
//
// A slab's outline is derived: each regeneration builds it again, after the
// joins and the cuts at columns, from its parents in chain order (each
// member's face on the slab's side and, at a turning node, the first
// column's section; slab_outline.cpp). Only the parents and their nodes are
// read, so the work grows with the slabs, not with the story; a slab whose
// parent is gone keeps the outline it had. The rib lines come from the
// strip service (core/strip_lines.h); spacings too small to lay out give
// no ribs and a prompt, never a hang.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/log_font.h"
#include "core/short_text.h"
#include "elements/rib_result.h"
#include "elements/slab_rebar_line.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/node_references.h"
#include "model/structural_settings.h"
#include "output/solid_entity.h"

class TevByteView;

enum : int32_t {
  TEV_SLAB_FLOOR = 7,
  TEV_SLAB_RAFT = 16,
};

enum : int32_t {
  TEV_SLAB_PLAIN = 0,
  TEV_SLAB_RIBBED = 1,
  TEV_SLAB_WAFFLE = 2,
};

// A reference-member index that names no member.
constexpr int32_t TEV_SLAB_NO_MEMBER = 15000000;

// The rib and waffle doubles, in their stored order.
enum : int {
  TEV_RIB_D1, TEV_RIB_D2, TEV_RIB_W, TEV_RIB_H,
  TEV_WAFFLE_D1A, TEV_WAFFLE_D1B, TEV_WAFFLE_D2A, TEV_WAFFLE_D2B,
  TEV_WAFFLE_WA, TEV_WAFFLE_WB, TEV_WAFFLE_H,
  TEV_SLAB_RIB_DOUBLES,
};
// The rib integers, in their stored order.
enum : int {
  TEV_RIB_COLOR, TEV_WAFFLE_COLOR, TEV_RIB_TYPICAL1, TEV_RIB_TYPICAL2,
  TEV_WAFFLE_TYPICAL_X, TEV_WAFFLE_TYPICAL_Y,
  TEV_SLAB_RIB_INTS,
};
// The rib counts carried for the design (NERVTYP1C, NERVTYP2C, CASTYP1C,
// CASTYP2C).
constexpr int TEV_SLAB_RIB_COUNTS = 4;

// The longest texture name a slab keeps, in bytes.
constexpr size_t TEV_SLAB_TEXTURE_BYTES = 23;
// The longest parameter text, in bytes.
constexpr size_t TEV_SLAB_TEXT_BYTES = 29;

// A derived rib face line.
struct TevRibLine {
  GeoSegment2 segment;
  bool typical = false;
};

class TEV_SLAB_ENTITY : public TEV_ENTITY,
                        public TevEntityOnNodes,
                        public TevSolidEntity,
                        public TevNodeReferences {
 public:
  // A new slab of the subtype (7 floor, 16 raft) with the current slab
  // settings, named with the drawing's slab or raft counter (not advanced).
  // Colour and elevation come with ApplyCurrentSettings.
  TEV_SLAB_ENTITY(TevDrawing* drawing, int32_t subtype);
  ~TEV_SLAB_ENTITY() override;

  // Reads a slab's binary record; null, with the file marked failed, when
  // the record is bad.
  static TEV_SLAB_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Fills a slab built by the first constructor from its keyword record;
  // node positions find or make their nodes.
  void ReadGpd(const GPD_FILE& gpd);

  bool IsRaft() const { return subtype == TEV_SLAB_RAFT; }
  // In the formwork plan, or a raft.
  bool IsStructural() const { return workType != 0 || IsRaft(); }
  // G of a floor slab from the thickness and EXTRADEADLOAD at the concrete
  // unit weight of the settings (a raft keeps its own), then the texts
  // "d=%d", "G=%d" and "Q=%d".
  void FormatParameters(const TevStructSettings& settings);
  // The settings the slab's drawing computes with
  // (TevDrawing::StructuralSettings); the program's without a drawing.
  const TevStructSettings& SettingsInForce() const;
  // d: the thickness in centimetres, rounded half away from zero.
  int32_t ThicknessCentimetres() const;
  // The move of the label, when moveLabel is set and the slab structural,
  // besides the points, the axis polygon and the saved anchor points.
  void Move(double dx, double dy, bool moveLabel);
  using TEV_ENTITY::Move;

  // -- operations of every entity
  // The saved anchor points and the axis polygon go along, and the label's
  // offset from its anchor turns with the slab.
  void Transform(const GeoAffine2& map) override;
  TevEntityOnNodes* OnNodes() override { return this; }
  TEV_ENTITY* Clone() const override;
  // Its own duplicate rule (the record's sameAs): a slab of its type and
  // plan on the same axis polygon, in any order.
  TEV_ENTITY* FindDuplicate(TevDrawing* drawing);
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;
  int Subtype() const override { return subtype; }

  // -- on its nodes and parents (model/entity_on_nodes.h)
  // Its anchor nodes found again at their saved points; added, back in
  // its members' child lists first.
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void MarkDependentsForErase(TevUserPolicy& policy) override;

  // -- its body in 3D (output/solid_entity.h, slab_3d.cpp)
  void BuildMesh(TevFaceModel& model) override;
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // -- outline and area (slab_outline.cpp, slab_label.cpp, slab_ribs.cpp)
  // Related: walks the chain of parents along their faces on the slab's
  // side (and round the columns at its nodes) into the points, then the
  // area, extents, label, axis polygon, outline segments, rib lines and
  // reinforcement lines. A parent that names no entity keeps the outline.
  void Rebuild(TevRebuild step) override;
  void ComputeExtents() override;
  // The net area: the outline less the holes (children of type 13) and,
  // with the plaster deduction, the plaster strips of bounding walls.
  void ComputeArea();
  // The start and end of the member's face on the slab's side (1: right
  // face from node 0 to node 1, 0: left face back), as far as its face
  // pieces reach.
  void GetMemberFace(TEV_ENTITY* member, int side, GeoPoint2* start, GeoPoint2* end);
  // The anchor node's position; false without an anchor member.
  bool GetBasePoint(double* x, double* y) const;
  // The label centre: the anchor node's position plus TEXTDISP; false
  // without an anchor.
  bool LabelCentre(GeoPoint2* centre) const;
  // The label centre at the point; false (nothing changed) without anchor.
  bool SetTextOffset(const GeoPoint2& point);
  // The chain node nearest to the point becomes the anchor.
  void SelectNearestNode(const GeoPoint2& point);
  // Follows the anchor node to the member's other end when the member was
  // reversed.
  void CheckBaseEnd();
  // TEXTH and the four text points about the label centre (structural
  // slabs with an anchor).
  void LayoutLabel();
  // The rib lines of a ribbed or waffle slab and their cuts at the ribs of
  // the other direction, the outline segments cut at the ribs.
  void BuildRibLines();
  // Every reinforcement line cut again to the outline.
  void ReclipRebarLines();
  // Where the line runs, seen across it at its middle: 1 along the shorter
  // span of a slab whose spans are within twice each other, 3 along the
  // longer; 2 and 4 the same in a longer slab; 0 when it misses the slab.
  int ClassifyReinforcementLine(const TevSlabRebarLine& line) const;

  // -- drawing and picking (slab_drawing.cpp)
  // Shown only in its own plan: outline segments, rib lines, the label of
  // a structural slab, the reinforcement lines.
  void Draw(TevDrawingView& out) override;
  // The same with the name in the background colour: while a name is
  // typed, the old one goes off the screen.
  void DrawNameErased(TevDrawingView& out);
  // The label's drag feedback, in pixels.
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  // Inside the entity's area: the aperture widens nothing.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  double DistanceTo(const GeoPoint2& point) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;

  // -- nodes named outside the node list
  int32_t WorkType() const override { return workType; }
  void ReplaceNodeReference(int32_t from, int32_t to) override;
  bool RefersToNode(int32_t number) const override;

  // A slab of the subtype with every stored field unlike its default, its
  // anchors saved at points of their own.
  static TEV_SLAB_ENTITY* MakeFilled(TevDrawing* drawing, int32_t subtype);

  // Keyword ranks: the node positions go between the first groups.
  enum : int { kKeysBeforeBaseNode, kKeysBeforeRefNode, kKeysAfterNodes, kKeysOfRibCounts };

  // The stored fields, in the binary record's order (model/entity_fields.h).
  // The settings offsets are those a structural slab transfers, and every
  // new slab takes; the plan's own settings go by hand.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    using SlabF = TevSlabSettings;
    v(s.subtype, {.key = "SUBTYPE"});  // read back from the record name, not the key
    v(s.workType, {.key = "WORKTYPE"});
    v(s.refSide, {.key = "REFSIDE"});
    v(s.font, {.setting = SlabF::SlabTextFont});
    // The keyword record makes the parameter texts again (ReadGpd).
    v(s.thicknessText, {.textBytes = TEV_SLAB_TEXT_BYTES});
    v(s.deadLoadText, {.textBytes = TEV_SLAB_TEXT_BYTES});
    v(s.liveLoadText, {.textBytes = TEV_SLAB_TEXT_BYTES});
    v(s.textDisp.x, {.key = "TEXTDISPX"});
    v(s.textDisp.y, {.key = "TEXTDISPY"});
    v(s.diameter, {.key = "DIAMETER", .setting = SlabF::NameCircleDiameter});
    v(s.nameColor, {.setting = SlabF::NameColor});
    v(s.parameterColor, {.setting = SlabF::ParameterTextColor});
    v(s.circleColor, {.setting = SlabF::NameCircleColor});
    v(s.baseCount, {.key = "BASECOUNT"});
    v(s.baseCountParent, {.key = "BASECOUNTPARENT"});
    v(s.baseCountNode, {});  // the keyword record gives its position (WriteGpdRecord)
    v(s.area, {});
    v(s.extraDeadLoad, {.key = "EXTRADEADLOAD", .keyRank = kKeysBeforeRefNode, .setting = SlabF::ExtraDeadLoad});
    v(s.deadLoad, {});
    v(s.liveLoad, {.key = "LIVELOAD", .keyRank = kKeysBeforeRefNode, .setting = SlabF::LiveLoad});
    v(s.namePoint, {});
    v(s.thicknessPoint, {});
    v(s.deadLoadPoint, {});
    v(s.liveLoadPoint, {});
    v(s.textHeight, {.key = "TEXTH", .keyRank = kKeysBeforeRefNode});
    v(s.refNode, {});  // by position in the keyword record, as the base node
    v(s.texture, {.textBytes = TEV_SLAB_TEXTURE_BYTES});
    v(s.labelLayout, {});
    v(s.plasterDeduction, {});
    v(s.axisPolygon, {});
    v(s.constructionType, {.key = "CONSTRUCTIONTYPE", .keyRank = kKeysAfterNodes});
    for (long i = 0; i < TEV_SLAB_RIB_DOUBLES; ++i)
      v(s.ribDoubles[i],
        {.key = kRibDoubleKeys[i], .keyRank = kKeysAfterNodes, .setting = RibSetting(SlabF::RibDistance1, i)});
    for (long i = 0; i < TEV_SLAB_RIB_INTS; ++i)
      v(s.ribInts[i], {.key = kRibIntKeys[i], .keyRank = kKeysAfterNodes, .setting = RibSetting(SlabF::RibColor, i)});
    v(s.finiteElementSize, {.setting = SlabF::FiniteElementWidth});
    v(s.rebarLineDisplay, {});  // a flag byte in the settings (TakeStructuralSettings)
    // The keyword record gives the rib counts last.
    for (long i = 0; i < TEV_SLAB_RIB_COUNTS; ++i)
      v(s.ribCounts[i],
        {.key = kRibCountKeys[i], .keyRank = kKeysOfRibCounts, .setting = RibSetting(SlabF::RibType1C, i)});
    for (int k = 0; k < 2; ++k) {
      v(s.referenceLines[k].a, {.key = kReferenceLineKeys[k][0], .keyRank = kKeysAfterNodes});
      v(s.referenceLines[k].b, {.key = kReferenceLineKeys[k][1], .keyRank = kKeysAfterNodes});
      v(s.referenceLines[k].c, {.key = kReferenceLineKeys[k][2], .keyRank = kKeysAfterNodes});
    }
    for (int k = 0; k < 2; ++k) v(s.referenceMembers[k], {.key = kReferenceMemberKeys[k], .keyRank = kKeysAfterNodes});
    v(s.ribResults, {});
    v(s.rebarLines, {});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;
  void SetTexture(const std::string& name);

  // -- own fields
  double area = 0;                 // net area, m²
  int32_t refNode = 0;             // REFNODE
  int32_t deadLoad = 0;            // G, kg/m²
  int32_t liveLoad = 0;            // LIVELOAD
  int32_t extraDeadLoad = 0;       // EXTRADEADLOAD
  TevShortText texture;            // at most TEV_SLAB_TEXTURE_BYTES bytes; usually none
  int32_t baseCountNode = 0;       // BASECOUNTNODE
  GeoPoint2 textDisp{0, 0};        // TEXTDISPX, TEXTDISPY: label centre less the anchor
  int32_t subtype = TEV_SLAB_FLOOR;
  int32_t workType = 0;            // WORKTYPE
  int32_t constructionType = TEV_SLAB_PLAIN;
  std::array<double, TEV_SLAB_RIB_DOUBLES> ribDoubles{};
  std::array<int32_t, TEV_SLAB_RIB_INTS> ribInts{};
  double finiteElementSize = 0;
  double rebarLineDisplay = 0;     // non-zero: reinforcement lines drawn
  std::vector<TEV_RIB_RESULT> ribResults;       // the analysed ribs, filled by the slab stage
  std::vector<TevSlabRebarLine> rebarLines;
  std::array<int32_t, TEV_SLAB_RIB_COUNTS> ribCounts{};
  std::array<GeoLine2, 2> referenceLines{};             // HREF0, HREF1
  std::array<int32_t, 2> referenceMembers{};            // HREFP0, HREFP1
  std::array<std::vector<TevRibLine>, 2> ribLines;      // derived, directions A and B
  std::vector<GeoSegment2> outlineSegments;             // derived, ribbed and waffle slabs
  std::string thicknessText, deadLoadText, liveLoadText;
  bool plasterDeduction = false;
  std::vector<GeoPoint2> axisPolygon;                   // one point per bounding member
  GeoPoint2 savedRefPoint{0, 0};
  GeoPoint2 savedBasePoint{0, 0};
  int32_t nameLayer = 0, parameterLayer = 0, circleLayer = 0, lineLayer = 0;
  uint8_t labelLayout = 1;         // 1: load texts beside the circle, 0: below it
  double diameter = 0;             // DIAMETER of the label circle
  int32_t nameColor = 0, parameterColor = 0, circleColor = 0;
  TevLogFont font;
  GeoPoint2 namePoint{0, 0}, thicknessPoint{0, 0}, deadLoadPoint{0, 0}, liveLoadPoint{0, 0};
  double textHeight = 0;           // TEXTH
  int32_t baseCountParent = 0;     // BASECOUNTPARENT
  int32_t baseCount = 0;           // BASECOUNT: end 0 or 1 of that member
  int32_t refSide = 0;             // REFSIDE: 1 right face of the first member, 0 left

 private:
  static constexpr const char* kRibDoubleKeys[TEV_SLAB_RIB_DOUBLES] = {
      "NERVURD1",   "NERVURD2",   "NERVURW",   "NERVURH",   "CASETTED1A", "CASETTED1B",
      "CASETTED2A", "CASETTED2B", "CASETTEWA", "CASETTEWB", "CASETTEH",
  };
  // The rib colours have no key.
  static constexpr const char* kRibIntKeys[TEV_SLAB_RIB_INTS] = {nullptr,   nullptr,   "TYPNER1",
                                                                 "TYPNER2", "TYPCASX", "TYPCASY"};
  static constexpr const char* kRibCountKeys[TEV_SLAB_RIB_COUNTS] = {"NERVTYP1C", "NERVTYP2C", "CASTYP1C",
                                                                     "CASTYP2C"};
  static constexpr const char* kReferenceLineKeys[2][3] = {{"HREF0A", "HREF0B", "HREF0C"},
                                                           {"HREF1A", "HREF1B", "HREF1C"}};
  static constexpr const char* kReferenceMemberKeys[2] = {"HREFP0", "HREFP1"};

  // The settings offset of the rib value i after the first: 8 bytes each.
  static constexpr long RibSetting(size_t first, long i) { return static_cast<long>(first) + 8 * i; }

  struct Bare {};
  // Kind, subtype layers and lists; no settings, no name.
  TEV_SLAB_ENTITY(TevDrawing* drawing, int32_t subtype, Bare);
  bool ReadRecord(TEV_FILE& file);
  void SetSubtypeLayers();
  // Draw, the name in the colour given.
  void DrawPlan(TevDrawingView& out, int32_t nameColour);
  // The loads, label, rib and count fields of the settings, which new slabs
  // and structural slabs take alike.
  void TakeStructuralSettings(const TevByteView& settings);
  // The saved anchor points become REFNODE and BASECOUNTNODE again.
  void ResolveSavedNodes();
  void SaveNodePoints();
};

// The slab settings of the general settings block.
TevByteView TevSlabSettingsView();

// Registers the slab kind (elements/slab_kind.cpp): slabs and rafts.
void TevRegisterSlabEntity();
