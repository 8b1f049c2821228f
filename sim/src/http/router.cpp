#include "http/router.hpp"

namespace qvsim {

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < path.size()) {
        auto slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

void Router::add(std::string method, const std::string& pattern, Access access, Handler handler) {
    routes_.push_back({std::move(method), splitPath(pattern), access, std::move(handler)});
}

Router::Match Router::match(Request& request) const {
    auto segments = splitPath(request.path);
    bool pathKnown = false;
    for (const auto& route : routes_) {
        if (route.segments.size() != segments.size()) continue;
        std::map<std::string, std::string> params;
        bool ok = true;
        for (std::size_t i = 0; i < segments.size() && ok; ++i) {
            const auto& want = route.segments[i];
            if (want.size() > 2 && want.front() == '{' && want.back() == '}')
                params[want.substr(1, want.size() - 2)] = percentDecode(segments[i]);
            else
                ok = want == segments[i];
        }
        if (!ok) continue;
        pathKnown = true;
        if (route.method != request.method) continue;
        request.params = std::move(params);
        return {&route, 200};
    }
    return {nullptr, pathKnown ? 405 : 404};
}

}  // namespace qvsim
