#include "view/project_save.h"

#include <string>

#include "core/save_file_dialog.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "view/message_box_policy.h"

namespace {

constexpr int kProjectFilter = 21460;     // "Proje Dosyaları (*.prj)|*.prj|"
constexpr int kSaveProjectTitle = 21500;  // "Proje Kaydet"

}  // namespace

bool TevSaveProjectWithStories(TevProject& project, bool* closeCancelled, bool automaticSave) {
  std::string path = project.FilePath();
  if (path.empty() && !TevAskSaveFile(kSaveProjectTitle, kProjectFilter, "PRJ", &path)) {
    *closeCancelled = true;
    return false;
  }
  // An unnamed project takes the name (kept whole, however long) only when
  // the save succeeds; a failure is reported by the save.
  bool modified = project.Modified();
  if (!project.Save(path, true, TevMessageBoxes())) return false;
  // An automatic save writes a copy elsewhere: the project and its drawings
  // still differ from their own files.
  if (automaticSave) {
    project.SetModified(modified);
    return true;
  }
  for (int i = 0; i < project.StoryCount(); ++i)
    if (TevDrawing* drawing = project.GetStory(i)->Drawing()) drawing->UndoList().MarkSaved();
  return true;
}
