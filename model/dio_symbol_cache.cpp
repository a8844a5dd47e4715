#include "model/dio_symbol_cache.h"

#include "model/dio_files.h"

namespace {
TevDioSymbolCache* installedDioSymbols = nullptr;
}

TevDioDefinition* TevDioSymbolCache::Get(const std::string& name) {
  return cache_.Get(name, TevLoadDioDefinition);
}

std::unique_ptr<TevDioDefinition> TevLoadDioDefinition(const std::string& name) {
  std::string path = TevDioFolderPath(name);
  if (path.empty() || name.size() > TEV_DIO_NAME_MAX) return nullptr;
  return TevReadDioFile(path, name);
}

TevDioSymbolCache* TevInstalledDioSymbols() { return installedDioSymbols; }

TevDioSymbolCache* TevSetDioSymbols(TevDioSymbolCache* cache) {
  TevDioSymbolCache* previous = installedDioSymbols;
  installedDioSymbols = cache;
  return previous;
}

TevDioDefinition* TevGetDioDefinition(const std::string& name) {
  return installedDioSymbols ? installedDioSymbols->Get(name) : nullptr;
}
