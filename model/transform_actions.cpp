#include "model/transform_actions.h"

#include <utility>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"

namespace {

// Changes every entity of the handles (erased from the screen first), then
// lets each rebuild what depends on its points, and shows it again.
template <class Change>
void Transform(TevDrawing* drawing, const std::vector<int32_t>& handles, Change change) {
  std::vector<TEV_ENTITY*> entities;
  for (int32_t handle : handles)
    if (TEV_ENTITY* entity = drawing->GetEntityById(handle)) entities.push_back(entity);
  for (TEV_ENTITY* entity : entities) {
    entity->Erase();
    change(entity);
  }
  for (TEV_ENTITY* entity : entities) {
    entity->ReattachNodes();
    entity->RebuildOutline();
    entity->UpdateFromRelated();
    entity->Regenerate();
    entity->ComputeExtents();
    entity->Draw();
  }
}

}  // namespace

TEV_MOVE_ACTION::TEV_MOVE_ACTION(TevDrawing* owner, double dx, double dy, std::vector<int32_t> handles)
    : TEV_ACTION_BASE(owner), dx_(dx), dy_(dy), handles_(std::move(handles)) {}

void TEV_MOVE_ACTION::Apply(double dx, double dy) {
  if (drawing) Transform(drawing, handles_, [&](TEV_ENTITY* e) { e->Move(dx, dy); });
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
  if (drawing) Transform(drawing, handles_, [&](TEV_ENTITY* e) { e->Rotate(angle, centre_); });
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
