// qv_stub_node: a small programmable node for the process tests and the proxy benchmark.
// It answers by path (see answer()), over plain HTTP or TLS, and prints "listening <port>"
// once it accepts connections.
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;
// Makes each awaited operation return its error code as the first tuple element instead of
// throwing, so a dropped connection is an ordinary result here.
constexpr auto tuple_awaitable = net::as_tuple(net::use_awaitable);

namespace {

// Shared by all connections, which may run on several threads, hence atomic.
std::atomic<long> hits{0};
// One flag for the whole process: /api/release sets it and each new /api/stream request clears it,
// so two streams at once would affect each other.
std::atomic<bool> released{false};

int queryInt(const std::string& target, const std::string& name, int fallback) {
  auto q = target.find('?');
  if (q == std::string::npos) return fallback;
  // The added & lets the first parameter match like the later ones, and keeps a name from matching
  // the tail of a longer one. For "?kb=8" the text becomes "&kb=8", the match is at 0 and the
  // value starts at 0 + 2 + 2 = 4.
  std::string query = "&" + target.substr(q + 1);
  auto p = query.find("&" + name + "=");
  if (p == std::string::npos) return fallback;
  int v = fallback;
  const char* s = query.c_str() + p + name.size() + 2;
  // Without a readable number, v is left alone and the fallback is returned.
  std::from_chars(s, query.c_str() + query.size(), v);
  return v;
}

// Each header line in `extra` must end with its own CRLF, since the blank line that closes the
// head follows directly.
std::string response(int status, const std::string& body, const std::string& extra = "",
                     const std::string& type = "text/plain") {
  return "HTTP/1.1 " + std::to_string(status) + " " +
         std::string(http::obsolete_reason(static_cast<http::status>(status))) + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra + "\r\n" + body;
}

// The size line is hexadecimal: "first line\n" has 11 bytes and is sent as "b". Empty data would
// produce the zero chunk that ends the body.
std::string chunk(const std::string& data) {
  char size[16];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return size + data + "\r\n";
}

// Only a reference to the data is held while the write is pending, so the string must live until
// the co_await finishes; a temporary in the same expression does.
template <class Stream>
net::awaitable<bool> send(Stream& s, const std::string& data) {
  auto [ec, n] = co_await net::async_write(s, net::buffer(data), tuple_awaitable);
  co_return !ec;
}

// Suspends this coroutine alone and leaves the thread free for other connections.
net::awaitable<void> sleepMs(int ms) {
  net::steady_timer t(co_await net::this_coro::executor, std::chrono::milliseconds(ms));
  co_await t.async_wait(tuple_awaitable);
}

// Numbered lines of 64 bytes each: a byte out of place shows in the line it belongs to.
std::string largeBody(int kb) {
  std::string body;
  body.reserve(static_cast<std::size_t>(kb) * 1024);
  // 63 digits, a newline and the terminating zero. One KiB holds exactly 16 such lines.
  char line[65];
  for (int i = 0; body.size() < static_cast<std::size_t>(kb) * 1024; ++i) {
    std::snprintf(line, sizeof line, "%063d\n", i);
    body.append(line, std::min<std::size_t>(64, static_cast<std::size_t>(kb) * 1024 - body.size()));
  }
  return body;
}

// Answers one request; false when the connection must close.
template <class Stream>
net::awaitable<bool> answer(Stream& s, const http::request<http::string_body>& req) {
  const std::string target(req.target());
  std::string path = target.substr(0, target.find('?'));
  // The two control paths are left out, so that reading the counter does not change it.
  if (path != "/api/hits" && path != "/api/release") ++hits;
  const std::string chunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";

  if (path == "/api/hits") co_return co_await send(s, response(200, std::to_string(hits.load())));
  if (path == "/api/release") {
    released = true;
    co_return co_await send(s, response(200, "released"));
  }
  if (path == "/api/hello") co_return co_await send(s, response(200, "hello"));
  if (path == "/api/hangup") {  // a kept-alive answer, then the node closes the idle connection
    co_await send(s, response(200, "hangup"));
    // The answer carried no "Connection: close", so the client may still regard the connection as
    // reusable when it closes.
    co_return false;
  }
  if (path == "/api/interim")  // an interim answer before the final one
    co_return co_await send(s, "HTTP/1.1 103 Early Hints\r\nLink: </x>\r\n\r\n" + response(200, "final"));
  if (path.rfind("/api/status/", 0) == 0) {
    // 12 is the length of "/api/status/", so "/api/status/404" gives 404.
    int code = std::atoi(path.c_str() + 12);
    co_return co_await send(s, response(code, "status " + std::to_string(code), "Cache-Control: max-age=5\r\n"));
  }
  // HTTP limits Keep-Alive and the headers named in Connection to a single hop. X-Node is an
  // ordinary header beside them for comparison.
  if (path == "/api/hop") {
    co_return co_await send(
        s, response(200, "hop", "Connection: X-Hop\r\nX-Hop: secret\r\nKeep-Alive: timeout=5\r\nX-Node: stub\r\n"));
  }
  // The body mixes LF, CRLF and a lone CR, along with quotes and angle brackets.
  if (path == "/api/multiline")
    co_return co_await send(s, response(200, "{\n  \"a\": 1,\r\n  \"b\": \"<x>\"\r}\n", "", "application/json"));
  if (path == "/api/stream") {  // first line now, the rest once /api/release was called
    // Cleared before the first line goes out: a client may call /api/release as soon as it sees
    // that line, and clearing later could wipe out its signal.
    released = false;
    if (!co_await send(s, chunkedHead + chunk("first line\n"))) co_return false;
    // Waits at most about 1000 * 10 ms = 10 seconds, then sends the rest anyway, so a missing
    // release cannot hang the stream forever.
    for (int i = 0; i < 1000 && !released; ++i) co_await sleepMs(10);
    co_return co_await send(s, chunk("second line\n") + "0\r\nQvapi-Trailer: done\r\n\r\n");
  }
  if (path == "/api/chunks") {  // n chunks, `delay` ms apart
    int n = queryInt(target, "n", 3), delay = queryInt(target, "delay", 10);
    if (!co_await send(s, chunkedHead)) co_return false;
    for (int i = 0; i < n; ++i) {
      // No pause before the first chunk: 3 chunks at 10 ms take two pauses, about 20 ms.
      if (i) co_await sleepMs(delay);
      if (!co_await send(s, chunk("chunk " + std::to_string(i) + "\n"))) co_return false;
    }
    co_return co_await send(s, "0\r\n\r\n");
  }
  if (path == "/api/large") {  // `kb` KiB of numbered lines, as large as a big cluster's status
    co_return co_await send(s, response(200, largeBody(queryInt(target, "kb", 1024)), "", "application/json"));
  }
  if (path == "/api/break") {  // promises 1000 bytes, sends 10, hangs up
    co_await send(s, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\n0123456789");
    co_return false;
  }
  if (path == "/api/chunkbreak") {  // a chunked answer that stops in the middle
    co_await send(s, chunkedHead + chunk("partial line\n"));
    // The closing zero chunk was not sent, which is how the client can tell that the body is
    // incomplete.
    co_return false;
  }
  // Anything else: the request as received.
  std::string body = std::string(req.method_string()) + " " + target + "\n";
  for (const auto& f : req) body += std::string(f.name_string()) + ": " + std::string(f.value()) + "\n";
  body += "\n" + req.body();
  co_return co_await send(s, response(200, body));
}

template <class Stream>
net::awaitable<void> serve(Stream& s) {
  // Kept across requests, because a read may already have taken in the beginning of the next one.
  beast::flat_buffer buffer;
  for (;;) {
    // A parser handles a single message, so each request needs a new one.
    http::request_parser<http::string_body> parser;
    // Raises Beast's default limit for request bodies, which is 1 MiB, to 64 MiB.
    parser.body_limit(64 * 1024 * 1024);
    auto [ec, n] = co_await http::async_read(s, buffer, parser, tuple_awaitable);
    // Also the normal way out, when the client closes the connection between requests.
    if (ec) co_return;
    bool keep = parser.get().keep_alive();
    // The request is answered first, even when the client asked to close afterwards.
    if (!co_await answer(s, parser.get()) || !keep) co_return;
  }
}

net::awaitable<void> session(tcp::socket socket, ssl::context* tls) {
  // Small writes go out at once instead of being held back to be merged, which matters for the
  // timed chunks.
  socket.set_option(tcp::no_delay(true));
  if (tls) {
    ssl::stream<tcp::socket> stream(std::move(socket), *tls);
    auto [ec] = co_await stream.async_handshake(ssl::stream_base::server, tuple_awaitable);
    if (!ec) co_await serve(stream);
  } else {
    co_await serve(socket);
    // The peer may be gone already, so a failed shutdown is of no interest.
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
  }
}

net::awaitable<void> acceptLoop(tcp::acceptor& acceptor, ssl::context* tls) {
  for (;;) {
    // Each connection gets its own strand, so its steps do not run at the same time even with
    // several threads.
    auto [ec, socket] = co_await acceptor.async_accept(net::make_strand(acceptor.get_executor()), tuple_awaitable);
    if (ec) continue;
    // Taken before the call, because the socket is moved away in the same argument list and the
    // order of evaluation is not fixed.
    auto ex = socket.get_executor();
    net::co_spawn(ex, session(std::move(socket), tls), net::detached);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0, threads = 1;
  std::string cert, key, address = "127.0.0.1";
  // Options come in name and value pairs; an unknown name is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--port") port = std::atoi(argv[i + 1]);
    else if (a == "--threads") threads = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--tls-cert") cert = argv[i + 1];
    else if (a == "--tls-key") key = argv[i + 1];
    else if (a == "--address") address = argv[i + 1];
  }
  net::io_context ioc;
  // Stays null without a certificate, and a null context is what makes session() speak plain HTTP.
  std::unique_ptr<ssl::context> tls;
  if (!cert.empty()) {
    tls = std::make_unique<ssl::context>(ssl::context::tls_server);
    tls->use_certificate_chain_file(cert);
    tls->use_private_key_file(key, ssl::context::pem);
  }
  tcp::acceptor acceptor(ioc, tcp::endpoint(net::ip::make_address(address), static_cast<unsigned short>(port)));
  // With port 0 the system picks a free one, so the actual port is read back. The acceptor is
  // listening by now, and endl flushes the line to whoever waits for it.
  std::cout << "listening " << acceptor.local_endpoint().port() << std::endl;
  net::co_spawn(ioc, acceptLoop(acceptor, tls.get()), net::detached);
  std::vector<std::thread> pool;
  // The main thread runs the loop as well, so only threads - 1 extra ones are started.
  for (int i = 1; i < threads; ++i) pool.emplace_back([&] { ioc.run(); });
  ioc.run();
}
