#pragma once
// The program-wide settings records as a file holds them (the settings
// file, a project file), read aside so that nothing in force changes until
// the whole file has read cleanly and the caller decides to take them.
#include <memory>

#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/structural_settings.h"

class TEV_FILE;

struct TevStoredSettings {
  // Copies of the records in force.
  TevStoredSettings();
  ~TevStoredSettings();
  TevStoredSettings(TevStoredSettings&&) noexcept;
  TevStoredSettings& operator=(TevStoredSettings&&) noexcept;

  // The three records in their stored order; false on a short or bad file.
  bool Read(TEV_FILE& file);
  // Makes them the program-wide records.
  void Apply() const;

  std::unique_ptr<TevGeneralSettings> general;
  std::unique_ptr<TevStructSettings> structural;
  std::unique_ptr<TevPenTable> pens;
};
