/*
 * Holds the pointer to the one installed cache and the loader behind it: a request by name goes to
 * the installed cache, which calls the loader.
 */
#include "model/dio_symbol_cache.h"

#include "core/plain_file_name.h"
#include "core/program_directory.h"

namespace {
TevDioSymbolCache* installedDioSymbols = nullptr;
}

TevDioDefinition* TevDioSymbolCache::Get(const std::string& name) {
  return cache_.Get(name, TevLoadDioDefinition);
}

std::unique_ptr<TevDioDefinition> TevLoadDioDefinition(const std::string& name) {
  // A name from a drawing or a settings block must not lead out of the folder.
  if (!TevIsPlainFileName(name) || name.size() > TEV_DIO_NAME_MAX) return nullptr;
  return TevReadDioFile(TevProgramDirectory() + "\\WINDOW\\" + name, name);
}

TevDioSymbolCache* TevInstalledDioSymbols() { return installedDioSymbols; }

TevDioSymbolCache* TevSetDioSymbols(TevDioSymbolCache* cache) {
  TevDioSymbolCache* previous = installedDioSymbols;
  // Only the pointer changes: neither cache is freed, and the caller can install the previous one
  // again later.
  installedDioSymbols = cache;
  return previous;
}

TevDioDefinition* TevGetDioDefinition(const std::string& name) {
  return installedDioSymbols ? installedDioSymbols->Get(name) : nullptr;
}
