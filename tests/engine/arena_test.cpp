#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/arena.h"
#include "engine/random.h"

namespace tt {
namespace {

struct Block {
  std::byte* memory;
  std::size_t size;
  std::uint8_t fill;
};

bool Holds(const Block& block) {
  for (std::size_t i = 0; i < block.size; ++i) {
    if (block.memory[i] != std::byte{block.fill}) return false;
  }
  return true;
}

// Blocks of every size, freed and taken again at random, must never overlap, and must be aligned as the heap's are.
TEST(Arena, KeepsLiveBlocksApartAndReusesFreedOnes) {
  RandomStream random(7);
  std::vector<Block> live;
  for (int round = 0; round < 20000; ++round) {
    if (!live.empty() && random.Int(0, 3) == 0) {
      const std::size_t pick = static_cast<std::size_t>(random.Int(0, static_cast<int>(live.size())));
      ASSERT_TRUE(Holds(live[pick])) << "a block was written over";
      ArenaFree(live[pick].memory, live[pick].size);
      live[pick] = live.back();
      live.pop_back();
      continue;
    }
    // Now and then larger than the arena keeps, which the heap serves.
    const std::size_t size = static_cast<std::size_t>(random.Int(0, 8) == 0 ? random.Int(1, 5000) : random.Int(1, 300));
    auto* memory = static_cast<std::byte*>(ArenaAllocate(size));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignof(std::max_align_t), 0u);
    const auto fill = static_cast<std::uint8_t>(round);
    std::fill_n(memory, size, std::byte{fill});
    live.push_back({memory, size, fill});
  }
  for (const Block& block : live) {
    EXPECT_TRUE(Holds(block));
    ArenaFree(block.memory, block.size);
  }
}

TEST(Arena, ServesStandardContainers) {
  std::vector<int, ArenaAllocator<int>> numbers;
  for (int i = 0; i < 1000; ++i) numbers.push_back(i);
  EXPECT_EQ(numbers[999], 999);
  const auto shared = std::allocate_shared<std::map<int, int>>(ArenaAllocator<std::map<int, int>>());
  (*shared)[3] = 4;
  EXPECT_EQ(shared->at(3), 4);
}

}  // namespace
}  // namespace tt
