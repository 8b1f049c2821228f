/*
 * Works out, against a const Cluster, what a kit request would do, and gives back either an Answer
 * that refuses it or a Plan of notes, steps and trailers; nothing in the model changes here. The
 * planners share one path: check the request body, evaluate the kit's record with variables built
 * by callVars, then append steps in the order they have to run, children before parents. A failure
 * the kit's record declares is not an Answer but a Plan ending in a Fail step, after any notes
 * already added. The data put in Create, Extend, Kit and Fail steps is what applyKitStep later
 * reads, so the field names on both sides must agree.
 */
#include "kits/plans.hpp"

#include "kits/priorities.hpp"
#include "kits/values.hpp"
#include "model/drbd.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace qvsim::kits {

namespace {

// A 400 answer with per-parameter results, the shape validate-all answers with.
Answer invalid(const std::vector<Problem>& problems) {
    // Two problems with the same parameter name share one entry here, where the later text wins,
    // while the joined message keeps both texts on separate lines.
    json parameters = json::object();
    std::string message;
    for (const auto& [name, text] : problems) {
        parameters[name] = {{"is_valid", "invalid"}, {"message", text}};
        message += (message.empty() ? "" : "\n") + text;
    }
    return {400, {{"message", message}, {"is_valid", "invalid"}, {"parameters", parameters}}};
}

// A missing field and a field of another type both read as the empty text, so callers test empty()
// and need no type check of their own.
std::string text(const json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
}

bool installed(const Node& n, const std::string& app, const std::string& type) {
    return std::any_of(n.kits.begin(), n.kits.end(), [&](const Kit& k) { return k.application == app && k.resource == type; });
}

// Looks at every node, not just the one being planned, because a key ties together the instances
// of one resource on different servers.
bool keyUsed(const Cluster& c, const std::string& key) {
    for (const auto& n : c.nodes)
        for (const auto& r : n.resources)
            if (r.key == key) return true;
    return false;
}

// The key of a new hierarchy member: its tag, unless an unrelated resource elsewhere uses it.
std::string freshKey(const Cluster& c, const std::string& tag, const std::string& node) {
    if (!keyUsed(c, tag)) return tag;
    // Counting starts at 2: with tag "db" taken as a key somewhere and node "n1", the first
    // candidate is "db@n1-2", then "db@n1-3" and so on until one is free.
    for (int i = 2;; ++i) {
        auto key = tag + "@" + node + "-" + std::to_string(i);
        if (!keyUsed(c, key)) return key;
    }
}

Step note(std::size_t node, const std::string& line) { return {Step::Kind::Note, node, {}, line}; }

// Carries two texts: line becomes the step's note, which is shown and logged, and why goes into
// data under "failure", where applyKitStep picks it up as the reason of the failed outcome.
Step fail(std::size_t node, const std::string& tag, const std::string& line, const std::string& why) {
    Step s{Step::Kind::Fail, node, tag, line};
    s.data = {{"failure", why}};
    return s;
}

// Kit data may give no list at all, or a list with empty or non-text entries; these yield no step,
// so a record can switch off a line by evaluating it to the empty text.
void addLines(Plan& plan, std::size_t node, const json& lines) {
    if (!lines.is_array()) return;
    for (const auto& l : lines)
        if (l.is_string() && !l.get_ref<const std::string&>().empty()) plan.steps.push_back(note(node, l));
}

// Flattens by recursion: ["a", ["b", ""], null] gives a, b. Order is kept and duplicates are not
// removed, so a caller that needs distinct tags has to check for itself.
std::vector<std::string> tagList(const json& value) {
    std::vector<std::string> out;
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) out.push_back(value);
    // A list may gather several lists (a kit's children from more than one field).
    if (value.is_array())
        for (const auto& v : value)
            for (auto& t : tagList(v)) out.push_back(t);
    return out;
}

}  // namespace

// Checks come first and can refuse with an Answer; the plan is then built around the new resource,
// with extras placed below or above it, and finishes with optional restores and the trailer naming
// what was created.
Planned planCreate(const Cluster& c, std::size_t node, const json& body) {
    const auto& here = c.nodes[node];
    if (!body.contains("resource_template") || !body["resource_template"].is_object())
        return invalid({{"resource_template", "resource_template must be a record of the kit's fields."}});
    // A copy, because application and resource are erased from it below.
    json fields = body["resource_template"];
    auto app = text(fields, "application"), type = text(fields, "resource");
    if (app.empty() || type.empty())
        return invalid({{"resource_template", "resource_template needs the texts application and resource."}});
    std::string kitName = app + "/" + type;
    if (!installed(here, app, type)) return refusal(400, "Kit " + kitName + " is not installed on " + here.name + ".");
    const json* kit = c.kitData.find(app, type);
    if (!kit || !kit->contains("create"))
        return refusal(400, "Kit " + kitName + " cannot create resources on " + here.name + ".");
    // These two chose the kit and are not fields of its own, so they are taken out before the
    // variables and the validation see the record.
    fields.erase("application");
    fields.erase("resource");
    auto vars = callVars(c, node, fields);
    if (body.value("validate_parameters", false)) {
        // A kit without a create template is still validated, against an empty record.
        const json* tmpl = lookup(*kit, "templates.create");
        auto checked = validateAll(c, node, tmpl ? *tmpl : json::object(), fields, vars, true);
        if (checked.status != 200) return checked;
    }
    auto tag = text(fields, "tag");
    if (tag.empty()) return invalid({{"tag", "tag is required."}});
    // Tags have to be unique per node only; a clash with another node concerns the key, which
    // freshKey settles.
    if (here.find(tag)) return invalid({{"tag", "Tag \"" + tag + "\" is already in use on " + here.name + "."}});

    json spec = evaluate((*kit)["create"], vars);
    // Children come from the evaluated record first; those found in the model are appended only if
    // not yet present.
    auto children = tagList(spec.value("children", json::array()));
    // Existing resources found in the model (the database a new resource watches, say).
    if (const auto& from = (*kit)["create"]; from.contains("children_from"))
        for (const auto& t : tagList(choicesFromModel(c, node, from["children_from"], vars)))
            if (std::find(children.begin(), children.end(), t) == children.end()) children.push_back(t);
    // Must run before the keys are gathered and the restores planned, since both dereference
    // here.find(child) without a test.
    for (const auto& child : children)
        if (!here.find(child)) return invalid({{"tag", "Resource \"" + child + "\" not found on " + here.name + "."}});

    Plan plan{"create", node, {tag}, {}, {}};
    auto key = freshKey(c, tag, here.name);
    plan.keys.insert(key);
    // Putting a parent over a child joins it to the child's whole hierarchy, so the keys of
    // everything connected to the child are recorded, not just the child's own.
    for (const auto& child : children)
        for (const auto& m : connectedTags(here, child)) plan.keys.insert(here.find(m)->key);
    addLines(plan, node, spec.value("lines", json::array()));
    auto failure = text(spec, "fail");
    // The notes from "lines" are already in the plan, so they precede the failure; no Create step
    // is added.
    if (!failure.empty()) {
        plan.steps.push_back(fail(node, tag, here.name + ": create \"" + tag + "\" FAILED: " + failure,
                                  "create of \"" + tag + "\" failed on " + here.name + ": " + failure));
        return plan;
    }
    // An empty or non-text switchback counts as not sent.
    auto switchback = text(fields, "switchback").empty() ? std::string("INTELLIGENT") : text(fields, "switchback");
    // Serves the main resource and the extras alike. A record that leaves out app or type gets
    // those of the requested kit, and one without an id gets its tag; a field that is present but
    // not text becomes empty instead of taking the default.
    auto makeCreate = [&](const json& record, const std::string& newTag, const std::string& newKey,
                          const std::vector<std::string>& below) {
        Step step{Step::Kind::Create, node, newTag, {}};
        step.data = {{"key", newKey},
                     {"id", record.contains("id") ? text(record, "id") : newTag},
                     {"app", record.contains("app") ? text(record, "app") : app},
                     {"type", record.contains("type") ? text(record, "type") : type},
                     {"info", text(record, "info")},
                     {"switchback", switchback},
                     {"kit_properties", record.value("kit_properties", json::object())},
                     {"children", below}};
        // Copied only when present, so that create() can leave the kit state unset for kits that
        // have none.
        if (record.contains("kit_state")) step.data["kit_state"] = record["kit_state"];
        return step;
    };
    // Resources the kit makes alongside (a file system over a new mirror, say): below the new
    // resource ("child", the default) or above it ("parent"). One with an empty tag is not made.
    std::vector<std::pair<std::string, json>> below, above;
    // Starts with the main tag, so an extra can clash neither with it nor with an earlier extra,
    // on top of the check against the node.
    std::set<std::string> made{tag};
    for (const auto& w : spec.value("with", json::array())) {
        auto extra = text(w, "tag");
        if (extra.empty()) continue;
        if (here.find(extra) || !made.insert(extra).second)
            return invalid({{"tag", "Tag \"" + extra + "\" is already in use on " + here.name + "."}});
        (text(w, "place") == "parent" ? above : below).emplace_back(extra, w);
    }
    // Taken before the extras join children: the restore pass below looks these tags up in here,
    // where the extras do not exist yet.
    const std::vector<std::string> existing = children;
    std::vector<std::string> created;
    // Extras below go first, because create() links only children that are already on the node;
    // the main resource then gets them after its existing children.
    for (const auto& [extra, w] : below) {
        auto extraKey = freshKey(c, extra, here.name);
        plan.keys.insert(extraKey);
        plan.steps.push_back(makeCreate(w, extra, extraKey, {}));
        children.push_back(extra);
        created.push_back(extra);
    }
    plan.steps.push_back(makeCreate(spec, tag, key, children));
    created.push_back(tag);
    // Each extra above takes the most recently created resource as its only child, so they form a
    // chain. With tag app, one extra fs below and p1, p2 above, created is fs, app, p1, p2: p1
    // sits on app and p2 on p1.
    for (const auto& [extra, w] : above) {
        auto extraKey = freshKey(c, extra, here.name);
        plan.keys.insert(extraKey);
        plan.steps.push_back(makeCreate(w, extra, extraKey, {created.back()}));
        created.push_back(extra);
    }
    // Existing children that are not in service are restored first, then the created resources in
    // creation order, which already has children ahead of their parents.
    if (text(spec, "state") == "ISP") {
        for (const auto& child : childrenFirst(here, existing))
            if (!inService(here.find(child)->state)) plan.steps.push_back({Step::Kind::Restore, node, child, {}});
        for (const auto& t : created) plan.steps.push_back({Step::Kind::Restore, node, t, {}});
    }
    addLines(plan, node, spec.value("after", json::array()));
    // The created tags, the new hierarchy's root last.
    std::string listed;
    for (const auto& t : created) listed += (listed.empty() ? "" : ", ") + t;
    plan.trailers.push_back("Qvapi-Resource-Created: " + listed);
    return plan;
}

// Beyond the missing record, which is refused with an Answer, a failed check ends the plan with a
// Fail step, so the notes of the checks passed before it are still shown.
Planned planPreExtend(const Cluster& c, const std::vector<NodeHealth>& health, std::size_t node, const json& body) {
    const auto& target = c.nodes[node];
    if (!body.contains("resource_template") || !body["resource_template"].is_object())
        return invalid({{"resource_template", "resource_template must be a record of the pre-extend fields."}});
    const json& fields = body["resource_template"];
    auto tag = text(fields, "template_tag");
    Plan plan{"pre-extend", node, {tag}, {}, {}};
    auto sys = text(fields, "template_sys");
    plan.steps.push_back(note(node, target.name + ": checking \"" + tag + "\" of " + sys + " for an extend to " + target.name));
    // Appends the failure and returns a copy of the plan as it stands, so a caller must return the
    // result at once.
    auto stop = [&](const std::string& why) {
        plan.steps.push_back(fail(node, tag, target.name + ": pre-extend FAILED: " + why, why));
        return plan;
    };
    auto problems = preExtendProblems(c, node, fields);
    // Only the first problem is reported. Having none also guarantees that extendSource succeeds,
    // which makes the std::get below valid.
    if (!problems.empty()) return stop(problems.front().second);
    auto s = std::get<ExtendSource>(extendSource(c, node, fields));
    const auto& source = c.nodes[s.node];
    if (!health.at(s.node).alive()) return stop("the template server " + source.name + " is not alive");
    if (std::none_of(target.paths.begin(), target.paths.end(), [&](const CommPath& p) { return p.sys == source.name; }))
        return stop("no communication path from " + target.name + " to " + source.name);
    plan.steps.push_back(note(node, target.name + ": communication path to " + source.name + " ok"));
    std::vector<std::string> toExtend;
    for (const auto& t : s.component) {
        const auto* r = source.find(t);
        // Compared by key and not by tag, since an instance may carry a different tag on the
        // target.
        bool there = std::any_of(target.resources.begin(), target.resources.end(),
                                 [&](const ResourceInstance& x) { return x.key == r->key; });
        if (there) {
            plan.steps.push_back(note(node, target.name + ": \"" + t + "\" is already on " + target.name));
        } else if (!target.kits.empty() && !installed(target, r->app, r->type)) {
            return stop("kit " + r->app + "/" + r->type + " of \"" + t + "\" is not installed on " + target.name);
        } else {
            toExtend.push_back(t);
            plan.steps.push_back(note(node, target.name + ": \"" + t + "\" can be extended from " + source.name));
        }
    }
    // A partly extended hierarchy passes: with three members and one on the target, the other two
    // are listed. Only when nothing is left to extend does the check fail.
    if (toExtend.empty()) return stop("\"" + tag + "\" is already extended to " + target.name);
    std::string listed;
    for (const auto& t : childrenFirst(source, toExtend)) listed += (listed.empty() ? "" : " ") + t;
    plan.trailers.push_back("Qvapi-Resources-To-Extend: " + listed);
    return plan;
}

// Everything that can be refused is checked over the whole list first; steps are built only
// afterwards, so a bad last entry leaves no half-built plan.
Planned planExtend(const Cluster& c, const std::vector<NodeHealth>& health, std::size_t node, const json& body) {
    const auto& target = c.nodes[node];
    if (!body.contains("hierarchy_template") || !body["hierarchy_template"].is_object())
        return invalid({{"hierarchy_template", "hierarchy_template must be a record."}});
    const json& h = body["hierarchy_template"];
    if (!h.contains("resource_templates") || !h["resource_templates"].is_array() || h["resource_templates"].empty())
        return invalid({{"resource_templates", "resource_templates must be a non-empty list."}});
    for (const auto& e : h["resource_templates"])
        if (!e.is_object() || text(e, "template_tag").empty())
            return invalid({{"resource_templates", "Every entry of resource_templates needs a template_tag."}});
    auto switchback = h.contains("switchback") ? text(h, "switchback") : std::string();
    if (h.contains("switchback") && switchback != "INTELLIGENT" && switchback != "AUTOMATIC")
        return invalid({{"switchback", "switchback is INTELLIGENT or AUTOMATIC."}});

    // The first entry stands for the hierarchy, which lets the pre-extend checks be reused; the
    // loop below then requires the other entries to belong to that same hierarchy.
    json fields = {{"template_sys", h.value("template_sys", json(""))},
                   {"template_tag", h["resource_templates"][0]["template_tag"]},
                   {"template_priority", h.value("template_priority", json(nullptr))},
                   {"target_priority", h.value("target_priority", json(nullptr))}};
    auto problems = preExtendProblems(c, node, fields);
    if (!problems.empty()) return invalid(problems);
    auto s = std::get<ExtendSource>(extendSource(c, node, fields));
    const auto& source = c.nodes[s.node];

    std::map<std::string, json> entries;  // template tag -> entry
    std::vector<std::string> order;        // as sent; made children first below
    std::set<std::string> newTags;
    for (const auto& e : h["resource_templates"]) {
        auto t = text(e, "template_tag");
        const auto* r = source.find(t);
        if (!r || std::find(s.component.begin(), s.component.end(), t) == s.component.end())
            return invalid({{"resource_templates", "Resource \"" + t + "\" is not in the hierarchy of \"" +
                                                       text(fields, "template_tag") + "\" on " + source.name + "."}});
        if (std::any_of(target.resources.begin(), target.resources.end(), [&](auto& x) { return x.key == r->key; }))
            return invalid({{"resource_templates", "\"" + t + "\" is already on " + target.name + "."}});
        // An entry without a tag of its own keeps the template's tag on the target.
        auto tag = text(e, "tag").empty() ? t : text(e, "tag");
        if (target.find(tag) || !newTags.insert(tag).second)
            return invalid({{"tag", "Tag \"" + tag + "\" is already in use on " + target.name + "."}});
        // The same template tag sent twice gets here only with two different new tags, such as a
        // as b and a as c; with equal new tags the test above has already refused it.
        if (!entries.emplace(t, e).second)
            return invalid({{"resource_templates", "\"" + t + "\" is listed twice."}});
        order.push_back(t);
    }
    // The request's order is not relied on. After this the last tag is the topmost of those sent,
    // and it names the plan.
    order = childrenFirst(source, order);
    Plan plan{"extend", node, {order.back()}, {}, {}};
    for (const auto& t : s.component) plan.keys.insert(source.find(t)->key);
    // Planned as a failing step and not refused, so it comes out in the stream like the same check
    // in planPreExtend.
    if (!health.at(s.node).alive()) {
        auto why = "the template server " + source.name + " is not alive";
        plan.steps.push_back(fail(node, order.back(), target.name + ": extend FAILED: " + why, why));
        return plan;
    }
    // Both can be dereferenced because preExtendProblems has rejected a missing, unreadable or
    // out-of-range priority.
    int targetPriority = *priorityValue(&fields["target_priority"]);
    int templatePriority = *priorityValue(&fields["template_priority"]);
    for (const auto& t : order) {
        const auto& e = entries[t];
        const auto* r = source.find(t);
        auto tag = text(e, "tag").empty() ? t : text(e, "tag");
        // The sent entry is completed with the resolved values before the kit's record is
        // evaluated, so its templates see the real tag, server, switchback and priority even where
        // the request left them out.
        json members = e;
        members["template_sys"] = source.name;
        members["tag"] = tag;
        members["switchback"] = switchback.empty() ? r->switchback : switchback;
        members["target_priority"] = targetPriority;
        auto vars = callVars(c, node, members);
        const json* kit = c.kitData.find(r->app, r->type);
        // A kit without an "extend" record adds nothing, and the resource is then a plain copy of
        // its template.
        json spec = kit && kit->contains("extend") ? evaluate((*kit)["extend"], vars) : json::object();
        addLines(plan, node, spec.value("lines", json::array()));
        // The Extend steps of members handled earlier stay in the plan ahead of this failure.
        if (!text(spec, "fail").empty()) {
            auto why = "extend of \"" + t + "\" failed on " + target.name + ": " + text(spec, "fail");
            plan.steps.push_back(fail(node, t, target.name + ": extend \"" + t + "\" FAILED: " + text(spec, "fail"), why));
            return plan;
        }
        Step step{Step::Kind::Extend, node, tag, {}};
        step.data = {{"template_node", s.node},
                     {"template_tag", t},
                     {"priority", targetPriority},
                     {"switchback", members["switchback"]}};
        // Once extended, the hierarchy's priority on the template server is fixed, so it is sent
        // only on the first extend; extend() writes it to the template of each step that carries
        // it.
        if (!s.extended) step.data["template_priority"] = templatePriority;
        // Copied as evaluated, null included: extend() takes a non-text kit_state as an order to
        // clear the state.
        for (const char* k : {"info", "kit_properties", "kit_state"})
            if (spec.contains(k)) step.data[k] = spec[k];
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

// Returns nothing only when no kit data describes the action; a refusal is a Planned too, so the
// caller does not fall through to another implementation.
std::optional<Planned> planDataAction(const Cluster& c, std::size_t node, const std::string& tag,
                                      const std::string& action, const json& body, const std::string& role) {
    const json* spec = actionSpec(c, node, tag, action);
    if (!spec) return std::nullopt;
    const auto& here = c.nodes[node];
    auto needed = spec->value("role", std::string("qvoper"));
    // qvadmin may run any action, qvoper those that do not need qvadmin, and other roles only
    // those open to qvguest. An action that names no role needs qvoper.
    bool allowed = role == "qvadmin" || (role == "qvoper" && needed != "qvadmin") || needed == "qvguest";
    if (!allowed) return Planned{refusal(403, "Permission denied: the action " + action + " requires the role " + needed + ".")};
    json vars = callVars(c, node, body);
    const auto* r = here.find(tag);
    // Set after the body's fields were read in, so a request cannot replace resource, tag or
    // server with values of its own.
    vars["resource"] = instanceVars(c, node, *r);
    vars["tag"] = tag;
    vars["server"] = here.name;
    auto checked = validateAll(c, node, *spec, body, vars, true);
    if (checked.status != 200) return Planned{checked};
    // A kit may answer a refusing validate-all with 200 so that its dialog can show why; the
    // action itself still does not run.
    if (checked.body.value("is_valid", std::string()) != "valid") return Planned{Answer{400, checked.body}};

    // The case is picked after validation, so it is chosen from accepted parameters; from here on
    // top, not spec, is read.
    json top = withCase(*spec, vars);
    Plan plan{action, node, {tag}, {}, {}};
    plan.keys.insert(r->key);
    addLines(plan, node, evaluate(top.value("lines", json::array()), vars));
    auto failure = asText(evaluate(top.value("fail", json("")), vars));
    if (!failure.empty()) {
        plan.steps.push_back(fail(node, tag, here.name + ": " + action + " of \"" + tag + "\" FAILED: " + failure,
                                  action + " of \"" + tag + "\" failed on " + here.name + ": " + failure));
        return Planned{plan};
    }
    // The notes, the key and the failure test above apply to these resources too; the scope, steps
    // and after lines below do not, as the plan is handed over here.
    if (isDrbd(*r)) return planDrbdAction(c, node, *r, action, body, std::move(plan));
    // The servers the effects apply to: this one, every server holding the resource, or the others.
    auto scope = asText(evaluate(top.value("on", json("self")), vars));
    std::vector<std::pair<std::size_t, const ResourceInstance*>> servers;
    // A scope other than "all" and "others" leaves just this server in the list.
    if (scope != "others") servers.emplace_back(node, r);
    if (scope == "all" || scope == "others")
        for (const auto& eq : c.equivalents(r->key, node)) servers.push_back(eq);
    // This server was added first, so the list is put back in node order: acting on node 1 with
    // equivalents on 0 and 2 turns 1, 0, 2 into 0, 1, 2.
    std::sort(servers.begin(), servers.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Servers are the inner loop, so one step is planned for all of them before the next step
    // begins.
    for (const auto& stepTemplate : top.value("steps", json::array()))
        for (const auto& [index, inst] : servers) {
            // A fresh copy per server, so no value leaks to the next one. server, tag and instance
            // describe the server being changed, while resource remains the instance the action
            // was called on.
            json local = vars;
            local["server"] = c.nodes[index].name;
            local["tag"] = inst->tag;
            local["instance"] = instanceVars(c, index, *inst);
            json e = evaluate(stepTemplate, local);
            Step step{Step::Kind::Kit, index, inst->tag, asText(e.value("line", json("")))};
            step.data = json::object();
            // Other fields of the evaluated step are dropped; these are the two that kitEffect
            // applies.
            for (const char* k : {"kit_state", "kit_properties"})
                if (e.contains(k)) step.data[k] = e[k];
            plan.steps.push_back(std::move(step));
        }
    addLines(plan, node, evaluate(top.value("after", json::array()), vars));
    return Planned{plan};
}

}  // namespace qvsim::kits
