/*
 * Carries the three settings records from a file to the program: construct, Read, then Apply.
 */
#include "model/stored_settings.h"

#include "model/binary_file.h"
#include "model/program_settings.h"

TevStoredSettings::TevStoredSettings()
    : general(std::make_unique<TevGeneralSettings>(TevGS())),
      structural(std::make_unique<TevStructSettings>(TevSS())),
      pens(std::make_unique<TevPenTable>(TevPens())) {}

TevStoredSettings::~TevStoredSettings() = default;
// A moved-from object holds null pointers and must not be read into or applied.
TevStoredSettings::TevStoredSettings(TevStoredSettings&&) noexcept = default;
TevStoredSettings& TevStoredSettings::operator=(TevStoredSettings&&) noexcept = default;

// The chain stops at the first failure, with earlier records already overwritten in this copy.
bool TevStoredSettings::Read(TEV_FILE& file) {
  return general->Read(file) && TevLoadStructSettings(*structural, file) && pens->Load(file);
}

void TevStoredSettings::Apply() const {
  TevGS() = *general;
  TevSS() = *structural;
  TevPens() = *pens;
}
