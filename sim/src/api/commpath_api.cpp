// Communication paths: POST /commpath, GET /commpath/available-ip, DELETE /commpath/{remote}/{l}/{r}.
#include "api/common.hpp"
#include "api/routes.hpp"
#include "model/views.hpp"
#include "simulator.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

namespace qvsim {

namespace {

using nlohmann::json;

// inet_pton returns 1 only when the whole text is a numeric address, so host names, an empty text
// or trailing characters give false. The buffer has 16 bytes because an IPv6 address fills them
// all; the parsed bytes are dropped and callers keep the text as written.
bool isIpAddress(const std::string& text) {
    unsigned char buf[16];
    return inet_pton(AF_INET, text.c_str(), buf) == 1 || inet_pton(AF_INET6, text.c_str(), buf) == 1;
}

// Takes a JSON integer or a text that is a number from end to end: 10 and "10" both give 10, while
// "10a", "" and 10.5 give nothing. The range is left to the caller, so "-1" comes back as -1.
std::optional<int> priorityOf(const json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        int n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // Both tests are needed: ec catches a text without a number or one too large for int, and
        // the end pointer catches text after the number, as in "10a".
        if (ec == std::errc() && end == s.data() + s.size()) return n;
    }
    return std::nullopt;
}

// Gathers the problems of all members before answering, so one reply names them together, and
// changes the node only when there are none.
Response create(Simulator& sim, Request& req) {
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    auto& cluster = sim.cluster();
    auto& node = cluster.nodes[req.node];
    // A missing member or one that is not text becomes "", which the checks below then report like
    // a wrong value. The contains test must come first because a const JSON object may not be
    // indexed with an absent key.
    auto textOf = [&](const char* key) {
        return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
    };
    std::string sys = textOf("sys"), localIp = textOf("local_ip"), remoteIp = textOf("remote_ip");
    auto priority = body.contains("priority") ? priorityOf(body["priority"]) : std::nullopt;

    std::vector<std::pair<std::string, std::string>> problems;
    if (cluster.solo()) return errorResponse(400, "The single-server edition has no communication paths.");
    if (sys.empty() || !cluster.nodeIndex(sys) || sys == node.name)
        problems.emplace_back("sys", "sys must name another server of the cluster.");
    if (std::find(node.ips.begin(), node.ips.end(), localIp) == node.ips.end())
        problems.emplace_back("local_ip", "local_ip must be one of the addresses of " + node.name + ".");
    if (!isIpAddress(remoteIp)) problems.emplace_back("remote_ip", "remote_ip must be an IP address.");
    // The empty case is tested first; only then may the value be read.
    if (!priority || *priority < 1 || *priority > 99)
        problems.emplace_back("priority", "Priority must be an integer from 1 to 99.");
    // Priorities must differ only among paths to the same server: with 10 used towards B, another
    // 10 towards B is refused but 10 towards C is accepted. A repeated address pair is reported as
    // a duplicate and not also as a priority clash, and that test runs even when the priority was
    // unusable.
    for (const auto& p : node.paths) {
        if (p.sys != sys) continue;
        if (p.localIp == localIp && p.remoteIp == remoteIp)
            problems.emplace_back("remote_ip", "This communication path already exists.");
        else if (priority && p.priority == *priority)
            problems.emplace_back("priority", "Priority " + std::to_string(*priority) + " is already used by a path to " + sys + ".");
    }
    if (!problems.empty()) return validationError("Invalid parameters.", problems);

    // The priority holds a value here, since an empty one has added a problem and returned above.
    node.paths.push_back({sys, localIp, remoteIp, *priority, "TCP", false});
    cluster.appendLog(req.node, "INFO:comm:create::011010:communication path " + localIp + "/" + remoteIp +
                                    " to " + sys + " created");
    return jsonResponse(201, pathView(cluster, sim.healthAll(), req.node, node.paths.back()));
}

// Deletes from the list of the addressed node only. The three parts must match the stored texts
// exactly, as create stored them.
Response remove(Simulator& sim, Request& req) {
    auto& cluster = sim.cluster();
    auto& node = cluster.nodes[req.node];
    const auto &sys = req.params["remote"], &localIp = req.params["local"], &remoteIp = req.params["remoteip"];
    auto it = std::find_if(node.paths.begin(), node.paths.end(), [&](const CommPath& p) {
        return p.sys == sys && p.localIp == localIp && p.remoteIp == remoteIp;
    });
    if (it == node.paths.end())
        return errorResponse(404, "No communication path " + localIp + "/" + remoteIp + " to " + sys + " on " + node.name + ".");
    node.paths.erase(it);
    // Built from the request's parameters, not from the erased element, whose iterator is no
    // longer valid.
    std::string what = "Communication path " + localIp + "/" + remoteIp + " to " + sys + " deleted on " + node.name + ".";
    cluster.appendLog(req.node, "INFO:comm:delete::011020:" + what);
    return jsonResponse(200, {{"message", what}});
}

}  // namespace

void registerCommpathRoutes(Router& router, Simulator& sim) {
    router.add("POST", "/api/commpath", Access::Admin, [&sim](Request& r) { return create(sim, r); });
    // Gives the same list that create checks local_ip against, including addresses that paths
    // already use.
    router.add("GET", "/api/commpath/available-ip", Access::Guest, [&sim](Request& r) {
        return jsonResponse(200, sim.model().nodes[r.node].ips);
    });
    // The names in braces are the keys that remove reads from req.params, so both must change
    // together.
    router.add("DELETE", "/api/commpath/{remote}/{local}/{remoteip}", Access::Admin,
               [&sim](Request& r) { return remove(sim, r); });
}

}  // namespace qvsim
