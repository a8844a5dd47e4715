/*
 * Fills a save-mode dialog spec from two string-table entries and the extension, then passes back
 * the chooser's answer.
 */
#include "core/save_file_dialog.h"

#include "core/messages.h"
#include "platform/file_dialog_folders.h"

bool TevAskSaveFile(int titleId, int filterId, const std::string& extension, std::string* path) {
  TevFileDialogSpec spec;
  spec.save = true;
  TevLoadStringId(spec.title, titleId);
  TevLoadStringId(spec.filter, filterId);
  spec.defaultExtension = extension;
  return TevChooseFile(spec, path);
}
