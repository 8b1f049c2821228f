/*
 * Turns a JSON scenario into a Cluster, loads scenario files from disk and generates synthetic
 * ones. loadScenario passes one Cluster through a chain of readers, and readNodes has to run first
 * because users, resources and paths find their servers by name in c.nodes. Resources are then
 * linked into hierarchies by key, separately on each server. readScenarioFile and generateScenario
 * both return plain JSON, so either result can be handed to loadScenario or written out. A
 * ScenarioError leaves no half-built model behind, since the Cluster is local until it is
 * returned.
 */
#include "model/scenario.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace qvsim {

using nlohmann::json;

namespace {

const std::set<std::string> kStates{"ISP", "ISU", "OSU", "OSF", "ILLSTATE", "UNKNOWN"};
const std::set<std::string> kRoles{"qvadmin", "qvoper", "qvguest"};

// The fallback stands in only for an absent member: a present one that is not a string, null
// included, throws. The contains() test has to come first, because operator[] on a const json must
// not be given a missing key.
std::string text(const json& j, const char* key, const std::string& fallback = {}) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_string()) throw ScenarioError(std::string("member \"") + key + "\" must be text");
    return j[key].get<std::string>();
}

// An absent list and an empty one both come back empty, so callers cannot tell them apart. A
// single entry that is not a string rejects the whole list.
std::vector<std::string> texts(const json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_array()) throw ScenarioError(std::string("member \"") + key + "\" must be a list");
    for (const auto& v : j[key]) {
        if (!v.is_string()) throw ScenarioError(std::string("member \"") + key + "\" must hold texts");
        out.push_back(v.get<std::string>());
    }
    return out;
}

// Keeps three outcomes apart: true, false and not set. Absent and null both mean not set, which
// serverView later reports as null.
std::optional<bool> optionalFlag(const json& j, const char* key) {
    if (!j.contains(key) || j[key].is_null()) return std::nullopt;
    if (!j[key].is_boolean()) throw ScenarioError(std::string("member \"") + key + "\" must be true, false or null");
    return j[key].get<bool>();
}

Kit readKit(const json& k) {
    return {text(k, "application"), text(k, "resource"), text(k, "kit_name")};
}

// Works in two passes over "nodes": the first creates every node, the second fills the failover
// policies. A policy may name a server listed further down, so the names can only be checked once
// all nodes exist.
void readNodes(const json& s, Cluster& c) {
    if (!s.contains("nodes") || !s["nodes"].is_array() || s["nodes"].empty())
        throw ScenarioError("the scenario needs a non-empty list \"nodes\"");
    std::vector<Kit> kits;
    const json kitList = s.value("kits", json::array());
    for (const auto& k : kitList) kits.push_back(readKit(k));
    int k = 0;
    for (const auto& jn : s["nodes"]) {
        ++k;
        Node n;
        n.name = text(jn, "name");
        if (n.name.empty()) throw ScenarioError("node " + std::to_string(k) + " has no name");
        // The node is not in the cluster yet, so this lookup sees only those before it. Names must
        // be unique because users, resources, paths and policies refer to nodes by name alone.
        if (c.nodeIndex(n.name)) throw ScenarioError("node \"" + n.name + "\" is listed twice");
        // k is the position in the list, counted from 1, whether or not earlier nodes brought
        // their own address: the third node defaults to an address ending in 3. Node 254 still
        // gets a default, node 255 must state one.
        if (k > 254 && !jn.contains("address"))
            throw ScenarioError("node \"" + n.name + "\" needs an \"address\": only 254 nodes get one of 127.0.0.K");
        n.address = text(jn, "address", "127.0.0." + std::to_string(k));
        n.distname = text(jn, "distname", "Debian GNU/Linux");
        n.distver = text(jn, "distver", "12");
        n.kernel = text(jn, "kernel", "6.1.0-28-amd64");
        n.ips = texts(jn, "ips");
        n.shutdownStrategy = text(jn, "shutdown_strategy", "switchover");
        for (const auto& line : texts(jn, "log")) n.log.push_back(line);
        // A node's own "kits" replaces the shared list and is not added to it, so an empty list
        // gives a node without kits.
        if (jn.contains("kits")) {
            for (const auto& kit : jn["kits"]) n.kits.push_back(readKit(kit));
        } else {
            n.kits = kits;
        }
        c.nodes.push_back(std::move(n));
    }
    // Failover policies: every server of the cluster, unset flags false unless the file says.
    std::size_t i = 0;
    for (const auto& jn : s["nodes"]) {
        auto& n = c.nodes[i++];
        // The node itself gets an entry too, so the map holds one entry per server before the
        // file's policies are applied.
        for (const auto& other : c.nodes) n.failover[other.name] = {false, false};
        // Kept in a named variable because items() refers to the json it walks; called on the
        // temporary that value() returns, it would outlive it.
        const json failover = jn.value("failover", json::object());
        for (auto& [server, flags] : failover.items()) {
            if (!c.nodeIndex(server))
                throw ScenarioError("failover policy of \"" + n.name + "\" names unknown server \"" + server + "\"");
            // Replaces the whole entry, defaults included: a policy of {"confirm_failover": true}
            // leaves block_failover not set, and no longer false.
            n.failover[server] = {optionalFlag(flags, "confirm_failover"), optionalFlag(flags, "block_failover")};
        }
    }
}

void readUsers(const json& s, Cluster& c) {
    const json users = s.value("users", json::array());
    for (const auto& ju : users) {
        User u;
        u.name = text(ju, "name");
        u.password = text(ju, "password");
        u.defaultRole = text(ju, "role");
        const json roles = ju.value("roles", json::object());
        for (auto& [node, role] : roles.items()) {
            if (!c.nodeIndex(node)) throw ScenarioError("user \"" + u.name + "\" has a role on unknown node \"" + node + "\"");
            u.roles[node] = role.get<std::string>();
        }
        // Gathers the default role and the roles per node into one list so that a single check
        // covers both. An empty role passes, which lets a user load without a default role.
        for (const auto& role : [&] {
                 std::vector<std::string> all{u.defaultRole};
                 for (auto& [n, r] : u.roles) all.push_back(r);
                 return all;
             }())
            if (!role.empty() && !kRoles.count(role))
                throw ScenarioError("user \"" + u.name + "\" has unknown role \"" + role + "\"");
        if (u.name.empty()) throw ScenarioError("a user has no name");
        c.users.push_back(std::move(u));
    }
}

// Creates one instance for each pair of resource and server, then links parents and children in a
// second pass. The links have to wait because a child may be listed after its parent, and its tag
// may differ from server to server.
void readResources(const json& s, Cluster& c) {
    // Remembers an instance by node number and key, not by pointer: later push_back calls on the
    // same node can move the instances.
    struct Placed { std::size_t node; std::string key; std::vector<std::string> childKeys; };
    std::vector<Placed> placed;
    const json resources = s.value("resources", json::array());
    for (const auto& jr : resources) {
        std::string baseTag = text(jr, "tag");
        // The key identifies a resource across servers, the tag names it on one server. Each falls
        // back to the other: a resource with only the tag "app" gets the key "app", and one with
        // only the key "k1" gets the tag "k1" unless a server gives its own.
        std::string key = text(jr, "key", baseTag);
        if (key.empty()) throw ScenarioError("a resource has no tag");
        if (!jr.contains("servers") || !jr["servers"].is_object() || jr["servers"].empty())
            throw ScenarioError("resource \"" + key + "\" needs an object \"servers\"");
        for (auto& [server, js] : jr["servers"].items()) {
            auto node = c.nodeIndex(server);
            if (!node) throw ScenarioError("resource \"" + key + "\" names unknown server \"" + server + "\"");
            ResourceInstance r;
            r.key = key;
            r.tag = text(js, "tag", baseTag.empty() ? key : baseTag);
            // The most specific value wins: the server's id, then the resource's, then the tag
            // just chosen. This needs r.tag to be set already.
            r.id = text(js, "id", text(jr, "id", r.tag));
            r.app = text(jr, "app");
            r.type = text(jr, "type");
            r.switchback = text(jr, "switchback", "INTELLIGENT");
            r.info = text(js, "info", text(jr, "info"));
            r.state = text(js, "state", "OSU");
            if (!kStates.count(r.state))
                throw ScenarioError("resource \"" + key + "\" on \"" + server + "\" has unknown state \"" + r.state + "\"");
            r.initstate = text(js, "initstate", inService(r.state) ? "ISP" : "OSU");
            r.priority = js.value("priority", 1);
            // The server's kit state goes before the resource's. With neither, the field stays
            // unset rather than empty, and statusBody then leaves kit_state out.
            if (js.contains("kit_state")) r.kitState = text(js, "kit_state");
            else if (jr.contains("kit_state")) r.kitState = text(jr, "kit_state");
            r.kitProperties = jr.value("kit_properties", json::object());
            // Merges at the top level only: shared {"a": 1, "b": 2} with a server's {"b": 3} gives
            // {"a": 1, "b": 3}, while a nested object is replaced whole.
            if (js.contains("kit_properties")) r.kitProperties.update(js["kit_properties"]);
            r.failOnRestore = js.value("fail", false);
            // Tags must be unique on a node because find() and the parent and child lists know
            // instances by tag only.
            if (c.nodes[*node].find(r.tag))
                throw ScenarioError("tag \"" + r.tag + "\" is used twice on \"" + server + "\"");
            c.nodes[*node].resources.push_back(std::move(r));
            placed.push_back({*node, key, texts(jr, "children")});
        }
    }
    // Dependencies are given by key; on each node they link the instances present there.
    auto tagOf = [&](std::size_t node, const std::string& key) -> std::string {
        for (const auto& r : c.nodes[node].resources)
            if (r.key == key) return r.tag;
        return {};
    };
    // Runs once per placed instance, so a child is required on every server that holds its parent.
    // With the parent on A and B and the child only on A, the entry for B throws.
    for (const auto& p : placed) {
        std::string parentTag = tagOf(p.node, p.key);
        for (const auto& childKey : p.childKeys) {
            std::string childTag = tagOf(p.node, childKey);
            if (childTag.empty())
                throw ScenarioError("resource \"" + p.key + "\" on \"" + c.nodes[p.node].name +
                                    "\" has child \"" + childKey + "\" that is not on that server");
            // These pointers hold because no resource is added any more. The link is stored at
            // both ends, as hierarchy walks go down through children and up through parents.
            auto* parent = c.nodes[p.node].find(parentTag);
            auto* child = c.nodes[p.node].find(childTag);
            parent->children.push_back(childTag);
            child->parents.push_back(parentTag);
        }
    }
}

// Each entry becomes a record at both ends, with the addresses swapped: for servers A, B and ips
// X, Y, node A holds X as local and Y as remote, and node B the reverse. pathState relies on this
// mirror image to pair them.
void readPaths(const json& s, Cluster& c) {
    const json paths = s.value("commpaths", json::array());
    for (const auto& jp : paths) {
        auto servers = texts(jp, "servers");
        auto ips = texts(jp, "ips");
        if (servers.size() != 2 || ips.size() != 2)
            throw ScenarioError("a communication path needs two \"servers\" and two \"ips\"");
        auto a = c.nodeIndex(servers[0]), b = c.nodeIndex(servers[1]);
        if (!a || !b) throw ScenarioError("a communication path names an unknown server");
        int priority = jp.value("priority", 1);
        bool dead = text(jp, "state", "ALIVE") == "DEAD";
        std::string type = text(jp, "type", "TCP");
        c.nodes[*a].paths.push_back({servers[1], ips[0], ips[1], priority, type, dead});
        // A one-way path has no record at the second server, so pathState finds no counterpart and
        // reports it as DEAD.
        if (!jp.value("one_way", false))
            c.nodes[*b].paths.push_back({servers[0], ips[1], ips[0], priority, type, dead});
    }
}

void readKitData(const json& s, Cluster& c) {
    const json kits = s.value("kit_templates", json::array());
    if (!kits.is_array()) throw ScenarioError("member \"kit_templates\" must be a list");
    for (const auto& k : kits) {
        try {
            c.kitData.add(k);
        } catch (const std::invalid_argument& e) {
            throw ScenarioError(e.what());
        }
    }
}

json parseFile(const std::string& path, const std::string& what) {
    std::ifstream in(path);
    if (!in) throw ScenarioError("cannot open " + what + " " + path);
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw ScenarioError(what + " " + path + " is not valid JSON: " + e.what());
    }
}

}  // namespace

Cluster loadScenario(const json& s) {
    if (!s.is_object()) throw ScenarioError("a scenario is a JSON object");
    Cluster c;
    if (s.contains("product")) {
        // The current value serves as the fallback, so a partial "product" changes only the
        // members it names.
        c.product.qvname = text(s["product"], "qvname", c.product.qvname);
        c.product.qvver = text(s["product"], "qvver", c.product.qvver);
        c.product.build = text(s["product"], "build", c.product.build);
    }
    readNodes(s, c);
    readUsers(s, c);
    readResources(s, c);
    readPaths(s, c);
    readKitData(s, c);
    // Runs after the product is read because the line quotes its version. A node whose scenario
    // brings log lines keeps exactly those.
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        if (c.nodes[i].log.empty())
            c.appendLog(i, "INFO:qvd:main::000001:Quorvane " + c.product.qvver + " started on " + c.nodes[i].name);
    return c;
}

json readScenarioFile(const std::string& path) {
    json s = parseFile(path, "scenario file");
    // "kit_dir" names a folder of kit data files (relative to the scenario file); they join
    // "kit_templates", so the scenario in use is complete in itself (--write-scenario).
    if (s.is_object() && s.contains("kit_dir")) {
        if (!s["kit_dir"].is_string()) throw ScenarioError("member \"kit_dir\" must be text");
        namespace fs = std::filesystem;
        // An absolute "kit_dir" replaces the scenario's folder here, as path's operator/ does for
        // an absolute right side.
        fs::path dir = fs::path(path).parent_path() / s["kit_dir"].get<std::string>();
        std::vector<fs::path> files;
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception; the check after the loop turns it into a ScenarioError.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        if (ec) throw ScenarioError("cannot read the kit folder " + dir.string() + ": " + ec.message());
        // Directory order is unspecified, so sorting keeps the order of the templates the same
        // from run to run.
        std::sort(files.begin(), files.end());
        if (!s.contains("kit_templates")) s["kit_templates"] = json::array();
        for (const auto& f : files) s["kit_templates"].push_back(parseFile(f.string(), "kit data file"));
        // If it stayed, loading a written copy could read the folder again and append the same
        // kits twice.
        s.erase("kit_dir");
    }
    return s;
}

json generateScenario(int nodes, int hierarchies, int depth) {
    if (nodes < 1 || nodes > 250 || hierarchies < 0 || depth < 1)
        throw ScenarioError("--generate needs 1-250 nodes, 0 or more hierarchies and a depth of 1 or more");
    json s;
    s["product"] = {{"qvname", "Quorvane for Linux"}, {"qvver", "10.2.1"}};
    s["kits"] = json::array({{{"application", "gen"}, {"resource", "app"}, {"kit_name", "Generic Application"}},
                             {{"application", "gen"}, {"resource", "filesys"}, {"kit_name", "File System"}},
                             {{"application", "comm"}, {"resource", "ip"}, {"kit_name", "IP Address"}}});
    s["nodes"] = json::array();
    // The last two address numbers are 0 and 2 for node 1, 0 and 250 for node 249, and 1 and 1 for
    // node 250, so they stay distinct over the permitted range.
    for (int k = 1; k <= nodes; ++k)
        s["nodes"].push_back({{"name", "node" + std::to_string(k)},
                              {"ips", {"10.1." + std::to_string(k / 250) + "." + std::to_string(k % 250 + 1)}}});
    s["users"] = json::array({{{"name", "admin"}, {"password", "admin"}, {"role", "qvadmin"}},
                              {{"name", "operator"}, {"password", "operator"}, {"role", "qvoper"}},
                              {{"name", "guest"}, {"password", "guest"}, {"role", "qvguest"}}});
    s["resources"] = json::array();
    const char* types[][2] = {{"gen", "app"}, {"gen", "filesys"}, {"comm", "ip"}};
    for (int h = 0; h < hierarchies; ++h) {
        for (int d = 0; d < depth; ++d) {
            // The type follows the depth: app at 0, filesys at 1 and ip from 2 on, giving
            // h0-app-0, h0-filesys-1, h0-ip-2, h0-ip-3.
            const auto* t = types[std::min(d, 2)];
            std::string tag = "h" + std::to_string(h) + "-" + t[1] + "-" + std::to_string(d);
            json servers = json::object();
            for (int k = 0; k < nodes; ++k) {
                bool active = k == h % nodes;
                // Distance from the active node, going round the ring; adding nodes keeps the left
                // side of % from being negative. For 3 nodes and h = 1, node2 gets rank 0 and
                // priority 1, node3 priority 11 and node1 priority 21.
                int rank = (k - h % nodes + nodes) % nodes;
                servers["node" + std::to_string(k + 1)] = {{"state", active ? "ISP" : "OSU"},
                                                           {"priority", 1 + rank * 10}};
            }
            json r = {{"tag", tag}, {"app", t[0]}, {"type", t[1]}, {"servers", servers}};
            // Has to spell the next resource's tag exactly as the next round builds it, otherwise
            // loadScenario rejects the child as missing.
            if (d + 1 < depth) r["children"] = {"h" + std::to_string(h) + "-" + types[std::min(d + 1, 2)][1] + "-" + std::to_string(d + 1)};
            s["resources"].push_back(std::move(r));
        }
    }
    s["commpaths"] = json::array();
    // Links neighbours only, so n nodes give n - 1 paths and a single node none.
    for (int k = 1; k < nodes; ++k)
        s["commpaths"].push_back({{"servers", {"node" + std::to_string(k), "node" + std::to_string(k + 1)}},
                                  {"ips", {s["nodes"][k - 1]["ips"][0], s["nodes"][k]["ips"][0]}},
                                  {"priority", 1}});
    return s;
}

}  // namespace qvsim
