#pragma once
// Writes one HTTP answer to the browser: status and headers once, then the body (with a known
// length, or chunked as it arrives), then the end of the message.
#include "client_io.hpp"
#include "response_headers.hpp"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/buffer.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

using Trailers = std::vector<std::pair<std::string, std::string>>;

class ResponseWriter {
 public:
  ResponseWriter(ClientIo& io, unsigned httpVersion, bool headRequest, bool keepAlive);

  ResponseHeaders& header() { return fields_; }
  int status() const { return status_; }
  void setStatus(int code);
  void setReason(std::string reason) { reason_ = std::move(reason); }
  bool headerWritten() const { return headerWritten_; }
  bool finished() const { return finished_; }
  // False when the connection must close after this answer.
  bool keepAlive() const { return keepAlive_; }
  // Gives the answer up as it stands: nothing more is sent, not even the end of a chunked
  // body, so the browser sees it break off; the connection closes.
  void abandon() {
    keepAlive_ = false;
    finished_ = true;
  }

  // Prepares status line and headers (no I/O), sent with the first body bytes or by flush(); a body of unknown length is sent chunked (HTTP/1.1) or
  // delimited by closing the connection (HTTP/1.0).
  void writeHeader(std::optional<std::uint64_t> contentLength);
  // Sends the status line and headers now instead of with the first body bytes.
  boost::asio::awaitable<void> flush();
  // Sends body bytes at once (nothing on HEAD); every byte also goes to the body observer.
  boost::asio::awaitable<void> write(std::string_view data) { return writeEncoded(data, data); }
  // Sends `encoded`, the content-coded form of `plain` (compressed: part of it, or none yet); the
  // body observer sees `plain`.
  boost::asio::awaitable<void> writeEncoded(std::string_view plain, std::string_view encoded);
  // Ends the message; a chunked body ends with its last chunk and the trailers.
  boost::asio::awaitable<void> finish(const Trailers& trailers = {});
  // finish() in two steps, for callers that skip a coroutine when nothing is left to send:
  // endMessage() settles the answer and tells whether sendEnd() has bytes to write.
  bool endMessage(const Trailers& trailers = {});
  boost::asio::awaitable<void> sendEnd();
  // A complete answer in one go.
  boost::asio::awaitable<void> send(int status, std::string_view contentType, std::string_view body);

  // Sees every body byte written (the logger's responseBodyWriter).
  std::function<void(std::string_view)> bodyObserver;

 private:
  ClientIo& io_;
  ResponseHeaders fields_;
  unsigned version_;
  bool head_;
  bool keepAlive_;
  int status_ = 200;
  std::string reason_;
  bool headerWritten_ = false;
  bool finished_ = false;
  bool chunked_ = false;
  bool bodyAllowed_ = true;
  std::optional<std::uint64_t> length_;
  std::uint64_t written_ = 0;
  std::string pendingHead_;  // status line and headers
  bool headPending_ = false;  // pendingHead_ not sent yet
  // What the write in flight sends: head, chunk size line, data, chunk end.
  std::array<boost::asio::const_buffer, 4> parts_;
  std::size_t endParts_ = 0;
  char chunkSize_[24];
  std::string tail_;  // last chunk and trailers

  static boost::asio::awaitable<void> nothing();
};

}  // namespace qv
