/*
 * Serves HTTP/1.1 over Boost.Asio coroutines, plain or TLS. listen() opens the port and starts
 * acceptLoop(), which spawns one session() per accepted connection on a strand of its own.
 * session() does the TLS handshake if there is a context, then serve() reads requests one after
 * another and takes the answers from the Endpoint. An answer with a stream goes out through
 * sendStream() as chunks, any other as one body with its length. The Endpoint is also asked when
 * to drop the connection, wait or cut a stream, so faults are played out here.
 */
#include "net/server.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <iostream>

namespace qvsim {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using net::use_awaitable;

namespace {

// 1 << 20 is 1,048,576 bytes. A larger body makes the read in serve() fail, which is answered with
// 400.
constexpr std::size_t kBodyLimit = 1 << 20;
constexpr std::size_t kHeaderLimit = 16 * 1024;

// Suspends only the calling coroutine, so the thread stays free for other connections. A zero or
// negative duration returns without setting a timer.
net::awaitable<void> sleepFor(std::chrono::milliseconds d) {
    if (d.count() <= 0) co_return;
    net::steady_timer timer(co_await net::this_coro::executor, d);
    co_await timer.async_wait(use_awaitable);
}

// Copies the parsed message into the form the Endpoint takes. Header names become lower case,
// since HTTP names ignore case while lookups such as header("authorization") use the lower-case
// form.
Request toRequest(const http::request<http::string_body>& in) {
    Request r;
    r.method = std::string(in.method_string());
    parseTarget(std::string(in.target()), r.path, r.query);
    for (const auto& field : in) {
        std::string name(field.name_string());
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // When a field is repeated, the last value replaces the earlier ones.
        r.headers[name] = std::string(field.value());
    }
    r.body = in.body();
    return r;
}

// Closes the TCP socket under the stream without a TLS closing message. Errors go into ec and are
// dropped, so a second call is harmless: after a cut stream, session() calls this again on the
// same socket.
template <class Stream>
void closeHard(Stream& stream) {
    beast::error_code ec;
    beast::get_lowest_layer(stream).shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(stream).close(ec);
}

// Sends the header, then one chunk per line of the stream. Returns true only when the closing
// chunk was written; on false the caller must end the connection, because the client never got a
// complete message.
template <class Stream>
net::awaitable<bool> sendStream(Stream& stream, Endpoint& ep, const Response& res, unsigned version) {
    http::response<http::empty_body> head{static_cast<http::status>(res.status), version};
    head.set(http::field::content_type, res.contentType);
    head.set(http::field::cache_control, "no-cache");
    head.chunked(true);
    http::response_serializer<http::empty_body> sr{head};
    co_await http::async_write_header(stream, sr, use_awaitable);
    // Taking the break also disarms it, so it applies to this stream alone.
    int breakAfter = ep.takeBreakStream();
    int sent = 0;
    bool writing = true;
    bool first = true;
    // next() is called until it yields nothing, even after the client has gone, because pulling
    // the lines is what carries the operation forward.
    while (auto line = res.stream->next()) {
        if (!first) co_await sleepFor(ep.streamStep());
        first = false;
        if (!writing) continue;  // the client is gone; the operation still runs to its end
        // With breakAfter 2, two lines are sent and the arrival of a third closes the socket. With
        // 0 the client gets the header and no line; -1 means no break. A stream that ends before
        // the limit is passed finishes normally.
        if (breakAfter >= 0 && sent >= breakAfter) {
            closeHard(stream);
            writing = false;
            continue;
        }
        try {
            co_await net::async_write(stream, http::make_chunk(net::buffer(*line)), use_awaitable);
            ++sent;
        } catch (const boost::system::system_error&) {
            writing = false;
        }
    }
    if (!writing) co_return false;
    co_await net::async_write(stream, http::make_chunk_last(), use_awaitable);
    co_return true;
}

// Handles the requests of one connection in order until the client closes, keep-alive ends, the
// node goes down or an error occurs. The buffer lives outside the loop because a read may already
// hold the first bytes of the next request; the parser is made anew, as it serves a single
// message.
template <class Stream>
net::awaitable<void> serve(Stream& stream, std::shared_ptr<Endpoint> ep, bool verbose) {
    beast::flat_buffer buffer;
    for (;;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(kBodyLimit);
        parser.header_limit(kHeaderLimit);
        auto [readError, bytes] =
            co_await http::async_read(stream, buffer, parser, net::as_tuple(use_awaitable));
        (void)bytes;
        // Parser errors share one category, which tells them from socket errors. end_of_stream
        // belongs to it too but only means that the client closed between requests, so it gets no
        // answer.
        if (readError) {
            // Malformed or oversized requests get 400 and the connection closes.
            if (readError.category() == http::make_error_code(http::error::bad_target).category() &&
                readError != http::error::end_of_stream) {
                http::response<http::string_body> bad{http::status::bad_request, 11};
                bad.set(http::field::content_type, "application/json");
                bad.body() = R"({"message": "Bad request."})";
                bad.keep_alive(false);
                bad.prepare_payload();
                co_await http::async_write(stream, bad, net::as_tuple(use_awaitable));
            }
            co_return;
        }
        // Checked before and after the wait, since the node can be taken down while the request is
        // being delayed.
        if (ep->dropConnections()) co_return;
        co_await sleepFor(std::chrono::milliseconds(ep->delayMs()));
        if (ep->dropConnections()) co_return;

        const auto& in = parser.get();
        Request req = toRequest(in);
        Response res = ep->handle(req);
        // Recorded before the answer is written, so a client that has its answer will find the
        // request in the log.
        ep->record(req, res.status);
        if (verbose)
            std::cerr << ep->name() << " " << req.method << " " << req.path << " " << res.status << std::endl;

        if (res.stream) {
            bool complete = co_await sendStream(stream, *ep, res, in.version());
            if (!complete || !in.keep_alive()) co_return;
            continue;
        }
        http::response<http::string_body> out{static_cast<http::status>(res.status), in.version()};
        out.set(http::field::content_type, res.contentType);
        out.set(http::field::cache_control, "no-store");
        // Set after the defaults above, so a handler's own header of the same name replaces them.
        for (const auto& [name, value] : res.headers) out.set(name, value);
        out.body() = std::move(res.body);
        out.keep_alive(in.keep_alive());
        out.prepare_payload();
        co_await http::async_write(stream, out, use_awaitable);
        if (!out.keep_alive()) co_return;
    }
}

// Owns the connection. An exception, such as a failed handshake or write, ends only this session;
// the socket is then closed by its destructor.
net::awaitable<void> session(tcp::socket socket, std::shared_ptr<Endpoint> ep, ssl::context* tls, bool verbose) {
    try {
        if (ep->dropConnections()) co_return;
        if (tls) {
            beast::ssl_stream<tcp::socket> stream(std::move(socket), *tls);
            co_await stream.async_handshake(ssl::stream_base::server, use_awaitable);
            co_await serve(stream, ep, verbose);
            closeHard(stream);
        } else {
            co_await serve(socket, ep, verbose);
            closeHard(socket);
        }
    } catch (const std::exception& e) {
        if (verbose) std::cerr << ep->name() << " connection ended: " << e.what() << std::endl;
    }
}

net::awaitable<void> acceptLoop(tcp::acceptor acceptor, std::shared_ptr<Endpoint> ep, ssl::context* tls, bool verbose) {
    auto& ioc = static_cast<net::io_context&>(acceptor.get_executor().context());
    for (;;) {
        // The strand keeps one connection's steps from running at the same time on several worker
        // threads.
        auto [ec, socket] = co_await acceptor.async_accept(net::make_strand(ioc), net::as_tuple(use_awaitable));
        if (ec) {
            if (ec == net::error::operation_aborted) co_return;
            // Without the pause a lasting error would make this loop spin.
            co_await sleepFor(std::chrono::milliseconds(50));  // e.g. out of file descriptors
            continue;
        }
        // The port stays open while the node is down: the connection is accepted and closed at
        // once.
        if (ep->dropConnections()) {
            beast::error_code ignored;
            socket.close(ignored);
            continue;
        }
        // Fetched first, because the socket is moved away in the next statement.
        auto executor = socket.get_executor();
        net::co_spawn(executor, session(std::move(socket), ep, tls, verbose), net::detached);
    }
}

}  // namespace

// Opening and binding happen before the coroutine is spawned, so a bad address or busy port throws
// to the caller. Connections are taken only once the io_context runs.
void listen(net::io_context& ioc, const std::string& address, unsigned short port,
            std::shared_ptr<Endpoint> endpoint, ssl::context* tls, bool verbose) {
    tcp::endpoint where(net::ip::make_address(address), port);
    tcp::acceptor acceptor(ioc);
    acceptor.open(where.protocol());
    acceptor.set_option(net::socket_base::reuse_address(true));
    acceptor.bind(where);
    acceptor.listen(net::socket_base::max_listen_connections);
    net::co_spawn(ioc, acceptLoop(std::move(acceptor), std::move(endpoint), tls, verbose), net::detached);
}

// The options rule out everything below TLS 1.2. An unreadable or malformed file throws.
std::unique_ptr<ssl::context> makeServerTls(const std::string& certFile, const std::string& keyFile) {
    auto ctx = std::make_unique<ssl::context>(ssl::context::tls_server);
    ctx->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
    ctx->use_certificate_chain_file(certFile);
    ctx->use_private_key_file(keyFile, ssl::context::pem);
    return ctx;
}

}  // namespace qvsim
