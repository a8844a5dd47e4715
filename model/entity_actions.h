#pragma once
// Undo actions that move whole entity objects between a drawing and
// themselves: a creation, an erasure and an object edit. An entity belongs
// to the drawing's list while it is in the drawing and to exactly one
// action while it is out of it. While an entity is in the drawing the
// actions name it only by handle: an object edit may have put another
// object with the same handle in its place since. They draw nothing: the
// window repaints the box each reports (Touched).
#include <cstdint>
#include <memory>
#include <vector>

#include "model/undo_action.h"

class TEV_ENTITY;

class TEV_CREATE_ACTION : public TEV_ACTION_BASE {
 public:
  // entity: just added to its drawing, which keeps it.
  TEV_CREATE_ACTION(TEV_ENTITY* entity, bool regenerate);

  // Takes the entity of the handle out of the drawing and keeps it.
  void Undo() override;
  // Puts the kept entity back at the tail of the entity list.
  void Redo() override;

  int32_t Handle() const { return handle_; }
  bool OutOfDrawing() const { return out_; }
  GeoBox Touched() const override { return touched_; }

 private:
  void ShowText(int id) const;

  int32_t handle_;
  int32_t typeCode_;
  bool out_ = false;
  bool regenerate_;
  std::unique_ptr<TEV_ENTITY> held_;  // only while out of the drawing
  GeoBox touched_{1, 1, 0, 0};
};

class TEV_ERASE_ACTION : public TEV_ACTION_BASE {
 public:
  // erased: the entities just taken out of the drawing; the action owns them.
  TEV_ERASE_ACTION(TevDrawing* drawing, const std::vector<TEV_ENTITY*>& erased, bool regenerate);

  // Puts the entities back at the tail, in their order.
  void Undo() override;
  // Takes the entities of the handles out again.
  void Redo() override;

  bool InDrawing() const { return in_; }
  GeoBox Touched() const override { return touched_; }

 private:
  std::vector<int32_t> handles_;
  std::vector<std::unique_ptr<TEV_ENTITY>> held_;  // only while out of the drawing
  bool in_ = false;
  bool regenerate_;
  GeoBox touched_{1, 1, 0, 0};
};

class TEV_OBJECT_EDIT_ACTION : public TEV_ACTION_BASE {
 public:
  // copies: clones of the entities as they were before the edit; owned.
  TEV_OBJECT_EDIT_ACTION(TevDrawing* drawing, const std::vector<TEV_ENTITY*>& copies);

  // Both exchange each stored version with the drawing's entity of the same
  // handle, so the action serves any number of alternations.
  void Undo() override;
  void Redo() override;
  GeoBox Touched() const override { return touched_; }

 private:
  void Exchange();
  // The regeneration, then the boxes the entities have now as well.
  void RegenerateAndMeasure();

  std::vector<std::unique_ptr<TEV_ENTITY>> versions_;
  GeoBox touched_{1, 1, 0, 0};
};
