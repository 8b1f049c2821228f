// Resources: properties (/resource/{tag}), hierarchies (/resource-hierarchy) and the streamed
// in-service and out-of-service operations.
#include "api/common.hpp"
#include "api/operation_stream.hpp"
#include "api/routes.hpp"
#include "model/operations.hpp"
#include "model/views.hpp"
#include "simulator.hpp"

namespace qvsim {

namespace {

using nlohmann::json;

Response property(Simulator& sim, Request& req) {
    auto tag = tagFromPath(req.params["tag"]);
    const auto* r = sim.cluster().nodes[req.node].find(tag);
    if (!r) return errorResponse(404, "Resource \"" + tag + "\" not found on " + sim.nodeNames()[req.node] + ".");
    bool kit = req.queryValue("kit_properties").has_value();
    return jsonResponse(200, resourceView(sim.cluster(), req.node, *r, kit));
}

Response hierarchies(Simulator& sim, Request& req) {
    auto tags = splitList(req.queryValues("tags"));
    if (req.queryValue("tags") && tags.empty()) return jsonResponse(200, {{"resource_hierarchies", json::array()}});
    return jsonResponse(200, hierarchiesView(sim.cluster(), req.node, tags));
}

Response operate(Simulator& sim, Request& req, const std::string& verb, std::vector<std::string> tags) {
    const auto& node = sim.cluster().nodes[req.node];
    for (const auto& t : tags)
        if (!node.find(t)) return errorResponse(404, "Resource \"" + t + "\" not found on " + node.name + ".");
    auto plan = verb == "restore" ? planRestore(sim.cluster(), req.node, tags)
                                  : planRemove(sim.cluster(), req.node, tags);
    if (!sim.claim(plan.keys))
        return errorResponse(409, "Another operation is in progress on this hierarchy; try again when it has finished.");
    Response answer;
    answer.contentType = "text/plain; charset=utf-8";
    answer.stream = std::make_shared<OperationStream>(sim, std::move(plan));
    return answer;
}

Response operateMany(Simulator& sim, Request& req, const std::string& verb) {
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    std::vector<std::string> tags;
    bool ok = body.contains("tags") && body["tags"].is_array() && !body["tags"].empty();
    if (ok)
        for (const auto& t : body["tags"]) {
            if (!t.is_string() || t.get_ref<const std::string&>().empty()) ok = false;
            else tags.push_back(t.get<std::string>());
        }
    if (!ok) return validationError("Invalid parameters.", {{"tags", "tags must be a non-empty list of resource tags."}});
    return operate(sim, req, verb, tags);
}

Response operateOne(Simulator& sim, Request& req, const std::string& verb) {
    auto parsed = jsonObjectBody(req, true);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    return operate(sim, req, verb, {tagFromPath(req.params["tag"])});
}

}  // namespace

void registerResourceRoutes(Router& router, Simulator& sim) {
    router.add("POST", "/api/resource/restore", Access::Operator, [&sim](Request& r) { return operateMany(sim, r, "restore"); });
    router.add("POST", "/api/resource/remove", Access::Operator, [&sim](Request& r) { return operateMany(sim, r, "remove"); });
    router.add("POST", "/api/resource/{tag}/restore", Access::Operator, [&sim](Request& r) { return operateOne(sim, r, "restore"); });
    router.add("POST", "/api/resource/{tag}/remove", Access::Operator, [&sim](Request& r) { return operateOne(sim, r, "remove"); });
    router.add("GET", "/api/resource/{tag}", Access::Guest, [&sim](Request& r) { return property(sim, r); });
    router.add("GET", "/api/resource-hierarchy", Access::Guest, [&sim](Request& r) { return hierarchies(sim, r); });
}

}  // namespace qvsim
