/*
 * Hands out library records by file name. A request goes to the installed cache, which runs the
 * loader on a miss; with no cache installed, the loader runs on each request. The loader checks
 * both names, builds the path and lets the record read it.
 */
#include "model/library_cache.h"

#include "core/native_path.h"
#include "core/plain_file_name.h"
#include "core/program_directory.h"

namespace {
TevLibraryCache* installedLibraryCache = nullptr;
}

const TevLibraryData* TevLibraryCache::Get(const std::string& name, const std::string& group) {
  return cache_.Get(name, [&group](const std::string& key) { return TevLoadLibraryObject(key, group); });
}

std::string TevLibraryFolderPath(const std::string& fileName) {
  if (!TevIsPlainFileName(fileName)) return {};
  return TevResolvePath(TevProgramDirectory() + "\\KTP\\" + fileName);
}

std::unique_ptr<TevLibraryData> TevLoadLibraryObject(const std::string& name, const std::string& group) {
  // An empty group passes; only a group that is given must be a bare file name.
  if (name.size() > TEV_LIBRARY_FILE_NAME_MAX || group.size() > TEV_LIBRARY_FILE_NAME_MAX) return nullptr;
  if (!group.empty() && !TevIsPlainFileName(group)) return nullptr;
  std::string path = TevLibraryFolderPath(name);
  if (path.empty()) return nullptr;
  auto object = std::make_unique<TevLibraryData>();
  if (!object->Load(path)) return nullptr;
  object->fileName = name;
  object->groupName = group;
  return object;
}

TevLibraryCache* TevInstalledLibraryCache() { return installedLibraryCache; }

TevLibraryCache* TevSetLibraryCache(TevLibraryCache* cache) {
  TevLibraryCache* previous = installedLibraryCache;
  installedLibraryCache = cache;
  return previous;
}

const TevLibraryData* TevGetLibraryObject(const std::string& name, const std::string& group) {
  if (installedLibraryCache) return installedLibraryCache->Get(name, group);
  // Each read without a cache replaces this record, so the pointer from the call before is no
  // longer valid, even when the new read fails.
  static std::unique_ptr<TevLibraryData> uncached;
  uncached = TevLoadLibraryObject(name, group);
  return uncached.get();
}
