#pragma once
// SecurityHeaders: the browser-protection headers set on every answer that passes the middleware.
#include "context.hpp"

namespace qv {

Handler SecurityHeaders();
// The same step as a plain call.
void applySecurityHeaders(Context& ctx);

// True for paths that get the API header set ("/qvapi/..." of at least seven characters).
bool isApiPath(std::string_view path);

}  // namespace qv
