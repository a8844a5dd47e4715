#pragma once
// The textures the OpenGL views loaded, kept by path for the program's
// later renders until the owner empties the cache: when the last OpenGL
// window closes, when the largest texture size changes and when a
// texture's size was edited. The application owns the cache and installs
// it at start; without one installed every engine keeps its own textures.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "core/named_cache.h"
#include "output/texture.h"

class TevTextureCache {
 public:
  // The texture of that path (exact); on a miss it is read with the
  // loader, and kept when it did not fail. Null for a failed read.
  TevTexture* Get(const std::string& path, const std::function<std::unique_ptr<TevTexture>()>& load);
  bool Holds(const TevTexture* texture) const;
  size_t Count() const { return cache_.Count(); }
  void Clear() { cache_.Clear(); }

 private:
  TevNamedCache<TevTexture> cache_;
};

// The cache in use, or null while none is installed.
TevTextureCache* TevInstalledTextureCache();
// Installs the cache (null: none); returns the one installed before.
TevTextureCache* TevSetTextureCache(TevTextureCache* cache);
// Empties the installed cache, freeing its textures.
void TevClearTextureCache();
