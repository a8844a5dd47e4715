// Feeds arbitrary bytes to the reader of a save's journal, the file an
// open trusts to finish a broken-off save. Every input must be read or
// refused without reading out of bounds; one that is read must be exactly
// what the writer makes of the entries read.
//
// Needs: tev_core (and through it tev_platform).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/save_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<TevSaveJournalEntry> entries;
  if (!TevDecodeSaveJournal(bytes, &entries)) {
    if (!entries.empty()) std::abort();
    return 0;
  }
  if (TevEncodeSaveJournal(entries) != bytes) std::abort();
  for (const TevSaveJournalEntry& entry : entries)
    if (!TevIsJournalName(entry.target)) std::abort();
  return 0;
}
