#pragma once
// The listener and the browser connections: plain HTTP or TLS, one coroutine per connection.
#include "config.hpp"
#include "router.hpp"

#include <string>

namespace qv {

// Listens on every interface at config.FrontEndPort and serves until the process is killed.
// Returns the error text when the listener cannot be opened.
std::string runServer(const Router& router, const Config& config);

}  // namespace qv
