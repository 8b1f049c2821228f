/*
 * Turns a status, header fields and body pieces into HTTP/1.x bytes for the client connection.
 * writeHeader() settles the framing and builds the head in memory; it then travels with whichever
 * comes first of flush(), a body write or the end of the message. The plain write functions change
 * the writer's state when called, but the bytes move when the returned awaitable is awaited. They
 * share one buffer array, so await each write before making the next call.
 */
#include "response_writer.hpp"

#include "utils.hpp"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/status.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace qv {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;

ResponseWriter::ResponseWriter(ClientIo& io, unsigned httpVersion, bool headRequest, bool keepAlive)
    : io_(io), version_(httpVersion), head_(headRequest), keepAlive_(keepAlive) {}

void ResponseWriter::setStatus(int code) {
  // A prepared head already contains the status, so later changes are ignored.
  if (!headerWritten_) status_ = code;
}

namespace {

// The framing fields are the writer's own: those set by handlers are dropped.
bool isFramingField(std::string_view name) {
  switch (name.size()) {
    case 10: return beast::iequals(name, "Connection");
    case 14: return beast::iequals(name, "Content-Length");
    case 17: return beast::iequals(name, "Transfer-Encoding");
    default: return false;
  }
}

// Copies "name: value\r\n" to `at`; returns the end.
char* putField(char* at, std::string_view name, std::string_view value) {
  at = std::copy(name.begin(), name.end(), at);
  *at++ = ':';
  *at++ = ' ';
  at = std::copy(value.begin(), value.end(), at);
  *at++ = '\r';
  *at++ = '\n';
  return at;
}

// The 4 counts the colon, space, CR and LF that putField() adds, so the two must change together.
constexpr std::size_t fieldSize(std::string_view name, std::string_view value) { return name.size() + value.size() + 4; }

}  // namespace

void ResponseWriter::writeHeader(std::optional<std::uint64_t> contentLength) {
  if (headerWritten_) return;
  headerWritten_ = true;
  // HTTP allows no body with 1xx, 204 or 304, so these get no length or chunked field and their
  // body bytes are dropped in writeEncoded().
  bodyAllowed_ = !(status_ < 200 || status_ == 204 || status_ == 304);

  // The framing fields follow the others (those set by handlers are dropped), then Date when
  // no handler set one.
  std::string_view lengthField, encodingField, connectionField, dateField;
  char digits[24];
  if (bodyAllowed_) {
    if (contentLength) {
      length_ = contentLength;
      auto [end, ec] = std::to_chars(digits, digits + sizeof digits, *contentLength);
      lengthField = std::string_view(digits, static_cast<std::size_t>(end - digits));
    } else if (version_ >= 11) {
      // A HEAD answer of unknown length gets neither framing field, and with chunked_ false
      // endMessage() sends no last chunk.
      chunked_ = !head_;
      if (chunked_) encodingField = "chunked";
    } else if (!head_) {
      keepAlive_ = false;  // the body ends when the connection closes
    }
  }
  // HTTP/1.1 connections persist by default, so only closing is announced; HTTP/1.0 needs
  // keep-alive spelled out.
  if (!keepAlive_) connectionField = "close";
  else if (version_ < 11) connectionField = "keep-alive";

  char code[16];
  auto [codeEnd, ec] = std::to_chars(code, code + sizeof code, status_);
  const std::string_view codeText(code, static_cast<std::size_t>(codeEnd - code));
  const std::string_view reason = !reason_.empty() ? std::string_view(reason_)
                                                   : std::string_view(http::obsolete_reason(static_cast<http::status>(status_)));

  // Sized first, then copied in one pass: one allocation of exactly the head's length.
  std::size_t size = 9 + codeText.size() + 1 + reason.size() + 2 + 2;
  // For "200 OK" the fixed part is 9 + 3 + 1 + 2 + 2 + 2 = 19 bytes: version, code, space, reason,
  // line end, closing blank line. The sizing and copying passes must skip the same fields, or the
  // text would not fill the buffer exactly.
  bool hasDate = false;
  for (const auto& f : fields_) {
    if (isFramingField(f.name)) continue;
    if (f.name.size() == 4 && beast::iequals(f.name, "Date")) hasDate = true;
    size += fieldSize(f.name, f.value);
  }
  if (!hasDate) dateField = httpDateNow();
  const std::pair<std::string_view, std::string_view> extra[] = {
      {"Content-Length", lengthField}, {"Transfer-Encoding", encodingField},
      {"Connection", connectionField}, {"Date", dateField}};
  for (const auto& [name, value] : extra)
    if (!value.empty()) size += fieldSize(name, value);

  std::string& head = pendingHead_;
  head.resize(size);
  {
    char* at = head.data();
    const std::string_view version = version_ >= 11 ? "HTTP/1.1 " : "HTTP/1.0 ";
    at = std::copy(version.begin(), version.end(), at);
    at = std::copy(codeText.begin(), codeText.end(), at);
    *at++ = ' ';
    at = std::copy(reason.begin(), reason.end(), at);
    *at++ = '\r';
    *at++ = '\n';
    for (const auto& f : fields_)
      if (!isFramingField(f.name)) at = putField(at, f.name, f.value);
    for (const auto& [name, value] : extra)
      if (!value.empty()) at = putField(at, name, value);
    *at++ = '\r';
    *at++ = '\n';
  }
  headPending_ = true;
}

// The write and finish steps are plain functions that hand back the client write itself, so a
// body write costs no coroutine frame of its own; what a write sends lives in the writer.
net::awaitable<void> ResponseWriter::nothing() { co_return; }

net::awaitable<void> ResponseWriter::flush() {
  if (!headerWritten_) writeHeader(std::nullopt);
  if (!headPending_) return nothing();
  headPending_ = false;
  parts_[0] = net::const_buffer(pendingHead_.data(), pendingHead_.size());
  return io_.write(std::span<const net::const_buffer>(parts_.data(), 1));
}

// The body bytes are referenced here, not copied, so `data` must stay valid until the returned
// write has been awaited.
net::awaitable<void> ResponseWriter::writeEncoded(std::string_view plain, std::string_view data) {
  if (!headerWritten_) writeHeader(std::nullopt);
  if (bodyObserver && !plain.empty()) bodyObserver(plain);
  // An empty piece must not reach the chunked branch, where a chunk of size 0 would end the body.
  // A pending head keeps waiting for a later call.
  if (data.empty()) return nothing();
  written_ += data.size();
  if (head_ || !bodyAllowed_) return nothing();
  // The pending head, if any, goes out in the same write as the first bytes.
  std::size_t count = 0;
  if (headPending_) {
    headPending_ = false;
    parts_[count++] = net::const_buffer(pendingHead_.data(), pendingHead_.size());
  }
  if (chunked_) {
    // The size is written in hexadecimal: 300 bytes give "12c". The limit keeps 2 bytes free for
    // the line end, and the other 22 hold the 16 digits a 64-bit size can need.
    auto [end, ec] = std::to_chars(chunkSize_, chunkSize_ + sizeof chunkSize_ - 2, data.size(), 16);
    *end++ = '\r';
    *end++ = '\n';
    parts_[count++] = net::const_buffer(chunkSize_, static_cast<std::size_t>(end - chunkSize_));
    parts_[count++] = net::const_buffer(data.data(), data.size());
    parts_[count++] = net::const_buffer("\r\n", 2);
  } else {
    parts_[count++] = net::const_buffer(data.data(), data.size());
  }
  return io_.write(std::span<const net::const_buffer>(parts_.data(), count));
}

bool ResponseWriter::endMessage(const Trailers& trailers) {
  // With nothing written so far the answer is empty, so its length is declared as 0 instead of
  // left unknown.
  if (!headerWritten_) writeHeader(std::uint64_t{0});
  if (finished_) return false;
  finished_ = true;
  endParts_ = 0;
  if (headPending_) {
    headPending_ = false;
    parts_[endParts_++] = net::const_buffer(pendingHead_.data(), pendingHead_.size());
  }
  if (chunked_) {
    tail_ = "0\r\n";
    for (const auto& [name, value] : trailers) {
      tail_ += name;
      tail_ += ": ";
      tail_ += value;
      tail_ += "\r\n";
    }
    tail_ += "\r\n";
    parts_[endParts_++] = net::const_buffer(tail_.data(), tail_.size());
  } else if (length_ && written_ != *length_ && !head_) {
    // With 7 bytes written under a Content-Length of 10, the browser would take the first 3 bytes
    // of the next answer as body.
    keepAlive_ = false;  // the body came out short or long: the connection cannot be reused
  }
  return endParts_ != 0;
}

net::awaitable<void> ResponseWriter::sendEnd() {
  return io_.write(std::span<const net::const_buffer>(parts_.data(), endParts_));
}

net::awaitable<void> ResponseWriter::finish(const Trailers& trailers) {
  if (!endMessage(trailers)) return nothing();
  return sendEnd();
}

net::awaitable<void> ResponseWriter::send(int status, std::string_view contentType, std::string_view body) {
  setStatus(status);
  if (!contentType.empty()) fields_.set(http::field::content_type, contentType);
  // The whole body is at hand, so its length is declared; on HEAD that length still goes out
  // although write() sends no body.
  writeHeader(body.size());
  co_await write(body);
  co_await finish();
}

}  // namespace qv
