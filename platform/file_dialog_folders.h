#pragma once
// Where the program's file dialogs open. The frame knows the project and
// the folder last used, so it installs both ends; every dialog goes through
// TevChooseFile, so one whose caller names no folder opens where the file
// commands' dialogs do.
#include <functional>
#include <string>

#include "platform/user_interface.h"

struct TevFileDialogFolders {
  // The folder a dialog naming none opens in; empty: the desktop's choice.
  std::function<std::string()> start;
  // Told the path of every file chosen.
  std::function<void(const std::string&)> chosen;
};

// Installs the folders; an empty record removes them.
void TevSetFileDialogFolders(TevFileDialogFolders folders);

// Runs TevUI().ChooseFile with the start folder filled in when the dialog
// record names none; false when cancelled.
bool TevChooseFile(TevFileDialogSpec spec, std::string* path);
