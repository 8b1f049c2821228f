#pragma once
// The header fields of one answer, in the order they are sent. Constant fields (the security
// headers) are referred to, not copied; other names and values are copied into space owned by
// the list, so nothing per field needs an allocation of its own.
#include <boost/beast/http/field.hpp>
#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ResponseHeaders {
 public:
  struct Field {
    std::string_view name;
    std::string_view value;
  };

  ResponseHeaders() = default;
  ResponseHeaders(const ResponseHeaders&) = delete;
  ResponseHeaders& operator=(const ResponseHeaders&) = delete;

  // Replaces every field of that name (names compare without regard to case) with one field.
  void set(std::string_view name, std::string_view value);
  void set(boost::beast::http::field name, std::string_view value) { set(toString(name), value); }
  // Adds a field beside any of the same name.
  void insert(std::string_view name, std::string_view value);
  void insert(boost::beast::http::field name, std::string_view value) { insert(toString(name), value); }
  // Sets each of `fields`, whose texts must outlive the list (string literals, static tables).
  void setConstant(std::span<const Field> fields);
  void erase(std::string_view name);
  void erase(boost::beast::http::field name) { erase(toString(name)); }
  // The first value of that name, if any.
  std::optional<std::string_view> find(std::string_view name) const;
  std::optional<std::string_view> find(boost::beast::http::field name) const { return find(toString(name)); }

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }
  std::size_t size() const { return fields_.size(); }

 private:
  static std::string_view toString(boost::beast::http::field name);
  std::string_view copy(std::string_view text);

  boost::container::small_vector<Field, 24> fields_;
  // Copied texts: a first block inside the list, further blocks on the heap when it is full.
  static constexpr std::size_t kInlineSpace = 768;
  char inline_[kInlineSpace];
  char* free_ = inline_;
  std::size_t left_ = kInlineSpace;
  std::vector<std::unique_ptr<char[]>> overflow_;
};

}  // namespace qv
