#pragma once
// A point of a drawing at which entities meet. It keeps its number, its
// position and, in seven lists, the handles of the entities attached to it;
// the wall, beam and foundation lists are kept in the order of the members'
// direction angles at the node. Entities store node numbers and nodes store
// handles, so both survive files and undo copies.
#include <cstdint>
#include <span>
#include <vector>

#include "core/block_pool.h"
#include "core/geometry2d.h"
#include "core/list.h"
#include "model/entity_kind.h"  // the seven lists, TEV_NODE_WALLS...
#include "model/node_handles.h"

class TEV_ENTITY;
class TEV_FILE;
class TevDrawing;
class TevDrawingView;


// Node-move switches of the general settings: whether the entities of a
// kind (TevDrawingAidsSettings::NodeFollowKind) follow a moved node. Those
// that do not are "fixed": they stay behind at the old position.
bool TevNodeFollows(int kind);
void TevSetNodeFollows(int kind, bool on);

static_assert(TevNodeHandles::kLists == TEV_NODE_LIST_COUNT);

// Nodes come from the pool: a drawing holds hundreds of thousands of them.
class TEV_NODE : public TevPooled {
 public:
  TEV_NODE(TevDrawing* drawing, double x, double y, const TEV_ENTITY* first = nullptr,
           const TEV_ENTITY* second = nullptr);
  ~TEV_NODE();
  TEV_NODE(const TEV_NODE&) = delete;
  TEV_NODE& operator=(const TEV_NODE&) = delete;

  // Builds a node from its file record; null (file marked failed) for a
  // record that is cut short, holds impossible counts or a position of no
  // number.
  static TEV_NODE* Read(TEV_FILE& file, TevDrawing* drawing);
  // False, the file failed with a message naming the node, for a node Read
  // would refuse; nothing of it is written then.
  bool Write(TEV_FILE& file) const;
  // Whether Read takes the node's record back: its position is a number.
  bool Storable() const;

  void Clear();
  TEV_NODE* Clone() const;
  // Takes the other node's number, position, defining entities and handle
  // lists (an undo puts a node back as a copy of it recorded).
  void CopyStateFrom(const TEV_NODE& other);
  void AssignId();

  // Positions change only through these while the node is in a drawing:
  // the drawing's position index follows them.
  void SetPosition(double px, double py);
  void SavePosition() { savedX = x, savedY = y; }
  void RestorePosition() { SetPosition(savedX, savedY); }
  void ClearDefiningEntities();
  double DistanceTo(double px, double py) const;

  // Adds an entity to the list of its kind (angle order where kept); once.
  void Attach(const TEV_ENTITY* entity);
  // Removes the entity from the list of its kind, if listed.
  void Detach(const TEV_ENTITY* entity);
  // The direction of a member at this node: its plan angle where the node is
  // its first node, else the opposite direction, in [0, 360).
  double MemberAngle(const TEV_ENTITY* member) const;
  // The handles of a list (TEV_NODE_WALLS...) in list order. Good until the
  // node's lists next change: a walk that attaches or detaches here walks
  // a copy (HandlesCopy).
  std::span<const int32_t> ListedHandles(int index) const { return handles_.List(index); }
  std::vector<int32_t> HandlesCopy(int index) const;
  // The list an entity of the stored code joins, as its kind's record
  // names it; the others list for a code no kind has registered.
  static int ListIndexOf(int typeCode);
  bool Holds(int32_t handle) const;

  int CountWalls() const { return handles_.Count(TEV_NODE_WALLS); }
  int CountBeams() const { return handles_.Count(TEV_NODE_BEAMS); }
  int CountColumns() const { return handles_.Count(TEV_NODE_COLUMNS); }
  int CountAxes() const { return handles_.Count(TEV_NODE_AXES); }
  int CountFoundations() const { return handles_.Count(TEV_NODE_FOUNDATIONS); }
  int CountStairs() const { return handles_.Count(TEV_NODE_STAIRS); }
  int CountAttached() const { return handles_.Total(); }
  // Entities of the kinds that stay behind when the node moves (axes never
  // count: they always stay).
  int CountFixedAttached() const;
  // Attached entities hidden in the architectural plan (beams, and other
  // kinds hidden there) and in the formwork plan (walls, stairs,
  // foundations, and other kinds hidden there).
  int CountHiddenInArchitectural() const;
  int CountHiddenInFormwork() const;
  // The first listed column the drawing holds; null when there is none
  // (a listed handle may name nothing, so the column count is no promise).
  TEV_ENTITY* FirstColumn() const;
  // True when no wall, beam, column, axis, foundation or stair is attached
  // (always true in a drawing that belongs to no story).
  bool IsFree() const;
  bool IsOrphan() const;
  // Drops the handles that no longer name an entity of the drawing.
  void PurgeMissing();
  // Every occurrence of this node's number among the entity's node ids
  // becomes the other node's number.
  void ReplaceNodeIdIn(TEV_ENTITY* entity, const TEV_NODE& other) const;

  // Moves the node to the crossing of its two defining entities' segments
  // when both exist and cross.
  void PositionFromDefiningEntities();
  // Moves the fixed entities (and the slabs bounded by a kind that stays)
  // over to the new node.
  void TransferFixedTo(TEV_NODE* newNode);
  // Before a move: leaves the fixed entities on a new node at the saved (or
  // current) position, which takes the defining entities too unless asked
  // to keep them. Null when there is nothing to leave behind; the caller
  // adds the new node to the drawing.
  TEV_NODE* SplitFixedAttached(bool useSavedPosition, bool keepDefining);
  // Around a drag: the following entities draw their bare geometry into
  // the output and are marked as following; afterwards they erase it.
  void BeginMoveAttached(TevDrawingView& out);
  void EndMoveAttached(TevDrawingView& out);
  // Every attached entity but the axes re-reads its points from its nodes.
  void NotifyAttached();
  // The attached entities that follow a move of the node under the current
  // switches, in the order a drag draws them; appended to out unless there
  // already (a member between two moved nodes follows once).
  void AppendFollowing(std::vector<TEV_ENTITY*>& out) const;
  // Every attached entity, axes included, appended to out unless there.
  void AppendAttached(std::vector<TEV_ENTITY*>& out) const;

  // Whether the marker is drawn: a free node always; otherwise when an
  // attached entity is shown in the working mode on a layer that is on.
  bool IsVisible() const;
  // The marker in the node colour, or the selection colour when selected;
  // none on a printed page.
  void Draw(TevDrawingView& out);
  // The square marker, doubled for a selected node, with the current pen.
  void DrawMarker(TevDrawingView& out);
  // The marker in the output's erased style.
  void EraseMarker(TevDrawingView& out);
  // Highlights a node that can move (not every attached entity fixed).
  void Select(TevDrawingView& out);
  void Unhighlight(TevDrawingView& out);

  // -- joins of the members meeting here (node_joins.cpp)
  // Rebuilds the wall, beam and foundation lists in angle order.
  void SortByAngle();
  // Mitres every wall, beam and foundation with its successor around the
  // node.
  void JoinMembers();
  // SortByAngle, then JoinMembers, as a regeneration runs them: each
  // list's members are found once for both.
  void SortAndJoinMembers();
  // Cuts the members back at the node's columns, cuts the faces of members
  // that may not join, and cuts beams by the node's panels.
  void TrimAttached();
  // False when the node is an end of a or b that is taken out of the joins
  // (LTRIM at a first node, RTRIM at a second).
  bool CanJoin(const TEV_ENTITY* a, const TEV_ENTITY* b) const;
  // The faces of a and b that meet at the node; false (faces unset) when the
  // node is neither end of one of them.
  bool JoinFaces(const TEV_ENTITY* a, const TEV_ENTITY* b, int* faceA, int* faceB) const;
  // The beam at the node's beam position; with advance the position moves
  // on, round to the first beam after the last. Any change of the beam
  // list puts the position back on the first.
  TEV_ENTITY* NextBeam(bool advance);
  // Cuts the facing pieces of two members that may not join at their
  // crossings, the ends nearer the point moving there.
  void CutTrimmedPair(TEV_ENTITY* a, TEV_ENTITY* b, const GeoPoint2& point);
  // The member's outline pieces, or its second list (walls, foundations).
  static TevList* MemberOutlineList(TEV_ENTITY* member, bool second);

  // Laid out so the node packs without holes, with what a relink of the
  // axes reads of every crossing (position, defining axes, number, active)
  // in the first 30 bytes: mostly one cache line.
  double x, y;
  int32_t firstDefining = 0;   // handles of the two entities (axes) whose
  int32_t secondDefining = 0;  // crossing defines the position; 0 for none
  int32_t number = 0;
  uint8_t selected = 0;
  uint8_t active = 1;
  TevDrawing* drawing;
  double savedX = 0, savedY = 0;
  // The node's place in its drawing's node list (larger is further down),
  // kept by the drawing's position index; 0 out of a drawing.
  uint32_t order = 0;

 private:
  // Tells the drawing's open edit before the node changes.
  void WillChange();
  std::vector<TEV_ENTITY*> Entities(int index) const;
  TEV_ENTITY* EntityOf(int32_t handle) const;
  // Adds a handle at the tail of a list.
  void Append(int index, int32_t handle);
  void ChangedList(int index);
  int EndOf(const TEV_ENTITY* member) const;  // 0 first, 1 second, -1 neither
  // Rebuilds one list in angle order.
  void ReorderByAngle(int index);
  void CutAtColumn(TEV_ENTITY* column);
  void CutNonJoiningPairs();
  void CutBeamsByPanels();

  uint32_t beamPosition_ = 0;  // NextBeam's place in the beam list
  TevNodeHandles handles_;
};
