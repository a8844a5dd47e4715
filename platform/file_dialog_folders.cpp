/*
 * Wraps the file dialog in two optional callbacks kept in one shared record: start runs before it,
 * chosen after a success.
 */
#include "platform/file_dialog_folders.h"

#include <utility>

namespace {

TevFileDialogFolders& Installed() {
  static TevFileDialogFolders folders;
  return folders;
}

}  // namespace

void TevSetFileDialogFolders(TevFileDialogFolders folders) { Installed() = std::move(folders); }

bool TevChooseFile(TevFileDialogSpec spec, std::string* path) {
  const TevFileDialogFolders& folders = Installed();
  if (spec.folder.empty() && folders.start) spec.folder = folders.start();
  // An accepted dialog that leaves the path empty counts as cancelled.
  if (!TevUI().ChooseFile(spec, path) || path->empty()) return false;
  if (folders.chosen) folders.chosen(*path);
  return true;
}
