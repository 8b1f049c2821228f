/*
 * Plans in-service and out-of-service changes as ordered steps, and carries steps out on the
 * model. planRestore and planRemove read a const cluster and return a Plan; applyStep then applies
 * a single step and reports a line and whether it failed. failOver works without a plan and writes
 * the states of the failed server and its replacement directly. updateKitStates derives kit states
 * from the resource state, so it has to run after the new state is set.
 */
#include "model/operations.hpp"

#include "kits/steps.hpp"
#include "model/sap_hana.hpp"
#include "model/drbd.hpp"

#include <algorithm>
#include <optional>

namespace qvsim {

namespace {

void addUnique(std::vector<std::string>& list, const std::string& t) {
    if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

// Breadth-first walk over a list that grows while it is read, hence the index instead of an
// iterator. addUnique keeps a shared child to one entry and ends the walk even in a cycle: A over
// B and C, both over D, gives A, B, C, D.
std::vector<std::string> below(const Node& n, const std::string& tag) {
    std::vector<std::string> out{tag};
    for (std::size_t i = 0; i < out.size(); ++i)
        if (const auto* r = n.find(out[i]))
            for (const auto& c : r->children) addUnique(out, c);
    return out;
}

std::vector<std::string> above(const Node& n, const std::string& tag) {
    std::vector<std::string> out{tag};
    for (std::size_t i = 0; i < out.size(); ++i)
        if (const auto* r = n.find(out[i]))
            for (const auto& p : r->parents) addUnique(out, p);
    return out;
}

void touchKeys(const Cluster& c, std::size_t node, const std::vector<std::string>& tags, Plan& plan) {
    for (const auto& t : tags)
        for (const auto& m : connectedTags(c.nodes[node], t))
            plan.keys.insert(c.nodes[node].find(m)->key);
}

std::string describe(const ResourceInstance& r) {
    return "\"" + r.tag + "\"" + (r.info.empty() ? "" : " (" + r.info + ")");
}

}  // namespace

// Gathers the removals per server and the restores for this one across all tags before emitting
// steps, so a resource shared by two tags appears once.
Plan planRestore(const Cluster& c, std::size_t node, const std::vector<std::string>& tags) {
    Plan plan{"restore", node, tags, {}, {}};
    const auto& here = c.nodes[node];
    std::vector<std::string> targets;
    std::vector<std::vector<std::string>> removals(c.nodes.size());
    for (const auto& tag : tags) {
        auto component = connectedTags(here, tag);
        touchKeys(c, node, {tag}, plan);
        bool elsewhere = false;
        for (const auto& m : component)
            for (const auto& [other, eq] : c.equivalents(here.find(m)->key, node))
                if (inService(eq->state)) {
                    elsewhere = true;
                    for (const auto& t : connectedTags(c.nodes[other], eq->tag)) {
                        if (inService(c.nodes[other].find(t)->state)) addUnique(removals[other], t);
                        plan.keys.insert(c.nodes[other].find(t)->key);
                    }
                }
        // A hierarchy that moves comes up whole, otherwise just the tag and what is below it. With
        // app over disk and disk requested, disk alone is restored, but if either runs on another
        // server, both are.
        for (const auto& t : elsewhere ? component : below(here, tag)) addUnique(targets, t);
    }
    // Removals on every server precede the first restore, so the plan does not bring a hierarchy
    // up here while it still runs elsewhere.
    for (std::size_t other = 0; other < c.nodes.size(); ++other)
        for (const auto& t : parentsFirst(c.nodes[other], removals[other]))
            plan.steps.push_back({Step::Kind::Remove, other, t, {}});
    for (const auto& t : childrenFirst(here, targets)) {
        if (here.find(t)->state == "ISP")
            plan.steps.push_back({Step::Kind::Note, node, t,
                                  here.name + ": \"" + t + "\" is already in service"});
        else
            plan.steps.push_back({Step::Kind::Restore, node, t, {}});
    }
    return plan;
}

Plan planRemove(const Cluster& c, std::size_t node, const std::vector<std::string>& tags) {
    Plan plan{"remove", node, tags, {}, {}};
    const auto& here = c.nodes[node];
    std::vector<std::string> set;
    for (const auto& tag : tags) {
        touchKeys(c, node, {tag}, plan);
        for (const auto& t : above(here, tag)) addUnique(set, t);
    }
    // Children go too when every parent they have is going.
    for (bool grew = true; grew;) {
        // Repeats until a pass adds nothing, because a child added now can free a child it shares
        // with a member looked at earlier.
        grew = false;
        for (std::size_t i = 0; i < set.size(); ++i)
            for (const auto& child : here.find(set[i])->children) {
                if (std::find(set.begin(), set.end(), child) != set.end()) continue;
                const auto* r = here.find(child);
                if (!r) continue;
                // Parents that are out of service or absent do not hold a child. Removing app over
                // disk, with db also over disk, leaves disk up while db is in service and takes it
                // down when db is OSU.
                bool allParentsGoing = std::all_of(r->parents.begin(), r->parents.end(), [&](auto& p) {
                    return std::find(set.begin(), set.end(), p) != set.end() ||
                           !inService(here.find(p) ? here.find(p)->state : "OSU");
                });
                if (allParentsGoing) {
                    set.push_back(child);
                    grew = true;
                }
            }
    }
    for (const auto& t : parentsFirst(here, set)) {
        const auto& state = here.find(t)->state;
        bool requested = std::find(tags.begin(), tags.end(), t) != tags.end();
        // Resources already out of service get a note if asked for by name and are dropped
        // otherwise. Other states, OSF included, get a Remove step, which resets them to OSU.
        if (state == "OSU") {
            if (requested)
                plan.steps.push_back({Step::Kind::Note, node, t,
                                      here.name + ": \"" + t + "\" is already out of service"});
        } else {
            plan.steps.push_back({Step::Kind::Remove, node, t, {}});
        }
    }
    return plan;
}

// r.state must already hold the new value. A resource without a kit state is left alone, the first
// kit that recognises the resource ends the chain, and the remaining kits copy the resource state.
void updateKitStates(Cluster& c, std::size_t node, ResourceInstance& r) {
    if (!r.kitState) return;
    if (updateHanaKitStates(c, node, r)) return;
    if (updateSapKitStates(c, node, r)) return;
    if (isDrbd(r)) return updateDrbdKitStates(c, node, r);
    if (r.app == "scsi" && r.type == "netraid") {
        if (inService(r.state)) {
            r.kitState = r.state;
            // The mirror coming in service is the source, and its equivalents turn InSync whatever
            // they were, Paused included. Those without a kit state stay without one.
            for (auto& n : c.nodes)
                for (auto& eq : n.resources)
                    if (&eq != &r && eq.key == r.key && eq.kitState) eq.kitState = "InSync";
        } else {
            r.kitState = r.state;
        }
        return;
    }
    (void)node;
    r.kitState = r.state;
}

int failOver(Cluster& c, const std::vector<NodeHealth>& health, std::size_t failed) {
    auto& down = c.nodes.at(failed);
    std::set<std::string> done;
    int moved = 0;
    for (const auto& r : down.resources) {
        if (done.count(r.tag)) continue;
        auto members = connectedTags(down, r.tag);
        done.insert(members.begin(), members.end());
        bool active = std::any_of(members.begin(), members.end(),
                                  [&](const std::string& t) { return inService(down.find(t)->state); });
        if (!active) continue;
        // The target: a live server holding every member, best (lowest) priority of the top member.
        std::optional<std::size_t> target;
        int best = 0;
        for (const auto& [other, eq] : c.equivalents(down.find(members.front())->key, failed)) {
            if (other == failed || !health.at(other).alive()) continue;
            // The policy consulted is the candidate's own for the failed server; no entry or an
            // unset block lets it take over.
            auto policy = c.nodes[other].failover.find(down.name);
            if (policy != c.nodes[other].failover.end() && policy->second.block.value_or(false)) continue;
            bool holdsAll = std::all_of(members.begin(), members.end(), [&](const std::string& t) {
                const auto& key = down.find(t)->key;
                return std::any_of(c.nodes[other].resources.begin(), c.nodes[other].resources.end(),
                                   [&](const ResourceInstance& x) { return x.key == key; });
            });
            // Lower wins and a tie keeps the earlier candidate: priorities 20, 5 and 5 choose the
            // second.
            if (holdsAll && (!target || eq->priority < best)) {
                target = other;
                best = eq->priority;
            }
        }
        // Done before the new server comes up, and even when there is no target. The HANA kit
        // turns only instances out of service into secondaries, so an old primary still marked ISP
        // would be passed over.
        for (const auto& t : members) {
            auto* inst = down.find(t);
            inst->state = "OSU";
            inst->reason = "FAILURE";
            updateKitStates(c, failed, *inst);
        }
        if (!target) continue;
        std::vector<std::string> there;
        for (const auto& t : members)
            for (auto& x : c.nodes[*target].resources)
                if (x.key == down.find(t)->key) there.push_back(x.tag);
        for (const auto& t : childrenFirst(c.nodes[*target], there)) {
            auto* inst = c.nodes[*target].find(t);
            // Children come first, so stopping here keeps parents from starting on a failed child;
            // members already started stay in service.
            if (inst->failOnRestore) {
                inst->state = "OSF";
                inst->reason = "FAILURE";
                c.appendLog(*target, "ERROR:recover:failover:" + t + ":104025:failover of \"" + t + "\" from " +
                                         down.name + " failed");
                break;
            }
            inst->state = "ISP";
            inst->reason = "FAILOVER";
            updateKitStates(c, *target, *inst);
            c.appendLog(*target, "INFO:recover:failover:" + t + ":104030:\"" + t + "\" in service after failure of " +
                                     down.name);
        }
        ++moved;
    }
    return moved;
}

StepOutcome applyStep(Cluster& c, const Step& step) {
    auto& n = c.nodes.at(step.node);
    // Notes and kit steps are handled before the lookup, so they do not need step.tag to exist on
    // the node.
    if (step.kind == Step::Kind::Note) return {step.note, false, {}};
    if (kits::isKitStep(step)) return kits::applyKitStep(c, step);
    auto* r = n.find(step.tag);
    if (!r) return {n.name + ": \"" + step.tag + "\" no longer exists", true, "resource vanished"};
    // Written as given, without updateKitStates, so a plan can set kit states that do not follow
    // from the resource state.
    if (step.kind == Step::Kind::KitState) {
        r->kitState = step.note;
        c.appendLog(step.node, "INFO:kit:" + r->type + ":" + r->tag + ":110010:kit state of \"" + r->tag + "\" is now " + step.note);
        return {n.name + ": \"" + r->tag + "\" is now " + step.note, false, {}};
    }
    if (step.kind == Step::Kind::Priority) {
        r->priority = step.value;
        c.appendLog(step.node, "INFO:equiv:priority:" + r->tag + ":108010:priority of \"" + r->tag + "\" set to " +
                                   std::to_string(step.value));
        return {n.name + ": priority of \"" + r->tag + "\" set to " + std::to_string(step.value), false, {}};
    }
    if (step.kind == Step::Kind::Delete) {
        // The tag and the line are built first because the erase below invalidates r. The links of
        // the other resources on this node are cut as well, so none still names the deleted tag.
        std::string tag = r->tag;
        std::string line = n.name + ": delete " + describe(*r) + " done";
        for (auto& other : n.resources) {
            other.parents.erase(std::remove(other.parents.begin(), other.parents.end(), tag), other.parents.end());
            other.children.erase(std::remove(other.children.begin(), other.children.end(), tag), other.children.end());
        }
        n.resources.erase(n.resources.begin() + (r - n.resources.data()));
        c.appendLog(step.node, "INFO:delete:" + tag + ":107010:resource \"" + tag + "\" deleted");
        return {line, false, {}};
    }
    if (step.kind == Step::Kind::Remove) {
        r->state = "OSU";
        r->reason = "USER";
        updateKitStates(c, step.node, *r);
        c.appendLog(step.node, "INFO:recover:remove:" + r->tag + ":104050:remove of \"" + r->tag +
                                   "\" succeeded");
        return {n.name + ": remove " + describe(*r) + " done", false, {}};
    }
    // What is left is treated as a Restore. A failed one still updates the kit state, which turns
    // a HANA database that keeps one to OSUHDBNotRunning.
    if (r->failOnRestore) {
        r->state = "OSF";
        r->reason = "FAILURE";
        updateKitStates(c, step.node, *r);
        c.appendLog(step.node, "ERROR:recover:restore:" + r->tag + ":104025:restore of \"" +
                                   r->tag + "\" failed: start script exited with status 1");
        return {n.name + ": restore " + describe(*r) + " FAILED: start script exited with status 1",
                true, "restore of \"" + r->tag + "\" failed on " + n.name};
    }
    r->state = "ISP";
    r->reason = "USER";
    updateKitStates(c, step.node, *r);
    c.appendLog(step.node, "INFO:recover:restore:" + r->tag + ":104010:restore of \"" + r->tag +
                               "\" succeeded");
    return {n.name + ": restore " + describe(*r) + " done", false, {}};
}

}  // namespace qvsim
