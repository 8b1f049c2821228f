/*
 * Chooses one of two constant header tables by request path and puts it on the response, either
 * through the middleware handler or through a direct call. API answers get a policy that blocks
 * page content and a ban on caching; other paths get a policy that lets the console load its own
 * scripts and styles.
 */
#include "security_headers.hpp"

namespace qv {

bool isApiPath(std::string_view path) { return path.size() >= 7 && path.substr(0, 7) == "/qvapi/"; }

namespace {

using Field = ResponseHeaders::Field;

constexpr Field kApiHeaders[] = {
    {"X-Frame-Options", "DENY"},
    {"Strict-Transport-Security", "max-age=31536000; includeSubDomains; preload"},
    {"Referrer-Policy", "strict-origin-when-cross-origin"},
    {"X-Content-Type-Options", "nosniff"},
    {"Permissions-Policy", "geolocation=(),microphone=(),camera=(),fullscreen=(self)"},
    {"Cross-Origin-Resource-Policy", "same-origin"},
    {"Cross-Origin-Opener-Policy", "same-origin"},
    {"Cross-Origin-Embedder-Policy", "require-corp"},
    {"Content-Security-Policy", "default-src 'none'; connect-src 'self';"},
    {"Cache-Control", "no-store"},
};

// The first eight entries are taken from kApiHeaders by position, so reordering that table changes
// what pages send. Cache-Control is left out here.
constexpr Field kPageHeaders[] = {
    kApiHeaders[0], kApiHeaders[1], kApiHeaders[2], kApiHeaders[3],
    kApiHeaders[4], kApiHeaders[5], kApiHeaders[6], kApiHeaders[7],
    {"Content-Security-Policy",
     "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; font-src 'self'; "
     "img-src 'self' data:; connect-src 'self'; object-src 'none'; frame-ancestors 'none'; "
     "base-uri 'self';"},
};

}  // namespace

void applySecurityHeaders(Context& ctx) {
  // Constant tables: set without copying a byte.
  if (isApiPath(ctx.target.path)) ctx.response.header().setConstant(kApiHeaders);
  else ctx.response.header().setConstant(kPageHeaders);
}

Handler SecurityHeaders() {
  return [](Context& ctx) -> boost::asio::awaitable<void> {
    // Set before the later handlers run, because headers must be in place when one of them sends.
    applySecurityHeaders(ctx);
    co_await ctx.next();
  };
}

}  // namespace qv
