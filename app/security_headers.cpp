#include "security_headers.hpp"

namespace qv {

bool isApiPath(std::string_view path) { return path.size() >= 7 && path.substr(0, 7) == "/qvapi/"; }

Handler SecurityHeaders() {
  return [](Context& ctx) -> boost::asio::awaitable<void> {
    auto& h = ctx.response.header();
    h.set("X-Frame-Options", "DENY");
    h.set("Strict-Transport-Security", "max-age=31536000; includeSubDomains; preload");
    h.set("Referrer-Policy", "strict-origin-when-cross-origin");
    h.set("X-Content-Type-Options", "nosniff");
    h.set("Permissions-Policy", "geolocation=(),microphone=(),camera=(),fullscreen=(self)");
    h.set("Cross-Origin-Resource-Policy", "same-origin");
    h.set("Cross-Origin-Opener-Policy", "same-origin");
    h.set("Cross-Origin-Embedder-Policy", "require-corp");
    if (isApiPath(ctx.target.path)) {
      h.set("Content-Security-Policy", "default-src 'none'; connect-src 'self';");
      h.set("Cache-Control", "no-store");
    } else {
      h.set("Content-Security-Policy",
            "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; font-src 'self'; "
            "img-src 'self' data:; connect-src 'self'; object-src 'none'; frame-ancestors 'none'; "
            "base-uri 'self';");
    }
    co_await ctx.next();
  };
}

}  // namespace qv
