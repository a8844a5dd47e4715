#pragma once
// The library objects in use: each object file of the KTP folder is read
// once per run and kept until the owner frees the cache. The application
// owns the cache and installs it at start; a library object asks the
// installed one, and without one installed (headless use) it reads the
// file itself. Placed objects copy the record; nobody changes a cached one.
#include <cstddef>
#include <memory>
#include <string>

#include "core/named_cache.h"
#include "model/library_data.h"

class TevLibraryCache {
 public:
  // The object read under that file name (exact, case counts); on a miss
  // it is read with the group name and kept. Null when it does not read;
  // the next request tries again.
  const TevLibraryData* Get(const std::string& name, const std::string& group);
  size_t Count() const { return cache_.Count(); }
  void Clear() { cache_.Clear(); }

 private:
  TevNamedCache<TevLibraryData> cache_;
};

// Reads the object file of that name in the KTP folder of the program
// directory (folder and file found without regard to case), the two names
// copied in; the caller owns the result. Null for a name or group that is
// not a bare file name or is longer than a record keeps, and for a file
// that does not read.
std::unique_ptr<TevLibraryData> TevLoadLibraryObject(const std::string& name, const std::string& group);
// The path of a file of the KTP folder; empty for a name that is not a
// bare file name.
std::string TevLibraryFolderPath(const std::string& fileName);

// The cache in use, or null while none is installed.
TevLibraryCache* TevInstalledLibraryCache();
// Installs the cache (null: none); returns the one installed before.
TevLibraryCache* TevSetLibraryCache(TevLibraryCache* cache);
// The object from the installed cache; without one, a record read for the
// caller alone, kept until the next such read. Null when it does not read.
const TevLibraryData* TevGetLibraryObject(const std::string& name, const std::string& group);
