#include "tools/cutting_set_mode.h"

#include <algorithm>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "view/graph_window.h"

TEV_CUTTING_SET_MODE::TEV_CUTTING_SET_MODE(CTevGraphWindow* view, const std::string& keyword, int command,
                                           int message, int choosePrompt, int workPrompt, std::vector<int> worked)
    : TEV_BASE_MODE(view, keyword), message_(message), choosePrompt_(choosePrompt), workPrompt_(workPrompt),
      worked_(std::move(worked)) {
  commandId = command;
  cursorId = TEV_SELECT_CURSOR;
}

TEV_CUTTING_SET_MODE::~TEV_CUTTING_SET_MODE() = default;

void TEV_CUTTING_SET_MODE::Begin() {
  TevShowPrompt(choosePrompt_);
  BeginSelect({TEV_TYPE_LINE, TEV_TYPE_CIRCLE, TEV_TYPE_ARC});
  pointCount = 0;
}

void TEV_CUTTING_SET_MODE::OnSelectionDone() {
  set_.clear();
  for (TEV_ENTITY* entity : AdoptSelection()) set_.push_back(entity->handle);
  if (set_.empty()) {
    finished = true;
    return;
  }
  TevShowPrompt(workPrompt_);
  edit_ = std::make_unique<TevEditTransaction>(View()->Drawing(), message_);
  edit_->RecordEvenIfEmpty();  // a run that changed nothing is still a step to undo
  cursorId = TEV_CUTTING_SET_CURSOR;
  SetCursor();
}

std::vector<TEV_ENTITY*> TEV_CUTTING_SET_MODE::CuttingSet() const {
  std::vector<TEV_ENTITY*> set;
  for (int32_t handle : set_)
    if (TEV_ENTITY* entity = View()->Drawing().GetEntityById(handle)) set.push_back(entity);
  return set;
}

void TEV_CUTTING_SET_MODE::LeaveSet(int32_t handle) { std::erase(set_, handle); }

void TEV_CUTTING_SET_MODE::FirstPoint() {
  if (!edit_) return;
  TEV_ENTITY* object = View()->PickEntityAt(current, worked_);
  if (!object) return;
  if (!WorkOn(*object, current)) {
    TevShowPrompt(TEV_STR_NO_INTERSECTION);
    return;
  }
  edit_->Refresh();  // the window shows the pieces while the run goes on
}

void TEV_CUTTING_SET_MODE::Cancel() {
  TEV_BASE_MODE::Cancel();
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Chosen and never confirmed, or confirmed: the set goes out of the
  // selection either way.
  std::vector<TEV_ENTITY*> chosen = edit_ ? CuttingSet() : AdoptSelection();
  for (TEV_ENTITY* entity : chosen)
    if (entity->Selected()) entity->Deselect(true);
  window.Screen().EndDraw();
  set_.clear();
  if (edit_) {
    edit_->PurgeUnusedNodes();
    edit_->Commit();
    edit_.reset();
    window.RebuildSelectionLists();  // no purged node stays in the window's list
  }
  finished = true;
}
