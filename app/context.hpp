#pragma once
// One request on its way through the handler chain.
#include "client_io.hpp"
#include "pooled_allocator.hpp"
#include "response_writer.hpp"
#include "url.hpp"

#include <boost/asio/awaitable.hpp>
#include <boost/beast/http/message.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct Context;
using Handler = std::function<boost::asio::awaitable<void>(Context&)>;

struct RequestError {
  std::string text;
  std::string meta;  // extra data, shown after the error when not empty
};

struct Context {
  Context(const RequestHead& req, RequestTarget tgt, std::string peer, ClientIo& io,
          ResponseWriter& writer)
      : request(req), target(std::move(tgt)), peerAddress(std::move(peer)), client(io), response(writer) {}

  const RequestHead& request;
  RequestTarget target;     // decoded path and raw query
  std::string peerAddress;  // the connection peer, without port
  ClientIo& client;
  ResponseWriter& response;

  std::vector<std::pair<std::string, std::string>> params;  // route parameters
  std::vector<RequestError> errors;                         // recorded while handling

  // The value of a route parameter; empty when the route has none of that name.
  const std::string& param(std::string_view name) const;

  // Runs the remaining handlers of the chain; a handler that returns without calling next()
  // lets the chain continue after it, unless it aborted.
  boost::asio::awaitable<void> next();
  void abort() { aborted = true; }
  bool isAborted() const { return aborted; }
  // Answers `status` with an empty body and ends the chain.
  boost::asio::awaitable<void> abortWithStatus(int status);

  const std::vector<Handler>* handlers = nullptr;
  std::size_t index = static_cast<std::size_t>(-1);
  bool aborted = false;
};

}  // namespace qv
