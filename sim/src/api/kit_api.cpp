/*
 * Answers questions about kit templates, actions and properties, and starts the operations that
 * kit data describes. Questions go to the kits functions, whose status and body are passed on
 * unchanged. Changes take two stages: a planner returns either a refusal or a plan, then start
 * claims the plan's keys and wraps it in a stream that applies the steps as its lines are read.
 * Until that claim succeeds the model is untouched, so every check belongs before it.
 */
#include "api/kit_api.hpp"

#include "api/common.hpp"
#include "api/operation_stream.hpp"
#include "api/routes.hpp"
#include "kits/plans.hpp"
#include "kits/templates.hpp"
#include "model/sap_hana.hpp"
#include "simulator.hpp"

namespace qvsim {

namespace {

using nlohmann::json;

// Query values as template variables: a key given once is text, a repeated key a list.
json queryVars(const Request& req) {
    // For ?a=1&a=2&a=3 the value of a goes from "1" to ["1","2"] to ["1","2","3"]. Values stay
    // text even when they look like numbers, and a key given once is never a list.
    json vars = json::object();
    for (const auto& [key, value] : req.query) {
        if (!vars.contains(key)) vars[key] = value;
        else if (vars[key].is_array()) vars[key].push_back(value);
        else vars[key] = json::array({vars[key], value});
    }
    return vars;
}

Response answer(const kits::Answer& a) { return jsonResponse(a.status, a.body); }

// Turns a planner's result into an answer: its refusal, a 409 when the keys are taken, or a stream
// that now owns the claim.
Response start(Simulator& sim, kits::Planned planned) {
    if (auto* refused = std::get_if<kits::Answer>(&planned)) return answer(*refused);
    auto& plan = std::get<Plan>(planned);
    // The claim must come before the stream is built, because the stream releases the plan's keys
    // when it is destroyed. Built without a claim, it would free keys that another operation
    // holds. The keys are also read here while the plan has not yet been moved away.
    if (!sim.claim(plan.keys))
        return errorResponse(409, "Another operation is in progress on this hierarchy; try again when it has finished.");
    Response streamed;
    streamed.contentType = "text/plain; charset=utf-8";
    streamed.stream = std::make_shared<OperationStream>(sim, std::move(plan));
    return streamed;
}

// The mode is a free path segment, so the router accepts any word there and the template handlers
// use this test to answer 404.
bool knownMode(const std::string& mode) { return mode == "create" || mode == "extend" || mode == "pre-extend"; }

Response templateParameter(Simulator& sim, Request& req) {
    const auto& mode = req.params["mode"];
    if (!knownMode(mode)) return errorResponse(404, "Unknown template mode \"" + mode + "\".");
    return answer(kits::templateParameter(sim.model(), req.node, req.params["app"], req.params["type"], mode,
                                          req.params["parameter"], req.params["selector"], queryVars(req)));
}

Response templateValidateAll(Simulator& sim, Request& req) {
    const auto& mode = req.params["mode"];
    // Tested before the body is parsed, so an unknown mode gives 404 even when the body is
    // malformed.
    if (!knownMode(mode)) return errorResponse(404, "Unknown template mode \"" + mode + "\".");
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    return answer(kits::templateValidateAll(sim.model(), req.node, req.params["app"], req.params["type"], mode,
                                            std::get<json>(parsed)));
}

// The resource of a /resource/{tag}/... call, or its 404.
std::optional<Response> unknownTag(Simulator& sim, const std::string& tag, std::size_t node) {
    // An empty result means the tag exists. Callers return early on a value and may afterwards use
    // the pointer from find without a null test.
    if (sim.model().nodes[node].find(tag)) return std::nullopt;
    return errorResponse(404, "Resource \"" + tag + "\" not found on " + sim.nodeNames()[node] + ".");
}

// Tries the kit data first: only when it has no description of the action, and the question is for
// the choices of target_list, is the answer computed here from the model. Other questions go on to
// the kits function, which also answers for actions it does not know.
Response actionParameter(Simulator& sim, Request& req) {
    const auto& tag = req.params["tag"];
    if (auto missing = unknownTag(sim, tag, req.node)) return *missing;
    // The actions written in code (the mirror's) take their targets among the servers holding it.
    if (!kits::actionSpec(sim.model(), req.node, tag, req.params["action"]) &&
        req.params["parameter"] == "target_list" && req.params["selector"] == "choices") {
        // Not null, since unknownTag has already looked the tag up on this node. The servers are
        // found by the resource's key, and only their names go into the answer.
        const auto* r = sim.model().nodes[req.node].find(tag);
        auto choices = json::array();
        for (const auto& [other, eq] : sim.model().equivalents(r->key, req.node)) choices.push_back(sim.nodeNames()[other]);
        return jsonResponse(200, {{"choices", choices}});
    }
    return answer(kits::actionParameter(sim.model(), req.node, tag, req.params["action"], req.params["parameter"],
                                        req.params["selector"], queryVars(req)));
}

// Checks the tag before the body, so an unknown resource gives 404 whatever was sent. This only
// validates: no plan is made and no key is claimed.
Response actionValidateAll(Simulator& sim, Request& req) {
    const auto& tag = req.params["tag"];
    if (auto missing = unknownTag(sim, tag, req.node)) return *missing;
    // An action without parameters (a reconfiguration) is checked with no body at all.
    auto parsed = jsonObjectBody(req, true);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    return answer(kits::actionValidateAll(sim.model(), req.node, tag, req.params["action"], std::get<json>(parsed)));
}

// The tag is passed on without a lookup here; the answer for an unknown one is the kits
// function's.
Response propertyChoices(Simulator& sim, Request& req) {
    const auto& tag = req.params["tag"];
    return answer(kits::propertyChoices(sim.model(), req.node, tag, req.params["name"], queryVars(req)));
}

Response resourceOperation(Simulator& sim, Request& req) {
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    // The type is tested first because value() with a text default throws when the member is, say,
    // the number 5. A missing or non-text action becomes "" and ends in the validation error
    // below.
    auto action = body.value("action", json("")).is_string() ? body.value("action", std::string()) : std::string();
    if (action == "create") return start(sim, kits::planCreate(sim.model(), req.node, body));
    if (action == "pre-extend") return start(sim, kits::planPreExtend(sim.model(), sim.healthAll(), req.node, body));
    return validationError("Invalid parameters.", {{"action", "action must be \"create\" or \"pre-extend\"."}});
}

Response hierarchyOperation(Simulator& sim, Request& req) {
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    // Compares JSON values without converting them, so a number or a missing action is merely
    // unequal and cannot throw.
    if (body.value("action", json("")) != "extend")
        return validationError("Invalid parameters.", {{"action", "action must be \"extend\"."}});
    return start(sim, kits::planExtend(sim.model(), sim.healthAll(), req.node, body));
}

}  // namespace

// Has three outcomes for the caller: nothing, which lets it try the actions written in code; a
// refusal, which is final; or a started stream.
std::optional<Response> kitDataAction(Simulator& sim, Request& req, const std::string& tag, const json& body) {
    auto planned = kits::planDataAction(sim.model(), req.node, tag, req.params["action"], body, req.role);
    if (!planned) return std::nullopt;
    // The pointer reaches into planned, so steps added through it are part of the plan moved into
    // start below. A refusal at this point returns before any key is claimed, leaving nothing to
    // release.
    if (auto* plan = std::get_if<Plan>(&*planned))
        if (auto refused = addSapHanaSteps(sim.model(), req.node, tag, req.params["action"], body, *plan))
            return errorResponse(400, *refused);
    return start(sim, std::move(*planned));
}

// Reading and validating are open to guests, while the two calls that start operations need an
// administrator.
void registerKitRoutes(Router& router, Simulator& sim) {
    const std::string tmpl = "/api/resource-template/{app}/{type}/{mode}/parameter";
    router.add("GET", tmpl + "/{parameter}/{selector}", Access::Guest, [&sim](Request& r) { return templateParameter(sim, r); });
    router.add("POST", tmpl + "/validate-all", Access::Guest, [&sim](Request& r) { return templateValidateAll(sim, r); });
    // The tag as the caller wrote it (plain), over as many segments as its "/" make.
    const std::string action = "/api/resource/{tag*}/action/{action}/parameter";
    router.add("GET", action + "/{parameter}/{selector}", Access::Guest, [&sim](Request& r) { return actionParameter(sim, r); });
    router.add("POST", action + "/validate-all", Access::Guest, [&sim](Request& r) { return actionValidateAll(sim, r); });
    router.add("GET", "/api/resource/{tag*}/property/{name}/choices", Access::Guest,
               [&sim](Request& r) { return propertyChoices(sim, r); });
    router.add("POST", "/api/resource", Access::Admin, [&sim](Request& r) { return resourceOperation(sim, r); });
    router.add("POST", "/api/resource-hierarchy", Access::Admin, [&sim](Request& r) { return hierarchyOperation(sim, r); });
}

}  // namespace qvsim
