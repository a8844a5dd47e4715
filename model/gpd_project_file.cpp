#include "model/gpd_project_file.h"

#include <vector>

#include "model/binary_file.h"
#include "model/gpd_file.h"
#include "model/project.h"
#include "model/story.h"
#include "model/user_policy.h"

bool TevLoadGpdFile(const std::string& path, TevProject& project, TevUserPolicy& policy) {
  GPD_FILE gpd(path, GPD_FILE_READ);
  std::string first;
  if (!gpd.IsOpen()) {
    TevTellFileFailure(policy, TEV_STR_FILE_DAMAGED, path, TevNoticeKind::kError);
    return false;
  }
  if (!gpd.ReadLine(first) || first != GPD_FILE_SIGNATURE) {
    TevTellFileFailure(policy, TEV_STR_FILE_UNREADABLE, path, TevNoticeKind::kInformation);
    return false;
  }
  bool ok = project.ReadGpd(gpd) && !gpd.Failed();
  gpd.Close();
  if (!ok) TevTellFileFailure(policy, TEV_STR_FILE_DAMAGED, path, TevNoticeKind::kError);
  return ok;
}

bool TevSaveGpdFile(TevProject& project, const std::string& path, TevUserPolicy& policy) {
  // Every drawing is had before the file is begun, so a story whose
  // drawing cannot be read leaves the old file as it was.
  std::vector<TevStory*> opened;  // loaded for the write
  std::string detail, refusal;
  bool ok = true;
  for (int i = 0; ok && i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    if (story->HasDrawing()) continue;
    ok = story->LoadDrawing();
    if (ok) opened.push_back(story);
  }
  if (ok) {
    GPD_FILE gpd(path, GPD_FILE_WRITE);
    gpd.WriteLine(GPD_FILE_SIGNATURE);
    ok = project.WriteGpd(gpd);
    ok = ok && gpd.Close();  // a file the project could not fill is not committed
    detail = gpd.FailureDetail();
    refusal = gpd.Refusal();
  }
  for (TevStory* story : opened) story->DropDrawing();
  if (ok) return true;
  if (!refusal.empty()) policy.Tell({TEV_STR_FILE_ENTITY_UNSTORABLE, refusal, TevNoticeKind::kError});
  else TevTellFileFailure(policy, TEV_STR_FILE_NOT_WRITTEN, path, TevNoticeKind::kError, detail);
  return false;
}
