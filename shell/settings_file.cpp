#include "shell/settings_file.h"

#include <memory>

#include "model/binary_file.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"

bool TevReadSettingsFile(const std::string& path, bool report, std::string* workingFolder) {
  TEV_FILE file(path, TEV_FILE_READ, TevFileHeader(TEV_KIND_SETTINGS), report);
  if (file.Failed()) return false;
  // Everything is read aside first, so a file cut short leaves the
  // settings as they were rather than half replaced.
  std::string folder;
  auto general = std::make_unique<TevGeneralSettings>(TevGS());
  auto structural = std::make_unique<TevStructSettings>(TevSS());
  auto pens = std::make_unique<TevPenTable>(TevPens());
  bool read = file.ReadString(folder, TEV_WORKING_FOLDER_MAX + 1) && general->Read(file) &&
              TevLoadStructSettings(*structural, file) && pens->Load(file);
  file.Close();
  if (!read) return false;
  *workingFolder = folder;
  TevGS() = *general;
  TevSS() = *structural;
  TevPens() = *pens;
  return true;
}

bool TevWriteSettingsFile(const std::string& path, const std::string& workingFolder) {
  TEV_FILE file(path, TEV_FILE_WRITE, TevFileHeader(TEV_KIND_SETTINGS), false);
  if (file.Failed()) return false;
  const std::string& folder =
      workingFolder.size() <= TEV_WORKING_FOLDER_MAX ? workingFolder : std::string();
  file.WriteString(folder);
  TevGS().Write(file);
  TevSaveStructSettings(TevSS(), file);
  TevPens().Save(file);
  return file.Close();
}
