/*
 * Looks up route parameters and runs the handler chain through one shared index, so handlers run
 * by a nested next() are not repeated by the outer loop.
 */
#include "context.hpp"

namespace qv {

const std::string& Context::param(std::string_view name) const {
  static const std::string none;
  for (const auto& [k, v] : params)
    if (k == name) return v;
  return none;
}

boost::asio::awaitable<void> Context::next() {
  // The index starts at the largest size_t, so the first increment wraps to 0.
  ++index;
  while (handlers && index < handlers->size() && !aborted) {
    co_await (*handlers)[index](*this);
    ++index;
  }
}

boost::asio::awaitable<void> Context::abortWithStatus(int status) {
  abort();
  co_await response.send(status, "", "");
}

}  // namespace qv
