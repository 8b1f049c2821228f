// Route table: (method, path pattern) -> handler. Patterns are "/"-separated; a segment
// "{name}" matches any one segment and hands it, percent-decoded, to the handler as params[name].
// One segment per pattern may be "{name*}": it matches one or more segments (as many as the fixed
// rest of the pattern leaves) and hands them, each percent-decoded, joined by "/". Plain resource
// tags such as "nfs-/export/home" arrive this way.
#pragma once

#include "http/message.hpp"

#include <functional>
#include <string>
#include <vector>

namespace qvsim {

// Who may call a route: anyone, or a signed-in user with at least this role.
enum class Access { Public, Guest, Operator, Admin };

using Handler = std::function<Response(Request&)>;

struct Route {
    std::string method;
    std::vector<std::string> segments;
    Access access = Access::Guest;
    Handler handler;
};

class Router {
public:
    void add(std::string method, const std::string& pattern, Access access, Handler handler);

    struct Match {
        const Route* route = nullptr;
        int status = 200;  // 404 no such path, 405 path known but not for this method
    };
    // Fills request.params from the matched route.
    Match match(Request& request) const;

private:
    std::vector<Route> routes_;
};

std::vector<std::string> splitPath(const std::string& path);

}  // namespace qvsim
