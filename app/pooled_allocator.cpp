/*
 * Keeps freed blocks in one singly linked list per size class and thread, so most sizes are served
 * without locking. A free block stores the link to the next in its own first bytes.
 */
#include "pooled_allocator.hpp"

#include <array>
#include <utility>

namespace qv::block_pool {

namespace {

struct FreeBlock {
  FreeBlock* next;
};

struct FreeLists {
  static constexpr std::size_t kSizes = kLargest / kGranule;
  std::array<FreeBlock*, kSizes> head{};
  std::array<std::size_t, kSizes> count{};

  ~FreeLists() {
    for (FreeBlock*& b : head)
      while (b) ::operator delete(std::exchange(b, b->next));
    count.fill(0);
  }
};

thread_local FreeLists lists;

// Rounds up to 16-byte classes: 1 to 16 bytes give 0, 40 gives 2 (a 48-byte block), 512 gives 31,
// the last list.
std::size_t sizeIndex(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }

}  // namespace

void* allocate(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t i = sizeIndex(bytes);
  if (FreeBlock* b = lists.head[i]) {
    lists.head[i] = b->next;
    --lists.count[i];
    return b;
  }
  return ::operator new((i + 1) * kGranule);
}

// `bytes` must be the size asked for at allocation, since it alone picks the list.
void deallocate(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) return ::operator delete(block);
  const std::size_t i = sizeIndex(bytes);
  if (lists.count[i] >= kKeptPerSize) return ::operator delete(block);
  lists.head[i] = new (block) FreeBlock{lists.head[i]};
  ++lists.count[i];
}

}  // namespace qv::block_pool
