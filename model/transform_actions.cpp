/*
 * Carries a list of entities back on undo and forth on redo, by a shift or by a turn about a fixed
 * centre. The constructors only store the values; entities change in Undo and Redo, which pass the
 * negated or the plain amount to Apply. Apply runs the shared Transform helper and keeps the box
 * it returns for Touched.
 */
#include "model/transform_actions.h"

#include <algorithm>
#include <utility>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"

namespace {

// A box with x1 above x2 is empty: it adds nothing, and an empty target takes over the other box
// whole.
void Widen(GeoBox& box, const GeoBox& by) {
  if (by.x1 > by.x2) return;
  if (box.x1 > box.x2) {
    box = by;
    return;
  }
  box = {std::min(box.x1, by.x1), std::min(box.y1, by.y1), std::max(box.x2, by.x2), std::max(box.y2, by.y2)};
}

// Changes every entity of the handles, then lets each rebuild what depends
// on its points; the box of where they were and where they are, which the
// window repaints.
template <class Change>
GeoBox Transform(TevDrawing* drawing, const std::vector<int32_t>& handles, Change change) {
  // Starts empty; a zero box would pull the origin into the repainted area.
  GeoBox touched{1, 1, 0, 0};
  std::vector<TEV_ENTITY*> entities;
  // Handles that no longer name an entity are skipped.
  for (int32_t handle : handles)
    if (TEV_ENTITY* entity = drawing->GetEntityById(handle)) entities.push_back(entity);
  for (TEV_ENTITY* entity : entities) {
    Widen(touched, entity->box);
    change(entity);
  }
  // Rebuilding waits for a second pass, so no entity updates from a related one in the list that
  // has yet to change.
  for (TEV_ENTITY* entity : entities) {
    entity->ReattachNodes();
    entity->RebuildOutline();
    entity->UpdateFromRelated();
    entity->Regenerate();
    entity->ComputeExtents();
    Widen(touched, entity->box);
  }
  return touched;
}

}  // namespace

TEV_MOVE_ACTION::TEV_MOVE_ACTION(TevDrawing* owner, double dx, double dy, std::vector<int32_t> handles)
    : TEV_ACTION_BASE(owner), dx_(dx), dy_(dy), handles_(std::move(handles)) {}

void TEV_MOVE_ACTION::Apply(double dx, double dy) {
  // Without a drawing nothing changes and the previous box stays.
  if (drawing) touched_ = Transform(drawing, handles_, [&](TEV_ENTITY* e) { e->Move(dx, dy); });
}

void TEV_MOVE_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  Apply(-dx_, -dy_);
  TevShowPrompt(TEV_STR_UNDO_MOVE);
  RegenerateDrawing();
}

void TEV_MOVE_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  Apply(dx_, dy_);
  TevShowPrompt(TEV_STR_UNDO_MOVE + TEV_STR_REDO_OFFSET);
  RegenerateDrawing();
}

TEV_ROTATE_ACTION::TEV_ROTATE_ACTION(TevDrawing* owner, double angle, const GeoPoint2& centre,
                                     std::vector<int32_t> handles)
    : TEV_ACTION_BASE(owner), angle_(angle), centre_(centre), handles_(std::move(handles)) {}

void TEV_ROTATE_ACTION::Apply(double angle) {
  if (drawing) touched_ = Transform(drawing, handles_, [&](TEV_ENTITY* e) { e->Rotate(angle, centre_); });
}

void TEV_ROTATE_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  Apply(-angle_);
  TevShowPrompt(TEV_STR_UNDO_ROTATE);
  RegenerateDrawing();
}

void TEV_ROTATE_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  Apply(angle_);
  TevShowPrompt(TEV_STR_UNDO_ROTATE + TEV_STR_REDO_OFFSET);
  RegenerateDrawing();
}
