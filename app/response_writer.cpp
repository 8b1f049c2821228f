#include "response_writer.hpp"

#include "utils.hpp"

#include <boost/beast/http/status.hpp>

#include <array>
#include <charconv>
#include <cstdio>

namespace qv {

namespace http = boost::beast::http;
namespace net = boost::asio;

ResponseWriter::ResponseWriter(ClientIo& io, unsigned httpVersion, bool headRequest, bool keepAlive)
    : io_(io), version_(httpVersion), head_(headRequest), keepAlive_(keepAlive) {}

void ResponseWriter::setStatus(int code) {
  if (!headerWritten_) status_ = code;
}

void ResponseWriter::writeHeader(std::optional<std::uint64_t> contentLength) {
  if (headerWritten_) return;
  headerWritten_ = true;
  bodyAllowed_ = !(status_ < 200 || status_ == 204 || status_ == 304);
  fields_.erase(http::field::content_length);
  fields_.erase(http::field::transfer_encoding);
  fields_.erase(http::field::connection);
  if (bodyAllowed_) {
    if (contentLength) {
      length_ = contentLength;
      char digits[24];
      auto [end, ec] = std::to_chars(digits, digits + sizeof digits, *contentLength);
      fields_.set(http::field::content_length, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    } else if (version_ >= 11) {
      chunked_ = !head_;
      if (chunked_) fields_.set(http::field::transfer_encoding, "chunked");
    } else if (!head_) {
      keepAlive_ = false;  // the body ends when the connection closes
    }
  }
  if (!keepAlive_) fields_.set(http::field::connection, "close");
  else if (version_ < 11) fields_.set(http::field::connection, "keep-alive");
  if (!fields_.find(http::field::date)) fields_.set(http::field::date, httpDateNow());

  // Built in one buffer, sized once for the usual head.
  std::string& head = pendingHead_;
  head.clear();
  head.reserve(1024);
  head += version_ >= 11 ? "HTTP/1.1 " : "HTTP/1.0 ";
  char code[16];
  auto [codeEnd, ec] = std::to_chars(code, code + sizeof code, status_);
  head.append(code, codeEnd);
  head += ' ';
  if (!reason_.empty()) head += reason_;
  else head += http::obsolete_reason(static_cast<http::status>(status_));
  head += "\r\n";
  for (const auto& f : fields_) {
    head += f.name;
    head += ": ";
    head += f.value;
    head += "\r\n";
  }
  head += "\r\n";
}

net::awaitable<void> ResponseWriter::flush() {
  if (!headerWritten_) writeHeader(std::nullopt);
  if (pendingHead_.empty()) co_return;
  std::string head = std::move(pendingHead_);
  pendingHead_.clear();
  net::const_buffer b(head.data(), head.size());
  co_await io_.write(std::span<const net::const_buffer>(&b, 1));
}

net::awaitable<void> ResponseWriter::write(std::string_view data) {
  if (!headerWritten_) writeHeader(std::nullopt);
  if (data.empty()) co_return;
  if (bodyObserver) bodyObserver(data);
  written_ += data.size();
  if (head_ || !bodyAllowed_) co_return;
  // The pending head, if any, goes out in the same write as the first bytes.
  std::string head = std::move(pendingHead_);
  pendingHead_.clear();
  char size[24];
  std::array<net::const_buffer, 4> parts;
  std::size_t count = 0;
  if (!head.empty()) parts[count++] = net::const_buffer(head.data(), head.size());
  if (chunked_) {
    int n = std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    parts[count++] = net::const_buffer(size, static_cast<std::size_t>(n));
    parts[count++] = net::const_buffer(data.data(), data.size());
    parts[count++] = net::const_buffer("\r\n", 2);
  } else {
    parts[count++] = net::const_buffer(data.data(), data.size());
  }
  co_await io_.write(std::span<const net::const_buffer>(parts.data(), count));
}

net::awaitable<void> ResponseWriter::finish(const Trailers& trailers) {
  if (!headerWritten_) writeHeader(std::uint64_t{0});
  if (finished_) co_return;
  finished_ = true;
  std::string last = std::move(pendingHead_);
  pendingHead_.clear();
  if (chunked_) {
    last += "0\r\n";
    for (const auto& [name, value] : trailers) last += name + ": " + value + "\r\n";
    last += "\r\n";
  } else if (length_ && written_ != *length_ && !head_) {
    keepAlive_ = false;  // the body came out short or long: the connection cannot be reused
  }
  if (last.empty()) co_return;
  net::const_buffer b(last.data(), last.size());
  co_await io_.write(std::span<const net::const_buffer>(&b, 1));
}

net::awaitable<void> ResponseWriter::send(int status, std::string_view contentType, std::string_view body) {
  setStatus(status);
  if (!contentType.empty()) fields_.set(http::field::content_type, contentType);
  writeHeader(body.size());
  co_await write(body);
  co_await finish();
}

}  // namespace qv
