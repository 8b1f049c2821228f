#pragma once
// setupRouter: the middleware chain, the route table, trailing-slash redirects and NotFoundHandler.
#include "config.hpp"
#include "context.hpp"
#include "logger.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct RouteMatch {
  enum class Kind { None, Static, Api, Root } kind = Kind::None;
  std::vector<std::pair<std::string, std::string>> params;
};

// Every route runs the same middleware (logger, recovery, security headers) before its own
// handler. They are plain calls around one co_await of the handler, not a coroutine each.
class Router {
 public:
  // Runs one request: a trailing-slash redirect, or the middleware and the matched handler.
  boost::asio::awaitable<void> handle(Context& ctx) const;

  // The route for a method and decoded path.
  static RouteMatch match(std::string_view method, std::string_view path);
  // The path with the trailing slash added or removed when that form has a route; empty if none.
  static std::string trailingSlashRedirect(std::string_view method, std::string_view path);
  // One line per registered route, for the debug diagnostics.
  static std::vector<std::string> describeRoutes();

  std::shared_ptr<const RequestLogger> logger;
  Handler staticFiles, proxy, root, notFound;
  std::function<bool(const Context&)> nodeAllowed;  // the proxy's allow-list

 private:
  boost::asio::awaitable<void> runHandler(Context& ctx, RouteMatch::Kind kind) const;
};

Handler NotFoundHandler();
// Catches failures of later handlers: 500, or the error recorded on a broken connection.
Handler Recovery();
// What Recovery does with a failure caught from the handlers (std::current_exception()): logs it,
// then answers 500 or, when the connection broke or the answer had begun, records it for the log
// line and gives up.
boost::asio::awaitable<void> recoverFrom(Context& ctx, std::exception_ptr caught);

Router setupRouter(LoggerConfig logger, const Config& config);

}  // namespace qv
