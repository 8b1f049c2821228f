#include "control/control_api.hpp"

#include "api/common.hpp"

namespace qvsim {

namespace {

using nlohmann::json;

std::optional<std::size_t> nodeOf(Simulator& sim, const Request& r) {
    const auto& names = sim.nodeNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == r.params.at("name")) return i;
    return std::nullopt;
}

// Runs `action` on the named node, answering 404 for an unknown one.
template <class F>
Response onNode(Simulator& sim, Request& r, F action) {
    auto node = nodeOf(sim, r);
    if (!node) return errorResponse(404, "Unknown node \"" + r.params.at("name") + "\".");
    return action(*node);
}

// {"failover": true} in an optional body.
bool wantsFailover(const Request& r) {
    auto parsed = jsonObjectBody(r, true);
    if (!std::holds_alternative<json>(parsed)) return false;
    const auto& body = std::get<json>(parsed);
    return body.contains("failover") && body["failover"] == true;
}

std::optional<int> intMember(const Request& r, const char* key) {
    auto parsed = jsonObjectBody(r);
    if (!std::holds_alternative<json>(parsed)) return std::nullopt;
    const auto& body = std::get<json>(parsed);
    if (!body.contains(key) || !body[key].is_number_integer()) return std::nullopt;
    return body[key].get<int>();
}

}  // namespace

ControlEndpoint::ControlEndpoint(Simulator& sim) : sim_(sim) {
    auto& s = sim_;
    auto ok = [] { return jsonResponse(200, {{"message", "ok"}}); };
    router_.add("GET", "/health", Access::Public, [](Request&) { return jsonResponse(200, {{"ok", true}}); });
    router_.add("GET", "/nodes", Access::Public, [&s](Request&) { return jsonResponse(200, s.describeNodes()); });
    router_.add("POST", "/nodes/{name}/down", Access::Public, [&s, ok](Request& r) {
        return onNode(s, r, [&](std::size_t n) { s.setDown(n, true, wantsFailover(r)); return ok(); });
    });
    router_.add("POST", "/nodes/{name}/up", Access::Public, [&s, ok](Request& r) {
        return onNode(s, r, [&](std::size_t n) { s.setDown(n, false); s.setStopped(n, false); return ok(); });
    });
    router_.add("POST", "/nodes/{name}/stop", Access::Public, [&s, ok](Request& r) {
        return onNode(s, r, [&](std::size_t n) { s.setStopped(n, true, wantsFailover(r)); return ok(); });
    });
    router_.add("POST", "/nodes/{name}/start", Access::Public, [&s, ok](Request& r) {
        return onNode(s, r, [&](std::size_t n) { s.setStopped(n, false); return ok(); });
    });
    router_.add("POST", "/nodes/{name}/delay", Access::Public, [&s, ok](Request& r) {
        return onNode(s, r, [&](std::size_t n) {
            auto ms = intMember(r, "ms");
            if (!ms || *ms < 0 || *ms > 600000) return errorResponse(400, "Expected {\"ms\": 0 to 600000}.");
            s.setDelay(n, *ms);
            return ok();
        });
    });
    router_.add("POST", "/nodes/{name}/break-stream", Access::Public, [&s, ok](Request& r) {
        return onNode(s, r, [&](std::size_t n) {
            auto lines = intMember(r, "after_lines");
            if (!lines || *lines < 0) return errorResponse(400, "Expected {\"after_lines\": 0 or more}.");
            s.setBreakStream(n, *lines);
            return ok();
        });
    });
    router_.add("POST", "/tokens/revoke", Access::Public, [&s, ok](Request& r) {
        auto parsed = jsonObjectBody(r, true);
        if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
        const auto& body = std::get<json>(parsed);
        if (!body.contains("node")) {
            s.revokeTokens(std::nullopt);
            return ok();
        }
        r.params["name"] = body["node"].is_string() ? body["node"].get<std::string>() : "";
        return onNode(s, r, [&](std::size_t n) { s.revokeTokens(n); return ok(); });
    });
    router_.add("POST", "/reset", Access::Public, [&s, ok](Request&) { s.reset(); return ok(); });
    router_.add("GET", "/requests", Access::Public, [&s](Request& r) {
        return jsonResponse(200, s.requestLog(r.queryValue("node").value_or(""), r.queryValue("method").value_or("")));
    });
    router_.add("DELETE", "/requests", Access::Public, [&s, ok](Request&) { s.clearRequestLog(); return ok(); });
}

Response ControlEndpoint::handle(Request& request) {
    auto match = router_.match(request);
    if (!match.route) return errorResponse(match.status, match.status == 405 ? "Method not allowed." : "Not found.");
    return match.route->handler(request);
}

}  // namespace qvsim
