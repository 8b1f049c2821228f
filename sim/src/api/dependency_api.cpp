// Dependencies: POST /qdb/dep and DELETE /qdb/dep/{parent}/{child}.
#include "api/common.hpp"
#include "api/routes.hpp"
#include "model/operations.hpp"
#include "simulator.hpp"

namespace qvsim {

namespace {

using nlohmann::json;

// Chooses the status from the wording of the error: "not found" or "not a child" gives 404, other
// texts a validation error on "child". Rewording those messages in the model would therefore
// change the status that callers see.
Response answer(const std::optional<std::string>& error, const std::string& done) {
    if (!error) return jsonResponse(200, {{"message", done}});
    bool missing = error->find("not found") != std::string::npos || error->find("not a child") != std::string::npos;
    return missing ? errorResponse(404, *error) : validationError(*error, {{"child", *error}});
}

Response create(Simulator& sim, Request& req) {
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    std::vector<std::pair<std::string, std::string>> problems;
    // Checks both members before answering, so a body of {} yields two problems. The order of the
    // tests matters: get_ref throws when the value is not a string.
    for (const char* key : {"parent", "child"})
        if (!body.contains(key) || !body[key].is_string() || body[key].get_ref<const std::string&>().empty())
            problems.emplace_back(key, std::string(key) + " must be a resource tag.");
    if (!problems.empty()) return validationError("Invalid parameters.", problems);
    std::string parent = body["parent"], child = body["child"];
    auto error = addDependency(sim.cluster(), req.node, parent, child);
    return answer(error, "Dependency \"" + parent + "\" -> \"" + child + "\" created.");
}

// Both tags come from the path and are decoded, so "a:b" means a/b; create takes its tags from the
// body as they stand.
Response remove(Simulator& sim, Request& req) {
    auto parent = tagFromPath(req.params["parent"]);
    auto child = tagFromPath(req.params["child"]);
    auto error = removeDependency(sim.cluster(), req.node, parent, child);
    return answer(error, "Dependency \"" + parent + "\" -> \"" + child + "\" deleted.");
}

}  // namespace

void registerDependencyRoutes(Router& router, Simulator& sim) {
    router.add("POST", "/api/qdb/dep", Access::Admin, [&sim](Request& r) { return create(sim, r); });
    router.add("DELETE", "/api/qdb/dep/{parent}/{child}", Access::Admin, [&sim](Request& r) { return remove(sim, r); });
}

}  // namespace qvsim
