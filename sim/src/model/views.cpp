/*
 * Renders the cluster as the JSON answers one node gives: status, systems, paths, hierarchies,
 * resource details, server and product data. The functions only read the model, and `node` is the
 * server whose point of view is taken. Instances of the same resource on different servers are
 * matched through the index from indexByKey, which statusBody and resourceView share. statusBody
 * writes its text directly, while the other views build a json tree for the caller to serialise.
 */
#include "model/views.hpp"

#include "model/drbd.hpp"
#include "model/json_writer.hpp"
#include "model/kit_actions.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

namespace qvsim {

using nlohmann::json;

json systemsView(const Cluster& c, const Health& h, std::size_t node) {
    json list = json::array();
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        // A node counts itself as alive whatever Health holds for it; only the others are looked
        // up. statusBody applies the same rule.
        bool alive = i == node || h.at(i).alive();
        list.push_back({{"name", c.nodes[i].name}, {"state", alive ? "ALIVE" : "DEAD"}});
    }
    return list;
}

// Entries are pointers into the nodes' resource vectors, so the index is valid only while those
// stay unchanged. Going through the nodes in order also fixes the order of the equivalents in the
// answers.
EquivIndex indexByKey(const Cluster& c) {
    EquivIndex index;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        for (const auto& r : c.nodes[i].resources) index[r.key].emplace_back(i, &r);
    return index;
}

namespace {

// The instances of r's hierarchy member on the other nodes, with their node numbers.
std::vector<std::pair<std::size_t, const ResourceInstance*>> equivalentsOf(const EquivIndex& index, std::size_t node,
                                                                           const ResourceInstance& r) {
    std::vector<std::pair<std::size_t, const ResourceInstance*>> others;
    if (auto found = index.find(r.key); found != index.end())
        for (const auto& entry : found->second)
            if (entry.first != node) others.push_back(entry);
    return others;
}

void writeEquivs(JsonWriter& w, const Cluster& c, const EquivIndex& index, std::size_t node,
                 const ResourceInstance& r) {
    // With no counterpart elsewhere the "equivs" member is left out altogether; resourceEquivs
    // gives an empty list in that case.
    auto others = equivalentsOf(index, node, r);
    if (others.empty()) return;
    w.key("equivs").beginArray();
    for (const auto& [other, eq] : others) {
        w.beginObject()
            .member("local_pri", r.priority)
            .member("local_sys", c.nodes[node].name)
            .member("local_tag", r.tag)
            .member("remote_pri", eq->priority)
            .member("remote_sys", c.nodes[other].name)
            .member("remote_tag", eq->tag)
            .member("type", "SHARED")
            .endObject();
    }
    w.endArray();
}

}  // namespace

// Written directly rather than through a document tree: on large clusters this answer is
// megabytes long and asked for by every server on every refresh.
std::string statusBody(const Cluster& c, const Health& h, const EquivIndex& index, std::size_t node,
                       bool withKitState) {
    const auto& n = c.nodes.at(node);
    JsonWriter w(512 * (n.resources.size() + 1));
    w.beginObject().key("resources").beginArray();
    for (const auto& r : n.resources) {
        // Members are written in alphabetical order, the order in which nlohmann::json dumps an
        // object. A new member has to be put at its sorted place to keep that.
        w.beginObject()
            .member("app", r.app)
            .key("children").strings(r.children);
        writeEquivs(w, c, index, node, r);
        w.member("id", r.id).member("info", r.info).member("initstate", r.initstate);
        // Needs both the request for it and a stored value. A node without any kit states
        // therefore gives the same bytes either way, which StatusCache uses to share one string.
        if (withKitState && r.kitState) w.member("kit_state", *r.kitState);
        w.key("parents").strings(r.parents)
            .member("reason", r.reason)
            .member("state", r.state)
            .member("switchback", r.switchback)
            .member("sys", n.name)
            .member("tag", r.tag)
            .member("type", r.type)
            .endObject();
    }
    w.endArray().key("systems").beginArray();
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        bool alive = i == node || h.at(i).alive();
        w.beginObject().member("name", c.nodes[i].name).member("state", alive ? "ALIVE" : "DEAD").endObject();
    }
    w.endArray().endObject();
    return w.take();
}

// Builds the index anew on each call, for callers that keep none; StatusCache passes in the one it
// holds.
std::string statusBody(const Cluster& c, const Health& h, std::size_t node, bool withKitState) {
    return statusBody(c, h, indexByKey(c), node, withKitState);
}

// The equivalencies of one resource as GET /resource/{tag} reports them.
static json resourceEquivs(const Cluster& c, const EquivIndex& index, std::size_t node, const ResourceInstance& r) {
    json list = json::array();
    for (const auto& [other, eq] : equivalentsOf(index, node, r)) {
        list.push_back({{"local_sys", c.nodes[node].name}, {"local_tag", r.tag},
                        {"remote_sys", c.nodes[other].name}, {"remote_tag", eq->tag},
                        {"local_priority", r.priority}, {"remote_priority", eq->priority}});
    }
    return list;
}

// A path is ALIVE only if both ends agree: it is not marked dead here, the remote node is known
// and alive, and that node has a record pointing back. For local X and remote Y, the record must
// have local Y, remote X and the same type. The first match decides, and no match means DEAD.
std::string pathState(const Cluster& c, const Health& h, std::size_t node, const CommPath& p) {
    if (p.dead) return "DEAD";
    auto remote = c.nodeIndex(p.sys);
    if (!remote || !h.at(*remote).alive()) return "DEAD";
    for (const auto& back : c.nodes[*remote].paths)
        if (back.sys == c.nodes[node].name && back.localIp == p.remoteIp &&
            back.remoteIp == p.localIp && back.type == p.type)
            return back.dead ? "DEAD" : "ALIVE";
    return "DEAD";
}

json pathView(const Cluster& c, const Health& h, std::size_t node, const CommPath& p) {
    return {{"sys", p.sys},           {"local_ip", p.localIp}, {"remote_ip", p.remoteIp},
            {"priority", p.priority}, {"type", p.type},        {"state", pathState(c, h, node, p)}};
}

json networksView(const Cluster& c, const Health& h, std::size_t node) {
    json list = json::array();
    for (const auto& p : c.nodes.at(node).paths) list.push_back(pathView(c, h, node, p));
    return {{"networks", std::move(list)}};
}

// Matches the word anywhere in the name and in any case, so "DbPassword" and "password_file" both
// count.
bool isSecretProperty(const std::string& name) {
    std::string lower(name.size(), '\0');
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(name.begin(), name.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find("password") != std::string::npos;
}

// A copy of kit properties without their secrets, at any depth: a node keeps a password it is
// given and never hands it out again.
static json withoutSecrets(const json& value) {
    // A secret member disappears with all it contains and leaves no placeholder: {"a":
    // {"Password": "x", "u": 1}} becomes {"a": {"u": 1}}. Lists keep their length, and only the
    // objects inside them are filtered.
    if (value.is_object()) {
        json kept = json::object();
        for (const auto& [name, member] : value.items())
            if (!isSecretProperty(name)) kept[name] = withoutSecrets(member);
        return kept;
    }
    if (value.is_array()) {
        json kept = json::array();
        for (const auto& item : value) kept.push_back(withoutSecrets(item));
        return kept;
    }
    return value;
}

json resourceView(const Cluster& c, const EquivIndex& index, std::size_t node, const ResourceInstance& r,
                  bool withKitProperties) {
    json j = {{"tag", r.tag},
              {"id", r.id},
              {"state", r.state},
              {"reason", r.reason},
              {"initstate", r.initstate},
              {"application", r.app},
              {"resource", r.type},
              {"switchback", r.switchback},
              {"sys", c.nodes.at(node).name},
              {"info", r.info},
              {"dependencies", {{"parents", r.parents}, {"children", r.children}}},
              {"equivalencies", resourceEquivs(c, index, node, r)}};
    if (withKitProperties) {
        // A mirror's records follow the kit states of its instances on every server.
        const json stored = isMirror(r) ? mirrorKitProperties(c, r) : r.kitProperties;
        // Stored properties that are not an object are replaced by an empty one, so that the
        // members below can be added. These go in after the filter and overwrite stored members of
        // the same name.
        json props = stored.is_object() ? withoutSecrets(stored) : json::object();
        if (r.kitState) props["kit_state"] = *r.kitState;
        if (isDrbd(r)) props["replication_status"] = drbdReplicationStatus(c, node, r);
        j["kit_properties"] = std::move(props);
    }
    return j;
}

// Splits the node's resources into connected groups and lists each group once. A non-empty
// onlyTags keeps every group that holds at least one of the tags, and shows it whole.
json hierarchiesView(const Cluster& c, std::size_t node, const std::vector<std::string>& onlyTags) {
    const auto& n = c.nodes.at(node);
    std::set<std::string> placed;
    json list = json::array();
    for (const auto& r : n.resources) {
        if (placed.count(r.tag)) continue;
        auto members = connectedTags(n, r.tag);
        // Marks the whole group before the filter is applied, so the other members of a group that
        // is filtered out are skipped as well.
        placed.insert(members.begin(), members.end());
        if (!onlyTags.empty() &&
            std::none_of(onlyTags.begin(), onlyTags.end(), [&](const std::string& t) {
                return std::find(members.begin(), members.end(), t) != members.end();
            }))
            continue;
        std::vector<std::string> roots;
        // Roots are the members without parents; a group has several when two hierarchies share a
        // child.
        for (const auto& t : members)
            if (n.find(t)->parents.empty()) roots.push_back(t);
        // Sorting makes the lists independent of the order in which the group was walked. The
        // groups themselves follow the node's resource order.
        std::sort(members.begin(), members.end());
        std::sort(roots.begin(), roots.end());
        list.push_back({{"roots", roots}, {"resources", members}});
    }
    return {{"resource_hierarchies", std::move(list)}};
}

// Not set becomes null and stays distinct from false, matching what optionalFlag accepts in a
// scenario.
static json flag(const std::optional<bool>& f) { return f ? json(*f) : json(nullptr); }

json serverView(const Cluster& c, const Health& h, std::size_t node) {
    const auto& n = c.nodes.at(node);
    json policies = {{"shutdown_strategy", n.shutdownStrategy}};
    if (!c.solo()) {
        json failover = json::object();
        // readNodes also enters the node itself in this map, so the answer lists it among the
        // servers.
        for (const auto& [server, flags] : n.failover)
            failover[server] = {{"confirm_failover", flag(flags.confirm)},
                                {"block_failover", flag(flags.block)}};
        policies["failover"] = std::move(failover);
    }
    (void)h;
    // The state is fixed because the node is describing itself, the same rule as in systemsView,
    // and so Health is not consulted.
    return {{"name", n.name},         {"state", "ALIVE"},         {"distname", n.distname},
            {"distver", n.distver},   {"kernel", n.kernel},       {"policies", std::move(policies)}};
}

json productView(const Cluster& c, std::size_t node) {
    json kits = json::array();
    // Kits carry no version of their own here; each one reports the product's.
    for (const auto& k : c.nodes.at(node).kits)
        kits.push_back({{"name", k.name}, {"version", c.product.qvver}});
    return {{"qvname", c.product.qvname},
            {"qvver", c.product.qvver},
            {"build", c.product.build},
            {"kits", std::move(kits)}};
}

}  // namespace qvsim
