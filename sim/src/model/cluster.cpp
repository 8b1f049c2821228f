/*
 * Looks up nodes, resources and users by linear search, and orders the resources of one node along
 * their dependency links. The lookups return pointers into the model's own vectors, so a result is
 * valid only until the vector it points into is changed. connectedTags collects a whole hierarchy,
 * and childrenFirst and parentsFirst turn such a set of tags into a working order.
 */
#include "model/cluster.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <set>

namespace qvsim {

ResourceInstance* Node::find(const std::string& tag) {
    for (auto& r : resources)
        if (r.tag == tag) return &r;
    return nullptr;
}

const ResourceInstance* Node::find(const std::string& tag) const {
    for (const auto& r : resources)
        if (r.tag == tag) return &r;
    return nullptr;
}

std::string User::roleOn(const std::string& node) const {
    auto it = roles.find(node);
    return it != roles.end() ? it->second : defaultRole;
}

std::optional<std::size_t> Cluster::nodeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return i;
    return std::nullopt;
}

const User* Cluster::findUser(const std::string& name) const {
    for (const auto& u : users)
        if (u.name == name) return &u;
    return nullptr;
}

std::vector<std::pair<std::size_t, const ResourceInstance*>> Cluster::equivalents(
    const std::string& key, std::size_t exceptNode) const {
    std::vector<std::pair<std::size_t, const ResourceInstance*>> out;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i == exceptNode) continue;
        for (const auto& r : nodes[i].resources)
            if (r.key == key) out.emplace_back(i, &r);
    }
    return out;
}

// A node index out of range throws from at(); once the log exceeds maxLogLines the oldest lines
// are dropped.
void Cluster::appendLog(std::size_t node, const std::string& text) {
    auto& log = nodes.at(node).log;
    log.push_back(logTimestamp() + " " + nodes[node].name + " qvd[2231]: " + text);
    while (log.size() > maxLogLines) log.pop_front();
}

// Walks links both up and down from `tag`, so siblings under a shared parent are found too. An
// unknown tag gives an empty list.
std::vector<std::string> connectedTags(const Node& node, const std::string& tag) {
    std::set<std::string> seen;
    std::vector<std::string> todo{tag};
    while (!todo.empty()) {
        auto t = todo.back();
        todo.pop_back();
        const auto* r = node.find(t);
        // Skips links to tags this node lacks, and tags already visited, which also ends the walk
        // on circular links.
        if (!r || !seen.insert(t).second) continue;
        for (const auto& p : r->parents) todo.push_back(p);
        for (const auto& c : r->children) todo.push_back(c);
    }
    std::vector<std::string> out;
    for (const auto& r : node.resources)
        if (seen.count(r.tag)) out.push_back(r.tag);
    return out;
}

// Depth-first walk that emits a tag after its children: for app with children ip and fs, all
// wanted, the result is ip, fs, app. A tag the node does not hold is still emitted.
std::vector<std::string> childrenFirst(const Node& node, const std::vector<std::string>& tags) {
    std::set<std::string> wanted(tags.begin(), tags.end());
    std::set<std::string> done;
    std::vector<std::string> out;
    std::function<void(const std::string&)> visit = [&](const std::string& t) {
        // Marked done before its children are visited, so a circular link cannot recurse forever.
        if (!wanted.count(t) || !done.insert(t).second) return;
        if (const auto* r = node.find(t))
            for (const auto& c : r->children) visit(c);
        out.push_back(t);
    };
    for (const auto& t : tags) visit(t);
    return out;
}

std::vector<std::string> parentsFirst(const Node& node, const std::vector<std::string>& tags) {
    auto order = childrenFirst(node, tags);
    std::reverse(order.begin(), order.end());
    return order;
}

bool inService(const std::string& state) { return state == "ISP" || state == "ISU"; }

std::string logTimestamp() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%b %d %H:%M:%S", &tm);
    return buf;
}

}  // namespace qvsim
