// Resources: properties (/resource/{tag}), hierarchies (/resource-hierarchy) and the streamed
// in-service and out-of-service operations.
#include "api/common.hpp"
#include "api/kit_api.hpp"
#include "api/operation_stream.hpp"
#include "api/routes.hpp"
#include "model/kit_actions.hpp"
#include "model/drbd.hpp"
#include "model/operations.hpp"
#include "model/views.hpp"
#include "simulator.hpp"

namespace qvsim {

namespace {

using nlohmann::json;

// Declared ahead because the handlers below call these two before their definitions.
Response startStream(Simulator& sim, Plan plan);
std::variant<std::vector<std::string>, Response> tagList(const Request& req, const char* member, bool optional);

Response property(Simulator& sim, Request& req) {
    auto tag = tagFromPath(req.params["tag"]);
    const auto* r = sim.model().nodes[req.node].find(tag);
    if (!r) return errorResponse(404, "Resource \"" + tag + "\" not found on " + sim.nodeNames()[req.node] + ".");
    // The presence of the parameter is what counts, not its value: ?kit_properties=0 also asks for
    // them.
    bool kit = req.queryValue("kit_properties").has_value();
    return jsonResponse(200, resourceView(sim.model(), sim.equivIndex(), req.node, *r, kit));
}

Response hierarchies(Simulator& sim, Request& req) {
    auto tags = splitList(req.queryValues("tags"));
    // A tags parameter that splits to nothing asks for no hierarchy and gets an empty list.
    // Without this test it would reach the view as the same empty vector as a request with no tags
    // parameter.
    if (req.queryValue("tags") && tags.empty()) return jsonResponse(200, {{"resource_hierarchies", json::array()}});
    return jsonResponse(200, hierarchiesView(sim.model(), req.node, tags));
}

// Looks up every tag before planning, so one unknown tag refuses the whole request and nothing is
// brought in or out of service. Any verb other than "restore" plans a removal; the callers pass
// only "restore" and "remove".
Response operate(Simulator& sim, Request& req, const std::string& verb, std::vector<std::string> tags) {
    const auto& node = sim.cluster().nodes[req.node];
    for (const auto& t : tags)
        if (!node.find(t)) return errorResponse(404, "Resource \"" + t + "\" not found on " + node.name + ".");
    return startStream(sim, verb == "restore" ? planRestore(sim.cluster(), req.node, tags)
                                              : planRemove(sim.cluster(), req.node, tags));
}

Response operateMany(Simulator& sim, Request& req, const std::string& verb) {
    auto listed = tagList(req, "tags", false);
    if (auto* refused = std::get_if<Response>(&listed)) return *refused;
    return operate(sim, req, verb, std::get<std::vector<std::string>>(listed));
}

// The body may be empty and its members are not used, but one that cannot be taken as a JSON
// object is still refused.
Response operateOne(Simulator& sim, Request& req, const std::string& verb) {
    auto parsed = jsonObjectBody(req, true);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    return operate(sim, req, verb, {tagFromPath(req.params["tag"])});
}

// Reads a list of tags from the body. With optional set, an empty body or an absent member gives
// an empty vector, which the caller must handle. A member that is present must still be a
// non-empty list of non-empty texts, so {"hierarchy_roots": []} is refused either way.
std::variant<std::vector<std::string>, Response> tagList(const Request& req, const char* member, bool optional) {
    auto parsed = jsonObjectBody(req, optional);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    std::vector<std::string> tags;
    if (optional && !body.contains(member)) return tags;
    bool ok = body.contains(member) && body[member].is_array() && !body[member].empty();
    if (ok)
        for (const auto& t : body[member]) {
            // One bad entry spoils the list: ["a", 5] is refused as a whole, not cut down to "a".
            if (!t.is_string() || t.get_ref<const std::string&>().empty()) ok = false;
            else tags.push_back(t.get<std::string>());
        }
    if (!ok) return validationError("Invalid parameters.", {{member, std::string(member) + " must be a non-empty list of resource tags."}});
    return tags;
}

// The last stage of every operation in these handlers. The steps are applied only as the stream is
// read, so a 409 here leaves the model as it was. The claim has to succeed before the plan is
// moved into the stream, which takes over the duty to release the keys.
Response startStream(Simulator& sim, Plan plan) {
    if (!sim.claim(plan.keys))
        return errorResponse(409, "Another operation is in progress on this hierarchy; try again when it has finished.");
    Response answer;
    answer.contentType = "text/plain; charset=utf-8";
    answer.stream = std::make_shared<OperationStream>(sim, std::move(plan));
    return answer;
}

// Settles the roots first, then checks that they can be unextended, and only then plans. The roots
// come from the body or, when it names none, from the hierarchy around the tag in the path.
Response unextend(Simulator& sim, Request& req) {
    const auto& node = sim.cluster().nodes[req.node];
    auto tag = tagFromPath(req.params["tag"]);
    if (!node.find(tag)) return errorResponse(404, "Resource \"" + tag + "\" not found on " + node.name + ".");
    auto listed = tagList(req, "hierarchy_roots", true);
    if (auto* refused = std::get_if<Response>(&listed)) return *refused;
    auto roots = std::get<std::vector<std::string>>(listed);
    // Every connected tag without a parent becomes a root: if A and B both depend on C, a call for
    // C gives the roots A and B.
    if (roots.empty())
        for (const auto& t : connectedTags(node, tag))
            if (node.find(t)->parents.empty()) roots.push_back(t);
    // Roots found above pass both tests; they matter for the names the caller sent. Existence is
    // tested before the parents are read because find returns null for an unknown tag.
    for (const auto& r : roots) {
        const auto* inst = node.find(r);
        if (!inst) return errorResponse(404, "Resource \"" + r + "\" not found on " + node.name + ".");
        if (!inst->parents.empty())
            return validationError("Invalid parameters.", {{"hierarchy_roots", "\"" + r + "\" is not a root resource."}});
    }
    // One resource with an equivalent on another server is enough to go on, in any of the
    // hierarchies. Only when none has one is the request refused, since this node would then hold
    // the sole copy.
    bool extended = false;
    for (const auto& r : roots)
        for (const auto& t : connectedTags(node, r))
            extended = extended || !sim.cluster().equivalents(node.find(t)->key, req.node).empty();
    if (!extended) return errorResponse(400, "The hierarchy exists on " + node.name + " only; delete it instead of unextending it.");
    auto plan = planUnextend(sim.cluster(), req.node, roots);
    // The planner returns either a plan or a text with its reason for refusing. The reason becomes
    // a 409, and no key has been claimed by then.
    if (auto* reason = std::get_if<std::string>(&plan)) return errorResponse(409, *reason);
    return startStream(sim, std::move(std::get<Plan>(plan)));
}

Response deleteHierarchies(Simulator& sim, Request& req) {
    const auto& node = sim.cluster().nodes[req.node];
    auto listed = tagList(req, "roots", false);
    if (auto* refused = std::get_if<Response>(&listed)) return *refused;
    const auto& roots = std::get<std::vector<std::string>>(listed);
    // All the names are checked before the plan is made, so a request for A and a misspelt B
    // deletes neither.
    for (const auto& r : roots)
        if (!node.find(r)) return errorResponse(404, "Resource \"" + r + "\" not found on " + node.name + ".");
    return startStream(sim, planDelete(sim.cluster(), req.node, roots));
}

// Checks only the form of the priorities here; whether the servers and numbers fit is for
// planReorder, whose reason comes back as a validation error on the same member. The tag is used
// as it arrives, without tagFromPath, because its route takes it unencoded.
Response reorder(Simulator& sim, Request& req) {
    const auto& node = sim.cluster().nodes[req.node];
    const auto& tag = req.params["tag"];
    if (!node.find(tag)) return errorResponse(404, "Resource \"" + tag + "\" not found on " + node.name + ".");
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    std::map<std::string, int> priorities;
    bool ok = body.contains("priorities") && body["priorities"].is_object() && !body["priorities"].empty();
    if (ok)
        for (auto& [server, value] : body["priorities"].items()) {
            // Only JSON integers pass: {"a": 1, "b": 10} is accepted, while "1" as text or 1.5
            // refuses the whole map.
            if (!value.is_number_integer()) ok = false;
            else priorities[server] = value.get<int>();
        }
    if (!ok) return validationError("Invalid parameters.", {{"priorities", "priorities must map server names to whole numbers."}});
    auto plan = planReorder(sim.cluster(), req.node, tag, priorities);
    if (auto* reason = std::get_if<std::string>(&plan)) return validationError(*reason, {{"priorities", *reason}});
    return startStream(sim, std::move(std::get<Plan>(plan)));
}

// A property kept as a record with limits ({value, min, max, default}) takes a plain value as its
// new "value" (a digit text as a number when the value was one); anything else is stored as sent.
void storeProperty(json& stored, const json& sent) {
    // A property without a "value" member, or one not set before, is replaced whole, and so is a
    // record when the caller sends an object or a list. In these cases the old limits are not
    // kept.
    if (!stored.is_object() || !stored.contains("value") || sent.is_object() || sent.is_array()) {
        stored = sent;
        return;
    }
    auto& value = stored["value"];
    // With a stored value of 10, the text "20" is stored as the number 20, while "2x" or "-5"
    // stays text because only digits are converted. The limits are not compared here.
    if (value.is_number() && sent.is_string()) {
        const auto& text = sent.get_ref<const std::string&>();
        // At most 17 digits pass, which fit in a long long, so stoll cannot throw for range; the
        // digit test rules out its other exception.
        if (!text.empty() && text.size() < 18 && text.find_first_not_of("0123456789") == std::string::npos) {
            value = std::stoll(text);
            return;
        }
    }
    value = sent;
}

// Runs all its checks before the loop that writes, so a refused value changes no server. The body
// must hold a member named like the property in the path: a PATCH of switchback sends
// {"switchback": "AUTOMATIC"}.
Response patchProperty(Simulator& sim, Request& req) {
    auto& cluster = sim.cluster();
    auto& node = cluster.nodes[req.node];
    const auto& tag = req.params["tag"];
    const auto& name = req.params["name"];
    auto* r = node.find(tag);
    if (!r) return errorResponse(404, "Resource \"" + tag + "\" not found on " + node.name + ".");
    auto parsed = jsonObjectBody(req);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    if (!body.contains(name)) return validationError("Invalid parameters.", {{name, "The body must hold the member \"" + name + "\"."}});
    const auto& value = body[name];
    // Also guarantees that the value is text, which the conversion to std::string in the loop
    // below relies on.
    if (name == "switchback" && value != "INTELLIGENT" && value != "AUTOMATIC")
        return validationError("Invalid parameters.", {{name, "switchback is \"INTELLIGENT\" or \"AUTOMATIC\"."}});
    if (isMirror(*r))
        if (auto refusal = mirrorPropertyRefusal(*r, name, value)) return validationError(*refusal, {{name, *refusal}});
    // Asked for every resource, mirrors included; an empty result means there is no objection.
    if (auto why = drbdPropertyProblem(*r, name, value)) return validationError("Invalid parameters.", {{name, *why}});
    // "local_update_only" "Yes" changes this server's copy only; otherwise the change is carried
    // to every server holding the resource, as the cluster keeps one configuration.
    bool localOnly = false;
    if (body.contains("local_update_only")) {
        const auto& local = body["local_update_only"];
        // The comparison is exact, so true, "yes" or an empty text is refused rather than taken as
        // "No".
        if (local != "Yes" && local != "No")
            return validationError("Invalid parameters.", {{"local_update_only", "local_update_only is \"Yes\" or \"No\"."}});
        localOnly = local == "Yes";
    }
    // The copies on other servers are found by this key and not by the tag. Each log entry then
    // names the tag of the copy it changed.
    std::string key = r->key;
    for (std::size_t i = 0; i < cluster.nodes.size(); ++i) {
        if (localOnly && i != req.node) continue;
        for (auto& inst : cluster.nodes[i].resources) {
            if (inst.key != key) continue;
            // switchback is a field of its own in the model, and instances() and the views read it
            // there; other names go to the kit properties, where storeProperty keeps a record's
            // limits.
            if (name == "switchback") inst.switchback = value.get<std::string>();
            else storeProperty(inst.kitProperties[name], value);
            // Written to the log of each server whose copy changed, so a local update leaves an
            // entry on this node alone.
            cluster.appendLog(i, "INFO:property:" + inst.tag + ":109010:property " + name + " of \"" + inst.tag +
                                     "\" set by " + req.username);
        }
    }
    std::string where = localOnly ? " on " + node.name + " only" : "";
    return jsonResponse(200, {{"message", "Property " + name + " of \"" + tag + "\" updated" + where + "."}});
}

// Tries the kit data first and falls back on the actions written in code. Both ways end in a
// claimed stream or a refusal.
Response kitAction(Simulator& sim, Request& req) {
    const auto& node = sim.cluster().nodes[req.node];
    auto tag = tagFromPath(req.params["tag"]);
    if (!node.find(tag)) return errorResponse(404, "Resource \"" + tag + "\" not found on " + node.name + ".");
    auto parsed = jsonObjectBody(req, true);
    if (auto* refused = std::get_if<Response>(&parsed)) return *refused;
    const auto& body = std::get<json>(parsed);
    // Any answer ends the call, a refusal too; only an empty result goes on to the code below.
    // target_list is therefore checked here only for actions that the kit data does not describe.
    if (auto described = kitDataAction(sim, req, tag, body)) return *described;
    std::vector<std::string> targets;  // empty: every target (force online sends none)
    if (body.contains("target_list")) {
        // An absent target_list and an empty one both leave targets empty, so they mean the same
        // to the planner. An entry that is not text refuses the whole list.
        bool ok = body["target_list"].is_array();
        if (ok)
            for (const auto& t : body["target_list"]) {
                if (!t.is_string()) ok = false;
                else targets.push_back(t.get<std::string>());
            }
        if (!ok) return validationError("Invalid parameters.", {{"target_list", "target_list must be a list of server names."}});
    }
    auto plan = planKitAction(sim.cluster(), req.node, tag, req.params["action"], targets);
    // The planner's reason is passed on as the message of a 400, before any key is claimed.
    if (auto* reason = std::get_if<std::string>(&plan)) return errorResponse(400, *reason);
    return startStream(sim, std::move(std::get<Plan>(plan)));
}

}  // namespace

// Routes with "{tag}" take the tag encoded (":" for "/"); those with "{tag*}" take it as the caller
// wrote it, over as many path segments as its "/" make, with ":" kept.
void registerResourceRoutes(Router& router, Simulator& sim) {
    // Operators may bring resources in and out of service and run kit actions; changing
    // hierarchies, priorities or properties needs an administrator, and guests can only read. The
    // calls for many resources take their tags from the body as written, those for one take it
    // from the path and decode it.
    router.add("POST", "/api/resource/restore", Access::Operator, [&sim](Request& r) { return operateMany(sim, r, "restore"); });
    router.add("POST", "/api/resource/remove", Access::Operator, [&sim](Request& r) { return operateMany(sim, r, "remove"); });
    router.add("POST", "/api/resource/{tag}/restore", Access::Operator, [&sim](Request& r) { return operateOne(sim, r, "restore"); });
    router.add("POST", "/api/resource/{tag}/remove", Access::Operator, [&sim](Request& r) { return operateOne(sim, r, "remove"); });
    router.add("POST", "/api/resource/{tag}/unextend", Access::Admin, [&sim](Request& r) { return unextend(sim, r); });
    router.add("POST", "/api/resource-hierarchy/delete", Access::Admin, [&sim](Request& r) { return deleteHierarchies(sim, r); });
    // The star is not part of the name: the handler still reads the parameter as "tag".
    router.add("POST", "/api/resource/{tag*}/reorder-priorities", Access::Admin, [&sim](Request& r) { return reorder(sim, r); });
    router.add("PATCH", "/api/resource/{tag*}/property/{name}", Access::Admin, [&sim](Request& r) { return patchProperty(sim, r); });
    // kitDataAction reads the action from req.params as well, so renaming this parameter affects
    // both places.
    router.add("POST", "/api/resource/{tag}/action/{action}", Access::Operator, [&sim](Request& r) { return kitAction(sim, r); });
    router.add("GET", "/api/resource/{tag}", Access::Guest, [&sim](Request& r) { return property(sim, r); });
    router.add("GET", "/api/resource-hierarchy", Access::Guest, [&sim](Request& r) { return hierarchies(sim, r); });
}

}  // namespace qvsim
