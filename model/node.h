#pragma once
// A point of a drawing at which entities meet. It keeps its number, its
// position and, in seven lists, the handles of the entities attached to it;
// the wall, beam and foundation lists are kept in the order of the members'
// direction angles at the node. Entities store node numbers and nodes store
// handles, so both survive files and undo copies.
#include <cstdint>

#include "core/list.h"

class TEV_ENTITY;
class TEV_FILE;
class TevDrawing;

// The seven lists, in their file and walking order.
enum : int {
  TEV_NODE_WALLS = 0,
  TEV_NODE_COLUMNS = 1,
  TEV_NODE_BEAMS = 2,
  TEV_NODE_AXES = 3,
  TEV_NODE_OTHERS = 4,
  TEV_NODE_FOUNDATIONS = 5,
  TEV_NODE_STAIRS = 6,
  TEV_NODE_LIST_COUNT = 7,
};

class TEV_NODE {
 public:
  TEV_NODE(TevDrawing* drawing, double x, double y, const TEV_ENTITY* first = nullptr,
           const TEV_ENTITY* second = nullptr);
  ~TEV_NODE();
  TEV_NODE(const TEV_NODE&) = delete;
  TEV_NODE& operator=(const TEV_NODE&) = delete;

  // Builds a node from its file record; null (file marked failed) for a
  // record that is cut short or holds impossible counts.
  static TEV_NODE* Read(TEV_FILE& file, TevDrawing* drawing);
  bool Write(TEV_FILE& file) const;

  void Clear();
  TEV_NODE* Clone() const;
  void AssignId();

  void SetPosition(double px, double py) { x = px, y = py; }
  void SavePosition() { savedX = x, savedY = y; }
  void RestorePosition() { x = savedX, y = savedY; }
  void ClearDefiningEntities() { firstDefining = secondDefining = 0; }
  double DistanceTo(double px, double py) const;

  // Adds an entity to the list of its kind (angle order where kept); once.
  void Attach(const TEV_ENTITY* entity);
  // Removes the entity from the list of its kind, if listed.
  void Detach(const TEV_ENTITY* entity);
  // The direction of a member at this node: its plan angle where the node is
  // its first node, else the opposite direction, in [0, 360).
  double MemberAngle(const TEV_ENTITY* member) const;
  // The entity whose handle the list's current item holds.
  TEV_ENTITY* GetEntity(TevList* list) const;
  TevList* ListByIndex(int index) const { return lists_[index]; }
  static int ListIndexOf(int typeCode);
  bool Holds(int32_t handle) const;

  int CountWalls() const { return ListCount(lists_[TEV_NODE_WALLS]); }
  int CountBeams() const { return ListCount(lists_[TEV_NODE_BEAMS]); }
  int CountColumns() const { return ListCount(lists_[TEV_NODE_COLUMNS]); }
  int CountAxes() const { return ListCount(lists_[TEV_NODE_AXES]); }
  int CountFoundations() const { return ListCount(lists_[TEV_NODE_FOUNDATIONS]); }
  int CountStairs() const { return ListCount(lists_[TEV_NODE_STAIRS]); }
  int CountAttached() const;
  TEV_ENTITY* FirstColumn() const;
  // True when no wall, beam, column, axis, foundation or stair is attached
  // (always true in a drawing that belongs to no story).
  bool IsFree(bool inStory = true) const;
  bool IsOrphan() const;
  // Drops the handles that no longer name an entity of the drawing.
  void PurgeMissing();
  // Every occurrence of this node's number among the entity's node ids
  // becomes the other node's number.
  void ReplaceNodeIdIn(TEV_ENTITY* entity, const TEV_NODE& other) const;

  int32_t firstDefining = 0;   // handles of the two entities (axes) whose
  int32_t secondDefining = 0;  // crossing defines the position; 0 for none
  double savedX = 0, savedY = 0;
  double x, y;
  int32_t number = 0;
  TevDrawing* drawing;
  uint8_t selected = 0;
  uint8_t active = 1;

 private:
  TevList* lists_[TEV_NODE_LIST_COUNT];
};
