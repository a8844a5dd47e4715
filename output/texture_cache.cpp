/*
 * Puts a loading step in front of a named cache and holds the pointer to the installed one. That
 * pointer owns nothing, so it has to be replaced before its cache is destroyed.
 */
#include "output/texture_cache.h"

namespace {
TevTextureCache* installedTextureCache = nullptr;
}

TevTexture* TevTextureCache::Get(const std::string& path,
                                 const std::function<std::unique_ptr<TevTexture>()>& load) {
  return cache_.Get(path, [&](const std::string&) {
    std::unique_ptr<TevTexture> texture = load();
    // A failed texture is handed on as null and freed when the lambda ends.
    return texture && !texture->failed ? std::move(texture) : nullptr;
  });
}

bool TevTextureCache::Holds(const TevTexture* texture) const { return cache_.Holds(texture); }

TevTextureCache* TevInstalledTextureCache() { return installedTextureCache; }

TevTextureCache* TevSetTextureCache(TevTextureCache* cache) {
  TevTextureCache* previous = installedTextureCache;
  installedTextureCache = cache;
  return previous;
}

void TevClearTextureCache() {
  if (installedTextureCache) installedTextureCache->Clear();
}
