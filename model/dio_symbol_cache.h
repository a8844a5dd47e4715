#pragma once
// The door and window symbols in use: each file of the WINDOW folder is
// read once and kept until the owner frees the cache. The application owns
// the cache and installs it at start; a door or window asks the installed
// one for its symbol, and without one installed (headless use) it has none.
#include <cstddef>
#include <memory>
#include <string>

#include "core/named_cache.h"
#include "model/dio_definition.h"

class TevDioSymbolCache {
 public:
  // The definition read from that name (exact, case counts); on a miss it
  // is read and kept. Null when the file does not read; the next request
  // tries again.
  TevDioDefinition* Get(const std::string& name);
  size_t Count() const { return cache_.Count(); }
  void Clear() { cache_.Clear(); }

 private:
  TevNamedCache<TevDioDefinition> cache_;
};

// Reads the symbol file of that name in the WINDOW folder of the program
// directory; the caller owns the result. Null for a name that is not a
// plain file name or that is longer than a definition holds, and for a
// file that does not read.
std::unique_ptr<TevDioDefinition> TevLoadDioDefinition(const std::string& name);

// The cache in use, or null while none is installed.
TevDioSymbolCache* TevInstalledDioSymbols();
// Installs the cache (null: none); returns the one installed before.
TevDioSymbolCache* TevSetDioSymbols(TevDioSymbolCache* cache);
// The definition from the installed cache; null with none installed.
TevDioDefinition* TevGetDioDefinition(const std::string& name);
