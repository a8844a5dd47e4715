/*
 * Loads and stores the program settings as one sequential file, so reader and writer must keep the
 * same order: the working folder first, then the settings records. Loading is all or nothing, and
 * storing takes its result from closing the file.
 */
#include "shell/settings_file.h"

#include "model/binary_file.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/stored_settings.h"
#include "view/message_box_policy.h"

bool TevReadSettingsFile(const std::string& path, bool report, std::string* workingFolder) {
  TEV_FILE file(path, TEV_FILE_READ, TevFileHeader(TEV_KIND_SETTINGS), report ? &TevMessageBoxes() : nullptr);
  if (file.Failed()) return false;
  // Everything is read aside first, so a file cut short leaves the
  // settings as they were rather than half replaced.
  std::string folder;
  TevStoredSettings settings;
  // The limit passed is 260, one more than the longest folder the writer puts out.
  bool read = file.ReadString(folder, TEV_WORKING_FOLDER_MAX + 1) && settings.Read(file);
  file.Close();
  if (!read) return false;
  *workingFolder = folder;
  settings.Apply();
  return true;
}

bool TevWriteSettingsFile(const std::string& path, const std::string& workingFolder, bool report) {
  TEV_FILE file(path, TEV_FILE_WRITE, TevFileHeader(TEV_KIND_SETTINGS), nullptr);
  // The conditional yields a temporary string, which the const reference keeps alive to the end of
  // the function.
  const std::string& folder =
      workingFolder.size() <= TEV_WORKING_FOLDER_MAX ? workingFolder : std::string();
  file.WriteString(folder);
  TevGS().Write(file);
  TevSaveStructSettings(TevSS(), file);
  TevPens().Save(file);
  bool written = file.Close();
  if (!written && report) file.ReportFailure(TevMessageBoxes());
  return written;
}
