/*
 * Carries a window's drawing through loading, saving, closing, regeneration and undo, for a
 * story's borrowed drawing or a general drawing owned here. storyKind_ picks the file kind, the
 * save route and the regeneration; story_ may be null even for the story kind, so it is tested
 * separately. Loading and the working-mode toggle both end up in Regenerate, which rebuilds the
 * geometry and then tells the drawing's listeners once.
 */
#include "view/window_document.h"

#include "core/messages.h"
#include "core/save_file_dialog.h"
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/entity_types.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "view/drawing_extents.h"
#include "view/drawing_file.h"
#include "view/graph_window.h"
#include "view/message_box_policy.h"
#include "view/project_save.h"

namespace {

// The story `step` places from this one in the project's list (top story
// first), or null.
TevStory* NeighbourStory(TevStory* story, int step) {
  TevProject* project = story ? story->Project() : nullptr;
  if (!project) return nullptr;
  // The list runs from the top story down, so from index 2 a step of -1 gives the story above, at
  // index 1. The sum is not range-checked here: the top story's -1 goes to GetStory as it is.
  int index = project->IndexOf(story);
  return index < 0 ? nullptr : project->GetStory(index + step);
}

}  // namespace

TevWindowDocument::TevWindowDocument(CTevGraphWindow& window, TevDrawing& drawing, TevStory* story)
    : window_(window), drawing_(&drawing), story_(story), storyKind_(true) {}

// drawing_ takes its pointer from ownDrawing_, which works because the class declares ownDrawing_
// first and members are initialised in declaration order.
TevWindowDocument::TevWindowDocument(CTevGraphWindow& window)
    : window_(window),
      ownDrawing_(std::make_unique<TevDrawing>()),
      drawing_(ownDrawing_.get()),
      story_(nullptr),
      storyKind_(false) {
  drawing_->SetStory(false);
}

// Defined here, where TevDrawing is a complete type, because the unique_ptr that owns it cannot
// delete a type the header only declares.
TevWindowDocument::~TevWindowDocument() = default;

// -- the file

bool TevWindowDocument::Load(const std::string& path, bool report) {
  int kind = storyKind_ ? TEV_DRAWING_FILE_STORY : TEV_DRAWING_FILE_GENERAL;
  if (!TevReadDrawingFile(path, kind, *drawing_, window_.Aids(), drawingTitle_, report)) return false;
  window_.ApplyViewState();
  if (story_) window_.SetTitle(story_->Name());
  else if (!storyKind_) window_.SetTitle(drawingTitle_ + " [" + path + "]");
  // Links are repaired before the regeneration, which builds geometry from the drawing as it then
  // stands. The view starts at the limits last, dropping zoom entries from before the load.
  if (storyKind_) TevRepairLinksAfterLoad(*drawing_);
  Regenerate(*drawing_);
  window_.Viewport().StartAtLimits();
  return true;
}

bool TevWindowDocument::Save(const std::string& path, bool report, TevSaveGroup* group) {
  TevComputeExtents(*drawing_);
  int kind = storyKind_ ? TEV_DRAWING_FILE_STORY : TEV_DRAWING_FILE_GENERAL;
  std::string title = story_ ? story_->Name() : drawingTitle_;
  return TevWriteDrawingFile(path, kind, *drawing_, window_.Aids(), title,
                             report ? &TevMessageBoxes() : nullptr, group);
}

bool TevWindowDocument::SaveGeneralDrawing() {
  if (storyKind_) return false;
  std::string path;
  if (!TevAskSaveFile(TEV_STR_SAVE_GENERAL_DRAWING, TEV_STR_GENERAL_DRAWING_FILTER, "gcm", &path)) return false;
  if (!Save(path, true)) return false;
  // Name, title and saved mark change only after the write succeeded, so a cancelled dialog or a
  // failed write leaves the document modified under its old name.
  fileName_ = path;
  window_.SetTitle(drawingTitle_ + " [" + path + "]");
  drawing_->UndoList().MarkSaved();
  return true;
}

// -- closing

bool TevWindowDocument::QueryClose(bool* closeCancelled, bool automaticSave) {
  if (window_.Hidden() || !drawing_->UndoList().IsModified()) return true;
  std::string text;
  TevFormatStringId(text, TEV_STR_DRAWING_CHANGED, window_.Title().c_str());
  switch (TevMessageBoxText(text, TEV_MB_YESNOCANCEL | TEV_MB_ICONQUESTION)) {
    case TEV_IDYES: {
      *closeCancelled = false;
      bool saved = storyKind_ ? SaveProject(closeCancelled, automaticSave) : SaveGeneralDrawing();
      // A cancel inside the save refuses the close even if the save returned true, and a plain
      // failure is reported as a cancel too, so the window stays open with its changes.
      if (!saved || *closeCancelled) {
        *closeCancelled = true;
        return false;
      }
      if (!automaticSave) drawing_->UndoList().MarkSaved();
      return true;
    }
    case TEV_IDNO:
      return true;
    default:
      *closeCancelled = true;
      return false;
  }
}

bool TevWindowDocument::SaveProject(bool* closeCancelled, bool automaticSave) {
  // A general drawing has no story, hence no project, and gets false here.
  TevProject* project = story_ ? story_->Project() : nullptr;
  return project && TevSaveProjectWithStories(*project, closeCancelled, automaticSave);
}

// -- regeneration and the working mode

void TevWindowDocument::AddAnalysisOverlay(std::function<void(TevDrawingView&)> paint) {
  window_.AddAnalysisOverlay(std::move(paint));
}

void TevWindowDocument::Regenerate(TevDrawing& drawing) {
  // A hidden window draws nothing: it never takes a canvas.
  const bool shown = !window_.Hidden();
  if (shown) window_.Screen().BeginDraw();
  // What an analysis drew over the drawing belonged to the drawing as it was.
  window_.ClearAnalysisOverlays();
  if (storyKind_) TevRegenerateStory(drawing);
  else TevRegenerateGeneralDrawing(drawing);
  // Lifted before the change is told, so listeners that ask find painting allowed again and the
  // geometry complete.
  paintingSuppressed_ = false;
  TevDrawingChange change;
  change.cause = TevChangeCause::Regeneration;
  change.whole = true;
  drawing.TellChange(std::move(change));
  if (shown) window_.Screen().EndDraw();
}

void TevWindowDocument::ToggleWorkingMode(TevDrawing& drawing) {
  TevProjectCounters& counters = drawing.Counters();
  // Any mode other than architectural switches to architectural, not formwork alone.
  counters.workingMode =
      counters.workingMode == TEV_MODE_ARCHITECTURAL ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL;
  Regenerate(drawing);
}

void TevWindowDocument::EnterWorkingMode(int mode) {
  if (story_) window_.SetTitle(story_->WindowTitle());
  std::vector<GeoPoint2>& points = window_.Snapper().ReferencePoints();
  // Both lists are emptied for every mode, so references from an earlier formwork plan cannot
  // linger. With no story above to borrow, they stay empty.
  referenceSegments_.clear();
  points.clear();
  if (mode != TEV_MODE_FORMWORK) {
    window_.Modes().SetLastCommand(0);
    return;
  }
  UseNeighbourStory(TevNeighbourStory::kAbove,
                    [&](TevDrawing& above) { TevCollectFormworkReferences(above, referenceSegments_, points); });
}

// -- undo

void TevWindowDocument::Undo() {
  TevWaitCursor wait;
  // Older actions still redraw what they restore: with pens chosen afresh.
  window_.Screen().ReleaseGdiObjects();
  drawing_->UndoList().Undo();
}

void TevWindowDocument::Redo() {
  window_.Screen().ReleaseGdiObjects();
  drawing_->UndoList().Redo();
}

// -- the neighbouring stories

bool TevWindowDocument::UseNeighbourStory(TevNeighbourStory which, const std::function<void(TevDrawing&)>& use) {
  TevStory* story = NeighbourStory(story_, which == TevNeighbourStory::kAbove ? -1 : +1);
  // The drawing is only on loan: it is handed back as soon as the use returns, so the callback
  // must not keep the reference.
  if (!story || !story->BorrowDrawing()) return false;
  use(*story->Drawing());
  story->ReturnDrawing();
  return true;
}
