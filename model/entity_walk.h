#pragma once
// One typed way to walk an entity list. The lists hold untyped items; every
// walk over them goes through here instead of casting each item itself:
//
//   for (TEV_ENTITY* entity : TevEntities(drawing->Entities())) ...
//   for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(list)) ...
//
// The second form visits only the entities of that class (or of a kind
// interface such as TevJoinableMember), in list order. The list must not
// lose or gain items while it is walked; collect first, then change.
#include <iterator>
#include <type_traits>

#include "core/list.h"
#include "model/entity.h"

template <typename T>
class TevEntityWalk {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;

    Iterator() = default;
    explicit Iterator(const TevListNode* node) : node_(node) { SkipOthers(); }
    T* operator*() const { return Cast(node_); }
    Iterator& operator++() {
      node_ = node_->next;
      SkipOthers();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

   private:
    static T* Cast(const TevListNode* node) {
      auto* entity = static_cast<TEV_ENTITY*>(node->item);
      if constexpr (std::is_same_v<T, TEV_ENTITY>)
        return entity;
      else
        return dynamic_cast<T*>(entity);
    }
    void SkipOthers() {
      while (node_ && !Cast(node_)) node_ = node_->next;
    }

    const TevListNode* node_ = nullptr;
  };

  explicit TevEntityWalk(const TevList* list) : head_(list ? list->head : nullptr) {}
  Iterator begin() const { return Iterator(head_); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  const TevListNode* head_;
};

// Every entity of the list.
inline TevEntityWalk<TEV_ENTITY> TevEntities(const TevList* list) {
  return TevEntityWalk<TEV_ENTITY>(list);
}

// The entities of the list that are a T.
template <typename T>
TevEntityWalk<T> TevEntitiesOf(const TevList* list) {
  return TevEntityWalk<T>(list);
}
