#pragma once
// Connections from the proxy to the nodes: opening them (plain or verified TLS) and keeping
// idle ones for reuse.
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/execution_context.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qv {

// A failure before the node's answer began: the browser gets 502.
struct ProxyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct NodeConnection {
  using Tcp = boost::asio::ip::tcp::socket;
  using Tls = boost::asio::ssl::stream<Tcp>;

  explicit NodeConnection(Tcp socket) : stream(std::in_place_type<Tcp>, std::move(socket)) { buffer.reserve(kReadBufferSize); }
  NodeConnection(Tcp socket, boost::asio::ssl::context& tls) : stream(std::in_place_type<Tls>, std::move(socket), tls) {
    buffer.reserve(kReadBufferSize);
  }

  Tcp& socket();
  // Space for relaying body bytes, kept with the connection so reuse costs no allocation.
  char* relayBuffer();
  static constexpr std::size_t kRelayBufferSize = 16 * 1024;
  // A read takes at most the buffer's free room, and never less than 512 bytes: without room
  // reserved up front a large answer would be read, and relayed, 512 bytes at a time.
  static constexpr std::size_t kReadBufferSize = 16 * 1024;

  std::variant<Tcp, Tls> stream;
  boost::beast::flat_buffer buffer;  // bytes read from the node, not yet parsed
  std::string key;                   // scheme and host, the pool key

 private:
  std::unique_ptr<char[]> relay_;
};

// Host and port of "host:port" or "[v6]:port"; throws ProxyError for anything else.
std::pair<std::string, std::string> splitHostPort(const std::string& hostPort);

// Resolves, connects and, for https, completes a TLS handshake that verifies the chain and the
// name (or IP address) against the host's trusted authorities. Throws ProxyError.
boost::asio::awaitable<std::unique_ptr<NodeConnection>> connectToNode(const std::string& scheme,
                                                                      const std::string& hostPort);

// Idle keep-alive connections by target, one pool per event loop: a connection is only used by
// the loop its socket belongs to. The server runs each loop on one thread, so no locking.
class NodePool : public boost::asio::execution_context::service {
 public:
  using key_type = NodePool;
  static inline boost::asio::execution_context::id id;

  explicit NodePool(boost::asio::execution_context& context) : service(context) {}
  // The pool of the event loop that runs `executor`.
  static NodePool& of(const boost::asio::any_io_executor& executor);
  // Remembers the pool of the loop the calling thread runs, so of() finds it without the
  // service registry's lock; nullptr forgets it when the loop ends.
  static void bindThread(boost::asio::io_context* loop);

  std::unique_ptr<NodeConnection> take(const std::string& key);
  void give(std::unique_ptr<NodeConnection> conn);

 private:
  void shutdown() override { idle_.clear(); }
  std::unordered_map<std::string, std::vector<std::unique_ptr<NodeConnection>>> idle_;
};

}  // namespace qv
