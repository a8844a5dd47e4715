/*
 * Carries what entity kinds share: points, node numbers, parent and child links, flags, selection,
 * hit tests, grips and the two stored forms, binary and keyword. Links are kept as numbers and
 * handles and looked up in the drawing at each use, so an entity without a drawing resolves none
 * of them. Where kinds differ, the methods ask the kind's record or OnNodes() and fall back to a
 * plain rule when there is none. X, Y and Z describe the same points and have to change length
 * together. Being selected is held by the drawing's selection and not by the state flags.
 */
#include "model/entity.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/control_helpers.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/polygon_cut.h"
#include "core/segment_record.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_intersect.h"
#include "model/entity_kind_group.h"
#include "model/entity_on_nodes.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "model/unique_entity.h"

namespace {

constexpr int TEV_STR_INFO_LAYER = 12000;
constexpr int TEV_STR_INFO_TYPE = 12060;
constexpr int TEV_STR_INFO_ID = 12120;

// Longest identifier text a file may hold before it counts as damaged; the
// entity keeps its first 19 characters.
constexpr uint32_t kMaxStoredIdBytes = 1024;

// State bits that describe the screen of the moment, never a stored fact.
constexpr int32_t kTransientState = TEV_STATE_SELECTED | TEV_STATE_HIDDEN | TEV_STATE_FOLLOWING_NODE;

// Pairs an option bit with its keyword. A row's position in the table also finds its prepared key
// in GpdCommonKeys::options.
struct OptionKey {
  int32_t bit;
  const char* key;
};

// In the order the keyword record lists them.
const OptionKey kOptionKeys[] = {
    {TEV_OPT_UPPER_NODE_FREE, "UPPER_NODE_FREE"}, {TEV_OPT_LCONSOLE, "LCONSOLE"},
    {TEV_OPT_RCONSOLE, "RCONSOLE"},               {TEV_OPT_USERCONSOLE, "USERCONSOLE"},
    {TEV_OPT_COL_PX_ENABLED, "COL_PX_ENABLED"},   {TEV_OPT_COL_PY_ENABLED, "COL_PY_ENABLED"},
    {TEV_OPT_COL_NX_ENABLED, "COL_NX_ENABLED"},   {TEV_OPT_COL_NY_ENABLED, "COL_NY_ENABLED"},
    {TEV_OPT_CIRCLECOLUMN, "CIRCLECOLUMN"},       {TEV_OPT_PLASTER, "PLASTER"},
    {TEV_OPT_CIFT_ETRIYE, "CIFT_ETRIYE"},         {TEV_OPT_CIFT_PILYE, "CIFT_PILYE"},
    {TEV_OPT_LTRIM, "LTRIM"},                     {TEV_OPT_RTRIM, "RTRIM"},
    {TEV_OPT_DUMMY, "DUMMY"},                     {TEV_OPT_SHORTCOL, "SHORTCOL"},
};

// The keys of the common keyword record with their hashes worked out once:
// every record asks for all of them, and most are missing.
struct GpdCommonKeys {
  using Key = GPD_FILE::Key;
  // Points of the kinds that keep them inside the entity; further indexes
  // join their key for each lookup.
  static constexpr int kPoints = 2;
  Key handle{"HANDLE"}, entityId{"ENTITYID"}, workingMode{"NOT_ALLOWED_WORKING_MODE"};
  Key elevation{"ELEVATION"}, thickness{"THICKNESS"}, delta{"DELTA"}, color{"COLOR"};
  Key planAngle{"PLANANGLE"}, pointCount{"PCOUNT"}, parentCount{"PARENTCOUNT"}, childCount{"CHILDCOUNT"};
  // Position i holds the key of point i, so these arrays and kPoints have to grow together with
  // the names listed here.
  Key x[kPoints] = {Key("X0"), Key("X1")};
  Key y[kPoints] = {Key("Y0"), Key("Y1")};
  Key z[kPoints] = {Key("Z0"), Key("Z1")};
  std::vector<Key> options;

  // Pushed in table order, so options[k] is the key of kOptionKeys[k]; ReadGpdCommon counts on
  // that shared index.
  GpdCommonKeys() {
    for (const OptionKey& option : kOptionKeys) options.emplace_back(option.key);
  }
};

const GpdCommonKeys& CommonKeys() {
  // Built at the first call and kept for the rest of the run, so the hashes are not worked out
  // again for each record.
  static const GpdCommonKeys keys;
  return keys;
}

void AddUnique(TevEntityHandles& handles, int32_t handle) {
  if (std::find(handles.begin(), handles.end(), handle) == handles.end()) handles.push_back(handle);
}

// Takes out repeats too: AddUnique lets none in, but the readers fill these lists straight from
// the record.
void RemoveAll(TevEntityHandles& handles, int32_t handle) {
  handles.erase(std::remove(handles.begin(), handles.end(), handle), handles.end());
}

// Entities in the list that belong to the drawing, by handle.
bool InList(TevList* entities, const TevDrawing* drawing, int32_t handle) {
  // A null list holds nothing. The handle alone does not decide: an entity of another drawing can
  // carry the same number, so its drawing is compared as well.
  for (TevListNode* n = entities ? entities->head : nullptr; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    if (e->handle == handle && e->drawing == drawing) return true;
  }
  return false;
}

// Walks the entity list once for each handle, so the cost is the one length times the other. With
// a null list every handle goes.
void RemoveUnlisted(TevEntityHandles& handles, TevList* entities, const TevDrawing* drawing) {
  auto gone = [&](int32_t h) { return !InList(entities, drawing, h); };
  handles.erase(std::remove_if(handles.begin(), handles.end(), gone), handles.end());
}

// Kinds their record keeps out of the selection (stair edges).
bool SelectableKind(const TEV_ENTITY& entity) { return TevKindFact(entity, &TevKindCode::selectable, true); }

}  // namespace

TEV_ENTITY::TEV_ENTITY(TevDrawing* owner, int pointCount)
    : drawing(owner) {
  if (pointCount > 0) AddPoints(pointCount);
}

TEV_ENTITY::~TEV_ENTITY() = default;

// -- virtual operations with a base behaviour

bool TEV_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // Tests the outline of the thickness band along the first two points, delta on its left and the
  // rest on its right. For (0,0) to (10,0) with thickness 4 and delta 1, the corners are (0,1),
  // (0,-3), (10,-3) and (10,1). Just crossing edges count: a band lying wholly within the four
  // sides gives false.
  if (PointCount() < 2) return false;
  GeoPoint2 p1{X[0], Y[0]}, p2{X[1], Y[1]};
  double a = std::atan2(p2.y - p1.y, p2.x - p1.x);
  double ux = std::cos(a), uy = std::sin(a), lx = -uy, ly = ux;
  double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
  GeoPoint2 c[4];
  c[0] = {p1.x + delta * lx, p1.y + delta * ly};
  c[1] = {p1.x - (thickness - delta) * lx, p1.y - (thickness - delta) * ly};
  c[2] = {c[1].x + length * ux, c[1].y + length * uy};
  c[3] = {c[0].x + length * ux, c[0].y + length * uy};
  for (int i = 0; i < 4; ++i) {
    GeoSegment2 band{c[i], c[(i + 1) % 4]};
    for (const GeoSegment2& side : sides) {
      GeoPoint2 crossing;
      if (GeoCrossSegments(band, side, &crossing)) return true;
    }
  }
  return false;
}

// When a duplicate stands in the target, that one is returned and this entity stays outside the
// drawing, so the caller has to compare the result with its own pointer to know who still owns it.
// The target must not be null.
TEV_ENTITY* TEV_ENTITY::AddToDrawing(TevDrawing* target) {
  if (TEV_ENTITY* duplicate = FindDuplicate(target)) return duplicate;
  target->AddEntity(this);
  if (TevEntityOnNodes* on = OnNodes()) on->Arrive(TevArrival::Placed);
  return this;
}

// The ways into a drawing differ in the arrival they report: Placed from AddToDrawing, Added here,
// Read from OnRestored. An entity without nodes does nothing.
void TEV_ENTITY::OnAdded() {
  if (TevEntityOnNodes* on = OnNodes()) on->Arrive(TevArrival::Added);
}

void TEV_ENTITY::OnRestored() {
  if (TevEntityOnNodes* on = OnNodes()) on->Arrive(TevArrival::Read);
}

// Moves X and Y alone. Heights, planAngle, thickness, delta and the box keep their values, so the
// box no longer fits the points until it is measured again.
void TEV_ENTITY::Transform(const GeoAffine2& map) {
  for (int i = 0; i < PointCount(); ++i) map.Apply(&X[i], &Y[i]);
}

TEV_ENTITY* TEV_ENTITY::FindDuplicate(TevDrawing* target) {
  if (!target) return nullptr;
  const TevKindCode* code = TevKindCodeOf(*this);
  // A kind without a code record is compared by its points.
  TevSamePlace rule = code ? code->onAdd : TevSamePlace::SamePoints;
  if (rule == TevSamePlace::Own) {
    const TevKindRecord* kind = TevKindOf(*this);
    // An optional that holds a value is the final answer, even when that value is null, meaning no
    // duplicate. An empty one, or a kind without sameAs, goes on to the points rule below.
    if (std::optional<TEV_ENTITY*> same = kind && kind->sameAs ? kind->sameAs(*this, *target) : std::nullopt)
      return *same;
    rule = TevSamePlace::SamePoints;  // a class without a rule of its own
  }
  return TevFindOnSamePlace(*this, *target, rule, code && code->sameElevation);
}

// Takes a straight curve whatever its role, while GetLine refuses one that is a mere reference. On
// false the caller's segment is left untouched.
bool TEV_ENTITY::GetSegment(GeoSegment2* segment) {
  TevCurve curve;
  if (!GetCurve(&curve) || curve.shape != TevCurve::Shape::Segment) return false;
  *segment = curve.segment;
  return true;
}

bool TEV_ENTITY::GetLine(GeoLine2* line) {
  TevCurve curve;
  if (!GetCurve(&curve) || curve.shape != TevCurve::Shape::Segment || curve.role == TevCurve::Role::Reference)
    return false;
  // The line is normalized only once the two points have given one; otherwise the result is false.
  if (GeoLineThroughPoints(curve.segment.p1, curve.segment.p2, line) != GEO_OK) return false;
  GeoNormalizeLine(line);
  return true;
}

void TEV_ENTITY::StoreAsCurrentSettings() {
  const TevKindRecord* kind = TevKindOf(*this);
  if (kind && kind->storeSettings) kind->storeSettings(*this);
}

void TEV_ENTITY::ApplyCurrentSettings() {
  const TevKindRecord* kind = TevKindOf(*this);
  if (kind && kind->applySettings) kind->applySettings(*this);
}

void TEV_ENTITY::Erase(TevDrawingView& out) {
  // The style holds for as long as this object lives, so it has to be a named local standing
  // before Draw.
  TevDrawStyleScope erased(out, TevDrawStyle::Erased);
  Draw(out);
}

void TEV_ENTITY::InfoLines(std::string& text) {
  auto line = [&text](const std::string& l) { TevEditAppendLine(text, l); };
  std::string l;
  TevFormatStringId(l, TEV_STR_INFO_TYPE, TevEntityTypeName(typeCode).c_str());
  line(l);
  if (!entityId.empty()) {
    TevFormatStringId(l, TEV_STR_INFO_ID, entityId.c_str());
    line(l);
  }
  // The layer line is appended even when the entity has no drawing or the layer has no record; its
  // name is then empty.
  const TevLayer* record = drawing ? drawing->Layers().At(layer) : nullptr;
  TevFormatStringId(l, TEV_STR_INFO_LAYER, record ? record->name.c_str() : "");
  line(l);
}

// -- shared operations

void TEV_ENTITY::InitType(int code) {
  // Resets the type, colour and the three measures. Points, links, handle and flags stay, so
  // calling it on an entity in use does not make it a blank one.
  typeCode = code;
  color = 4;
  elevation = thickness = delta = 0;
}

void TEV_ENTITY::AssignHandle() {
  // Without a drawing there is no counter to take from, and the handle keeps its value.
  if (drawing) handle = drawing->TakeHandle();
}

void TEV_ENTITY::SetEntityId(const std::string& text) {
  entityId = TevUtf8Truncate(text, TEV_ENTITY_ID_CHARS);
}

void TEV_ENTITY::SetStateFlags(int32_t mask, bool on) {
  // The selected bit is passed on to the drawing's selection and then cut from the mask, so this
  // method does not store it. Switching on SELECTED and HIDDEN together adds the entity to the
  // selection and sets HIDDEN alone; without a drawing the SELECTED part is dropped.
  if ((mask & TEV_STATE_SELECTED) && drawing) {
    if (on) drawing->Selection().Add(this, false);
    else drawing->Selection().Remove(this, false);
  }
  mask &= ~TEV_STATE_SELECTED;
  stateFlags = on ? (stateFlags | mask) : (stateFlags & ~mask);
}

void TEV_ENTITY::SetOptionFlags(int32_t mask, bool on) {
  optionFlags = on ? (optionFlags | mask) : (optionFlags & ~mask);
}

void TEV_ENTITY::SetPoint(int index, double x, double y, double z) {
  // An index outside the points is ignored: setting a point does not make one, AddPoints does.
  if (index < 0 || index >= PointCount()) return;
  X[index] = x;
  Y[index] = y;
  // Z may hold no storage while the heights are all 0, so it is told the full point count along
  // with the value.
  Z.Set(index, z, X.size());
}

// Leaves the point's height as it is, unlike SetPoint.
void TEV_ENTITY::SetPointXY(int index, double x, double y) {
  if (index < 0 || index >= PointCount()) return;
  X[index] = x;
  Y[index] = y;
}

int TEV_ENTITY::AddPoints(int n) {
  if (n > 0) {
    X.resize(X.size() + n, 0.0);
    Y.resize(Y.size() + n, 0.0);
    // Comes after X has grown, since Z takes its length from there.
    Z.Resize(X.size());
  }
  return PointCount();
}

int TEV_ENTITY::RemovePoints(int n) {
  // Points go from the end. Of 5 points, n = 2 keeps 3, n = 9 keeps none, and a negative n keeps
  // all 5, because max turns it into 0.
  size_t keep = n >= PointCount() ? 0 : X.size() - std::max(n, 0);
  X.resize(keep);
  Y.resize(keep);
  Z.Resize(keep);
  // Shrinking a vector to nothing keeps its block, so the memory is asked back separately.
  if (keep == 0) {
    X.shrink_to_fit();
    Y.shrink_to_fit();
  }
  return PointCount();
}

int TEV_ENTITY::AddNodeSlots(int n) {
  // New slots hold 0, the mark of an empty slot that PurgeMissingNodes leaves in place.
  if (n > 0) nodeIds.resize(nodeIds.size() + n, 0);
  return static_cast<int>(nodeIds.size());
}

// Drops the numbers from the end with the same limits as RemovePoints. The nodes are not told: one
// that lists this entity as attached goes on doing so until it is detached.
int TEV_ENTITY::RemoveNodeSlots(int n) {
  nodeIds.resize(n >= static_cast<int>(nodeIds.size()) ? 0 : nodeIds.size() - std::max(n, 0));
  return static_cast<int>(nodeIds.size());
}

// A node already linked gives false and is not attached, even when attach is true. With attach
// false the node does not learn of the link, and the caller has to see to that side.
bool TEV_ENTITY::AddNode(TEV_NODE* node, bool attach) {
  if (std::find(nodeIds.begin(), nodeIds.end(), node->number) != nodeIds.end()) return false;
  nodeIds.push_back(node->number);
  if (attach) node->Attach(this);
  return true;
}

TEV_NODE* TEV_ENTITY::GetNode(int index) const {
  // Null stands for no drawing, an index out of range, or a number the drawing does not know, so
  // callers have to test the result.
  if (!drawing || index < 0 || index >= static_cast<int>(nodeIds.size())) return nullptr;
  return drawing->GetNodeById(nodeIds[index]);
}

int TEV_ENTITY::PurgeMissingNodes() {
  // 0 is an empty slot, no link: it stays, as the record wrote it.
  auto missing = [&](int32_t id) { return id != 0 && (!drawing || !drawing->GetNodeById(id)); };
  // Later numbers move down: with node 7 gone, {7, 0, 9} becomes {0, 9}, and an index kept from
  // before may name another node. Without a drawing all numbers but the zeros go.
  nodeIds.erase(std::remove_if(nodeIds.begin(), nodeIds.end(), missing), nodeIds.end());
  return static_cast<int>(nodeIds.size());
}

// Writes this side of the link only; the child's parents are not touched.
void TEV_ENTITY::AddChild(const TEV_ENTITY* entity) { AddUnique(children, entity->handle); }

void TEV_ENTITY::RemoveChild(const TEV_ENTITY* entity) { RemoveAll(children, entity->handle); }

int TEV_ENTITY::AddParent(TEV_ENTITY* entity, bool alsoChild) {
  auto it = std::find(parents.begin(), parents.end(), entity->handle);
  // A parent already listed gives its index at once, and alsoChild is then not acted on, so a
  // missing entry on the parent's side stays missing.
  if (it != parents.end()) return static_cast<int>(it - parents.begin());
  parents.push_back(entity->handle);
  if (alsoChild) entity->AddChild(this);
  return static_cast<int>(parents.size()) - 1;
}

// Removes one direction only. TevEditTransaction::Erase therefore calls both RemoveChild and
// RemoveParent on each related entity.
void TEV_ENTITY::RemoveParent(const TEV_ENTITY* entity) { RemoveAll(parents, entity->handle); }

TEV_ENTITY* TEV_ENTITY::GetChild(int index) const {
  if (!drawing || index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return drawing->GetEntityById(children[index]);
}

TEV_ENTITY* TEV_ENTITY::GetParent(int index) const {
  if (!drawing || index < 0 || index >= static_cast<int>(parents.size())) return nullptr;
  return drawing->GetEntityById(parents[index]);
}

void TEV_ENTITY::PurgeChildren(TevList* entities) { CompactChildren(entities); }

void TEV_ENTITY::CompactChildren(TevList* entities) {
  RemoveUnlisted(children, entities, drawing);
}

// The list has to hold pointers to handles, not entities: its current item is read as an int32_t.
// An empty list is refused before that item is read.
TEV_ENTITY* TEV_ENTITY::FromListItem(TevList* handles) const {
  if (!drawing || ListCount(handles) == 0) return nullptr;
  return drawing->GetEntityById(*static_cast<int32_t*>(ListCurrent(handles)));
}

void TEV_ENTITY::PurgeParents(TevList* entities) {
  RemoveUnlisted(parents, entities, drawing);
}

void TEV_ENTITY::RebuildChildren() {
  // The list is moved aside and filled again in order, which drops handles the drawing does not
  // know and repeats. If 8 is gone, {5, 5, 8} becomes {5}; without a drawing nothing is left.
  TevEntityHandles stored = std::move(children);
  children.clear();
  for (int32_t h : stored)
    if (TEV_ENTITY* child = drawing ? drawing->GetEntityById(h) : nullptr) AddChild(child);
}

// Works as RebuildChildren does, but also enters this entity among the children of each parent
// found, so a link stored on this side alone becomes mutual.
void TEV_ENTITY::RebuildParents() {
  TevEntityHandles stored = std::move(parents);
  parents.clear();
  for (int32_t h : stored)
    if (TEV_ENTITY* parent = drawing ? drawing->GetEntityById(h) : nullptr) AddParent(parent, true);
}

bool TEV_ENTITY::BoxContains(const GeoPoint2& p) const {
  // Points on the edge count as inside. An inverted box, with x1 above x2, contains nothing.
  return p.x >= box.x1 && p.x <= box.x2 && p.y >= box.y1 && p.y <= box.y2;
}

// Expects x1 <= x2 and y1 <= y2; with the corners swapped no point would count as inside the
// rectangle. Touching edges count as crossing.
bool TEV_ENTITY::BoxCrossesRect(double x1, double y1, double x2, double y2) const {
  auto inRect = [&](double x, double y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
  auto inBox = [&](double x, double y) {
    return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
  };
  if (inRect(box.x1, box.y1) || inRect(box.x2, box.y1) || inRect(box.x1, box.y2) ||
      inRect(box.x2, box.y2))
    return true;
  if (inBox(x1, y1) || inBox(x2, y1) || inBox(x1, y2) || inBox(x2, y2)) return true;
  // Crossing like a plus sign, no corner inside either.
  bool rectXInside = x1 > box.x1 && x2 < box.x2, rectYAround = y1 < box.y1 && y2 > box.y2;
  // A box of 0..10 by 4..6 and a rectangle of 4..6 by 0..10 share no corner, yet cross. The
  // comparisons can be strict, because where edges coincide a corner test above has already
  // answered.
  bool rectXAround = x1 < box.x1 && x2 > box.x2, rectYInside = y1 > box.y1 && y2 < box.y2;
  return (rectXInside && rectYAround) || (rectXAround && rectYInside);
}

bool TEV_ENTITY::HiddenInWorkingMode() const {
  return drawing && notAllowedWorkingMode == drawing->WorkingMode();
}

void TEV_ENTITY::DrawIfVisible(TevDrawingView& out) {
  // Needs a drawing, a layer that is on and a clear HIDDEN flag, for selected entities as well.
  if (!drawing || !drawing->LayerOn(layer) || (stateFlags & TEV_STATE_HIDDEN)) return;
  if (!Selected()) {
    Draw(out);
    return;
  }
  TevDrawStyleScope selected(out, TevDrawStyle::Selected);
  Draw(out);
}

// Asks the selection itself. The SELECTED bit in stateFlags is no answer, since SetStateFlags and
// ReadCommon keep it out.
bool TEV_ENTITY::Selected() const { return drawing && drawing->Selection().Contains(this); }

void TEV_ENTITY::Select() {
  // Refuses kinds not meant for selection, the entity's forbidden working mode and layers that are
  // off. SetStateFlags reaches the selection without these checks.
  if (!SelectableKind(*this) || !drawing) return;
  if (HiddenInWorkingMode() || !drawing->LayerOn(layer)) return;
  drawing->Selection().Add(this);
}

void TEV_ENTITY::Deselect(bool redraw) {
  // The entity leaves the selection whatever its kind; the kind only decides whether a redraw is
  // asked for.
  if (drawing) drawing->Selection().Remove(this, redraw && SelectableKind(*this));
}

namespace {

// The farthest a grip's centre may stand from the origin of the screen, in
// pixels, with room for its square in an int.
constexpr double kMostGripPixels = 1e9;

}  // namespace

void TEV_ENTITY::DrawGrip(TevDrawingView& out, const GeoPoint2& point) {
  double sx, sy;
  out.WorldToScreen(point.x, point.y, &sx, &sy);
  // As texts and circles are: nothing beyond a billion pixels, nor a point
  // of no number (a member a file left there, which the model check selects
  // to name it), reaches the int conversion (the canvas clips the rest).
  if (!(std::fabs(sx) < kMostGripPixels && std::fabs(sy) < kMostGripPixels)) return;
  int g = out.NodeRadius();
  // Half the square's side is one and a half node radii in whole pixels: a radius of 5 gives 5 + 2
  // = 7. The fifth point below repeats the first to close the outline.
  int h = g + g / 2;
  int x = static_cast<int>(sx), y = static_cast<int>(sy);
  int square[] = {x - h, y - h, x + h, y - h, x + h, y + h, x - h, y + h, x - h, y - h};
  out.DrawScreenPolyline(square, 5);
}

void TEV_ENTITY::DrawPolygonGrips(TevDrawingView& out, const double* xs, const double* ys, int count) {
  for (int i = 0; i < count; ++i) {
    // Wraps from the last corner to the first. Each pass draws the grip at the end of one side and
    // the one at its middle, so a rectangle gets 8.
    int j = (i + 1) % count;
    DrawGrip(out, {xs[j], ys[j]});
    DrawGrip(out, {0.5 * (xs[i] + xs[j]), 0.5 * (ys[i] + ys[j])});
  }
}

void TEV_ENTITY::CopyCommonTo(TEV_ENTITY* other) const {
  // The links are copied as plain numbers: no node is attached to the copy and no relative learns
  // of it.
  other->nodeIds = nodeIds;
  other->children = children;
  other->parents = parents;
  other->X = X;
  other->Y = Y;
  other->Z = Z;
  other->drawing = drawing;
  other->layer = layer;
  // The selection belongs to the entity in the drawing, so the copy does not claim it.
  other->stateFlags = stateFlags & ~TEV_STATE_SELECTED;
  other->optionFlags = optionFlags;
  other->typeCode = typeCode;
  other->entityId = entityId;
  // The copy keeps the same handle and takes no new one. Two entities with one handle must not
  // stand in the drawing together.
  other->handle = handle;
  other->box = box;
  other->elevation = elevation;
  other->thickness = thickness;
  other->color = color;
  other->planAngle = planAngle;
  other->delta = delta;
  other->notAllowedWorkingMode = notAllowedWorkingMode;
}

void TEV_ENTITY::ClipOutlines(const GeoPoint2* polygon, int count, TevList* pieces) {
  // Counted before the loop, so pieces a split inserts add no passes.
  int total = ListCount(pieces);
  ListSeek(pieces, TEV_LIST_HEAD);
  for (int k = 0; k < total; ++k) {
    auto* piece = static_cast<TevSegmentRecord*>(ListCurrent(pieces));
    TevSegmentRecord* second = nullptr;
    int cut = TevCutSegmentByPolygon(polygon, count, piece, &second);
    if (cut == TEV_CUT_DROP) {
      // The removal is told where the cursor goes, so the pass ends without the seek below, which
      // would step over a piece. Taking the record off the list does not free it; the next line
      // does.
      ListRemove(pieces, TEV_LIST_CURRENT, TEV_LIST_NEXT);
      TevFreeSegmentRecord(piece);
      continue;
    }
    // A second half the list would not take has no other owner and is freed here.
    if (cut == TEV_CUT_SPLIT && second && !ListInsert(pieces, TEV_LIST_NEXT, second))
      TevFreeSegmentRecord(second);
    ListSeek(pieces, TEV_LIST_NEXT);
  }
}

void TEV_ENTITY::CaptureNodeAt(const GeoPoint2& point) {
  // Called for its effect: the drawing has a node at the point afterwards, and the node itself is
  // not handed back.
  if (drawing) drawing->FindOrAddNode(point.x, point.y);
}

void TEV_ENTITY::GrowDrawingExtents() {
  if (!drawing) return;
  // The drawing is told of each measured entity, while only one that counts towards the extents
  // goes on to EntityMeasured.
  drawing->NoteMeasured(*this);
  if (TevEntityInExtents(*this)) drawing->EntityMeasured(*this);
}

// -- common binary record

bool TEV_ENTITY::WriteCommon(TEV_FILE& file) const {
  // The order of these calls is the record's layout and has to match ReadCommon field by field;
  // the chain stops at the first write that fails. Flat heights go in as a null pointer. The
  // selected bit is joined in from the selection, as stateFlags does not carry it.
  return file.WriteInt(PointCount()) && file.WriteTriples(X.data(), Y.data(), Z.empty() ? nullptr : Z.data(), X.size()) &&
         file.WriteInt(handle) && file.WriteDouble(elevation) &&
         file.WriteDouble(thickness) && file.WriteInt(color) && file.WriteIntList(nodeIds) &&
         file.WriteDouble(planAngle) && file.WriteIntList(children) &&
         file.WriteIntList(parents) && file.WriteDouble(delta) &&
         file.WriteInt(notAllowedWorkingMode) && file.WriteInt(layer) && file.WriteBox(box) &&
         file.WriteString(entityId) && file.WriteInt(drawPass) &&
         file.WriteInt(stateFlags | (Selected() ? TEV_STATE_SELECTED : 0)) &&
         file.WriteInt(optionFlags);
}

// Apart from the points and link lists, values wait in locals and reach the entity once the whole
// record has been read. Each step starts by testing ok, so after one failure the later reads are
// skipped.
bool TEV_ENTITY::ReadCommon(TEV_FILE& file) {
  // Lists and the identifier straight into the entity: a record that fails
  // leaves it half read, and its loader drops it.
  int32_t count = 0;
  bool ok = file.ReadCount(count, 3 * sizeof(double));
  if (ok) {
    auto n = static_cast<size_t>(count);
    X.resize(n);
    Y.resize(n);
    // The heights through a scratch: most are all 0 and keep nothing.
    double few[2];
    std::vector<double> many(n > std::size(few) ? n : 0);
    // Up to two points use the array on the stack; a heap block is taken from three on.
    double* zs = n > std::size(few) ? many.data() : few;
    ok = file.ReadTriples(X.data(), Y.data(), zs, n);
    if (ok) Z.Assign(zs, n);
  }
  // The fixed parts between the lists each come as one run.
  int32_t h = 0, c = 0, mode = 0, lay = 0, pass = 0, state = 0, options = 0;
  double elev = 0, thick = 0, angle = 0, d = 0;
  GeoBox b{};
  std::string id;  // short identifiers stay inside the string
  TEV_FILE::Run run;
  // 24 bytes: handle, elevation, thickness and colour. The sum has to agree with the reads below
  // in size and order, as in the two runs after it.
  if (ok && (ok = file.ReadRun(4 + 8 + 8 + 4, run))) {
    h = run.Int();
    elev = run.Double();
    thick = run.Double();
    c = run.Int();
  }
  ok = ok && file.ReadIntList(nodeIds) && file.ReadDouble(angle) && file.ReadIntList(children) &&
       file.ReadIntList(parents);
  // 48 bytes: delta, working mode, layer and the four doubles of the box.
  if (ok && (ok = file.ReadRun(8 + 4 + 4 + 4 * 8, run))) {
    d = run.Double();
    mode = run.Int();
    lay = run.Int();
    b.x1 = run.Double();
    b.y1 = run.Double();
    b.x2 = run.Double();
    b.y2 = run.Double();
  }
  ok = ok && file.ReadString(id, kMaxStoredIdBytes);
  if (ok && (ok = file.ReadRun(3 * 4, run))) {
    pass = run.Int();
    state = run.Int();
    options = run.Int();
  }
  if (!ok) {
    file.Fail();
    return false;
  }
  handle = h;
  // This handle came from the file and not from TakeHandle, so the drawing has to hear of it.
  if (drawing) drawing->NoteHandle(h);
  elevation = elev;
  thickness = thick;
  color = c;
  SetPlanAngle(angle);
  delta = d;
  notAllowedWorkingMode = mode;
  layer = lay;
  box = b;
  entityId = std::string_view(id).substr(0, TevUtf8CharsPrefix(id, TEV_ENTITY_ID_CHARS));  // as SetEntityId keeps it
  drawPass = pass;
  // Clears selected, hidden and following-node, so an entity comes back visible and unselected
  // whatever the record says.
  stateFlags = state & ~kTransientState;
  optionFlags = options;
  return true;
}

// -- common keyword record

void TEV_ENTITY::WriteGpdCommon(GPD_FILE& gpd) const {
  // Layer, node numbers, box, draw pass and state flags get no key here, unlike in the binary
  // record. An option is written only when set, and its missing key is read back as off.
  gpd.WriteInt("HANDLE", handle);
  gpd.WriteString("ENTITYID", entityId);
  gpd.WriteInt("NOT_ALLOWED_WORKING_MODE", notAllowedWorkingMode);
  gpd.WriteDouble("ELEVATION", elevation);
  gpd.WriteDouble("THICKNESS", thickness);
  gpd.WriteDouble("DELTA", delta);
  gpd.WriteInt("COLOR", color);
  gpd.WriteDouble("PLANANGLE", planAngle);
  gpd.WriteInt("PCOUNT", PointCount());
  for (int i = 0; i < PointCount(); ++i) {
    gpd.WriteIndexedDouble(i, "X", X[i]);
    gpd.WriteIndexedDouble(i, "Y", Y[i]);
    gpd.WriteIndexedDouble(i, "Z", Z[i]);
  }
  gpd.WriteInt("PARENTCOUNT", static_cast<int32_t>(parents.size()));
  for (size_t i = 0; i < parents.size(); ++i) gpd.WriteIndexedInt(static_cast<int>(i), "PARENT", parents[i]);
  gpd.WriteInt("CHILDCOUNT", static_cast<int32_t>(children.size()));
  for (size_t i = 0; i < children.size(); ++i) gpd.WriteIndexedInt(static_cast<int>(i), "CHILD", children[i]);
  for (const OptionKey& option : kOptionKeys)
    if (optionFlags & option.bit) gpd.WriteBool(option.key, 1);
}

void TEV_ENTITY::ReadGpdCommon(const GPD_FILE& gpd) {
  const GpdCommonKeys& keys = CommonKeys();
  // Counts come from a text a user may have edited: one that the record
  // cannot back with keys is cut to what a sane drawing can hold.
  constexpr int32_t kMaxCount = 1 << 16;
  // A handle that is missing, not a number, not positive or already held
  // names nothing for sure: the entity takes the next free one, as an added
  // entity does, before it joins the drawing and the node lists, which list
  // it by handle.
  const int32_t stored = gpd.GetInt(keys.handle);
  const TEV_ENTITY* holder = drawing && stored > 0 ? drawing->GetEntityById(stored) : nullptr;
  // Handle 12 is kept when it is free or held by this very entity, and replaced when another holds
  // it. Without a drawing the stored number is taken as it stands, even 0.
  if (drawing && (stored <= 0 || (holder && holder != this))) {
    AssignHandle();
  } else {
    handle = stored;
    if (drawing) drawing->NoteHandle(handle);
  }
  SetEntityId(gpd.GetString(keys.entityId));
  notAllowedWorkingMode = gpd.GetInt(keys.workingMode);
  elevation = gpd.GetDouble(keys.elevation);
  thickness = gpd.GetDouble(keys.thickness);
  delta = gpd.GetDouble(keys.delta);
  color = gpd.GetInt(keys.color);
  SetPlanAngle(gpd.GetDouble(keys.planAngle));
  // A negative count becomes 0 and 70000 becomes 65536, so a wrong number cannot ask for a huge
  // block.
  int32_t count = std::clamp(gpd.GetInt(keys.pointCount), 0, kMaxCount);
  X.resize(count);
  Y.resize(count);
  // Clears earlier heights before the loop sets the new ones one by one.
  Z.Flatten();
  for (int32_t i = 0; i < count; ++i) {
    if (i < GpdCommonKeys::kPoints) {
      X[i] = gpd.GetDouble(keys.x[i]);
      Y[i] = gpd.GetDouble(keys.y[i]);
      Z.Set(i, gpd.GetDouble(keys.z[i]), count);
      continue;
    }
    X[i] = gpd.GetIndexedDouble(i, "X");
    Y[i] = gpd.GetIndexedDouble(i, "Y");
    Z.Set(i, gpd.GetIndexedDouble(i, "Z"), count);
  }
  // Handles are stored unchecked, a missing key included; RebuildParents and RebuildChildren later
  // drop those that name nothing.
  parents.assign(std::clamp(gpd.GetInt(keys.parentCount), 0, kMaxCount), 0);
  for (size_t i = 0; i < parents.size(); ++i) parents[i] = gpd.GetIndexedInt(static_cast<int>(i), "PARENT");
  children.assign(std::clamp(gpd.GetInt(keys.childCount), 0, kMaxCount), 0);
  for (size_t i = 0; i < children.size(); ++i) children[i] = gpd.GetIndexedInt(static_cast<int>(i), "CHILD");
  // Sets or clears each listed bit, so options left from before do not survive; bits outside the
  // table keep their value.
  for (size_t k = 0; k < std::size(kOptionKeys); ++k)
    SetOptionFlags(kOptionKeys[k].bit, gpd.GetBool(keys.options[k]));
}
