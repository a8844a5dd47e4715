// The close question of a drawing window and the save of its story's
// project.
#include "core/messages.h"
#include "core/save_file_dialog.h"
#include "platform/user_interface.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "view/graph_window.h"

namespace {

constexpr int kProjectFilter = 21460;      // "Proje Dosyaları (*.prj)|*.prj|"
constexpr int kSaveProjectTitle = 21500;  // "Proje Kaydet"

}  // namespace

bool CTevGraphWindow::QueryClose(bool* closeCancelled, bool automaticSave) {
  if (hidden_ || !IsModified()) return true;
  std::string text;
  TevFormatStringId(text, TEV_STR_DRAWING_CHANGED, title_.c_str());
  switch (TevMessageBoxText(text, TEV_MB_YESNOCANCEL | TEV_MB_ICONQUESTION)) {
    case TEV_IDYES: {
      *closeCancelled = false;
      bool saved = IsStoryWindow() ? SaveProject(closeCancelled, automaticSave) : SaveGeneralDrawing();
      if (!saved || *closeCancelled) {
        *closeCancelled = true;
        return false;
      }
      if (!automaticSave) MarkSaved();
      return true;
    }
    case TEV_IDNO:
      return true;
    default:
      *closeCancelled = true;
      return false;
  }
}

bool CTevGraphWindow::SaveProject(bool* closeCancelled, bool automaticSave) {
  TevProject* project = story_ ? story_->Project() : nullptr;
  if (!project) return false;
  if (project->FilePath().empty()) {
    std::string path;
    if (!TevAskSaveFile(kSaveProjectTitle, kProjectFilter, "PRJ", &path)) {
      *closeCancelled = true;
      return false;
    }
    project->SetFilePath(path);  // kept whole, however long
  }
  if (!project->Save(project->FilePath(), true)) return false;  // reported by the save
  // An automatic save writes a copy elsewhere: the drawings still differ
  // from the project's own files.
  if (automaticSave) return true;
  for (int i = 0; i < project->StoryCount(); ++i)
    if (TevDrawing* drawing = project->GetStory(i)->Drawing()) drawing->UndoList().MarkSaved();
  return true;
}
