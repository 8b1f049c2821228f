/*
 * Forwards a browser's call to the API of a node and relays the answer as it arrives. createProxy
 * derives the target from the route parameters, builds the request head once, sends it over a
 * pooled or new connection and reads the answer's head. Then it copies fields, body and trailers
 * to the browser, compressing some bodies, and returns a reusable connection to the pool. Failures
 * fall in two phases: a ProxyError before the answer's head is complete leads to a retry or a 502,
 * while a later one is a plain runtime_error that leaves the handler.
 */
#include "proxy.hpp"

#include "answer_compression.hpp"
#include "gzip_encoder.hpp"
#include "node_connection.hpp"
#include "utils.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>

#include <array>
#include <memory>
#include <cstdio>
#include <optional>
#include <tuple>

namespace qv {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

constexpr auto tuple_awaitable = net::as_tuple(net::use_awaitable);
constexpr std::size_t kRelayBuffer = NodeConnection::kRelayBufferSize;

// Headers that belong to one connection and are never forwarded. Known names come classified
// by the parser, so most fields are settled by their number.
bool isHopByHop(http::field known, std::string_view name) {
  // The switch settles names the parser knows; only unknown ones go on to the text comparison,
  // which ignores case.
  switch (known) {
    case http::field::connection: case http::field::keep_alive: case http::field::proxy_connection:
    case http::field::proxy_authenticate: case http::field::proxy_authorization: case http::field::te:
    case http::field::trailer: case http::field::transfer_encoding: case http::field::upgrade:
      return true;
    case http::field::unknown:
      break;
    default:
      return false;
  }
  static constexpr std::array<std::string_view, 9> names{"Connection", "Keep-Alive", "Proxy-Connection",
                                                         "Proxy-Authenticate", "Proxy-Authorization", "Te",
                                                         "Trailer", "Transfer-Encoding", "Upgrade"};
  for (auto n : names)
    if (beast::iequals(n, name)) return true;
  return false;
}

// The names listed in the Connection header(s): also hop-by-hop.
std::vector<std::string> connectionTokens(const PooledFields& fields) {
  std::vector<std::string> tokens;
  // Beast keeps fields of the same name next to each other, so the walk can stop at the first
  // other name.
  for (auto it = fields.find(http::field::connection); it != fields.end() && it->name() == http::field::connection;
       ++it) {
    std::string_view v = it->value();
    std::size_t start = 0;
    // "close, X-Foo" yields "close" and "X-Foo". After a trailing comma `start` equals the size,
    // where substr still gives an empty view, which is skipped.
    while (start <= v.size()) {
      auto comma = v.find(',', start);
      std::string_view t =
          trimBlanks(v.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (!t.empty()) tokens.emplace_back(t);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return tokens;
}

bool namedIn(const std::vector<std::string>& tokens, std::string_view name) {
  for (const auto& t : tokens)
    if (beast::iequals(t, name)) return true;
  return false;
}

using AnswerParser = http::response_parser<http::buffer_body, PooledAllocator<char>>;

enum class BodyFraming { None, Length, Chunked };

struct OutgoingRequest {
  std::string head;
  BodyFraming framing = BodyFraming::None;
};

// Builds the whole head as text, so a second attempt can send the same bytes again. The framing it
// returns decides how the body must be written after it.
OutgoingRequest buildRequest(const Context& ctx, const ProxyTarget& target) {
  const auto& req = ctx.request;
  OutgoingRequest out;
  std::string& h = out.head;
  h.reserve(512);
  h += req.method_string();
  h += ' ';
  appendEscapedPath(h, target.path);
  // hasQuery keeps the bare "?" of a path with an empty query. The text is tested as well because
  // the parseProxyUrl that takes strings does not set hasQuery.
  if (target.hasQuery || !target.rawQuery.empty()) {
    h += '?';
    h += target.rawQuery;
  }
  h += " HTTP/1.1\r\nHost: ";
  h += target.host;
  h += "\r\n";

  const auto tokens = connectionTokens(req);
  std::string priorForwardedFor;
  bool teTrailers = false;
  for (const auto& f : req) {
    const http::field known = f.name();
    std::string_view name = f.name_string();
    // Has to look at Te before the hop-by-hop test below drops the field; only the "trailers" wish
    // is passed on, as a line of its own.
    if (known == http::field::te && std::string_view(f.value()).find("trailers") != std::string_view::npos)
      teTrailers = true;
    if (isHopByHop(known, name) || (!tokens.empty() && namedIn(tokens, name))) continue;
    // Host was already written with the node's address, and the length is added below once the
    // framing is known.
    if (known == http::field::host || known == http::field::content_length || known == http::field::expect)
      continue;
    if (known == http::field::unknown && beast::iequals(name, "X-Forwarded-For")) {
      if (!priorForwardedFor.empty()) priorForwardedFor += ", ";
      priorForwardedFor += f.value();
      continue;
    }
    h += name;
    h += ": ";
    h += f.value();
    h += "\r\n";
  }
  if (teTrailers) h += "Te: trailers\r\n";
  h += "X-Forwarded-For: ";
  if (!priorForwardedFor.empty()) {
    h += priorForwardedFor;
    h += ", ";
  }
  h += ctx.peerAddress;
  h += "\r\n";

  // Transfer-Encoding is looked at first, so a head never announces both a chunked body and a
  // length.
  if (req.find(http::field::transfer_encoding) != req.end()) {
    out.framing = BodyFraming::Chunked;
    h += "Transfer-Encoding: chunked\r\n";
  } else if (auto cl = req.find(http::field::content_length); cl != req.end()) {
    out.framing = BodyFraming::Length;
    h += "Content-Length: ";
    h += cl->value();
    h += "\r\n";
  }
  h += "\r\n";
  return out;
}

// The span does not own its buffers: the caller keeps the array and the bytes alive until the
// await returns.
template <class Stream>
net::awaitable<void> writeToNode(Stream& node, std::span<const net::const_buffer> buffers) {
  auto [ec, n] = co_await net::async_write(node, buffers, tuple_awaitable);
  if (ec) throw ProxyError("writing the request to the node: " + ec.message());
}

// Sends the request head, then the body as it arrives from the browser (a request whose body
// is complete goes out in one write, without this coroutine: see createProxy).
template <class Stream>
net::awaitable<void> sendRequest(Stream& node, char* buf, Context& ctx, const OutgoingRequest& out) {
  net::const_buffer headBuf(out.head.data(), out.head.size());
  co_await writeToNode(node, std::span<const net::const_buffer>(&headBuf, 1));
  for (;;) {
    std::size_t n = co_await ctx.client.readBody(buf, kRelayBuffer);
    // Leaving here also keeps an empty chunk from being written in the middle, which would end a
    // chunked body.
    if (n == 0) break;
    if (out.framing == BodyFraming::Chunked) {
      // A full buffer of 16384 bytes is announced as "4000" in hexadecimal. 24 characters hold
      // even 16 digits, the line end and the terminating zero.
      char size[24];
      int len = std::snprintf(size, sizeof size, "%zx\r\n", n);
      std::array<net::const_buffer, 3> parts{net::const_buffer(size, static_cast<std::size_t>(len)),
                                             net::const_buffer(buf, n), net::const_buffer("\r\n", 2)};
      co_await writeToNode(node, parts);
    } else {
      net::const_buffer b(buf, n);
      co_await writeToNode(node, std::span<const net::const_buffer>(&b, 1));
    }
  }
  if (out.framing == BodyFraming::Chunked) {
    net::const_buffer last("0\r\n\r\n", 5);
    co_await writeToNode(node, std::span<const net::const_buffer>(&last, 1));
  }
}

// A node that closes before answering, as happens with a stale idle connection, is reported as
// "EOF"; being a ProxyError, it lets createProxy try again.
void checkAnswerHeader(const boost::system::error_code& ec) {
  if (ec == http::error::end_of_stream || ec == net::error::eof) throw ProxyError("EOF");
  if (ec) throw ProxyError("reading the node's answer: " + ec.message());
}

// Parses body bytes that came with the head, without waiting for the node. Returns how many
// body bytes are now in `buf`; `used` tells whether any input was taken.
std::size_t parseBuffered(beast::flat_buffer& buffer, char* buf, AnswerParser& parser, std::size_t& used) {
  auto& body = parser.get().body();
  // The parser writes straight into `buf` and lowers body.size by what it stored: 300 body bytes
  // leave 16084 of 16384, and the difference is returned.
  body.data = buf;
  body.size = kRelayBuffer;
  boost::system::error_code ec;
  used = parser.put(buffer.data(), ec);
  buffer.consume(used);
  // need_buffer means that `buf` is full and need_more that the input ends inside an element; both
  // are normal stops here, not failures.
  if (ec == http::error::need_buffer || ec == http::error::need_more) ec = {};
  if (ec) throw std::runtime_error("proxy: the node's answer broke off: " + ec.message());
  return kRelayBuffer - parser.get().body().size;
}

// Body bytes to the browser, compressed on the way when the answer is being compressed.
net::awaitable<void> relayBytes(ResponseWriter& out, GzipEncoder* gzip, std::string_view data) {
  return gzip ? out.writeEncoded(data, gzip->feed(data)) : out.write(data);
}

// Relays the body as it arrives; throws when the node's answer breaks off.
template <class Stream>
net::awaitable<void> relayAnswerBody(Stream& node, beast::flat_buffer& buffer, char* buf,
                                     AnswerParser& parser, Context& ctx, GzipEncoder* gzip) {
  while (!parser.is_done()) {
    auto& body = parser.get().body();
    // Set again each round, because the parser moved the pointer and the size on while filling the
    // buffer.
    body.data = buf;
    body.size = kRelayBuffer;
    auto [ec, n] = co_await http::async_read_some(node, buffer, parser, tuple_awaitable);
    if (ec == http::error::need_buffer) ec = {};
    if (ec) throw std::runtime_error("proxy: the node's answer broke off: " + ec.message());
    std::size_t got = kRelayBuffer - parser.get().body().size;
    // Awaited before the next read, which overwrites `buf`; a slow browser thereby also slows
    // reading from the node.
    if (got) co_await relayBytes(ctx.response, gzip, std::string_view(buf, got));
  }
}

}  // namespace

// With qvhost "node1", port 8080 and qvapi "/vms" the host is "node1:8080" and the path
// "/api/vms".
ProxyTarget parseProxyUrl(const std::string& qvhost, const std::string& qvapi, const std::string& rawQuery,
                          const Config& config) {
  ProxyTarget t;
  t.scheme = config.UseHttpAPI ? "http" : "https";
  t.host = qvhost + ":" + std::to_string(config.BackEndPort);
  t.path = "/api" + qvapi;
  t.rawQuery = rawQuery;
  return t;
}

ProxyTarget parseProxyUrl(const Context& ctx, const Config& config) {
  ProxyTarget t = parseProxyUrl(ctx.param("qvhost"), ctx.param("qvapi"), ctx.target.rawQuery, config);
  t.hasQuery = ctx.target.hasQuery;
  return t;
}

// Exact comparison, case included; an empty list contains nothing.
bool arrayContains(const std::vector<std::string>& list, const std::string& text) {
  for (const auto& item : list)
    if (item == text) return true;
  return false;
}

// Takes the host from the same parseProxyUrl that createProxy uses, so the check and the call
// agree on the target. The port is cut off first: "node1:8080" is looked up as "node1".
bool proxyAllowed(const Context& ctx, const Config& config, const std::function<bool(const std::string&)>& allowed) {
  if (!config.UseProxyAllowList) return true;
  ProxyTarget target = parseProxyUrl(ctx, config);
  std::string host = target.host.substr(0, target.host.find(':'));
  return allowed(host);
}

Handler proxyAllowList(Config config, std::function<bool(const std::string&)> allowed) {
  return [config = std::move(config), allowed = std::move(allowed)](Context& ctx) -> net::awaitable<void> {
    if (proxyAllowed(ctx, config, allowed)) co_return;
    co_await ctx.abortWithStatus(403);
  };
}

Handler createProxy(Config config) {
  return [config = std::move(config)](Context& ctx) -> net::awaitable<void> {
    const ProxyTarget target = parseProxyUrl(ctx, config);
    const OutgoingRequest out = buildRequest(ctx, target);
    // Must have the same form as the key set in connectToNode, or take() would find nothing.
    const std::string key = target.scheme + "://" + target.host;
    // An answer to HEAD may state a length but has no body, so the parser has to be told not to
    // wait for one.
    const bool headRequest = ctx.request.method() == http::verb::head;
    NodePool& pool = NodePool::of(co_await net::this_coro::executor);

    std::unique_ptr<NodeConnection> conn;
    std::optional<AnswerParser> parser;
    std::string failure;
    // An idle connection may have been closed by the node meanwhile; a call without a body is
    // then sent once more on a fresh connection.
    const bool mayReuse = out.framing == BodyFraming::None || ctx.client.bodyComplete();
    // A second round happens only after a reused connection failed. A body still to be read from
    // the browser can be read just once, so such a request starts on a fresh connection and gets a
    // single attempt.
    for (int attempt = 0; attempt < 2 && !parser; ++attempt) {
      failure.clear();
      conn = mayReuse && attempt == 0 ? pool.take(key) : nullptr;
      const bool reused = conn != nullptr;
      try {
        if (!conn) conn = co_await connectToNode(target.scheme, target.host);
        if (out.framing == BodyFraming::None || ctx.client.bodyComplete()) {
          // One buffer, or the head and the last chunk: fixed sequences cost asio least.
          boost::system::error_code ec;
          const net::const_buffer head(out.head.data(), out.head.size());
          // No body bytes are left to send, but a chunked request still needs its closing chunk,
          // or the node would go on waiting.
          if (out.framing == BodyFraming::Chunked) {
            const std::array<net::const_buffer, 2> parts{head, net::const_buffer("0\r\n\r\n", 5)};
            std::tie(ec, std::ignore) = co_await std::visit(
                [&](auto& s) { return net::async_write(s, parts, tuple_awaitable); }, conn->stream);
          } else {
            std::tie(ec, std::ignore) = co_await std::visit(
                [&](auto& s) { return net::async_write(s, head, tuple_awaitable); }, conn->stream);
          }
          if (ec) throw ProxyError("writing the request to the node: " + ec.message());
        } else {
          co_await std::visit([&](auto& s) { return sendRequest(s, conn->relayBuffer(), ctx, out); }, conn->stream);
        }
        // Interim answers (100 Continue, 103 Early Hints) are passed over: the final one follows.
        do {
          // A Beast parser handles one message, so each interim answer needs a new one; bytes read
          // beyond it stay in conn->buffer for the next round.
          parser.emplace();
          // Beast limits bodies by default and would fail large answers; they are relayed piece by
          // piece here, so their size costs no memory.
          parser->body_limit(boost::none);
          parser->header_limit(1024 * 1024);
          if (headRequest) parser->skip(true);
          auto [ec, n] = co_await std::visit(
              [&](auto& s) { return http::async_read_header(s, conn->buffer, *parser, tuple_awaitable); },
              conn->stream);
          checkAnswerHeader(ec);
        } while (parser->get().result_int() >= 100 && parser->get().result_int() < 200 &&
                 parser->get().result_int() != 101);
      } catch (const ProxyError& e) {
        // The parser was created before the head was read. Left in place, it would end the loop
        // and pass for a received answer.
        parser.reset();
        failure = e.what();
        // A fresh connection that fails is not a stale one, so trying again is pointless;
        // `failure` keeps the reason for the log.
        if (!reused) break;
      }
    }
    if (!parser) {
      logError("http: proxy error: " + failure);
      // Nothing has been sent to the browser yet, so a proper status can still be given.
      ctx.response.setStatus(502);
      co_await ctx.response.send(502, "", "");
      co_return;
    }

    auto& answer = parser->get();
    // The Connection field of the answer can name further fields that end at this hop, just as in
    // the request.
    const auto tokens = connectionTokens(answer);
    std::size_t headerFields = 0;
    for (const auto& f : answer) {
      ++headerFields;
      std::string_view name = f.name_string();
      if (isHopByHop(f.name(), name) || (!tokens.empty() && namedIn(tokens, name)) ||
          f.name() == http::field::content_length)
        continue;
      // insert, unlike set, keeps repeated fields such as several Set-Cookie lines. The node's
      // Content-Length was skipped above because writeHeader gets the length separately.
      ctx.response.header().insert(name, f.value());
    }
    ctx.response.setStatus(static_cast<int>(answer.result_int()));
    ctx.response.setReason(std::string(answer.reason()));
    // Empty means that no length is known, as for a chunked answer.
    std::optional<std::uint64_t> length;
    if (!answer.chunked()) {
      if (auto cl = parser->content_length()) length = *cl;
      else if (headRequest || parser->is_done()) length = std::nullopt;
    }
    if (headRequest) {
      // For HEAD the node's own figure is passed on: "Content-Length: 5120" stays 5120 although no
      // body follows.
      auto it = answer.find(http::field::content_length);
      length = std::nullopt;
      if (it != answer.end()) length = std::stoull(std::string(it->value()));
    }
    // A large textual answer is compressed for a browser that takes gzip; the node's own length
    // no longer holds, so the body goes chunked.
    std::optional<GzipEncoder> gzip;
    // Only a plain 200 without an ETag qualifies: a 206 part counts offsets in the uncompressed
    // bytes, and a tag may stand for exactly those bytes. The test needs the node's length, so it
    // runs before the length is cleared.
    if (!headRequest && answer.result() == http::status::ok && answer.find(http::field::etag) == answer.end() &&
        compressibleAnswer(answer[http::field::content_type], answer[http::field::content_encoding], length) &&
        acceptsGzip(ctx.request[http::field::accept_encoding])) {
      gzip.emplace();
      ctx.response.header().insert("Content-Encoding", "gzip");
      // Tells caches that the answer depends on Accept-Encoding, so the gzip form is not given to
      // a browser that did not ask for it.
      ctx.response.header().insert("Vary", "Accept-Encoding");
      length = std::nullopt;
    }
    GzipEncoder* encoder = gzip ? &*gzip : nullptr;
    ctx.response.writeHeader(length);
    // Body bytes already at hand go out with the head; otherwise the head goes now, as the
    // node may take its time with the body.
    if (!parser->is_done() && conn->buffer.size() == 0) co_await ctx.response.flush();

    // Body bytes that came with the head are relayed at once; the rest as it arrives.
    while (!parser->is_done() && conn->buffer.size() != 0) {
      std::size_t used = 0;
      // The request has been sent by now, so the connection's relay buffer is free for the answer.
      // A round may take only chunk framing and yield no body bytes; the loop then simply
      // continues.
      std::size_t got = parseBuffered(conn->buffer, conn->relayBuffer(), *parser, used);
      if (got) co_await relayBytes(ctx.response, encoder, std::string_view(conn->relayBuffer(), got));
      else if (used == 0) break;  // a part too short to parse: the rest comes from the node
    }
    if (!parser->is_done())
      co_await std::visit(
          [&](auto& s) { return relayAnswerBody(s, conn->buffer, conn->relayBuffer(), *parser, ctx, encoder); },
          conn->stream);
    // The encoder may still hold back data, and the gzip format ends with a checksum and size;
    // both must go out before the message is ended.
    if (gzip) co_await ctx.response.writeEncoded({}, gzip->finish());

    // Fields that came after the header are the trailers of a chunked answer.
    Trailers trailers;
    std::size_t index = 0;
    for (const auto& f : answer) {
      if (index++ < headerFields) continue;
      if (!isHopByHop(f.name(), f.name_string())) trailers.emplace_back(std::string(f.name_string()), std::string(f.value()));
    }
    if (ctx.response.endMessage(trailers)) co_await ctx.response.sendEnd();
    // Reuse needs an answer that allows keep-alive and whose end was not marked by closing. In
    // other cases, and when an exception leaves the handler, `conn` is destroyed and the socket
    // closed, so no half-read answer reaches the pool.
    if (parser->keep_alive() && !parser->need_eof()) pool.give(std::move(conn));
  };
}

}  // namespace qv
