/*
 * Compares no files: a modified project or undo list means no match, and a story without a drawing
 * is passed over.
 */
#include "shell/open_project.h"

#include "model/drawing.h"
#include "model/story.h"
#include "model/undo_list.h"

bool TevOpenProject::MatchesStoryFiles() const {
  if (project_->Modified()) return false;
  for (int i = 0; i < project_->StoryCount(); ++i) {
    TevDrawing* drawing = project_->GetStory(i)->Drawing();
    if (drawing && drawing->UndoList().IsModified()) return false;
  }
  return true;
}
