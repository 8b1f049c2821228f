// Changes to the shape of the cluster: unextend, delete and dependencies.
#include "model/operations.hpp"

#include <algorithm>
#include <set>

namespace qvsim {

namespace {

// A linear search, which keeps the lists in insertion order where a set would reorder them.
bool contains(const std::vector<std::string>& list, const std::string& t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

// The members of the hierarchies of `roots` on `n`: every descendant, and the roots' ancestors
// are not included; a descendant with a parent outside the set stays (another hierarchy needs it).
std::vector<std::string> hierarchyMembers(const Node& n, const std::vector<std::string>& roots) {
    std::vector<std::string> set;
    for (const auto& r : roots)
        if (n.find(r) && !contains(set, r)) set.push_back(r);
    // A child is refused while one of its parents is still outside and is looked at again later.
    // With root a, children d and b of a, and d also a child of b: d is refused at first, b joins,
    // and d is taken when b's children are visited.
    for (bool grew = true; grew;) {
        grew = false;
        // Goes by index because the list grows inside the loop and push_back would invalidate
        // iterators.
        for (std::size_t i = 0; i < set.size(); ++i)
            for (const auto& child : n.find(set[i])->children) {
                const auto* c = n.find(child);
                if (!c || contains(set, child)) continue;
                if (std::all_of(c->parents.begin(), c->parents.end(), [&](auto& p) { return contains(set, p); })) {
                    set.push_back(child);
                    grew = true;
                }
            }
    }
    return set;
}

// Finds the counterpart of a resource on another node: keys are shared between servers while tags
// may differ. Returns null where the node does not hold it.
const ResourceInstance* byKey(const Node& n, const std::string& key) {
    for (const auto& r : n.resources)
        if (r.key == key) return &r;
    return nullptr;
}

// Climbs from `of` through the parent lists with an explicit stack. The seen list stops an
// ancestor reached by two routes from being expanded twice. The start itself is not compared with
// the candidate, so addDependency tests for equal tags separately.
bool isAncestor(const Node& n, const std::string& candidate, const std::string& of) {
    std::vector<std::string> todo{of};
    std::vector<std::string> seen;
    while (!todo.empty()) {
        auto t = todo.back();
        todo.pop_back();
        const auto* r = n.find(t);
        if (!r || contains(seen, t)) continue;
        seen.push_back(t);
        for (const auto& p : r->parents) {
            if (p == candidate) return true;
            todo.push_back(p);
        }
    }
    return false;
}

}  // namespace

// Touches one node only and yields either a plan or the reason for refusing. One member in service
// is enough to refuse, whereas planDelete adds steps that take such members out of service.
std::variant<Plan, std::string> planUnextend(const Cluster& c, std::size_t node, const std::vector<std::string>& roots) {
    Plan plan{"unextend", node, roots, {}, {}};
    const auto& n = c.nodes[node];
    auto members = hierarchyMembers(n, roots);
    for (const auto& t : members) {
        const auto* r = n.find(t);
        if (inService(r->state)) return "\"" + t + "\" is in service on " + n.name + "; take it out of service first.";
        // The keys cover everything connected to a member, including resources that stay, such as
        // a shared child that another parent still needs.
        for (const auto& m : connectedTags(n, t)) plan.keys.insert(n.find(m)->key);
    }
    for (const auto& t : parentsFirst(n, members)) plan.steps.push_back({Step::Kind::Delete, node, t, {}});
    return plan;
}

// Plans the deletion on all servers, starting from the hierarchy as `node` sees it. The roots are
// carried over by key, and a server that holds none of them adds no steps.
Plan planDelete(const Cluster& c, std::size_t node, const std::vector<std::string>& roots) {
    Plan plan{"delete", node, roots, {}, {}};
    const auto& here = c.nodes[node];
    std::vector<std::string> keys;
    for (const auto& t : hierarchyMembers(here, roots)) keys.push_back(here.find(t)->key);
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        const auto& n = c.nodes[i];
        std::vector<std::string> rootsThere;
        for (const auto& r : roots)
            if (const auto* inst = here.find(r))
                if (const auto* eq = byKey(n, inst->key)) rootsThere.push_back(eq->tag);
        std::vector<std::string> members;
        // The hierarchy may be larger on another server. Only resources whose key is also a member
        // on `node` are deleted there, so one that exists just on that server is spared.
        for (const auto& t : hierarchyMembers(n, rootsThere))
            if (contains(keys, n.find(t)->key)) members.push_back(t);
        for (const auto& t : members)
            for (const auto& m : connectedTags(n, t)) plan.keys.insert(n.find(m)->key);
        auto order = parentsFirst(n, members);
        // All removals on a node come before its first deletion, so nothing is deleted while
        // another member there is still in service.
        for (const auto& t : order)
            if (inService(n.find(t)->state)) plan.steps.push_back({Step::Kind::Remove, i, t, {}});
        for (const auto& t : order) plan.steps.push_back({Step::Kind::Delete, i, t, {}});
    }
    return plan;
}

// Sets a resource's priority for the named servers and, with it, that of its whole connected
// group. The tag must exist on `node`, as its key is read to check each server.
std::variant<Plan, std::string> planReorder(const Cluster& c, std::size_t node, const std::string& tag,
                                            const std::map<std::string, int>& priorities) {
    Plan plan{"reorder-priorities", node, {tag}, {}, {}};
    const auto& here = c.nodes[node];
    auto members = connectedTags(here, tag);
    // Catches a priority given to two servers in this request; servers not named in the request
    // are not compared.
    std::set<int> used;
    for (const auto& [server, priority] : priorities) {
        auto index = c.nodeIndex(server);
        if (!index || !byKey(c.nodes[*index], here.find(tag)->key))
            return "Server \"" + server + "\" does not hold \"" + tag + "\".";
        if (priority < 1 || priority > 999) return "Priority " + std::to_string(priority) + " of " + server + " is not from 1 to 999.";
        if (!used.insert(priority).second) return "Priority " + std::to_string(priority) + " is given twice.";
    }
    // Starts only after every entry has passed, so a refusal never follows a half-filled plan.
    // With {A: 1, B: 10} and a group of three held by both servers, it makes six steps: three of
    // value 1 on A and three of value 10 on B. Members a server lacks are skipped.
    for (const auto& [server, priority] : priorities) {
        auto index = *c.nodeIndex(server);
        for (const auto& m : members)
            if (const auto* inst = byKey(c.nodes[index], here.find(m)->key)) {
                plan.keys.insert(inst->key);
                Step step{Step::Kind::Priority, index, inst->tag, {}};
                step.value = priority;
                plan.steps.push_back(step);
            }
    }
    return plan;
}

// Returns nothing on success and the reason as text on refusal. A refusal leaves the model and the
// logs as they were.
std::optional<std::string> addDependency(Cluster& c, std::size_t node, const std::string& parent, const std::string& child) {
    const auto& n = c.nodes[node];
    const auto* p = n.find(parent);
    const auto* ch = n.find(child);
    if (!p) return "Resource \"" + parent + "\" not found on " + n.name + ".";
    if (!ch) return "Resource \"" + child + "\" not found on " + n.name + ".";
    if (parent == child) return "A resource cannot depend on itself.";
    if (contains(p->children, child)) return "\"" + child + "\" is already a child of \"" + parent + "\".";
    if (isAncestor(n, child, parent)) return "\"" + child + "\" is above \"" + parent + "\": the dependency would make a cycle.";
    // The given tags are valid on `node` only; from here on the pair is followed by key, and each
    // server's own tags are used for the links and messages.
    std::string parentKey = p->key, childKey = ch->key;
    // Checked on every server before anything changes: the parent could not come in service
    // where its child is missing, nor stay in service over a child that is out of service.
    for (const auto& m : c.nodes)
        if (byKey(m, parentKey) && !byKey(m, childKey))
            return "\"" + child + "\" belongs to a hierarchy of other servers: it is not on " + m.name + ", where \"" +
                   parent + "\" is.";
    for (const auto& m : c.nodes) {
        const auto* pp = byKey(m, parentKey);
        const auto* cc = byKey(m, childKey);
        if (pp && cc && inService(pp->state) && !inService(cc->state))
            return "\"" + pp->tag + "\" is in service on " + m.name + " but \"" + cc->tag +
                   "\" is not: bring it in service there first.";
    }
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        auto& m = c.nodes[i];
        const auto* pp = byKey(m, parentKey);
        const auto* cc = byKey(m, childKey);
        // A server where the link already exists is passed over, so the child is not entered twice
        // and no log line is written there.
        if (!pp || !cc || contains(pp->children, cc->tag)) continue;
        std::string pt = pp->tag, ct = cc->tag;
        m.find(pt)->children.push_back(ct);
        m.find(ct)->parents.push_back(pt);
        c.appendLog(i, "INFO:dep:create:" + pt + ":106010:dependency \"" + pt + "\" -> \"" + ct + "\" created");
    }
    return std::nullopt;
}

// Works like addDependency in reverse: the link must exist on `node`, and is then taken away on
// every server holding both resources.
std::optional<std::string> removeDependency(Cluster& c, std::size_t node, const std::string& parent, const std::string& child) {
    const auto& n = c.nodes[node];
    const auto* p = n.find(parent);
    if (!p || !contains(p->children, child))
        return "\"" + child + "\" is not a child of \"" + parent + "\" on " + n.name + ".";
    std::string parentKey = p->key, childKey = n.find(child)->key;
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        auto& m = c.nodes[i];
        const auto* pp = byKey(m, parentKey);
        const auto* cc = byKey(m, childKey);
        if (!pp || !cc) continue;
        std::string pt = pp->tag, ct = cc->tag;
        auto& kids = m.find(pt)->children;
        auto& ups = m.find(ct)->parents;
        // Both ends are cleared, since the children and parents lists have to mirror each other.
        // Erasing from remove()'s result to the end takes out repeated entries as well.
        kids.erase(std::remove(kids.begin(), kids.end(), ct), kids.end());
        ups.erase(std::remove(ups.begin(), ups.end(), pt), ups.end());
        c.appendLog(i, "INFO:dep:delete:" + pt + ":106020:dependency \"" + pt + "\" -> \"" + ct + "\" deleted");
    }
    return std::nullopt;
}

}  // namespace qvsim
