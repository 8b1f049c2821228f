#pragma once
// Small blocks recycled per thread, for the header fields of requests and answers: every
// request creates and drops dozens of them, more than the general allocator caches per size.
#include <boost/beast/http/fields.hpp>
#include <boost/beast/http/message.hpp>

#include <cstddef>
#include <new>
#include <type_traits>

namespace qv {

namespace block_pool {
// Blocks up to kLargest bytes come from free lists of the calling thread; larger ones, and
// the overflow of a list that holds kKeptPerSize blocks, go to the general allocator.
inline constexpr std::size_t kGranule = 16;
inline constexpr std::size_t kLargest = 512;
inline constexpr std::size_t kKeptPerSize = 512;
void* allocate(std::size_t bytes);
void deallocate(void* block, std::size_t bytes) noexcept;
}  // namespace block_pool

template <class T>
struct PooledAllocator {
  using value_type = T;
  using is_always_equal = std::true_type;
  static_assert(alignof(T) <= block_pool::kGranule);

  PooledAllocator() noexcept = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(block_pool::allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { block_pool::deallocate(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const PooledAllocator<U>&) const noexcept { return true; }
};

using PooledFields = boost::beast::http::basic_fields<PooledAllocator<char>>;
// The browser's request head as the server parses it.
using RequestHead = boost::beast::http::request_header<PooledFields>;

}  // namespace qv
