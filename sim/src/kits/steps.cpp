/*
 * Carries out planned kit steps on the live Cluster, writing to its log and returning the line to
 * show, a failure flag and a reason. applyKitStep picks the routine by the step's kind, and
 * isKitStep tells which kinds belong here. Clashing tags and keys are tested again because the
 * step works on the cluster as it is when it runs, not as it was when planned. Steps must come
 * children first, because a new resource is linked only to resources already on its node.
 */
#include "kits/steps.hpp"

#include <algorithm>

namespace qvsim::kits {

using nlohmann::json;

namespace {

std::string described(const ResourceInstance& r) {
    return "\"" + r.tag + "\"" + (r.info.empty() ? "" : " (" + r.info + ")");
}

std::string text(const json& data, const char* key, const std::string& fallback = {}) {
    return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : fallback;
}

// Writes both ends together, so children and parents mirror each other and testing the parent's
// list is enough to spot a duplicate. A missing end makes it do nothing.
void link(Node& n, const std::string& parent, const std::string& child) {
    auto* p = n.find(parent);
    auto* ch = n.find(child);
    if (!p || !ch || std::find(p->children.begin(), p->children.end(), child) != p->children.end()) return;
    p->children.push_back(child);
    ch->parents.push_back(parent);
}

StepOutcome failed(const std::string& line, const std::string& why) { return {line, true, why}; }

StepOutcome create(Cluster& c, const Step& step) {
    auto& n = c.nodes.at(step.node);
    const auto& d = step.data;
    ResourceInstance r;
    r.key = text(d, "key", step.tag);
    r.tag = step.tag;
    r.id = text(d, "id", step.tag);
    r.app = text(d, "app");
    r.type = text(d, "type");
    r.info = text(d, "info");
    r.switchback = text(d, "switchback", "INTELLIGENT");
    r.reason = "USER";
    // planCreate sends no priority, so a resource it plans starts with 1.
    r.priority = d.value("priority", 1);
    r.kitProperties = d.value("kit_properties", json::object());
    if (d.contains("kit_state") && d["kit_state"].is_string()) r.kitState = d["kit_state"].get<std::string>();
    if (n.find(r.tag))
        return failed(n.name + ": create \"" + r.tag + "\" FAILED: the tag is already in use",
                      "create of \"" + r.tag + "\" failed on " + n.name);
    // Built before the move on the next line, which leaves r's texts unusable.
    std::string line = n.name + ": create " + described(r) + " done";
    n.resources.push_back(std::move(r));
    // Comes after the push_back because link looks the new resource up by its tag.
    for (const auto& child : d.value("children", json::array()))
        if (child.is_string()) link(n, step.tag, child.get<std::string>());
    c.appendLog(step.node, "INFO:create:" + step.tag + ":103010:resource \"" + step.tag + "\" created");
    return {line, false, {}};
}

// The pointer goes into the node's resource vector, so it must not be kept across a push_back on
// that node.
const ResourceInstance* byKey(const Node& n, const std::string& key) {
    for (const auto& r : n.resources)
        if (r.key == key) return &r;
    return nullptr;
}

StepOutcome extend(Cluster& c, const Step& step) {
    auto& target = c.nodes.at(step.node);
    const auto& d = step.data;
    std::size_t from = d.value("template_node", std::size_t{0});
    auto& source = c.nodes.at(from);
    auto templateTag = text(d, "template_tag");
    const auto* t = source.find(templateTag);
    std::string fails = "extend of \"" + templateTag + "\" failed on " + target.name;
    if (!t) return failed(target.name + ": extend \"" + templateTag + "\" FAILED: it no longer exists on " + source.name, fails);
    // Refuses a second instance with the same key on one node. It also catches a source equal to
    // the target, so t stays valid when the target's vector grows below.
    if (byKey(target, t->key))
        return failed(target.name + ": extend \"" + templateTag + "\" FAILED: it is already on " + target.name, fails);
    if (target.find(step.tag))
        return failed(target.name + ": extend \"" + templateTag + "\" FAILED: tag \"" + step.tag + "\" is already in use", fails);

    // The copy keeps the key, which is what makes the two instances equivalents; tag, links, state
    // and priority are the target's own.
    ResourceInstance r = *t;
    r.tag = step.tag;
    r.parents.clear();
    r.children.clear();
    r.state = "OSU";
    r.initstate = "OSU";
    r.reason = "USER";
    r.failOnRestore = false;
    r.priority = d.value("priority", 10);
    if (d.contains("info") && d["info"].is_string()) r.info = d["info"].get<std::string>();
    // Names are dotted paths, so a kit can change one nested property and leave the rest as copied
    // from the template.
    if (d.contains("kit_properties") && d["kit_properties"].is_object())
        for (const auto& [path, value] : d["kit_properties"].items()) setPath(r.kitProperties, path, value);
    // A state given by the step overrides this default; a kit_state that is not text, such as
    // null, removes it.
    if (t->kitState) r.kitState = "OSU";
    if (d.contains("kit_state")) {
        if (d["kit_state"].is_string()) r.kitState = d["kit_state"].get<std::string>();
        else r.kitState.reset();
    }
    // The dependencies of the template, wherever both ends are on the target now.
    std::vector<std::string> childKeys, parentKeys;
    // Kept as keys because tags may differ on the target: if child ip was extended as ip2, its key
    // still finds ip2 there.
    for (const auto& ch : t->children) childKeys.push_back(source.find(ch)->key);
    for (const auto& p : t->parents) parentKeys.push_back(source.find(p)->key);
    std::string key = t->key, switchback = text(d, "switchback", t->switchback);
    std::string line = target.name + ": extend " + described(r) + " from " + source.name + " done";
    target.resources.push_back(std::move(r));
    for (const auto& k : childKeys)
        if (const auto* ch = byKey(target, k)) link(target, step.tag, ch->tag);
    // Covers a parent that reached the target before this resource did, as happens when a missing
    // member is extended later.
    for (const auto& k : parentKeys)
        if (const auto* p = byKey(target, k)) link(target, p->tag, step.tag);
    // One switchback for the whole hierarchy, on every server; the template takes its priority.
    for (auto& n : c.nodes)
        for (auto& inst : n.resources)
            if (inst.key == key) inst.switchback = switchback;
    // Looked up again by tag, since t is a const pointer.
    if (d.contains("template_priority") && d["template_priority"].is_number_integer())
        source.find(templateTag)->priority = d["template_priority"].get<int>();
    c.appendLog(step.node, "INFO:extend:" + step.tag + ":103020:resource \"" + step.tag + "\" extended from " + source.name);
    return {line, false, {}};
}

StepOutcome kitEffect(Cluster& c, const Step& step) {
    auto& n = c.nodes.at(step.node);
    auto* r = n.find(step.tag);
    if (!r) return failed(n.name + ": \"" + step.tag + "\" no longer exists", "resource vanished");
    const auto& d = step.data;
    // Unlike in extend, a null kit_state leaves the state as it is.
    if (d.contains("kit_state") && d["kit_state"].is_string()) r->kitState = d["kit_state"].get<std::string>();
    if (d.contains("kit_properties") && d["kit_properties"].is_object())
        for (const auto& [path, value] : d["kit_properties"].items()) setPath(r->kitProperties, path, value);
    c.appendLog(step.node, "INFO:kit:" + r->type + ":" + r->tag + ":110020:" + step.note);
    return {step.note, false, {}};
}

}  // namespace

// Must list the same kinds as applyKitStep handles, whose default branch reports any other kind as
// a failure.
bool isKitStep(const Step& step) {
    return step.kind == Step::Kind::Create || step.kind == Step::Kind::Extend || step.kind == Step::Kind::Kit ||
           step.kind == Step::Kind::Fail;
}

StepOutcome applyKitStep(Cluster& c, const Step& step) {
    switch (step.kind) {
        case Step::Kind::Create: return create(c, step);
        case Step::Kind::Extend: return extend(c, step);
        case Step::Kind::Kit: return kitEffect(c, step);
        default: {
            c.appendLog(step.node, "ERROR:kit::" + step.tag + ":110099:" + step.note);
            // Without a "failure" text in the data, the note serves as the reason as well.
            return failed(step.note, text(step.data, "failure", step.note));
        }
    }
}

// Walks the dotted path and makes objects on the way: on {"a": 1}, setting a.b.c to 5 replaces the
// 1 and gives {"a": {"b": {"c": 5}}}.
void setPath(json& record, const std::string& path, const json& value) {
    if (!record.is_object()) record = json::object();
    json* at = &record;
    std::size_t start = 0;
    while (true) {
        auto dot = path.find('.', start);
        auto part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            // Null removes the last part and does nothing if it is absent, though the objects
            // leading to it have been made by then.
            if (value.is_null()) at->erase(part);
            else (*at)[part] = value;
            return;
        }
        if (!at->contains(part) || !(*at)[part].is_object()) (*at)[part] = json::object();
        at = &(*at)[part];
        start = dot + 1;
    }
}

}  // namespace qvsim::kits
