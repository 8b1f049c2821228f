#include "model/views.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace qvsim {

using nlohmann::json;

json systemsView(const Cluster& c, const Health& h, std::size_t node) {
    json list = json::array();
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        bool alive = i == node || h.at(i).alive();
        list.push_back({{"name", c.nodes[i].name}, {"state", alive ? "ALIVE" : "DEAD"}});
    }
    return list;
}

namespace {

// Instances of every hierarchy member, by key, so that a whole status needs one pass.
using EquivIndex = std::unordered_map<std::string, std::vector<std::pair<std::size_t, const ResourceInstance*>>>;

EquivIndex indexByKey(const Cluster& c) {
    EquivIndex index;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        for (const auto& r : c.nodes[i].resources) index[r.key].emplace_back(i, &r);
    return index;
}

}  // namespace

static json equivsOf(const Cluster& c, const EquivIndex& index, std::size_t node, const ResourceInstance& r,
                     bool longNames) {
    json list = json::array();
    auto found = index.find(r.key);
    if (found == index.end()) return list;
    for (const auto& [other, eq] : found->second) {
        if (other == node) continue;
        json e = {{"local_sys", c.nodes[node].name}, {"local_tag", r.tag},
                  {"remote_sys", c.nodes[other].name}, {"remote_tag", eq->tag}};
        if (longNames) {
            e["local_priority"] = r.priority;
            e["remote_priority"] = eq->priority;
        } else {
            e["local_pri"] = r.priority;
            e["remote_pri"] = eq->priority;
            e["type"] = "SHARED";
        }
        list.push_back(std::move(e));
    }
    return list;
}

json statusView(const Cluster& c, const Health& h, std::size_t node, bool withKitState) {
    json resources = json::array();
    const auto& n = c.nodes.at(node);
    auto index = indexByKey(c);
    for (const auto& r : n.resources) {
        json j = {{"app", r.app},           {"type", r.type},
                  {"tag", r.tag},           {"id", r.id},
                  {"state", r.state},       {"initstate", r.initstate},
                  {"reason", r.reason},     {"switchback", r.switchback},
                  {"parents", r.parents},   {"children", r.children},
                  {"sys", n.name},          {"info", r.info}};
        auto eq = equivsOf(c, index, node, r, false);
        if (!eq.empty()) j["equivs"] = std::move(eq);
        if (withKitState && r.kitState) j["kit_state"] = *r.kitState;
        resources.push_back(std::move(j));
    }
    return {{"systems", systemsView(c, h, node)}, {"resources", std::move(resources)}};
}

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

json resourceView(const Cluster& c, std::size_t node, const ResourceInstance& r,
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
              {"equivalencies", equivsOf(c, indexByKey(c), node, r, true)}};
    if (withKitProperties) {
        json props = r.kitProperties.is_object() ? r.kitProperties : json::object();
        if (r.kitState) props["kit_state"] = *r.kitState;
        j["kit_properties"] = std::move(props);
    }
    return j;
}

json hierarchiesView(const Cluster& c, std::size_t node, const std::vector<std::string>& onlyTags) {
    const auto& n = c.nodes.at(node);
    std::set<std::string> placed;
    json list = json::array();
    for (const auto& r : n.resources) {
        if (placed.count(r.tag)) continue;
        auto members = connectedTags(n, r.tag);
        placed.insert(members.begin(), members.end());
        if (!onlyTags.empty() &&
            std::none_of(onlyTags.begin(), onlyTags.end(), [&](const std::string& t) {
                return std::find(members.begin(), members.end(), t) != members.end();
            }))
            continue;
        std::vector<std::string> roots;
        for (const auto& t : members)
            if (n.find(t)->parents.empty()) roots.push_back(t);
        std::sort(members.begin(), members.end());
        std::sort(roots.begin(), roots.end());
        list.push_back({{"roots", roots}, {"resources", members}});
    }
    return {{"resource_hierarchies", std::move(list)}};
}

static json flag(const std::optional<bool>& f) { return f ? json(*f) : json(nullptr); }

json serverView(const Cluster& c, const Health& h, std::size_t node) {
    const auto& n = c.nodes.at(node);
    json policies = {{"shutdown_strategy", n.shutdownStrategy}};
    if (!c.solo()) {
        json failover = json::object();
        for (const auto& [server, flags] : n.failover)
            failover[server] = {{"confirm_failover", flag(flags.confirm)},
                                {"block_failover", flag(flags.block)}};
        policies["failover"] = std::move(failover);
    }
    (void)h;
    return {{"name", n.name},         {"state", "ALIVE"},         {"distname", n.distname},
            {"distver", n.distver},   {"kernel", n.kernel},       {"policies", std::move(policies)}};
}

json productView(const Cluster& c, std::size_t node) {
    json kits = json::array();
    for (const auto& k : c.nodes.at(node).kits)
        kits.push_back({{"name", k.name}, {"version", c.product.qvver}});
    return {{"qvname", c.product.qvname},
            {"qvver", c.product.qvver},
            {"build", c.product.build},
            {"kits", std::move(kits)}};
}

}  // namespace qvsim
