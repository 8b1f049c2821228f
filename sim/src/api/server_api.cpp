// Server properties and policies (/server, /server/policy/{name}) and the node log (/log).
#include "api/common.hpp"
#include "api/routes.hpp"
#include "model/views.hpp"
#include "simulator.hpp"

#include <charconv>

namespace qvsim {

namespace {

using nlohmann::json;

Response patchFailover(Simulator& sim, Request& req, const json& body) {
    auto& node = sim.cluster().nodes[req.node];
    if (sim.cluster().solo()) return errorResponse(400, "The single-server edition has no failover policies.");
    std::vector<std::pair<std::string, std::string>> problems;
    for (auto& [server, flags] : body.items()) {
        if (!node.failover.count(server)) {
            problems.emplace_back(server, "Unknown server \"" + server + "\".");
            continue;
        }
        if (!flags.is_object()) {
            problems.emplace_back(server, "Expected an object of flags.");
            continue;
        }
        for (auto& [flag, value] : flags.items()) {
            if (flag != "confirm_failover" && flag != "block_failover")
                problems.emplace_back(server + "." + flag, "Unknown flag \"" + flag + "\".");
            else if (!value.is_boolean())
                problems.emplace_back(server + "." + flag, "The value must be true or false.");
            else if (flag == "confirm_failover" && server == node.name)
                problems.emplace_back(server + "." + flag, "confirm_failover cannot be set for the server itself.");
        }
    }
    if (!problems.empty()) return validationError("Invalid failover policy.", problems);
    for (auto& [server, flags] : body.items()) {
        auto& stored = node.failover[server];
        if (flags.contains("confirm_failover")) stored.confirm = flags["confirm_failover"].get<bool>();
        if (flags.contains("block_failover")) stored.block = flags["block_failover"].get<bool>();
    }
    sim.cluster().appendLog(req.node, "INFO:policy:failover::010010:failover policy updated by " + req.username);
    return jsonResponse(200, {{"message", "Failover policy updated on " + node.name + "."}});
}

Response patchShutdown(Simulator& sim, Request& req, const json& body) {
    auto& node = sim.cluster().nodes[req.node];
    auto value = body.value("shutdown_strategy", json());
    if (!value.is_string() || (value != "switchover" && value != "do_not_switchover"))
        return validationError("Invalid shutdown strategy.",
                               {{"shutdown_strategy", "Expected \"switchover\" or \"do_not_switchover\"."}});
    node.shutdownStrategy = value.get<std::string>();
    sim.cluster().appendLog(req.node, "INFO:policy:shutdown_strategy::010020:shutdown strategy set to " +
                                          node.shutdownStrategy + " by " + req.username);
    return jsonResponse(200, {{"message", "Shutdown strategy set to " + node.shutdownStrategy + " on " + node.name + "."}});
}

Response patchPolicy(Simulator& sim, Request& req) {
    const auto& name = req.params["name"];
    if (name != "failover" && name != "shutdown_strategy")
        return errorResponse(404, "Unknown policy \"" + name + "\".");
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    return name == "failover" ? patchFailover(sim, req, body) : patchShutdown(sim, req, body);
}

Response logTail(Simulator& sim, Request& req) {
    const auto& log = sim.model().nodes[req.node].log;
    std::size_t count = log.size();
    if (auto tail = req.queryValue("tail")) {
        long long n = 0;
        auto [end, ec] = std::from_chars(tail->data(), tail->data() + tail->size(), n);
        if (ec != std::errc() || end != tail->data() + tail->size() || n < 1)
            return validationError("Invalid parameters.", {{"tail", "tail must be a whole number from 1 on."}});
        count = std::min<std::size_t>(count, static_cast<std::size_t>(n));
    }
    std::string text;
    for (auto it = log.end() - static_cast<std::ptrdiff_t>(count); it != log.end(); ++it) text += *it + "\n";
    return textResponse(200, std::move(text));
}

}  // namespace

void registerServerRoutes(Router& router, Simulator& sim) {
    router.add("GET", "/api/server", Access::Guest, [&sim](Request& r) {
        return jsonResponse(200, serverView(sim.model(), sim.healthAll(), r.node));
    });
    router.add("PATCH", "/api/server/policy/{name}", Access::Admin, [&sim](Request& r) { return patchPolicy(sim, r); });
    router.add("GET", "/api/log", Access::Guest, [&sim](Request& r) { return logTail(sim, r); });
}

}  // namespace qvsim
