/*
 * Keeps an answer's header fields as pairs of views, in sending order. set() and insert() pass
 * both texts through copy(), while setConstant() stores the caller's views as given. erase() drops
 * entries but not their texts, whose space is held until the list goes away.
 */
#include "response_headers.hpp"

#include <boost/beast/core/string.hpp>

#include <algorithm>
#include <cstring>

namespace qv {

namespace beast = boost::beast;

std::string_view ResponseHeaders::toString(boost::beast::http::field name) {
  auto text = beast::http::to_string(name);
  return {text.data(), text.size()};
}

std::string_view ResponseHeaders::copy(std::string_view text) {
  if (text.empty()) return {};
  // What is left of the current block is given up when a text does not fit: with 68 bytes left, a
  // 100-byte value opens a 4096-byte block and leaves 3996. Earlier blocks stay where they are, so
  // stored views remain valid.
  if (text.size() > left_) {
    const std::size_t block = std::max<std::size_t>(text.size(), 4096);
    overflow_.push_back(std::make_unique_for_overwrite<char[]>(block));
    free_ = overflow_.back().get();
    left_ = block;
  }
  char* at = free_;
  std::memcpy(at, text.data(), text.size());
  free_ += text.size();
  left_ -= text.size();
  return {at, text.size()};
}

void ResponseHeaders::set(std::string_view name, std::string_view value) {
  erase(name);
  fields_.push_back({copy(name), copy(value)});
}

void ResponseHeaders::insert(std::string_view name, std::string_view value) {
  fields_.push_back({copy(name), copy(value)});
}

void ResponseHeaders::setConstant(std::span<const Field> fields) {
  if (!fields_.empty())
    for (const auto& f : fields) erase(f.name);
  fields_.insert(fields_.end(), fields.begin(), fields.end());
}

void ResponseHeaders::erase(std::string_view name) {
  fields_.erase(std::remove_if(fields_.begin(), fields_.end(),
                               [name](const Field& f) { return beast::iequals(f.name, name); }),
                fields_.end());
}

std::optional<std::string_view> ResponseHeaders::find(std::string_view name) const {
  for (const auto& f : fields_)
    if (beast::iequals(f.name, name)) return f.value;
  return std::nullopt;
}

}  // namespace qv
