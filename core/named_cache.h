#pragma once
// A cache of objects read from files, kept by the name they were asked for.
// A name is read once; a failed read keeps nothing, so the next request
// tries the file again.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T>
class TevNamedCache {
 public:
  using Loader = std::function<std::unique_ptr<T>(const std::string& name)>;

  // The entry of that name (exact, case counts), first in the order they
  // were added; on a miss the loader's object is added at the end.
  T* Get(const std::string& name, const Loader& load) {
    for (auto& [key, object] : entries_)
      if (key == name) return object.get();
    std::unique_ptr<T> loaded = load(name);
    if (!loaded) return nullptr;
    entries_.emplace_back(name, std::move(loaded));
    return entries_.back().second.get();
  }

  size_t Count() const { return entries_.size(); }
  // Whether the object is one of the cache's.
  bool Holds(const T* object) const {
    for (const auto& entry : entries_)
      if (entry.second.get() == object) return true;
    return false;
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<T>>> entries_;
};
