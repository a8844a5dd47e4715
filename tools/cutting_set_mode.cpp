#include "tools/cutting_set_mode.h"

#include <algorithm>
#include <cstddef>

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
  setEntities_ = AdoptSelection();  // the selection's entities stand in the list as it is now
  for (TEV_ENTITY* entity : setEntities_) set_.push_back(entity->handle);
  setSeen_ = View()->Drawing().Entities()->changes;
  setKnown_ = true;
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

bool TEV_CUTTING_SET_MODE::SetLooksCurrent() const {
  return setKnown_ && setEntities_.size() == set_.size() && setSeen_ == View()->Drawing().Entities()->changes;
}

std::vector<TEV_ENTITY*> TEV_CUTTING_SET_MODE::CuttingSet() const {
  if (!SetLooksCurrent()) {
    TevDrawing& drawing = View()->Drawing();
    setEntities_.clear();
    for (int32_t handle : set_) setEntities_.push_back(drawing.GetEntityById(handle));
    setSeen_ = drawing.Entities()->changes;
    setKnown_ = true;
  }
  std::vector<TEV_ENTITY*> set;
  for (TEV_ENTITY* entity : setEntities_)
    if (entity) set.push_back(entity);
  return set;
}

void TEV_CUTTING_SET_MODE::LeaveSet(int32_t handle) {
  for (size_t i = set_.size(); i-- > 0;)
    if (set_[i] == handle) {
      set_.erase(set_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < setEntities_.size()) setEntities_.erase(setEntities_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TEV_CUTTING_SET_MODE::FirstPoint() {
  if (!edit_) return;
  TEV_ENTITY* object = View()->PickEntityAt(current, worked_);
  if (!object) return;
  CuttingSet();  // the set's entities as the list stands before the work
  if (!WorkOn(*object, current)) {
    TevShowPrompt(TEV_STR_NO_INTERSECTION);
    return;
  }
  edit_->Refresh();  // the window shows the pieces while the run goes on
  // The work took out only the object, which left the set, and added its
  // pieces: the rest of the set stands where it stood.
  setSeen_ = View()->Drawing().Entities()->changes;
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
  setKnown_ = false;
  if (edit_) {
    edit_->PurgeUnusedNodes();
    edit_->Commit();
    edit_.reset();
    window.RebuildSelectionLists();  // no purged node stays in the window's list
  }
  finished = true;
}
