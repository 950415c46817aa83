#pragma once

#include <cstddef>

namespace tt {

/// Memory for the scene's nodes and behaviours, which a step visits by the thousand. They are packed together, in
/// the order in which they are made, on pages that the system may back with huge pages, so that one unit's parts
/// share cache lines and a crowded battle does not wait on the memory's page tables.
void* ArenaAllocate(std::size_t size);
void ArenaFree(void* memory, std::size_t size) noexcept;

/// For what such objects hold: their shared counters and their lists.
template <class T>
struct ArenaAllocator {
  using value_type = T;

  ArenaAllocator() = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) { return static_cast<T*>(ArenaAllocate(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { ArenaFree(memory, count * sizeof(T)); }
  template <class U>
  bool operator==(const ArenaAllocator<U>& /*other*/) const {
    return true;
  }
};

/// Gives a class's instances to the arena.
#define TT_ARENA_ALLOCATED                                                          \
  static void* operator new(std::size_t size) { return ::tt::ArenaAllocate(size); } \
  static void operator delete(void* memory, std::size_t size) noexcept { ::tt::ArenaFree(memory, size); }

}  // namespace tt
