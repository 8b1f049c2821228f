/*
 * Accepts browser connections and turns the bytes on them into requests for the router, over plain
 * TCP or TLS. One coroutine accepts and deals the sockets out to several event loops; there a
 * session coroutine reads a header, wraps stream, buffer and parser for the handlers, and lets the
 * router answer. What is left of a request body has to be read before the next header, since both
 * come through the same buffer. Router, TLS context and acceptor are shared by reference and must
 * outlive the loops' work.
 */
#include "server.hpp"

#include "logger.hpp"
#include "node_connection.hpp"
#include "utils.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>

#include <algorithm>
#include <array>
#include <tuple>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace qv {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;

namespace {

// Makes awaited operations return the error code as a value, so the code below can test or ignore
// it without a try block.
constexpr auto tuple_awaitable = net::as_tuple(net::use_awaitable);
constexpr std::size_t kHeaderLimit = 64 * 1024;
// How much of an unread body is still read to keep a connection usable.
constexpr std::size_t kDrainLimit = 256 * 1024;

using RequestParser = http::request_parser<http::buffer_body, PooledAllocator<char>>;

// Joins one request's parser to its stream, plain or TLS. It holds references, so it must be gone
// before the parser, which serveRequests makes anew for each request.
template <class Stream>
class StreamClientIo final : public ClientIo {
 public:
  StreamClientIo(Stream& stream, beast::flat_buffer& buffer, RequestParser& parser)
      : stream_(stream), buffer_(buffer), parser_(parser) {
    // Honoured from HTTP/1.1 on (version 11), since interim answers do not exist in HTTP/1.0.
    auto expect = parser_.get().find(http::field::expect);
    expectContinue_ = expect != parser_.get().end() && beast::iequals(expect->value(), "100-continue") &&
                      parser_.get().version() >= 11;
  }

  // The buffers are not copied: what they point to must stay alive until the await returns. A
  // failure is thrown, so code that sends an answer stops at the first broken write.
  net::awaitable<void> write(std::span<const net::const_buffer> buffers) override {
    // One or two buffers (the usual answer: head and body) as fixed sequences, which asio
    // writes without preparing a 64-entry buffer array per write.
    boost::system::error_code ec;
    if (buffers.size() == 1) {
      std::tie(ec, std::ignore) = co_await net::async_write(stream_, buffers[0], tuple_awaitable);
    } else if (buffers.size() == 2) {
      const std::array<net::const_buffer, 2> pair{buffers[0], buffers[1]};
      std::tie(ec, std::ignore) = co_await net::async_write(stream_, pair, tuple_awaitable);
    } else {
      std::tie(ec, std::ignore) = co_await net::async_write(stream_, buffers, tuple_awaitable);
    }
    if (ec) throw ClientConnectionError("write: " + ec.message());
  }

  // Returns the number of bytes put in data, or 0 at the end of the body. The parser writes
  // straight into data and lowers body().size to the space left: with size 8192 and 3192 left,
  // 5000 bytes came in.
  net::awaitable<std::size_t> readBody(char* data, std::size_t size) override {
    if (expectContinue_ && !parser_.is_done()) {
      // Cleared before the write so that the interim answer goes out at most once per request. The
      // client may be holding the body back until it arrives.
      expectContinue_ = false;
      static constexpr std::string_view cont = "HTTP/1.1 100 Continue\r\n\r\n";
      net::const_buffer b(cont.data(), cont.size());
      co_await write(std::span<const net::const_buffer>(&b, 1));
    }
    while (!parser_.is_done()) {
      auto& body = parser_.get().body();
      body.data = data;
      body.size = size;
      auto [ec, n] = co_await http::async_read_some(stream_, buffer_, parser_, tuple_awaitable);
      // need_buffer means that data is full and more body follows, a normal result here.
      if (ec == http::error::need_buffer) ec = {};
      if (ec) throw ClientConnectionError("read: " + ec.message());
      std::size_t got = size - parser_.get().body().size;
      // A read can consume framing alone, such as a chunk size line. Returning 0 then would look
      // like the end of the body, so the loop reads again.
      if (got) co_return got;
    }
    co_return 0;
  }

  bool bodyComplete() const override { return parser_.is_done(); }

 private:
  Stream& stream_;
  beast::flat_buffer& buffer_;
  RequestParser& parser_;
  bool expectContinue_ = false;
};

// Empty when the peer has already gone. IPv4 clients reach the dual-stack listener as mapped IPv6
// addresses, which are unwrapped to the usual dotted form.
std::string peerAddress(const tcp::socket& socket) {
  boost::system::error_code ec;
  auto ep = socket.remote_endpoint(ec);
  if (ec) return {};
  auto addr = ep.address();
  if (addr.is_v6() && addr.to_v6().is_v4_mapped()) addr = net::ip::make_address_v4(net::ip::v4_mapped, addr.to_v6());
  return addr.to_string();
}

template <class Stream>
net::awaitable<void> sendPlainError(Stream& stream, std::string_view statusLine) {
  // The status line doubles as the body, so its size is the Content-Length: 15 for "400 Bad
  // Request". The write's result is dropped because the callers end the connection either way.
  std::string msg = "HTTP/1.1 " + std::string(statusLine) +
                    "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                    std::to_string(statusLine.size()) + "\r\n\r\n" + std::string(statusLine);
  co_await net::async_write(stream, net::buffer(msg), tuple_awaitable);
}

// Reads and drops what is left of a request body; false when too much is left to be worth it.
net::awaitable<bool> drainBody(ClientIo& io) {
  constexpr std::size_t scratchSize = 8192;
  auto scratch = std::make_unique_for_overwrite<char[]>(scratchSize);
  std::size_t total = 0;
  while (!io.bodyComplete()) {
    // Throws when the connection fails, which the caller's catch handles. 32 full reads of 8192
    // bytes reach the limit of 262144 exactly and still pass; one more byte gives false.
    std::size_t n = co_await io.readBody(scratch.get(), scratchSize);
    total += n;
    if (total > kDrainLimit) co_return false;
  }
  co_return true;
}

// Serves requests on one connection until it closes or a request asks to close.
template <class Stream>
net::awaitable<void> serveRequests(Stream& stream, std::string peer, const Router& router) {
  // Outlives the single request: a read may take in the start of the next one, and the next parser
  // must find those bytes here.
  beast::flat_buffer buffer;
  for (;;) {
    RequestParser parser;
    parser.header_limit(kHeaderLimit);
    // Lifts the parser's default body limit; the body is passed on in pieces and not collected
    // here.
    parser.body_limit(boost::none);
    auto [ec, n] = co_await http::async_read_header(stream, buffer, parser, tuple_awaitable);
    if (ec) {
      // Parse errors get an answer; a closed or failed connection just ends.
      if (ec == http::error::header_limit) co_await sendPlainError(stream, "431 Request Header Fields Too Large");
      else if (ec.category() == make_error_code(http::error::bad_target).category() && ec != http::error::end_of_stream &&
               ec != http::error::partial_message)
        co_await sendPlainError(stream, "400 Bad Request");
      co_return;
    }
    const auto& request = parser.get();
    auto target = parseRequestTarget(request.target());
    // HTTP/1.1 requires a Host header, while an older request may leave it out.
    bool hostMissing = request.version() >= 11 && request.find(http::field::host) == request.end();
    if (!target || hostMissing) {
      co_await sendPlainError(stream, "400 Bad Request");
      co_return;
    }

    StreamClientIo<Stream> io(stream, buffer, parser);
    // The parser's keep-alive is just the client's side. Whether the connection is reused is read
    // from writer.keepAlive() after the answer.
    ResponseWriter writer(io, request.version(), request.method() == http::verb::head, parser.keep_alive());
    Context ctx(request, std::move(*target), peer, io, writer);
    bool usable = true;
    try {
      co_await router.handle(ctx);
      // Unread body bytes would be parsed as the next request's header, so they are drained first.
      // When the connection closes anyway, this is skipped.
      if (writer.keepAlive() && !io.bodyComplete()) usable = co_await drainBody(io);
    } catch (const std::exception&) {
      usable = false;  // the connection broke while answering
    }
    if (!usable || !writer.keepAlive()) co_return;
  }
}

// Shutting down the sending side tells the peer that no more data follows. Errors are ignored
// because the socket may already be disconnected.
void closeStream(tcp::socket& socket) {
  boost::system::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_send, ignored);
  socket.close(ignored);
}

net::awaitable<void> plainSession(tcp::socket socket, const Router& router) {
  std::string peer = peerAddress(socket);
  co_await serveRequests(socket, std::move(peer), router);
  closeStream(socket);
}

net::awaitable<void> tlsSession(tcp::socket socket, ssl::context& tls, const Router& router) {
  // Must come before the move below, which leaves socket without its connection.
  std::string peer = peerAddress(socket);
  ssl::stream<tcp::socket> stream(std::move(socket), tls);
  auto [ec] = co_await stream.async_handshake(ssl::stream_base::server, tuple_awaitable);
  if (!ec) {
    // No TLS close handshake: waiting for the peer's reply could hold the connection forever.
    co_await serveRequests(stream, std::move(peer), router);
  }
  closeStream(stream.next_layer());
}

// Hands the accepted connections to the event loops in turn; each connection stays on the loop
// (and so the thread) that got it, so its handlers never run concurrently and need no strand.
net::awaitable<void> acceptLoop(tcp::acceptor& acceptor, std::vector<std::unique_ptr<net::io_context>>& loops,
                                ssl::context* tls, const Router& router) {
  std::size_t next = 0;
  for (;;) {
    net::io_context& loop = *loops[next];
    // Ties the new socket to the chosen loop, though the accept itself runs on the acceptor's
    // loop. The index advances after a success, so a failed accept retries the same loop; with 4
    // loops the order is 0, 1, 2, 3, 0.
    auto [ec, socket] = co_await acceptor.async_accept(loop, tuple_awaitable);
    if (ec) {
      // Out of descriptors or a transient failure: wait a moment instead of spinning.
      net::steady_timer pause(acceptor.get_executor(), std::chrono::milliseconds(50));
      co_await pause.async_wait(tuple_awaitable);
      continue;
    }
    next = (next + 1) % loops.size();
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    if (tls)
      net::co_spawn(loop, tlsSession(std::move(socket), *tls, router), net::detached);
    else
      net::co_spawn(loop, plainSession(std::move(socket), router), net::detached);
  }
}

// Returns an empty string on success, otherwise the text of the last error met.
std::string openAcceptor(tcp::acceptor& acceptor, unsigned short port) {
  boost::system::error_code ec;
  // Every interface: IPv6 with IPv4 mapped, or IPv4 alone where IPv6 is missing.
  for (auto protocol : {tcp::v6(), tcp::v4()}) {
    ec.clear();
    // The IPv6 attempt may have left the acceptor open, and opening it again would fail.
    if (acceptor.is_open()) acceptor.close(ec);
    acceptor.open(protocol, ec);
    if (ec) continue;
    if (protocol == tcp::v6()) acceptor.set_option(net::ip::v6_only(false), ec);
    acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    acceptor.bind(tcp::endpoint(protocol, port), ec);
    if (ec) {
      // Stops here so that a taken port is reported, instead of going on with IPv4 alone.
      if (ec == net::error::address_in_use) break;
      continue;
    }
    acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (!ec) return {};
  }
  return "listen tcp :" + std::to_string(port) + ": " + ec.message();
}

}  // namespace

std::string runServer(const Router& router, const Config& config) {
  // Tested before the cast to unsigned short below, which would turn 65536 into 0.
  if (config.FrontEndPort < 0 || config.FrontEndPort > 65535)
    return "listen tcp :" + std::to_string(config.FrontEndPort) + ": invalid port";

  // Declared before the loops and so destroyed after them: sessions still suspended in a loop
  // refer to this context. It stays null for plain HTTP, which is how acceptLoop picks the kind of
  // session.
  std::unique_ptr<ssl::context> tls;
  if (config.UseSSL) {
    tls = std::make_unique<ssl::context>(ssl::context::tls_server);
    boost::system::error_code ec;
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_compression);
    // OpenSSL compares a private key with the certificate already loaded, so with the chain first
    // a mismatched pair fails at the key below.
    tls->use_certificate_chain_file(config.SSLCertFile, ec);
    if (ec) return "open " + config.SSLCertFile + ": " + ec.message();
    tls->use_private_key_file(config.SSLCertKeyFile, ssl::context::pem, ec);
    if (ec) return "open " + config.SSLCertKeyFile + ": " + ec.message();
  }

  // One event loop per thread: cheaper than one loop shared by all threads, which needs a
  // strand per connection and moves completions between threads.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  // hardware_concurrency may report 0, which the clamp raises to 1; a report of 64 is cut to 16.
  std::vector<std::unique_ptr<net::io_context>> loops;
  for (unsigned i = 0; i < threads; ++i) loops.push_back(std::make_unique<net::io_context>(1));
  tcp::acceptor acceptor(*loops[0]);
  if (std::string err = openAcceptor(acceptor, static_cast<unsigned short>(config.FrontEndPort)); !err.empty())
    return err;
  if (config.Debug)
    std::cout << "[QVWMC-debug] Listening and serving " << (config.UseSSL ? "HTTPS" : "HTTP") << " on :"
              << config.FrontEndPort << std::endl;

  // Queued now, this starts once loop 0 runs on the calling thread.
  net::co_spawn(*loops[0], acceptLoop(acceptor, loops, tls.get(), router), net::detached);
  std::vector<net::executor_work_guard<net::io_context::executor_type>> keepRunning;
  // run() returns as soon as its loop has no work, and the loops start without connections; the
  // guards keep them waiting.
  for (auto& loop : loops) keepRunning.push_back(net::make_work_guard(*loop));
  // Each loop gathers its log lines per turn; what is left when a loop ends is written then.
  auto runLoop = [&loops](unsigned i) {
    batchLogLinesOn(*loops[i]);
    // Done on the thread itself before the first handler runs, and undone once run() has returned.
    NodePool::bindThread(loops[i].get());
    loops[i]->run();
    NodePool::bindThread(nullptr);
    flushLogLines();
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread runs loop 0 and blocks there.
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(runLoop, i);
  runLoop(0);
  keepRunning.clear();
  // Open connections still count as work after the guards are gone, so without stop() the joins
  // could wait on them. The threads must end before loops goes out of scope.
  for (auto& loop : loops) loop->stop();
  for (auto& t : pool) t.join();
  return "server stopped";
}

}  // namespace qv
