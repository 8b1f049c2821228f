#include "security_headers.hpp"

namespace qv {

bool isApiPath(std::string_view path) { return path.size() >= 7 && path.substr(0, 7) == "/qvapi/"; }

Handler SecurityHeaders() {
  return [](Context& ctx) -> boost::asio::awaitable<void> {
    auto& h = ctx.response.header();
    // Nothing has set a header yet on the usual path, so plain inserts replace nothing.
    const bool empty = h.begin() == h.end();
    auto put = [&h, empty](std::string_view name, std::string_view value) {
      if (empty) h.insert(name, value);
      else h.set(name, value);
    };
    put("X-Frame-Options", "DENY");
    put("Strict-Transport-Security", "max-age=31536000; includeSubDomains; preload");
    put("Referrer-Policy", "strict-origin-when-cross-origin");
    put("X-Content-Type-Options", "nosniff");
    put("Permissions-Policy", "geolocation=(),microphone=(),camera=(),fullscreen=(self)");
    put("Cross-Origin-Resource-Policy", "same-origin");
    put("Cross-Origin-Opener-Policy", "same-origin");
    put("Cross-Origin-Embedder-Policy", "require-corp");
    if (isApiPath(ctx.target.path)) {
      put("Content-Security-Policy", "default-src 'none'; connect-src 'self';");
      put("Cache-Control", "no-store");
    } else {
      put("Content-Security-Policy",
            "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; font-src 'self'; "
            "img-src 'self' data:; connect-src 'self'; object-src 'none'; frame-ancestors 'none'; "
            "base-uri 'self';");
    }
    co_await ctx.next();
  };
}

}  // namespace qv
