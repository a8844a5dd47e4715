/*
 * Fills the program's copy buffer from a selection or from the drawing's contour. The keyword's
 * variant settles the path in the constructor: the contour variant finishes inside Begin, while
 * the others go through selection, OnSelectionDone and then a base point. OnSelectionDone widens
 * the selection by its linked entities and keeps handles, which Picked resolves when TakeCopy
 * hands them to the buffer. wantBasePoint_ separates the two phases, and both clicks that can end
 * the second phase go through TakeCopy.
 */
#include "tools/copy_mode.h"

#include <memory>
#include <unordered_set>

#include "core/prompt_line.h"
#include "core/messages.h"
#include "model/entity_dependents.h"
#include "model/block_file.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind.h"
#include "model/entity_registry.h"
#include "platform/file_dialog_folders.h"
#include "tools/tool_prompts.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

bool CopyModeIsAnimationPath(const TEV_ENTITY& entity) {
  return TevKindFact(entity, &TevKindCode::animationPath, false);
}

}  // namespace

// Walks the links with a work list instead of recursion. An entity is put on the list only when
// its insertion into seen succeeds, so one reached by several links is taken once and links that
// form a ring still end.
std::vector<TEV_ENTITY*> TevEntitiesToCopy(const TevDrawing& drawing, const std::vector<TEV_ENTITY*>& selected) {
  std::vector<TEV_ENTITY*> taken;
  std::unordered_set<const TEV_ENTITY*> seen;
  std::vector<TEV_ENTITY*> waiting;
  for (TEV_ENTITY* entity : selected)
    if (!CopyModeIsAnimationPath(*entity) && seen.insert(entity).second) waiting.push_back(entity);
  while (!waiting.empty()) {
    TEV_ENTITY* entity = waiting.back();
    waiting.pop_back();
    // Entities found through links pass through here too, so their own children and dependent
    // parents are followed in turn.
    taken.push_back(entity);
    // A stray handle, or one of another drawing, names nothing here.
    for (int32_t handle : entity->children)
      if (TEV_ENTITY* child = drawing.GetEntityById(handle))
        if (!CopyModeIsAnimationPath(*child) && seen.insert(child).second) waiting.push_back(child);
    // The parents that exist only for it (a stair's edges) go with it.
    for (TEV_ENTITY* parent : TevWithDependentParents({entity}))
      if (parent != entity && seen.insert(parent).second) waiting.push_back(parent);
  }
  return taken;
}

TEV_COPY_MODE::TEV_COPY_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  // A word other than FILE or CONTOUR, or none, gives the plain copy command.
  std::string variant = TevModeWord(1, keyword);
  toFile_ = variant == "FILE";
  commandId = variant == "CONTOUR" ? TEV_CMD_COPY_CONTOUR : toFile_ ? TEV_CMD_COPY_FILE : TEV_CMD_COPY;
}

void TEV_COPY_MODE::Begin() {
  if (commandId == TEV_CMD_COPY_CONTOUR) {
    TevProgramCopyBuffer().SetCopiedContour(View()->Drawing().Contour());
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_PICK_TO_COPY);
  BeginSelect({});
}

void TEV_COPY_MODE::OnSelectionDone() {
  CTevGraphWindow& window = *View();
  const std::vector<TEV_ENTITY*> selected = AdoptSelection();
  picked_.clear();
  window.Screen().BeginDraw();
  // The links are followed now, but the entities are looked up again at the base point; one
  // deleted in the meantime is left out of the copy.
  for (TEV_ENTITY* entity : TevEntitiesToCopy(window.Drawing(), selected)) picked_.push_back(entity->handle);
  // Only what the user selected is deselected; entities added through links were not marked by
  // this mode.
  for (TEV_ENTITY* entity : selected) entity->Deselect(true);
  window.Screen().EndDraw();
  window.RebuildSelectionLists();
  wantBasePoint_ = true;
  cursorId = TEV_BASE_POINT_CURSOR;
  SetCursor();
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
}

std::vector<TEV_ENTITY*> TEV_COPY_MODE::Picked() const {
  std::vector<TEV_ENTITY*> entities;
  for (int32_t handle : picked_)
    if (TEV_ENTITY* entity = View()->Drawing().GetEntityById(handle)) entities.push_back(entity);
  return entities;
}

void TEV_COPY_MODE::TakeCopy(const GeoPoint2& basePoint) {
  TevProgramCopyBuffer().Copy(View()->Drawing(), Picked(), basePoint);
  picked_.clear();
  wantBasePoint_ = false;
  finished = true;
}

void TEV_COPY_MODE::FirstPoint() {
  // A click that arrives before the selection is done must not copy, since picked_ has not been
  // filled yet.
  if (!wantBasePoint_) return;
  TevCopyBuffer& buffer = TevProgramCopyBuffer();
  TakeCopy(current);
  buffer.SetFromGeneralDrawing(!View()->Drawing().IsStory());
  if (!toFile_) return;
  TevFileDialogSpec spec;
  spec.save = true;
  TevLoadStringId(spec.title, TEV_STR_BLOCK_SAVE_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_BLOCK_FILE_FILTER);
  spec.defaultExtension = "BLK";
  std::string path;
  // The buffer is filled before the dialog opens, so when no file is chosen the copy can still be
  // pasted and only the file is missing.
  if (TevChooseFile(spec, &path)) TevWriteBlockFile(buffer, path, View()->UserPolicy());
}

// In the base point phase this copies by (0, 0) and opens no file dialog, also for the FILE
// variant.
void TEV_COPY_MODE::RightButton() {
  if (!wantBasePoint_) {
    TEV_BASE_MODE::RightButton();
    finished = true;
    return;
  }
  // The general-drawing flag stays as the last copy by a base point left it.
  TakeCopy({0, 0});
}

void TevRegisterCopyMode() {
  TevRegisterModeClass("TEV_COPY_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_COPY_MODE>(&window, keyword);
  });
}
