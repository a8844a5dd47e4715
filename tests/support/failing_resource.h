#pragma once
// A memory resource that hands out memory until told to fail, for the
// tests of what a list keeps when it cannot grow.
#include <memory_resource>
#include <new>

class TevFailingResource : public std::pmr::memory_resource {
 public:
  bool fail = false;

 private:
  void* do_allocate(size_t bytes, size_t align) override {
    if (fail) throw std::bad_alloc();
    return std::pmr::new_delete_resource()->allocate(bytes, align);
  }
  void do_deallocate(void* p, size_t bytes, size_t align) override {
    std::pmr::new_delete_resource()->deallocate(p, bytes, align);
  }
  bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};
