#pragma once
// The base of every object drawn in a story or general drawing. It holds
// what every kind shares (owner, identity, links, colour, layer, points,
// flags), writes and reads the common records every kind's records begin
// with, and offers the operations through which windows, modes, tools and
// outputs act on any entity without knowing its kind.
//
// It stays lean: a virtual function is what every kind may do differently
// and the program asks of any entity (draw, pick, carry by a map, build
// again, write). What only some kinds do goes through small interfaces
// besides it: standing on nodes (model/entity_on_nodes.h, reached by
// OnNodes()), a body in 3D (output/solid_entity.h), the joins of members
// (model/member_joins.h). What differs by kind but needs no dispatch per
// entity (its settings, its own duplicate rule) is a function of its kind's
// record (model/entity_kind.h), called through plain functions here. A
// new way to carry entities (a mirror, a scale) is a new GeoAffine2, not a
// new virtual function. tests/tools/design_rules_test.cpp holds the class
// to at most 20 virtual functions.
//
// Entities refer to each other by handle and to nodes by node number,
// never by pointer in anything that is stored.
//
// An entity knows no window: it draws into the output it is handed
// (model/drawing_view.h), whose style gives the selected and erased looks,
// and its hit tests and snaps are given the pick aperture. Nothing of the
// entity is changed to draw it another way.
#include <cstdint>
#include <string>
#include <vector>

#include "core/block_pool.h"
#include "core/geo_affine.h"
#include "core/geometry2d.h"
#include "core/inline_vector.h"
#include "core/list.h"
#include "core/short_text.h"
#include "model/point_heights.h"

class GPD_FILE;
class TEV_FILE;
class TEV_NODE;
class TevDrawing;
class TevEntityOnNodes;
class TevDrawingView;
struct TevCurve;

// State bits (not stored as meaning anything once read back). The
// selected bit is never kept here: the drawing's selection holds it, and
// the binary record writes it where the files always had it.
enum : int32_t {
  TEV_STATE_SELECTED = 1,
  TEV_STATE_HIDDEN = 2,          // carried by a move or rotate mode
  TEV_STATE_FOLLOWING_NODE = 4,  // dragged along by a node move
};

// Option bits, each written to keyword files under its own key.
enum : int32_t {
  TEV_OPT_SHORTCOL = 0x0001,
  TEV_OPT_UPPER_NODE_FREE = 0x0002,
  TEV_OPT_LCONSOLE = 0x0004,
  TEV_OPT_RCONSOLE = 0x0008,
  TEV_OPT_USERCONSOLE = 0x0010,
  TEV_OPT_COL_PX_ENABLED = 0x0020,
  TEV_OPT_COL_PY_ENABLED = 0x0040,
  TEV_OPT_COL_NX_ENABLED = 0x0080,
  TEV_OPT_COL_NY_ENABLED = 0x0100,
  TEV_OPT_CIRCLECOLUMN = 0x0200,
  TEV_OPT_PLASTER = 0x0400,
  TEV_OPT_CIFT_ETRIYE = 0x0800,
  TEV_OPT_CIFT_PILYE = 0x1000,
  TEV_OPT_LTRIM = 0x2000,
  TEV_OPT_RTRIM = 0x4000,
  TEV_OPT_DUMMY = 0x8000,
};

// The object snaps an entity answers.
enum class TevSnapKind { Midpoint, Endpoint, Nearest };

// What a snap is asked with: the window's pick aperture in metres, and
// whether the snapped point becomes a node of the drawing (found there or
// added), which the window then takes as the captured node.
struct TevSnapRequest {
  double aperture = 0;
  bool makeNode = false;
};

// The steps an entity's derived geometry is built again in, in the order a
// regeneration runs them: its outline from its own points (once it followed
// its nodes); what it takes from its neighbours (once every outline and
// join stands: a door from its wall, a slab from its members); its own
// derived geometry last (labels, fills).
enum class TevRebuild { Outline, Related, Own };

constexpr int TEV_ENTITY_ID_CHARS = 19;
constexpr double TEV_FAR_AWAY = 1.7e200;

// One coordinate of an entity's points: lines, walls, beams and columns have
// at most two and keep them inside the entity; slabs and polylines spill.
// The heights are kept apart, and only when not all 0 (model/point_heights.h).
using TevEntityCoords = TevInlineVector<double, 2>;
// The node numbers, held the same way.
using TevEntityNodeIds = TevInlineVector<int32_t, 2>;
// Child and parent handles: usually none, so one pointer until there are.
using TevEntityHandles = TevInlineVector<int32_t, 0>;

// Entities come from the block pool: a story holds hundreds of thousands.
class TEV_ENTITY : public TevPooled {
 public:
  TEV_ENTITY(TevDrawing* drawing, int pointCount);
  virtual ~TEV_ENTITY();
  TEV_ENTITY(const TEV_ENTITY&) = delete;
  TEV_ENTITY& operator=(const TEV_ENTITY&) = delete;

  // -- what every kind may do in its own way
  // Draws the entity into the output (screen, printer page, DXF file, the
  // transfer's drawing) in the output's style.
  virtual void Draw(TevDrawingView& out) { (void)out; }
  // The selection quadrilateral as four segments.
  virtual bool IntersectsPolygon(const GeoSegment2 (&sides)[4]);
  // The rubber band of the modes, in the pen the caller selected.
  virtual void DrawGeometry(TevDrawingView& out) { (void)out; }
  // The grips of a selected entity, in the pen the caller selected.
  virtual void DrawGrips(TevDrawingView& out) { (void)out; }
  virtual TEV_ENTITY* Clone() const = 0;
  // What it does on its nodes and with its parents (model/entity_on_nodes.h);
  // null for the kinds that stand free.
  virtual TevEntityOnNodes* OnNodes() { return nullptr; }
  virtual double DistanceTo(const GeoPoint2& point) { (void)point; return TEV_FAR_AWAY; }
  virtual void ComputeExtents() {}
  // Whether the point picks the entity; aperture: the pick aperture in
  // metres, which the kinds drawn as lines widen themselves by.
  virtual bool HitTest(const GeoPoint2& point, double aperture) { (void)point, (void)aperture; return false; }
  // Moves the point onto the entity as the kind of snap asks; false, the
  // point as it may be left, when the entity has no such point.
  virtual bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
    (void)kind, (void)point, (void)request;
    return false;
  }
  // Carries the entity by the map: its points and whatever else it keeps
  // in plan (anchors, directions, the turn of its section or text); what
  // it derives from them is built again where the kind keeps it current.
  // Members take their direction from their nodes at the next
  // regeneration. The base maps the points.
  virtual void Transform(const GeoAffine2& map);
  void Move(double dx, double dy) { Transform(GeoAffine2::Translation(dx, dy)); }
  // Counter-clockwise by angle degrees about centre.
  void Rotate(double angle, const GeoPoint2& centre) { Transform(GeoAffine2::Rotation(angle, centre)); }
  // Builds the step again from what the entity keeps; the regeneration
  // runs each step over the drawing before the next (model/regeneration.h).
  virtual void Rebuild(TevRebuild step) { (void)step; }
  void RebuildOutline() { Rebuild(TevRebuild::Outline); }
  void UpdateFromRelated() { Rebuild(TevRebuild::Related); }
  void Regenerate() { Rebuild(TevRebuild::Own); }
  // Appends the information lines of the entity, one per line.
  virtual void InfoLines(std::string& text);
  // Writes the binary record when file is given, the keyword record when
  // gpd is given.
  virtual void Write(TEV_FILE* file, GPD_FILE* gpd) { (void)file, (void)gpd; }
  // The segment, circle or arc the entity is drawn as or runs along, with
  // what it is to the entity (model/entity_intersect.h): the intersections
  // work on the drawn ones, GetSegment and GetLine read it; false for the
  // kinds that are none of these.
  virtual bool GetCurve(TevCurve* curve) { (void)curve; return false; }

  // -- shared operations
  // Into the drawing unless an equal entity stands on the same place
  // (FindDuplicate), which is returned instead; a member then stands on the
  // nodes at its points.
  TEV_ENTITY* AddToDrawing(TevDrawing* drawing);
  // Joins its nodes and parents once it is in the drawing: brought in by a
  // paste or a placing (OnAdded), or read with its file (OnRestored).
  void OnAdded();
  void OnRestored();
  // The segment of a straight entity (its curve's, whatever it is to the
  // entity); false for others.
  bool GetSegment(GeoSegment2* segment);
  // The normalised line through it, for the entities that run along it
  // (not a dimension's base line or a text's run); false for a segment of
  // no length.
  bool GetLine(GeoLine2* line);
  // The entity of the drawing standing on the same place by the rule of
  // the entity's code (TevKindCode::onAdd; the record's own rule for
  // TevSamePlace::Own), or null.
  TEV_ENTITY* FindDuplicate(TevDrawing* drawing);
  // Its settings into the current settings of its kind, or taken from
  // them, through its kind's record. A kind keeps its own functions of
  // these names, which run directly on its class.
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();
  void InitType(int code);
  void AssignHandle();
  void SetEntityId(const std::string& text);  // kept to 19 characters
  // The selected bit marks the entity in the drawing's selection without
  // drawing it (a dependent going along with an erase).
  void SetStateFlags(int32_t mask, bool on);
  void SetOptionFlags(int32_t mask, bool on);
  void SetPoint(int index, double x, double y, double z);
  void SetPointXY(int index, double x, double y);
  int AddPoints(int n);
  int RemovePoints(int n);
  int PointCount() const { return static_cast<int>(X.size()); }
  void SetPlanAngle(double degrees) { planAngle = degrees; }
  int AddNodeSlots(int n);
  int RemoveNodeSlots(int n);
  bool AddNode(TEV_NODE* node, bool attach);
  TEV_NODE* GetNode(int index) const;
  int PurgeMissingNodes();
  void AddChild(const TEV_ENTITY* entity);
  void RemoveChild(const TEV_ENTITY* entity);
  int AddParent(TEV_ENTITY* entity, bool alsoChild);
  void RemoveParent(const TEV_ENTITY* entity);
  TEV_ENTITY* GetChild(int index) const;
  TEV_ENTITY* GetParent(int index) const;
  void ClearChildren() { children.clear(); }
  void ClearParents() { parents.clear(); }
  // Keeps only the handles of entities that are in the list and belong to
  // this entity's drawing, in their order.
  void PurgeChildren(TevList* entities);
  void PurgeParents(TevList* entities);
  // Drops the child handles that name no entity of the list (the
  // compaction behind PurgeChildren).
  void CompactChildren(TevList* entities);
  // The entity whose handle the list's current handle record holds.
  TEV_ENTITY* FromListItem(TevList* handles) const;
  void RebuildChildren();
  void RebuildParents();
  bool BoxContains(const GeoPoint2& point) const;
  bool BoxCrossesRect(double x1, double y1, double x2, double y2) const;
  // Draws the entity when its layer is on and no mode carries it; a
  // selected one in the output's selected style.
  void DrawIfVisible(TevDrawingView& out);
  // Draws the entity in the output's erased style: every colour the
  // background's.
  void Erase(TevDrawingView& out);
  // Into the drawing's selection when the kind can be selected and the
  // window shows it; the window draws the change.
  void Select();
  // redraw false: the entity is about to leave the screen anyway.
  void Deselect(bool redraw);
  // A grip square about the point, in the output's current pen.
  static void DrawGrip(TevDrawingView& out, const GeoPoint2& point);
  // Grips at every corner and the middle of every side of the polygon.
  static void DrawPolygonGrips(TevDrawingView& out, const double* xs, const double* ys, int count);
  void CopyCommonTo(TEV_ENTITY* other) const;
  // Cuts every outline piece of the list by the polygon: pieces inside are
  // removed and freed, split pieces continue behind their second part.
  static void ClipOutlines(const GeoPoint2* polygon, int count, TevList* outline);
  void GrowDrawingExtents();
  // A snap that makes a node: the drawing's node at the point, found or
  // added; the caller takes it from the drawing.
  void CaptureNodeAt(const GeoPoint2& point);
  // The snaps by name, as plain calls of Snap without an aperture.
  bool SnapMidpoint(GeoPoint2* point, bool makeNode) { return Snap(TevSnapKind::Midpoint, point, {0, makeNode}); }
  bool SnapEndpoint(GeoPoint2* point, bool makeNode) { return Snap(TevSnapKind::Endpoint, point, {0, makeNode}); }
  bool SnapNearest(GeoPoint2* point, bool makeNode) { return Snap(TevSnapKind::Nearest, point, {0, makeNode}); }
  // The kind's own subtype (beams: 5 or 17 for a panel; slabs: 7 or 16 for
  // a raft); 0 for kinds without one. A virtual function of its own: every
  // lookup of an entity's kind record asks it (TevKindCodeOf).
  virtual int Subtype() const { return 0; }
  // The points in plan as (x, y) pairs, read through TevGetEntityPoints:
  // X and Y in point order, unless the kind's record gives its own
  // (model/entity_points.cpp).
  std::vector<GeoPoint2> PlanPoints() const;
  // Hidden in the project's current working mode.
  bool HiddenInWorkingMode() const;
  bool Selected() const;

  bool WriteCommon(TEV_FILE& file) const;
  // Reads the common record; false (file marked failed, entity unchanged)
  // for a record cut short or holding impossible counts.
  bool ReadCommon(TEV_FILE& file);
  void WriteGpdCommon(GPD_FILE& gpd) const;
  // Reads the common keys; an entity of a drawing whose record holds no
  // usable handle (missing, not a number, not positive, or held by another
  // entity of the drawing) takes the drawing's next free handle.
  void ReadGpdCommon(const GPD_FILE& gpd);

  // -- data, largest first so that no padding is wasted (the records keep
  // their own order)
  TevDrawing* drawing;
  TevEntityCoords X, Y;               // PCOUNT points
  TevPointHeights Z;                  // their heights, none kept while all 0
  GeoBox box{0, 0, 0, 0};
  double delta = 0;                   // DELTA
  double thickness = 0;
  double elevation = 0;
  double planAngle = 0;
  // Outline pieces (TevSegmentRecord) of the kinds that keep them (walls,
  // beams, footings), in a TevSegmentList of the kind's own; null for the
  // others, which carry no list.
  TevList* outline = nullptr;
  TevEntityNodeIds nodeIds;
  TevEntityHandles children;          // CHILD handles
  TevEntityHandles parents;           // PARENT handles
  TevShortText entityId;              // ENTITYID, at most 19 characters
  int32_t notAllowedWorkingMode = 2;  // NOT_ALLOWED_WORKING_MODE
  int32_t layer = 0;
  int32_t handle = 0;
  int32_t color = 4;
  int32_t drawPass = 0;
  int32_t stateFlags = 0;
  int32_t optionFlags = 0;
  int32_t typeCode = 0;
  // The entity's place in its drawing's list (larger is further down),
  // kept by the drawing's place index (model/entity_places.h); 0 out of
  // a drawing, and not to be trusted on a copy.
  uint32_t order = 0;
};
