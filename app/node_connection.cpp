/*
 * Opens connections to nodes and hands them out again while they stay usable. connectToNode splits
 * the address, resolves, connects and, for https, shakes hands, turning a failed step into a
 * ProxyError. The finished NodeConnection carries a key of scheme and address, under which
 * NodePool::give files it after a call and take finds it for the next one. Ownership moves with
 * the unique_ptr, so dropping the pointer closes the socket.
 */
#include "node_connection.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>


namespace qv {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = net::ip::tcp;

namespace {

// Errors come back as the first element of a tuple instead of an exception, so the caller can word
// its own ProxyError.
constexpr auto tuple_awaitable = net::as_tuple(net::use_awaitable);
constexpr std::size_t kIdlePerTarget = 64;

// Built on first use and then shared by the TLS connections of every loop; the language makes the
// initialisation of a local static happen once, even with several threads.
ssl::context& clientTlsContext() {
  static ssl::context ctx = [] {
    ssl::context c(ssl::context::tls_client);
    c.set_default_verify_paths();  // honours SSL_CERT_FILE and SSL_CERT_DIR
    // Without verify_peer an OpenSSL client goes on with the handshake even when the certificate
    // does not check out.
    c.set_verify_mode(ssl::verify_peer);
    SSL_CTX_set_min_proto_version(c.native_handle(), TLS1_2_VERSION);
    return c;
  }();
  return ctx;
}

bool isIpLiteral(const std::string& host) {
  boost::system::error_code ec;
  net::ip::make_address(host, ec);
  return !ec;
}

}  // namespace

NodeConnection::Tcp& NodeConnection::socket() {
  if (auto* tls = std::get_if<Tls>(&stream)) return tls->next_layer();
  return std::get<Tcp>(stream);
}

// Allocated at the first call and left uninitialised: read back only the bytes that were just
// written into it.
char* NodeConnection::relayBuffer() {
  if (!relay_) relay_ = std::make_unique_for_overwrite<char[]>(kRelayBufferSize);
  return relay_.get();
}

std::pair<std::string, std::string> splitHostPort(const std::string& hostPort) {
  // "[::1]:443" has its bracket at 4, which gives "::1" and "443"; the brackets are dropped
  // because the resolver and the certificate check want the bare address.
  if (!hostPort.empty() && hostPort[0] == '[') {
    auto close = hostPort.find(']');
    if (close == std::string::npos) throw ProxyError("address " + hostPort + ": missing ']' in address");
    if (close + 1 >= hostPort.size() || hostPort[close + 1] != ':')
      throw ProxyError("address " + hostPort + ": missing port in address");
    return {hostPort.substr(1, close - 1), hostPort.substr(close + 2)};
  }
  auto colon = hostPort.rfind(':');
  if (colon == std::string::npos) throw ProxyError("address " + hostPort + ": missing port in address");
  std::string host = hostPort.substr(0, colon);
  // An IPv6 address without brackets ends up here: "::1:443" splits at the last colon and leaves
  // "::1" as the host.
  if (host.find(':') != std::string::npos) throw ProxyError("address " + hostPort + ": too many colons in address");
  if (host.empty()) throw ProxyError("http: no Host in request URL");
  return {host, hostPort.substr(colon + 1)};
}

net::awaitable<std::unique_ptr<NodeConnection>> connectToNode(const std::string& scheme, const std::string& hostPort) {
  auto [host, port] = splitHostPort(hostPort);
  auto executor = co_await net::this_coro::executor;

  tcp::resolver resolver(executor);
  auto [rerr, endpoints] = co_await resolver.async_resolve(host, port, tuple_awaitable);
  if (rerr) throw ProxyError("dial tcp: lookup " + host + ": " + rerr.message());

  tcp::socket socket(executor);
  auto [cerr, endpoint] = co_await net::async_connect(socket, endpoints, tuple_awaitable);
  if (cerr) throw ProxyError("dial tcp " + hostPort + ": connect: " + cerr.message());
  socket.set_option(tcp::no_delay(true));

  std::unique_ptr<NodeConnection> conn;
  if (scheme == "https") {
    // The connection exists before the handshake because the SSL handle belongs to its stream; a
    // throw below destroys it and closes the socket.
    conn = std::make_unique<NodeConnection>(std::move(socket), clientTlsContext());
    auto& tls = std::get<NodeConnection::Tls>(conn->stream);
    SSL* ssl = tls.native_handle();
    // The expected name must be set before the handshake, which does the checking. An address is
    // compared with the certificate's IP entries and is not sent as SNI, which carries host names
    // only.
    if (isIpLiteral(host)) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
    } else {
      SSL_set_tlsext_host_name(ssl, host.c_str());
      SSL_set1_host(ssl, host.c_str());
    }
    auto [herr] = co_await tls.async_handshake(ssl::stream_base::client, tuple_awaitable);
    if (herr) {
      // The verification result names the actual cause, such as an expired certificate, where the
      // handshake error is general.
      long verify = SSL_get_verify_result(ssl);
      if (verify != X509_V_OK)
        throw ProxyError(std::string("tls: failed to verify certificate: ") + X509_verify_cert_error_string(verify));
      throw ProxyError("tls: handshake failed: " + herr.message());
    }
  } else {
    conn = std::make_unique<NodeConnection>(std::move(socket));
  }
  conn->key = scheme + "://" + hostPort;
  co_return conn;
}

namespace {
// The pool of the loop that the calling thread runs (see NodePool::bindThread).
thread_local NodePool* threadPool = nullptr;
}  // namespace

NodePool& NodePool::of(const net::any_io_executor& executor) {
  net::execution_context& context = net::query(executor, net::execution::context);
  // The contexts are compared because an executor may belong to another loop than the one bound to
  // this thread; the registry then finds the right pool.
  if (threadPool && &threadPool->context() == &context) return *threadPool;
  return net::use_service<NodePool>(context);
}

void NodePool::bindThread(net::io_context* loop) { threadPool = loop ? &net::use_service<NodePool>(*loop) : nullptr; }

// Hands out the most recently returned connection first. Connections with leftover bytes are
// destroyed on the way, and nullptr tells the caller to connect itself.
std::unique_ptr<NodeConnection> NodePool::take(const std::string& key) {
  auto it = idle_.find(key);
  while (it != idle_.end() && !it->second.empty()) {
    std::unique_ptr<NodeConnection> conn = std::move(it->second.back());
    it->second.pop_back();
    // Unread bytes on an idle connection mean it is out of step with the node. One the node
    // has closed meanwhile is not looked for here (that costs a system call per request): the
    // call fails before any answer and the proxy sends it once more on a fresh connection.
    if (conn->buffer.size() == 0) return conn;
  }
  return nullptr;
}

void NodePool::give(std::unique_ptr<NodeConnection> conn) {
  auto& list = idle_[conn->key];
  // With 64 already idle for this key, the connection is destroyed on return, which closes it.
  if (list.size() < kIdlePerTarget) list.push_back(std::move(conn));
}

}  // namespace qv
