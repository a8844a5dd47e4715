#include "model/program_settings.h"

#include "model/general_settings.h"
#include "model/pen_table.h"

TevGeneralSettings& TevGS() {
  static TevGeneralSettings settings;
  return settings;
}

TevStructSettings& TevSS() {
  static TevStructSettings settings = [] {
    TevStructSettings block;
    TevBuildStructSettings(block);
    return block;
  }();
  return settings;
}

TevPenTable& TevPens() {
  static TevPenTable pens;
  return pens;
}

void TevResetProgramSettings() {
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
}
