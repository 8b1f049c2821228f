/*
 * Matches method and path to the console files, the node API or the root, and takes each request
 * through one fixed sequence. handle() first tries a redirect when an unmatched path would match
 * with its final slash added or removed. Otherwise it sets the security headers, runs the chosen
 * handler, recovers from an exception, writes the log line and ends the message if that is still
 * open. setupRouter() fills in the handlers that runHandler() picks from.
 */
#include "router.hpp"

#include "proxy.hpp"
#include "security_headers.hpp"
#include "static_files.hpp"
#include "utils.hpp"

#include <boost/beast/http/field.hpp>

#include <array>
#include <exception>

namespace qv {

namespace net = boost::asio;
namespace http = boost::beast::http;

namespace {

constexpr std::array<std::string_view, 9> kApiMethods{"GET",     "POST",   "PUT",     "PATCH", "HEAD",
                                                      "OPTIONS", "DELETE", "CONNECT", "TRACE"};

bool isApiMethod(std::string_view m) {
  for (auto a : kApiMethods)
    if (a == m) return true;
  return false;
}

// The redirect target can come from the request and lands inside a quoted href, so quotes are
// escaped as well as angle brackets.
std::string htmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&#34;";
    else if (c == '\'') out += "&#39;";
    else out += c;
  }
  return out;
}

net::awaitable<void> redirect(ResponseWriter& res, int status, const std::string& location, bool withBody) {
  res.header().set(http::field::location, location);
  if (withBody) {
    co_await res.send(status, "text/html; charset=utf-8",
                      "<a href=\"" + htmlEscape(location) + "\">" +
                          std::string(http::obsolete_reason(static_cast<http::status>(status))) + "</a>.\n\n");
  } else {
    co_await res.send(status, "", "");
  }
}

}  // namespace

RouteMatch Router::match(std::string_view method, std::string_view path) {
  RouteMatch m;
  if (path == "/") {
    if (method == "GET") m.kind = RouteMatch::Kind::Root;
    return m;
  }
  if (path.rfind("/qvgui/", 0) == 0) {
    if (method == "GET" || method == "HEAD") {
      m.kind = RouteMatch::Kind::Static;
      // Cutting 6 characters keeps the slash: "/qvgui/js/a.js" gives "/js/a.js".
      m.params.emplace_back("filepath", std::string(path.substr(6)));
    }
    return m;
  }
  if (path.rfind("/qvapi/", 0) == 0 && isApiMethod(method)) {
    std::string_view rest = path.substr(7);
    auto slash = rest.find('/');
    // "/qvapi/node1/jobs" splits into "node1" and "/jobs". "/qvapi/node1" has no second slash and
    // "/qvapi//jobs" has no host, so neither matches.
    if (slash == std::string_view::npos || slash == 0) return m;
    m.kind = RouteMatch::Kind::Api;
    m.params.emplace_back("qvhost", std::string(rest.substr(0, slash)));
    m.params.emplace_back("qvapi", std::string(rest.substr(slash)));
  }
  return m;
}

// Returns the path with its final slash added or removed if that form has a route for this method,
// else an empty string. GET "/qvgui" gives "/qvgui/", while POST "/qvgui" gives nothing.
std::string Router::trailingSlashRedirect(std::string_view method, std::string_view path) {
  if (path.size() > 1 && path.back() == '/') {
    std::string shorter(path.substr(0, path.size() - 1));
    if (match(method, shorter).kind != RouteMatch::Kind::None) return shorter;
    return {};
  }
  std::string longer = std::string(path) + "/";
  if (match(method, longer).kind != RouteMatch::Kind::None) return longer;
  return {};
}

std::vector<std::string> Router::describeRoutes() {
  std::vector<std::string> lines{"GET    /qvgui/*filepath --> console files (3 handlers)",
                                 "HEAD   /qvgui/*filepath --> console files (3 handlers)"};
  for (auto m : kApiMethods) {
    std::string name(m);
    name.resize(std::max<std::size_t>(name.size(), 7), ' ');
    lines.push_back(name + "/qvapi/:qvhost/*qvapi --> allow-list, proxy (5 handlers)");
  }
  lines.push_back("GET    /                    --> redirect to /qvgui (4 handlers)");
  return lines;
}

net::awaitable<void> Router::handle(Context& ctx) const {
  const std::string method(ctx.request.method_string());
  RouteMatch m = match(method, ctx.target.path);
  if (m.kind == RouteMatch::Kind::None) {
    std::string other = trailingSlashRedirect(method, ctx.target.path);
    if (!other.empty()) {
      // Built from the path as received, so the Location never carries decoded characters.
      std::string location = ctx.target.rawPath;
      // `other` only tells which way the slash changes. For "/%2F", decoded to "//", the last 3
      // characters are cut and "/" remains.
      if (other.size() > ctx.target.path.size()) location += "/";
      else if (location.ends_with("/")) location.pop_back();
      else location.erase(location.size() - 3);  // the slash arrived encoded as %2F
      if (!ctx.target.rawQuery.empty()) location += "?" + ctx.target.rawQuery;
      // 307 makes the browser repeat the same method and body, which 301 does not guarantee for a
      // POST. The redirect returns before the log and the security headers are set up.
      co_await redirect(ctx.response, method == "GET" ? 301 : 307, location, method == "GET");
      co_return;
    }
  }
  ctx.params = std::move(m.params);
  RequestLog log(*logger, ctx);
  // Recovery: a failure is caught here and answered after the catch, where co_await may run.
  std::exception_ptr failure;
  try {
    applySecurityHeaders(ctx);
    co_await runHandler(ctx, m.kind);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_await recoverFrom(ctx, failure);
  log.write(ctx);
  // A handler may have set only a status, or left the body open; both are completed here. An
  // answer abandoned before its header also passes through send(), but endMessage() finds it
  // finished and nothing goes out.
  if (!ctx.response.headerWritten()) co_await ctx.response.send(ctx.response.status(), "", "");
  else if (!ctx.response.finished()) co_await ctx.response.finish();
}

// Not a coroutine itself: it hands back the chosen handler's awaitable, which handle() awaits
// inside its try block. The allow-list is asked first, so a refused host gets 403 without the
// proxy handler being called.
net::awaitable<void> Router::runHandler(Context& ctx, RouteMatch::Kind kind) const {
  switch (kind) {
    case RouteMatch::Kind::Static: return staticFiles(ctx);
    case RouteMatch::Kind::Api:
      if (!nodeAllowed(ctx)) return ctx.abortWithStatus(403);
      return proxy(ctx);
    case RouteMatch::Kind::Root: return root(ctx);
    case RouteMatch::Kind::None: break;
  }
  return notFound(ctx);
}

Handler NotFoundHandler() {
  return [](Context& ctx) -> net::awaitable<void> {
    ctx.abort();
    co_await ctx.response.send(404, "application/json; charset=utf-8", "{\"error\":\"Not Found\"}");
  };
}

// Gives a chain run through ctx.next() the same recovery that handle() has built in.
Handler Recovery() {
  return [](Context& ctx) -> net::awaitable<void> {
    std::exception_ptr failure;
    try {
      co_await ctx.next();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) co_await recoverFrom(ctx, failure);
  };
}

namespace {
struct CaughtFailure {
  std::string text;
  bool broken = false;  // the browser's connection broke
};

// Rethrows to learn the type, with the connection error tested before the general case. The text
// is copied because what() belongs to the exception.
CaughtFailure describe(std::exception_ptr caught) {
  try {
    std::rethrow_exception(caught);
  } catch (const ClientConnectionError& e) {
    return {e.what(), true};
  } catch (const std::exception& e) {
    return {e.what(), false};
  } catch (...) {
    return {"unknown failure", false};
  }
}
}  // namespace

net::awaitable<void> recoverFrom(Context& ctx, std::exception_ptr caught) {
  const auto [failure, broken] = describe(caught);
  logError("[Recovery] " + std::string(broken ? "connection broken" : "panic recovered") + " in " +
           std::string(ctx.request.method_string()) + " " + escapeControl(ctx.target.path) + ": " + failure);
  ctx.abort();
  if (broken || ctx.response.headerWritten()) {
    // Nothing more can be said to the browser: keep the error for the log line and close.
    ctx.errors.push_back({failure, {}});
    ctx.response.abandon();
    co_return;
  }
  // The 500 has no body, so a content type set by the failed handler is removed; its other headers
  // stay.
  ctx.response.header().erase(http::field::content_type);
  co_await ctx.response.send(500, "", "");
}

Router setupRouter(LoggerConfig logger, const Config& config) {
  Router router;
  router.logger = std::make_shared<const RequestLogger>(std::move(logger), config.BackEndPort);
  router.notFound = NotFoundHandler();
  // A file missing from the tree continues with the not-found handler.
  router.staticFiles = staticFilesHandler(FileTree::embedded(), router.notFound);
  // The captures are copies, so the router can outlive the `config` argument.
  router.nodeAllowed = [config, allowList = config.ProxyAllowList](const Context& ctx) {
    return proxyAllowed(ctx, config, [&allowList](const std::string& host) { return arrayContains(allowList, host); });
  };
  router.proxy = createProxy(config);
  // The browser comes back with "/qvgui", which handle() then redirects to "/qvgui/".
  router.root = [](Context& ctx) -> net::awaitable<void> { co_await redirect(ctx.response, 301, "/qvgui", true); };
  return router;
}

}  // namespace qv
