/*
 * Answers parameter, validation and property calls by applying the rules found in kit data to the
 * cluster model. A public call first finds its section of the kit (a template mode, an action or
 * the properties), answering 404 or 400 when there is none. It then gathers the call's variables
 * with callVars or actionVars, and hands both to parameterAnswer or validateAll. These resolve
 * cases, placeholders and rules through the functions of values, and turn to choicesFromModel when
 * choices come from the cluster. Nothing here changes the cluster; every answer is built from
 * const data.
 */
#include "kits/templates.hpp"

#include "kits/priorities.hpp"
#include "kits/values.hpp"

#include <algorithm>
#include <map>

namespace qvsim::kits {

namespace {

// parametersOf returns a reference, so the empty record it falls back on must outlive the call.
const json kNoParameters = json::object();

std::string kitName(const std::string& app, const std::string& type) { return app + "/" + type; }

// The parameters record of one section ("templates.create", an action), or an empty record.
const json& parametersOf(const json* section) {
    // A "parameters" member that is not a record is treated like a missing one, so callers can
    // iterate the result without checking.
    if (section && section->contains("parameters") && (*section)["parameters"].is_object())
        return (*section)["parameters"];
    return kNoParameters;
}

}  // namespace

// Compares `from` with the known names, then with the "resources" form; anything else leaves the
// list empty. The two kinds that look up "tag" need it in `vars`, which actionVars provides, and
// give an empty list when this node has no resource of that tag.
json choicesFromModel(const Cluster& c, std::size_t node, const json& from, const json& vars) {
    json out = json::array();
    const auto& here = c.nodes[node];
    if (from == "servers" || from == "other_servers") {
        for (const auto& n : c.nodes)
            if (from == "servers" || n.name != here.name) out.push_back(n.name);
    } else if (from == "equivalent_servers") {
        // The other servers holding the resource an action or property call is about.
        if (const auto* r = here.find(asText(lookup(vars, "tag"))))
            for (const auto& [other, eq] : c.equivalents(r->key, node)) out.push_back(c.nodes[other].name);
    } else if (from == "holding_servers") {
        // Every server holding the resource of an action call, this one included, in node order.
        if (const auto* r = here.find(asText(lookup(vars, "tag"))))
            for (std::size_t i = 0; i < c.nodes.size(); ++i)
                for (const auto& x : c.nodes[i].resources)
                    if (x.key == r->key) out.push_back(c.nodes[i].name);
    } else if (from == "comm_paths") {
        // The communication paths from server `other_target_sys` to this one, best priority
        // first, as "its address/this server's address" (the pairs a replication may use).
        std::vector<const CommPath*> found;
        // The paths are read from the other server's list, keeping those that lead here. Naming
        // this node itself gives no paths, as a server does not replicate to itself.
        if (auto other = c.nodeIndex(asText(lookup(vars, "other_target_sys"))); other && *other != node)
            for (const auto& p : c.nodes[*other].paths)
                if (p.sys == here.name) found.push_back(&p);
        // A lower number is a better priority. The sort is stable, so paths of equal priority keep
        // the order in which the server lists them.
        std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->priority < b->priority; });
        for (const auto* p : found) out.push_back(p->localIp + "/" + p->remoteIp);
    } else if (from.is_object() && from.contains("resources")) {
        // This node's resources matching the given conditions on their variables (placeholders
        // in the conditions read the call's variables): their tags, or "answer" evaluated per
        // resource (a property of it, say); empty answers are left out.
        const json when = evaluate(from["resources"], vars);
        // Placeholders in the conditions are filled once from the call's variables; the loop then
        // tests the result against each resource's own variables. The two sets stay apart, so
        // "tag" inside a placeholder is the call's tag, while "tag" as a condition's path is the
        // tag of the resource being tested.
        for (const auto& r : here.resources) {
            json own = instanceVars(c, node, r);
            if (!whenHolds(when, own)) continue;
            json value = from.contains("answer") ? evaluate(from["answer"], own) : json(r.tag);
            if (!value.is_null() && value != "") out.push_back(value);
        }
    }
    return out;
}

namespace {

// An empty record counts too: a replication entry per server sent as {} names no server.
bool isEmptyValue(const json* v) {
    // Only null, empty text and empty lists or records count as empty. The number 0 and false are
    // values, so they satisfy "required".
    return !v || v->is_null() || (v->is_string() && v->get_ref<const std::string&>().empty()) ||
           ((v->is_array() || v->is_object()) && v->empty());
}

}  // namespace

// The member names here are the paths kit data uses, so renaming one breaks the conditions and
// placeholders that read it. `r` must be a resource of `node`, since "server" is taken from the
// node. A resource without a kit state gets null, which an "exists" condition reads as absent.
json instanceVars(const Cluster& c, std::size_t node, const ResourceInstance& r) {
    return {{"tag", r.tag},
            {"id", r.id},
            {"app", r.app},
            {"type", r.type},
            {"state", r.state},
            {"kit_state", r.kitState ? json(*r.kitState) : json(nullptr)},
            {"info", r.info},
            {"switchback", r.switchback},
            {"priority", r.priority},
            {"server", c.nodes[node].name},
            {"kit_properties", r.kitProperties}};
}

// Members that are not a record are dropped and an empty record is used. "node" and "now" are
// written after the members, so a field of the same name in a request cannot replace them.
json callVars(const Cluster& c, std::size_t node, json members) {
    json vars = members.is_object() ? std::move(members) : json::object();
    vars["node"] = c.nodes[node].name;
    vars["now"] = logTimestamp();
    auto sys = asText(lookup(vars, "template_sys"));
    auto tag = asText(lookup(vars, "template_tag"));
    // An unknown server or tag is not an error here: "template" is just not set, and
    // templateValidateAll relies on that to refuse the extend.
    if (auto index = c.nodeIndex(sys))
        if (const auto* r = c.nodes[*index].find(tag)) vars["template"] = instanceVars(c, *index, *r);
    return vars;
}

// With "db" and "db-2" in use, "db" gives "db-3". The loop ends because a node holds a finite
// number of resources.
std::string freeTag(const Node& n, const std::string& wanted) {
    if (!n.find(wanted)) return wanted;
    for (int i = 2;; ++i) {
        auto candidate = wanted + "-" + std::to_string(i);
        if (!n.find(candidate)) return candidate;
    }
}

// The checks run in order: selector, parameter name, then a "status" that the resolved parameter
// may carry. Only after these are choices and default worked out.
Answer parameterAnswer(const Cluster& c, std::size_t node, const json& parameters, const std::string& name,
                       const std::string& selector, const json& vars) {
    if (selector != "default" && selector != "choices")
        return refusal(404, "Unknown selector \"" + selector + "\"; use default or choices.");
    if (!parameters.contains(name)) return refusal(400, "Unknown parameter \"" + name + "\".");
    // Cases are resolved first, so a case that matches the call's variables can replace the
    // choices, the default, or even add a "status".
    json spec = withCase(parameters[name], vars);
    // A "status" makes the parameter refuse both selectors, with its own message if it has one.
    if (spec.contains("status"))
        return refusal(spec["status"].get<int>(),
                       asText(evaluate(spec.value("message", json("The parameter " + name + " cannot be read.")), vars)));
    // Choices written in the data win over "choices_from". They are computed for the default
    // selector too, because "first_choice" needs them.
    json choices = spec.contains("choices") ? evaluate(spec["choices"], vars)
                   : spec.contains("choices_from") ? choicesFromModel(c, node, spec["choices_from"], vars)
                                                    : json::array();
    // A template may give a single value instead of a list: "{tag}" with the tag "db" becomes
    // ["db"].
    if (!choices.is_array()) choices = json::array({choices});
    if (selector == "choices") return {200, {{"choices", choices}}};
    json value = spec.contains("default") ? evaluate(spec["default"], vars) : json("");
    // "default": "first_choice" answers the first of the choices ("" when there are none).
    if (value == "first_choice") value = choices.empty() ? json("") : choices.front();
    // This runs after "first_choice" is replaced, so a chosen value is made unique as well: "fs"
    // becomes "fs-2" when this node already uses "fs". An empty default stays empty.
    if (spec.value("unique", false) && value.is_string() && !value.get_ref<const std::string&>().empty())
        value = freeTag(c.nodes[node], value.get<std::string>());
    return {200, {{"default", value}}};
}

// Collects the names to check, then passes each through the required test, the refuse rules, the
// tag test and the warnings. Each name gets its own entry in the answer, and a single refusal
// makes the whole answer invalid. A sent field that the spec does not know has no rules, so it
// comes back as valid.
Answer validateAll(const Cluster& c, std::size_t node, const json& spec, const json& body, const json& vars,
                   bool complete) {
    const json& parameters = parametersOf(&spec);
    // A validate-all checks what is sent: a step sends its own fields (a required one even when
    // empty). A request that runs the operation must hold every required parameter.
    std::vector<std::string> names;
    // Records iterate in key order, so entries and messages follow the sorted field names rather
    // than the order in which the client sent them.
    for (const auto& [name, value] : body.items()) names.push_back(name);
    // Whether a missing parameter is required is decided with the call's variables alone. The loop
    // below resolves the cases again with "parameter" and "value" added.
    if (complete)
        for (const auto& [name, p] : parameters.items())
            if (!body.contains(name) && withCase(p, vars).value("required", false)) names.push_back(name);
    // A parameter with an implied value (an action's own tag, say) is checked even when not sent.
    std::map<std::string, json> implied;
    // "implied" is read from the parameter itself and not from its cases, so one placed inside a
    // case has no effect here.
    for (const auto& [name, p] : parameters.items())
        if (!body.contains(name) && p.contains("implied")) {
            implied[name] = evaluate(p["implied"], vars);
            // A required parameter may already have been added above; a second copy of the name
            // would repeat its message in the answer.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }

    json results = json::object();
    std::string message;
    bool valid = true;
    for (const auto& name : names) {
        auto impliedValue = implied.find(name);
        // A sent value wins over an implied one. The pointer stays null when there is neither,
        // which lets rules tell an absent value from an empty one.
        const json* value = body.contains(name)              ? &body[name]
                            : impliedValue != implied.end() ? &impliedValue->second
                                                             : nullptr;
        // A fresh copy for each parameter keeps "parameter" and "value" from leaking into the next
        // one. Placeholders see an absent value as empty text, while the rules get the null
        // pointer.
        json local = vars;
        local["parameter"] = name;
        local["value"] = value ? *value : json("");
        // Resolved with `local`, so a case may depend on the very value being checked.
        json p = parameters.contains(name) ? withCase(parameters[name], local) : json::object();
        json entry = {{"is_valid", "valid"}, {"message", ""}};
        // The value is echoed, except a secret's (a name holding "password").
        if (name.find("password") == std::string::npos) entry["value"] = local["value"];
        std::string refused;
        // An empty required value is refused before any rule is tried, so the user reads "tag is
        // required." and not a complaint about its form.
        if (p.value("required", false) && isEmptyValue(value)) {
            refused = asText(evaluate(p.value("required_message", json("{parameter} is required.")), local));
        }
        // A refuse rule describes the bad value: {"longer_than": 8} fires on "database1", which
        // has 9 characters. The first rule that fires gives the message and the rest are skipped.
        if (refused.empty())
            for (const auto& rule : p.value("refuse", json::array())) {
                if (!ruleFires(rule, value, local)) continue;
                auto text = asText(evaluate(rule.value("message", json("{parameter} is not valid.")), local));
                // A rule with its own status ends the whole check; the entries gathered so far are
                // dropped and the body holds just the message.
                if (rule.contains("status")) return refusal(rule["status"].get<int>(), text);
                refused = text;
                break;
            }
        // Looks at this node only, and only when nothing has refused the value yet.
        if (refused.empty() && p.value("unique_tag", false) && !isEmptyValue(value) &&
            c.nodes[node].find(asText(value)))
            refused = "Tag \"" + asText(value) + "\" is already in use on " + c.nodes[node].name + ".";
        if (!refused.empty()) {
            valid = false;
            entry["is_valid"] = "invalid";
            entry["message"] = refused;
            // The overall message joins the refusals with line breaks, one for each refused
            // parameter.
            message += (message.empty() ? "" : "\n") + refused;
        } else {
            // Warnings are tried on accepted values only. The first that fires is attached to the
            // entry, and the answer stays valid.
            for (const auto& rule : p.value("warn", json::array()))
                if (ruleFires(rule, value, local)) {
                    entry["warning"] = asText(evaluate(rule.value("message", json("")), local));
                    break;
                }
        }
        if (p.contains("information")) entry["information"] = evaluate(p["information"], local);
        results[name] = std::move(entry);
    }
    json answer = {{"is_valid", valid ? "valid" : "invalid"},
                   {"message", valid ? "The parameters are valid." : message},
                   {"parameters", results}};
    // The refusal status belongs to the whole section, not to a parameter.
    return {valid ? 200 : spec.value("refusal_status", 400), answer};
}

Answer templateParameter(const Cluster& c, std::size_t node, const std::string& app, const std::string& type,
                         const std::string& mode, const std::string& name, const std::string& selector, json query) {
    // Handled before the kit is looked up, so pre-extend answers even for an application and type
    // that have no kit data.
    if (mode == "pre-extend") return priorityParameter(c, node, name, selector, query);
    const json* kit = c.kitData.find(app, type);
    if (!kit) return refusal(404, "No template of kit " + kitName(app, type) + " on " + c.nodes[node].name + ".");
    // The mode becomes part of a dotted path, such as "templates.create".
    const json* section = lookup(*kit, "templates." + mode);
    if (!section) return refusal(404, "Kit " + kitName(app, type) + " has no " + mode + " template.");
    return parameterAnswer(c, node, parametersOf(section), name, selector, callVars(c, node, std::move(query)));
}

// Runs the general check first and then adds the one test that rules do not express: whether the
// resource to extend exists.
Answer templateValidateAll(const Cluster& c, std::size_t node, const std::string& app, const std::string& type,
                           const std::string& mode, const json& body) {
    if (mode == "pre-extend") return preExtendValidateAll(c, node, body);
    const json* kit = c.kitData.find(app, type);
    if (!kit) return refusal(404, "No template of kit " + kitName(app, type) + " on " + c.nodes[node].name + ".");
    const json* section = lookup(*kit, "templates." + mode);
    if (!section) return refusal(404, "Kit " + kitName(app, type) + " has no " + mode + " template.");
    // The whole body becomes variables, so the rule of one field can read any other field by its
    // name.
    auto vars = callVars(c, node, body);
    auto answer = validateAll(c, node, *section, body, vars);
    // An extend names its template; a template that does not exist is refused like any parameter.
    if (mode == "extend" && body.contains("template_sys") && !vars.contains("template") && answer.status < 500) {
        // When a rule answered with its own status, the body has no parameters record; the access
        // creates it.
        auto& p = answer.body["parameters"];
        std::string text = "Resource \"" + asText(lookup(body, "template_tag")) + "\" not found on " +
                           asText(lookup(body, "template_sys")) + ".";
        // Replaces any entry the rules made for this parameter, so its earlier result does not
        // stand beside the refusal.
        p["template_tag"] = {{"is_valid", "invalid"}, {"message", text}, {"value", body.value("template_tag", json(""))}};
        answer.body["is_valid"] = "invalid";
        // Must come before the status is overwritten: 200 means the message says all is valid and
        // has to be replaced, while other statuses keep their text and gain a line.
        answer.body["message"] = answer.status == 200 ? text : answer.body["message"].get<std::string>() + "\n" + text;
        answer.status = section->value("refusal_status", 400);
    }
    return answer;
}

// An unknown tag, a resource without kit data and an unknown action all give nullptr, and callers
// answer them with the same 404. A non-null result therefore also proves that the resource exists,
// which actionVars depends on.
const json* actionSpec(const Cluster& c, std::size_t node, const std::string& tag, const std::string& action) {
    const auto* r = c.nodes[node].find(tag);
    if (!r) return nullptr;
    const json* kit = c.kitData.find(r->app, r->type);
    if (!kit || !kit->contains("actions")) return nullptr;
    const auto& actions = (*kit)["actions"];
    return actions.contains(action) ? &actions[action] : nullptr;
}

namespace {
// `tag` must exist on the node, since the result of find is used unchecked; callers establish this
// beforehand. "resource", "tag" and "server" are set after the members, so they describe the
// resource addressed by the call even when the request has fields of those names.
json actionVars(const Cluster& c, std::size_t node, const std::string& tag, json members) {
    json vars = callVars(c, node, std::move(members));
    const auto* r = c.nodes[node].find(tag);
    vars["resource"] = instanceVars(c, node, *r);
    vars["tag"] = r->tag;
    vars["server"] = c.nodes[node].name;
    return vars;
}
}  // namespace

Answer actionParameter(const Cluster& c, std::size_t node, const std::string& tag, const std::string& action,
                       const std::string& name, const std::string& selector, json query) {
    const json* spec = actionSpec(c, node, tag, action);
    if (!spec) return refusal(404, "The kit of \"" + tag + "\" offers no action \"" + action + "\".");
    return parameterAnswer(c, node, parametersOf(spec), name, selector, actionVars(c, node, tag, std::move(query)));
}

Answer actionValidateAll(const Cluster& c, std::size_t node, const std::string& tag, const std::string& action,
                         const json& body) {
    const json* spec = actionSpec(c, node, tag, action);
    if (!spec) return refusal(404, "The kit of \"" + tag + "\" offers no action \"" + action + "\".");
    // `complete` keeps its default, so required parameters that were not sent are not reported.
    return validateAll(c, node, *spec, body, actionVars(c, node, tag, body));
}

// Treats the kit's "properties" record as a set of parameters and asks for their choices, so
// cases, "status" and "choices_from" work for properties as they do for parameters.
Answer propertyChoices(const Cluster& c, std::size_t node, const std::string& tag, const std::string& name,
                       json query) {
    const auto* r = c.nodes[node].find(tag);
    if (!r) return refusal(404, "Resource \"" + tag + "\" not found on " + c.nodes[node].name + ".");
    const json* kit = c.kitData.find(r->app, r->type);
    const json* properties = kit ? lookup(*kit, "properties") : nullptr;
    if (!properties || !properties->contains(name))
        return refusal(400, "The property " + name + " of \"" + tag + "\" offers no choices.");
    return parameterAnswer(c, node, *properties, name, "choices", actionVars(c, node, tag, std::move(query)));
}

}  // namespace qvsim::kits
