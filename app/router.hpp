#pragma once
// setupRouter: the middleware chain, the route table, trailing-slash redirects and NotFoundHandler.
#include "config.hpp"
#include "context.hpp"
#include "logger.hpp"

#include <string>
#include <vector>

namespace qv {

struct RouteMatch {
  enum class Kind { None, Static, Api, Root } kind = Kind::None;
  std::vector<std::pair<std::string, std::string>> params;
};

class Router {
 public:
  // Runs one request: a trailing-slash redirect, or the middleware and the matched chain.
  boost::asio::awaitable<void> handle(Context& ctx) const;

  // The route for a method and decoded path.
  static RouteMatch match(std::string_view method, std::string_view path);
  // The path with the trailing slash added or removed when that form has a route; empty if none.
  static std::string trailingSlashRedirect(std::string_view method, std::string_view path);
  // One line per registered route, for the debug diagnostics.
  static std::vector<std::string> describeRoutes();

  std::vector<Handler> staticChain, apiChain, rootChain, notFoundChain;
};

Handler NotFoundHandler();
// Catches failures of later handlers: 500, or the error recorded on a broken connection.
Handler Recovery();

Router setupRouter(LoggerConfig logger, const Config& config);

}  // namespace qv
