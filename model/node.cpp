/*
 * Maintains the two-way link between nodes and entities: nodes list entity handles by kind,
 * entities store node numbers, and Attach, Detach and ReplaceNodeIdIn change one side each, so
 * callers pair them. Attach, Detach and SetPosition call WillChange before touching the data. To
 * move a node without its fixed members, SplitFixedAttached makes a second node and
 * TransferFixedTo hands them over. Handles are looked up in the drawing when used, so a list may
 * hold some that name nothing.
 */
#include "model/node.h"

#include "model/entity_registry.h"

#include <algorithm>
#include <cmath>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node_references.h"
#include "model/program_settings.h"

namespace {

// Attach sorts by angle in these lists and adds at the tail of the others.
bool Ordered(int index) {
  return index == TEV_NODE_WALLS || index == TEV_NODE_BEAMS || index == TEV_NODE_FOUNDATIONS;
}

using Follow = TevDrawingAidsSettings;

// The kind whose node-move switch rules each list; -1 for the axes, which
// always stay.
int FollowKindOf(int index) {
  switch (index) {
    case TEV_NODE_WALLS: return Follow::Walls;
    case TEV_NODE_COLUMNS: return Follow::Columns;
    case TEV_NODE_BEAMS: return Follow::Beams;
    case TEV_NODE_OTHERS: return Follow::OtherKinds;
    case TEV_NODE_FOUNDATIONS: return Follow::Foundations;
    case TEV_NODE_STAIRS: return Follow::Stairs;
    default: return -1;
  }
}

// The sign is tested first: the axes give -1, which TevNodeFollows would turn into a flag one step
// before NodeFollow.
bool Follows(int index) {
  int kind = FollowKindOf(index);
  return kind >= 0 && TevNodeFollows(kind);
}

// The order in which fixed entities move to a split-off node.
constexpr int kTransferOrder[] = {TEV_NODE_WALLS,       TEV_NODE_BEAMS,  TEV_NODE_COLUMNS,
                                  TEV_NODE_FOUNDATIONS, TEV_NODE_OTHERS, TEV_NODE_STAIRS};
// The order in which following entities are drawn around a drag.
constexpr int kDragOrder[] = {TEV_NODE_WALLS,   TEV_NODE_FOUNDATIONS, TEV_NODE_BEAMS,
                              TEV_NODE_COLUMNS, TEV_NODE_OTHERS,      TEV_NODE_STAIRS};

}  // namespace

bool TevNodeFollows(int kind) {
  return TevGS().DrawingAids().Flag(Follow::NodeFollow + Follow::NodeFollowStep * kind);
}

void TevSetNodeFollows(int kind, bool on) {
  TevGS().DrawingAids().SetFlag(Follow::NodeFollow + Follow::NodeFollowStep * kind, on);
}

TEV_NODE::TEV_NODE(TevDrawing* owner, double px, double py, const TEV_ENTITY* first,
                   const TEV_ENTITY* second)
    : x(px), y(py), firstDefining(first ? first->handle : 0), secondDefining(second ? second->handle : 0),
      drawing(owner) {}

TEV_NODE::~TEV_NODE() = default;

// Must run before the first write to the node, while its old state can still be recorded.
void TEV_NODE::WillChange() {
  if (drawing) drawing->NodeWillChange(*this);
}

void TEV_NODE::ClearDefiningEntities() {
  WillChange();
  firstDefining = secondDefining = 0;
}

void TEV_NODE::Clear() {
  WillChange();
  handles_.Clear();
  beamPosition_ = 0;
}

// beamPosition_ is an index into the beam list, so after a change it could point past the end or
// at another beam.
void TEV_NODE::ChangedList(int index) {
  if (index == TEV_NODE_BEAMS) beamPosition_ = 0;
}

void TEV_NODE::Append(int index, int32_t handle) {
  WillChange();
  if (handles_.Append(index, handle)) ChangedList(index);
}

std::vector<int32_t> TEV_NODE::HandlesCopy(int index) const {
  std::span<const int32_t> list = handles_.List(index);
  return {list.begin(), list.end()};
}

// Handles go into the lists in file order, neither looked up nor sorted, so the entities need not
// exist yet. The caller owns the returned node, which is not added to the drawing here.
TEV_NODE* TEV_NODE::Read(TEV_FILE& file, TevDrawing* owner) {
  auto* node = new TEV_NODE(owner, 0, 0);
  // The chain stops at the first failed read; Storable stands last because it tests the x and y
  // just read.
  bool ok = file.ReadInt(node->firstDefining) && file.ReadInt(node->secondDefining) &&
            file.ReadDouble(node->x) && file.ReadDouble(node->y) && file.ReadInt(node->number) &&
            file.ReadByte(node->active) && node->Storable();
  for (int i = 0; ok && i < TEV_NODE_LIST_COUNT; ++i) {
    int32_t count = 0;
    ok = file.ReadCount(count, sizeof(int32_t));
    for (int32_t k = 0; ok && k < count; ++k) {
      int32_t handle = 0;
      ok = file.ReadInt(handle) && node->handles_.Append(i, handle);
    }
  }
  if (!ok) {
    file.Fail();
    delete node;
    return nullptr;
  }
  if (owner) owner->NoteNodeNumber(node->number);
  return node;
}

bool TEV_NODE::Storable() const { return std::isfinite(x) && std::isfinite(y); }

bool TEV_NODE::Write(TEV_FILE& file) const {
  if (!Storable()) {
    std::string text;
    TevFormatStringId(text, TEV_STR_FILE_NODE_UNSTORABLE, file.Name().c_str(), number);
    file.Fail(TEV_STR_FILE_NODE_UNSTORABLE, std::move(text));
    return false;
  }
  // The field order, and the count ahead of each list's handles, must match Read.
  bool ok = file.WriteInt(firstDefining) && file.WriteInt(secondDefining) && file.WriteDouble(x) &&
            file.WriteDouble(y) && file.WriteInt(number) && file.WriteByte(active);
  for (int i = 0; ok && i < TEV_NODE_LIST_COUNT; ++i) {
    ok = file.WriteInt(handles_.Count(i));
    for (int32_t handle : handles_.List(i)) ok = ok && file.WriteInt(handle);
  }
  return ok;
}

TEV_NODE* TEV_NODE::Clone() const {
  // Built at the same position, so CopyStateFrom finds nothing to move and the drawing is not told
  // of a move. The caller owns the copy.
  auto* copy = new TEV_NODE(drawing, x, y);
  copy->CopyStateFrom(*this);
  return copy;
}

// Does not take over drawing, selected or order, so a restored node keeps its own place in the
// drawing's list and its highlight.
void TEV_NODE::CopyStateFrom(const TEV_NODE& other) {
  number = other.number;
  firstDefining = other.firstDefining;
  secondDefining = other.secondDefining;
  active = other.active;
  savedX = other.savedX;
  savedY = other.savedY;
  if (x != other.x || y != other.y) SetPosition(other.x, other.y);
  beamPosition_ = 0;
  handles_.CopyFrom(other.handles_);
}

void TEV_NODE::SetPosition(double px, double py) {
  WillChange();
  // Kept because NodeMoved is told after x and y already hold the new position.
  double oldX = x, oldY = y;
  x = px, y = py;
  if (drawing) drawing->NodeMoved(this, oldX, oldY);
}

void TEV_NODE::AssignId() {
  if (drawing) number = drawing->TakeNodeNumber();
}

double TEV_NODE::DistanceTo(double px, double py) const {
  // Large enough that an inactive node loses a nearest-node comparison with an active one at
  // ordinary coordinates.
  if (!active) return 1.7e200;
  return std::hypot(px - x, py - y);
}

int TEV_NODE::ListIndexOf(int typeCode) {
  const TevKindCode* code = TevFindStoredCode(typeCode, 0);
  return code ? code->nodeGroup : TEV_NODE_OTHERS;
}

// A plan angle of 30 gives 30 at the member's first node and 210 at its other end; 270 gives 450,
// brought back to 90. The first-node value is returned as stored, without reduction.
double TEV_NODE::MemberAngle(const TEV_ENTITY* member) const {
  if (!member->nodeIds.empty() && member->nodeIds[0] == number) return member->planAngle;
  double angle = member->planAngle + 180.0;
  // A far-out angle read from a file is reduced exactly first: stepping by
  // 360 would never end.
  if (!std::isfinite(angle)) return angle;
  // fmod leaves a value between -360 and 360, so the loops below take at most one step.
  if (std::fabs(angle) > 360.0 * 1000.0) angle = std::fmod(angle, 360.0);
  while (angle >= 360.0) angle -= 360.0;
  while (angle < 0.0) angle += 360.0;
  return angle;
}

bool TEV_NODE::Holds(int32_t handle) const {
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    if (handles_.Find(i, handle) >= 0) return true;
  return false;
}

// The entity's nodeIds must be up to date before the call, because MemberAngle takes the direction
// from them. A handle already listed returns before WillChange, so a repeated call reports no
// change.
void TEV_NODE::Attach(const TEV_ENTITY* entity) {
  int index = ListIndexOf(entity->typeCode);
  if (handles_.Find(index, entity->handle) >= 0) return;
  WillChange();
  int position = handles_.Count(index);
  if (Ordered(index)) {
    // Pass over the members whose angle is not above the new one: members
    // of equal angle keep the order in which they came, the newest last.
    double c = MemberAngle(entity);
    // With members at 0, 90, 90 and 180, a new one at 90 stops at the 180 and takes position 3. If
    // no angle is larger, position stays at the count and the member goes last.
    std::span<const int32_t> list = handles_.List(index);
    for (int k = 0; k < position; ++k) {
      const TEV_ENTITY* member = EntityOf(list[k]);
      // A handle without an entity counts as -1, below directions from 0 up, so it does not decide
      // the place.
      double d = member ? MemberAngle(member) : -1.0;
      if (d > c + GeoTol(c)) {
        position = k;
        break;
      }
    }
  }
  if (handles_.Insert(index, position, entity->handle)) ChangedList(index);
}

// Removes just the handle; the entity's nodeIds keep naming this node until the caller rewrites
// them.
void TEV_NODE::Detach(const TEV_ENTITY* entity) {
  int index = ListIndexOf(entity->typeCode);
  int position = handles_.Find(index, entity->handle);
  if (position < 0) return;
  WillChange();
  handles_.Erase(index, position);
  ChangedList(index);
}

TEV_ENTITY* TEV_NODE::EntityOf(int32_t handle) const {
  return drawing ? drawing->GetEntityById(handle) : nullptr;
}

TEV_ENTITY* TEV_NODE::FirstColumn() const {
  for (int32_t handle : handles_.List(TEV_NODE_COLUMNS))
    if (TEV_ENTITY* column = EntityOf(handle)) return column;
  return nullptr;
}

bool TEV_NODE::IsFree() const {
  if (drawing && !drawing->IsStory()) return true;
  // Two others and one axis give 3 against 2, so the node is not free; an empty node gives 0
  // against 0 and is.
  return CountAttached() == handles_.Count(TEV_NODE_OTHERS);
}

// Two existing defining entities keep a node from being an orphan, and so does one existing listed
// entity that is not in the axes list. Handles that name nothing do not count.
bool TEV_NODE::IsOrphan() const {
  if (drawing && drawing->GetEntityById(firstDefining) && drawing->GetEntityById(secondDefining))
    return false;
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i) {
    if (i == TEV_NODE_AXES) continue;
    for (int32_t handle : handles_.List(i))
      if (EntityOf(handle)) return false;
  }
  return true;
}

void TEV_NODE::PurgeMissing() {
  WillChange();
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i) {
    int before = handles_.Count(i);
    handles_.Filter(i, [this](int32_t handle) { return EntityOf(handle) != nullptr; });
    // A purge that removes no beam leaves NextBeam's place alone.
    if (handles_.Count(i) != before) ChangedList(i);
  }
}

void TEV_NODE::ReplaceNodeIdIn(TEV_ENTITY* entity, const TEV_NODE& other) const {
  for (int32_t& id : entity->nodeIds)
    if (id == number) id = other.number;
}

// The result is a separate vector, so callers may change the handle lists while walking it. It can
// be shorter than the list's count, as handles without an entity are left out.
std::vector<TEV_ENTITY*> TEV_NODE::Entities(int index) const {
  std::vector<TEV_ENTITY*> entities;
  if (!drawing) return entities;
  for (int32_t handle : handles_.List(index))
    if (TEV_ENTITY* entity = drawing->GetEntityById(handle)) entities.push_back(entity);
  return entities;
}

int TEV_NODE::CountFixedAttached() const {
  int total = 0;
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    if (i != TEV_NODE_AXES && !Follows(i)) total += handles_.Count(i);
  return total;
}

int TEV_NODE::CountHiddenInArchitectural() const {
  int total = CountBeams();
  for (TEV_ENTITY* e : Entities(TEV_NODE_OTHERS))
    if (e->notAllowedWorkingMode == TEV_MODE_ARCHITECTURAL) ++total;
  return total;
}

int TEV_NODE::CountHiddenInFormwork() const {
  int total = CountWalls() + CountStairs() + CountFoundations();
  for (TEV_ENTITY* e : Entities(TEV_NODE_OTHERS))
    if (e->notAllowedWorkingMode == TEV_MODE_FORMWORK) ++total;
  return total;
}

// A zero handle, a missing entity or segments that do not cross leave the position unchanged.
void TEV_NODE::PositionFromDefiningEntities() {
  if (!drawing || !firstDefining || !secondDefining) return;
  TEV_ENTITY* first = drawing->GetEntityById(firstDefining);
  TEV_ENTITY* second = drawing->GetEntityById(secondDefining);
  GeoSegment2 a, b;
  GeoPoint2 crossing;
  if (first && second && first->GetSegment(&a) && second->GetSegment(&b) &&
      GeoCrossSegments(a, b, &crossing))
    SetPosition(crossing.x, crossing.y);
}

// newNode needs its number before the call, since that number is written into the entities and
// slabs. Axes are not in kTransferOrder and stay listed here.
void TEV_NODE::TransferFixedTo(TEV_NODE* newNode) {
  WillChange();
  for (int index : kTransferOrder) {
    if (Follows(index)) continue;
    for (TEV_ENTITY* entity : Entities(index)) {
      // Re-pointed first, so the entity's direction at the new node, and
      // with it its place in an ordered list, is already right.
      ReplaceNodeIdIn(entity, *newNode);
      newNode->Attach(entity);
    }
    // Clearing the whole list after the walk also drops handles that name no entity.
    handles_.ClearList(index);
    ChangedList(index);
  }
  bool wallsStay = !TevNodeFollows(Follow::Walls), beamsStay = !TevNodeFollows(Follow::Beams);
  if (!drawing || (!wallsStay && !beamsStay)) return;
  // Slabs can name the node outside its lists, so the whole drawing is walked. With walls fixed
  // and beams following, a slab on walls goes to the new node and a slab on beams keeps this one.
  for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    auto* slab = dynamic_cast<TevNodeReferences*>(entity);
    if (!slab) continue;
    int32_t work = slab->WorkType();
    if ((work == TEV_SLAB_ON_WALLS && wallsStay) || (work == TEV_SLAB_ON_BEAMS && beamsStay))
      slab->ReplaceNodeReference(number, newNode->number);
  }
}

TEV_NODE* TEV_NODE::SplitFixedAttached(bool useSavedPosition, bool keepDefining) {
  // One defining handle is enough to go on to a split, even with no fixed member attached.
  if (!firstDefining && !secondDefining && CountFixedAttached() == 0) return nullptr;
  auto* split = useSavedPosition ? new TEV_NODE(drawing, savedX, savedY) : new TEV_NODE(drawing, x, y);
  split->AssignId();
  if (!keepDefining) {
    split->firstDefining = firstDefining;
    split->secondDefining = secondDefining;
    // Without defining entities, PositionFromDefiningEntities no longer pulls the moving node back
    // to their crossing.
    ClearDefiningEntities();
  }
  TransferFixedTo(split);
  return split;
}

void TEV_NODE::BeginMoveAttached(TevDrawingView& out) {
  for (int index : kDragOrder) {
    if (!Follows(index)) continue;
    for (TEV_ENTITY* entity : Entities(index)) {
      entity->DrawGeometry(out);
      entity->SetStateFlags(TEV_STATE_FOLLOWING_NODE, true);
    }
  }
}

// The switches must stand as they did in BeginMoveAttached, or the entities erased are not the
// ones drawn.
void TEV_NODE::EndMoveAttached(TevDrawingView& out) {
  for (int index : kDragOrder)
    if (Follows(index))
      for (TEV_ENTITY* entity : Entities(index)) entity->Erase(out);
}

namespace {

void AppendEntityOnce(std::vector<TEV_ENTITY*>& out, TEV_ENTITY* entity) {
  if (std::find(out.begin(), out.end(), entity) == out.end()) out.push_back(entity);
}

}  // namespace

void TEV_NODE::AppendFollowing(std::vector<TEV_ENTITY*>& out) const {
  for (int index : kDragOrder)
    if (Follows(index))
      for (TEV_ENTITY* entity : Entities(index)) AppendEntityOnce(out, entity);
}

void TEV_NODE::AppendAttached(std::vector<TEV_ENTITY*>& out) const {
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    for (TEV_ENTITY* entity : Entities(i)) AppendEntityOnce(out, entity);
}

void TEV_NODE::NotifyAttached() {
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    if (i != TEV_NODE_AXES)
      for (TEV_ENTITY* entity : Entities(i))
        if (TevEntityOnNodes* on = entity->OnNodes()) on->UpdateFromNodes();
}

bool TEV_NODE::IsVisible() const {
  if (IsFree()) return true;
  if (!drawing) return false;
  int hidden = drawing->WorkingMode() == TEV_MODE_FORMWORK ? CountHiddenInFormwork()
                                                           : CountHiddenInArchitectural();
  // Spares the walk when nothing can show: two beams alone in the architectural plan give 2
  // against 2.
  if (CountAttached() == hidden) return false;
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    for (TEV_ENTITY* entity : Entities(i))
      if (!entity->HiddenInWorkingMode() && drawing->LayerOn(entity->layer)) return true;
  return false;
}

void TEV_NODE::Draw(TevDrawingView& out) {
  if (out.Printing() || !active || !IsVisible()) return;
  out.SelectPen(selected ? out.SelectionColor() : TevGS().DrawingAids().Int(Follow::NodeColor));
  DrawMarker(out);
}

void TEV_NODE::DrawMarker(TevDrawingView& out) {
  double sx, sy;
  out.WorldToScreen(x, y, &sx, &sy);
  // Whole pixels inside the client area only (also keeps a far point from
  // overflowing the conversion).
  if (!(sx > -1.0 && sy > -1.0 && sx < out.ClientWidth() + 1.0 && sy < out.ClientHeight() + 1.0)) return;
  // The negated test above also turns away NaN, whose comparisons are false. Values between -1 and
  // 0 truncate to pixel 0.
  int px = static_cast<int>(sx), py = static_cast<int>(sy);
  int s = out.NodeRadius() * (selected ? 2 : 1);
  // The first corner is repeated to close the outline: around 100, 50 with s = 3 it spans 97, 47
  // to 103, 53.
  int square[] = {px - s, py - s, px + s, py - s, px + s, py + s, px - s, py + s, px - s, py - s};
  out.DrawScreenPolyline(square, 5);
}

// Draw takes the marker's size from selected, so the flag must still be what it was when the
// marker was drawn.
void TEV_NODE::EraseMarker(TevDrawingView& out) {
  TevDrawStyleScope erased(out, TevDrawStyle::Erased);
  Draw(out);
}

void TEV_NODE::Select(TevDrawingView& out) {
  if (CountFixedAttached() == CountAttached()) return;  // nothing here can move
  // Erasing comes before the flag changes, because the new marker has twice the radius.
  EraseMarker(out);
  selected = 1;
  Draw(out);
}

void TEV_NODE::Unhighlight(TevDrawingView& out) {
  EraseMarker(out);
  selected = 0;
  Draw(out);
}
