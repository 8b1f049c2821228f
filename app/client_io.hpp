#pragma once
// The browser side of one request: writing the answer bytes and reading the request body.
#include <boost/asio/awaitable.hpp>
#include <boost/asio/buffer.hpp>

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

namespace qv {

// The browser's connection failed (reset, broken pipe, closed while uploading).
struct ClientConnectionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ClientIo {
 public:
  virtual ~ClientIo() = default;
  // Writes every buffer; throws ClientConnectionError when the connection is broken.
  virtual boost::asio::awaitable<void> write(std::span<const boost::asio::const_buffer> buffers) = 0;
  // Reads up to `size` bytes of the request body as they arrive; 0 once the body is complete.
  virtual boost::asio::awaitable<std::size_t> readBody(char* data, std::size_t size) = 0;
  virtual bool bodyComplete() const = 0;
};

}  // namespace qv
