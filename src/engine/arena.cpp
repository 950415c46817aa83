#include "engine/arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

namespace tt {
namespace {

constexpr std::size_t kGrain = 16;
/// Larger objects are rare, and go to the ordinary heap.
constexpr std::size_t kLargest = 2048;
/// A huge page's worth.
constexpr std::size_t kChunk = std::size_t{2} << 20;

// Under the address sanitizer every object has the heap to itself, so that a stale pointer into a freed one is caught.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPacked = false;
#else
constexpr bool kPacked = true;
#endif

/// Hands out memory from whole chunks, which it never gives back, and keeps what is freed for the next object of the
/// same size. Scenes free and make thousands of nodes, always of the same few sizes.
class Arena {
 public:
  void* Allocate(std::size_t size) {
    const std::size_t grains = GrainsOf(size);
    const std::lock_guard lock(_mutex);
    if (Free* block = _free[grains]) {
      _free[grains] = block->next;
      return block;
    }
    const std::size_t bytes = grains * kGrain;
    if (_left < bytes) NewChunk();
    void* memory = _next;
    _next += bytes;
    _left -= bytes;
    return memory;
  }

  void Release(void* memory, std::size_t size) {
    const std::size_t grains = GrainsOf(size);
    const std::lock_guard lock(_mutex);
    _free[grains] = new (memory) Free{_free[grains]};
  }

 private:
  struct Free {
    Free* next;
  };

  static std::size_t GrainsOf(std::size_t size) { return std::max<std::size_t>(1, (size + kGrain - 1) / kGrain); }

  void NewChunk() {
    void* chunk = std::aligned_alloc(kChunk, kChunk);
    if (chunk == nullptr) throw std::bad_alloc();
    madvise(chunk, kChunk, MADV_HUGEPAGE);  // Only advice: without it, the pages are ordinary ones.
    _next = static_cast<std::byte*>(chunk);
    _left = kChunk;
  }

  std::mutex _mutex;  // A mesh may be built on another thread.
  std::array<Free*, kLargest / kGrain + 1> _free{};
  std::byte* _next = nullptr;
  std::size_t _left = 0;
};

Arena& TheArena() {
  static auto* const arena = new Arena;  // Never destroyed: nodes may outlive every other static.
  return *arena;
}

}  // namespace

void* ArenaAllocate(std::size_t size) {
  if (!kPacked || size > kLargest) return ::operator new(size);
  return TheArena().Allocate(size);
}

void ArenaFree(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (!kPacked || size > kLargest) return ::operator delete(memory);
  TheArena().Release(memory, size);
}

}  // namespace tt
