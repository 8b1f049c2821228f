#include "http/router.hpp"

#include <algorithm>
#include <optional>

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

namespace {

bool isParam(const std::string& segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

bool isMultiParam(const std::string& segment) { return isParam(segment) && segment[segment.size() - 2] == '*'; }

// The path parameters when `segments` fit the route's pattern.
std::optional<std::map<std::string, std::string>> fit(const std::vector<std::string>& pattern,
                                                       const std::vector<std::string>& segments) {
    auto multi = std::find_if(pattern.begin(), pattern.end(), isMultiParam);
    std::size_t spanned = 1;
    if (multi == pattern.end()) {
        if (pattern.size() != segments.size()) return std::nullopt;
    } else {
        if (segments.size() < pattern.size()) return std::nullopt;
        spanned = segments.size() - pattern.size() + 1;
    }
    std::map<std::string, std::string> params;
    std::size_t at = 0;
    for (const auto& want : pattern) {
        if (isMultiParam(want)) {
            std::string joined;
            for (std::size_t k = 0; k < spanned; ++k) joined += (k ? "/" : "") + percentDecode(segments[at + k]);
            params[want.substr(1, want.size() - 3)] = joined;
            at += spanned;
            continue;
        }
        if (isParam(want)) params[want.substr(1, want.size() - 2)] = percentDecode(segments[at]);
        else if (want != segments[at]) return std::nullopt;
        ++at;
    }
    return params;
}

}  // namespace

Router::Match Router::match(Request& request) const {
    auto segments = splitPath(request.path);
    bool pathKnown = false;
    for (const auto& route : routes_) {
        auto params = fit(route.segments, segments);
        if (!params) continue;
        pathKnown = true;
        if (route.method != request.method) continue;
        request.params = std::move(*params);
        return {&route, 200};
    }
    return {nullptr, pathKnown ? 405 : 404};
}

}  // namespace qvsim
