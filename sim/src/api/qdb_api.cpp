// The cluster database: /qdb/uname, /qdb/sys, /qdb/status, /qdb/net, /qdb/ins, /qdb/typ and /qv.
#include "api/common.hpp"
#include "api/routes.hpp"
#include "model/views.hpp"
#include "simulator.hpp"

namespace qvsim {

namespace {

// Lists the node's resources with just the fields asked for; without a fields parameter it uses
// the five defaults. Unknown names are left out silently, so ?fields=tag,foo gives objects with
// tag alone.
Response instances(Simulator& sim, Request& req) {
    auto fields = splitList(req.queryValues("fields"));
    if (fields.empty()) fields = {"tag", "id", "app", "type", "state"};
    auto list = nlohmann::json::array();
    for (const auto& r : sim.model().nodes[req.node].resources) {
        nlohmann::json all = {{"tag", r.tag},     {"id", r.id},         {"app", r.app},
                              {"type", r.type},   {"state", r.state},   {"switchback", r.switchback},
                              {"info", r.info},   {"initstate", r.initstate}, {"reason", r.reason}};
        nlohmann::json item = nlohmann::json::object();
        for (const auto& f : fields)
            if (all.contains(f)) item[f] = all[f];
        list.push_back(std::move(item));
    }
    return jsonResponse(200, {{"resources", std::move(list)}});
}

// The kits are read from the addressed node, so two servers can give different lists.
Response kitTypes(Simulator& sim, Request& req) {
    auto list = nlohmann::json::array();
    for (const auto& k : sim.model().nodes[req.node].kits) {
        nlohmann::json entry = {{"application", k.application}, {"resource", k.resource}};
        if (!k.name.empty()) entry["kit_name"] = k.name;  // a node may list a kit without a name
        list.push_back(std::move(entry));
    }
    return jsonResponse(200, {{"types", std::move(list)}});
}

}  // namespace

// These routes only read, and guests may use them all. The node in the request decides from which
// server's point of view each one answers.
void registerQdbRoutes(Router& router, Simulator& sim) {
    router.add("GET", "/api/qdb/uname", Access::Guest, [&sim](Request& r) {
        return jsonResponse(200, {{"uname", sim.nodeNames()[r.node]}});
    });
    router.add("GET", "/api/qdb/sys", Access::Guest, [&sim](Request& r) {
        return jsonResponse(200, {{"systems", systemsView(sim.model(), sim.healthAll(), r.node)}});
    });
    router.add("GET", "/api/qdb/status", Access::Guest, [&sim](Request& r) {
        bool kit = false;
        // The parameter may be repeated or hold a comma list, so ?extra=x,kit_state also switches
        // the kit states on. Other values are ignored.
        for (const auto& v : splitList(r.queryValues("extra"))) kit = kit || v == "kit_state";
        Response answer;
        // statusAnswer supplies the finished body, so it is stored directly instead of going
        // through jsonResponse; the status and content type keep the defaults of Response.
        answer.body = sim.statusAnswer(r.node, kit);
        return answer;
    });
    router.add("GET", "/api/qdb/net", Access::Guest, [&sim](Request& r) {
        return jsonResponse(200, networksView(sim.model(), sim.healthAll(), r.node));
    });
    router.add("GET", "/api/qdb/ins", Access::Guest, [&sim](Request& r) { return instances(sim, r); });
    router.add("GET", "/api/qdb/typ", Access::Guest, [&sim](Request& r) { return kitTypes(sim, r); });
    router.add("GET", "/api/qv", Access::Guest, [&sim](Request& r) {
        return jsonResponse(200, productView(sim.model(), r.node));
    });
}

}  // namespace qvsim
