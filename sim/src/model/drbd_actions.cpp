// DRBD: kit-state transitions per server, the kit's actions and the replication status.
#include "model/drbd.hpp"

#include <algorithm>
#include <set>

namespace qvsim {

using nlohmann::json;

namespace {

// Kit states of a server where the DRBD resource is down (not replicating at all).
const std::set<std::string> kDown = {"OSU", "ConsistentDown", "OutdatedDown", "InconsistentDown", "DUnknownDown",
                                     "DevMountedDown"};
// Kit states in which the resource is up on its server but not connected to a primary.
const std::set<std::string> kUp = {"UpToDateUp", "OutdatedUp", "InconsistentUp", "DetachingUp", "FailedUp",
                                   "NegotiatingUp", "AttachingUp", "DisklessUp"};
// Kit states in which replication is held; resume-sync accepts these as well as the down states.
const std::set<std::string> kPaused = {"Paused", "PausedSync", "Suspended"};

// A missing kit state reads as "", which belongs to none of the sets above, so such a resource
// counts as neither down, up nor paused.
std::string kitStateOf(const ResourceInstance& r) { return r.kitState.value_or(""); }

bool isDown(const ResourceInstance& r) { return kDown.count(kitStateOf(r)) > 0; }

// Every server holding the resource of `key`, in node order, with its instance.
std::vector<std::pair<std::size_t, const ResourceInstance*>> holders(const Cluster& c, const std::string& key) {
    std::vector<std::pair<std::size_t, const ResourceInstance*>> out;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
        for (const auto& r : c.nodes[i].resources)
            if (r.key == key) out.emplace_back(i, &r);
    return out;
}

// Judged by the resource state, not the kit state: the primary is the first server in node order
// where the resource is ISP or ISU. Empty when it is in service nowhere.
std::optional<std::size_t> primaryOf(const Cluster& c, const std::string& key) {
    for (const auto& [index, inst] : holders(c, key))
        if (inService(inst->state)) return index;
    return std::nullopt;
}

// Builds a step only; the cluster is not changed here.
Step kitState(std::size_t node, const std::string& tag, const std::string& state) {
    return {Step::Kind::KitState, node, tag, state};
}

Step note(std::size_t node, const std::string& text) { return {Step::Kind::Note, node, {}, text}; }

// The kit state a resource taken down reaches from `from`.
std::string downStateFrom(const std::string& from) {
    // The down state keeps what was known about the data: UpToDateUp becomes ConsistentDown,
    // OutdatedUp becomes OutdatedDown. States that say nothing about it, such as FailedUp or
    // NegotiatingUp, fall through to DUnknownDown.
    if (from == "UpToDateUp" || from == "Primary") return "ConsistentDown";
    if (from == "OutdatedUp") return "OutdatedDown";
    if (from == "InconsistentUp") return "InconsistentDown";
    return "DUnknownDown";
}

// The replication mode between two servers as either side's extend recorded it.
std::string modeBetween(const ResourceInstance& a, const std::string& aName, const ResourceInstance& b,
                        const std::string& bName) {
    // Looks first at what `a` recorded about `b`, then at what `b` recorded about `a`; the first
    // text found wins. Each level is checked before it is read because indexing a const json with
    // a missing key is not allowed.
    for (const auto& [inst, other] : {std::pair{&a, bName}, std::pair{&b, aName}}) {
        const auto& info = inst->kitProperties;
        if (!info.is_object() || !info.contains("replication_info") || !info["replication_info"].is_object()) continue;
        const auto& entries = info["replication_info"];
        if (entries.contains(other) && entries[other].is_object() && entries[other].contains("replication_mode") &&
            entries[other]["replication_mode"].is_string())
            return entries[other]["replication_mode"].get<std::string>();
    }
    // Used when neither side recorded a mode for the other.
    return "Synchronous";
}

// One connection record: what the target's kit state says of the link from source to target.
json connection(const std::string& source, const std::string& target, const ResourceInstance& targetInst,
                const std::string& mode) {
    // Starts from the figures of a finished synchronization; each branch below adds severity and
    // status and overrides just the figures that differ.
    json j = {{"source", source}, {"target", target},   {"volume", "0"},          {"percent_done", 100},
              {"out_of_sync", "0 KB"}, {"pending_requests", 0}, {"speed", ""}, {"time_remaining", ""},
              {"replication_mode", mode}};
    auto state = kitStateOf(targetInst);
    // The order of these tests matters: kit states come before the resource state, so a paused
    // target shows yellow even if its resource is in service.
    if (state == "SyncTarget" || state == "SyncSource") {
        j.update({{"severity", "yellow"}, {"status", "SyncSource: resynchronizing"}, {"percent_done", 62.5},
                  {"out_of_sync", "7.5 GB"}, {"pending_requests", 12}, {"speed", "112 MB/s"}, {"time_remaining", "00:01:08"}});
    } else if (kPaused.count(state)) {
        j.update({{"severity", "yellow"}, {"status", "PausedSyncS: replication paused"}, {"percent_done", 87.25},
                  {"out_of_sync", "512 MB"}});
    } else if (kDown.count(state)) {
        j.update({{"severity", "red"}, {"status", "StandAlone: the peer's resource is down"}, {"percent_done", 0},
                  {"out_of_sync", "unknown"}});
    } else if (state == "DisklessActive" || state == "DisklessUp" || state == "FailedActive" || state == "FailedUp") {
        j.update({{"severity", "red"}, {"status", "Diskless: no local block device"}, {"percent_done", 0}});
    } else if (kUp.count(state)) {
        j.update({{"severity", "black"}, {"status", "Connected: Secondary/Secondary"}});
    } else if (inService(targetInst.state) || state == "UpToDateActive") {
        j.update({{"severity", "green"}, {"status", "Established: UpToDate"}});
    } else {
        // Any other kit state is shown by its own name, and an absent one as "Unknown".
        j.update({{"severity", "black"}, {"status", state.empty() ? std::string("Unknown") : state}});
    }
    return j;
}

// Servers named in `target_list`, each checked to hold the resource.
std::variant<std::vector<std::size_t>, std::string> targetsOf(const Cluster& c, const ResourceInstance& r,
                                                                const json& body) {
    // Returns node indexes on success or the message for the caller on the first bad entry. A
    // missing target_list is treated as an empty one and refused.
    std::vector<std::size_t> out;
    const auto& list = body.contains("target_list") ? body["target_list"] : json::array();
    if (!list.is_array() || list.empty()) return std::string("target_list must name at least one server.");
    auto held = holders(c, r.key);
    for (const auto& t : list) {
        if (!t.is_string()) return std::string("target_list must be a list of server names.");
        auto found = std::find_if(held.begin(), held.end(), [&](auto& h) { return c.nodes[h.first].name == t; });
        if (found == held.end()) return "\"" + t.get<std::string>() + "\" does not hold \"" + r.tag + "\".";
        // A server named twice is kept once, so it does not get its steps twice.
        if (std::find(out.begin(), out.end(), found->first) == out.end()) out.push_back(found->first);
    }
    return out;
}

// The servers whose replication a pause or resume aimed at `targets` touches: a target that is
// the primary stands for every peer.
std::vector<std::size_t> affected(const Cluster& c, const std::string& key, const std::vector<std::size_t>& targets) {
    // With node 0 as primary of nodes 0, 1 and 2, targets {0, 1} give {1, 2}: the primary expands
    // to its peers and the repeated 1 is dropped. Without a primary the targets stand as they are.
    auto primary = primaryOf(c, key);
    std::vector<std::size_t> out;
    auto add = [&](std::size_t n) {
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    };
    for (auto t : targets) {
        if (primary && t == *primary) {
            for (const auto& [index, inst] : holders(c, key))
                if (index != t) add(index);
        } else {
            add(t);
        }
    }
    // Steps follow node order, not the order in which the request named the servers.
    std::sort(out.begin(), out.end());
    return out;
}

// The tag may differ between servers, so equivalents are matched by key; null when the node holds
// none.
const ResourceInstance* instanceOn(const Cluster& c, std::size_t node, const std::string& key) {
    for (const auto& r : c.nodes[node].resources)
        if (r.key == key) return &r;
    return nullptr;
}

}  // namespace

bool isDrbd(const ResourceInstance& r) { return r.app == "scsi" && r.type == "drbd"; }

// Changes the kit state of `r` and of its equivalents on all nodes. Example: A goes ISP and B
// becomes UpToDateActive; A goes OSU and B becomes UpToDateUp; B goes ISP and A, still OSU,
// becomes UpToDateActive.
void updateDrbdKitStates(Cluster& c, std::size_t node, ResourceInstance& r) {
    if (inService(r.state)) {
        r.kitState = r.state;
        // The new primary connects every peer that is up or was only stopped with its hierarchy;
        // paused peers stay paused and peers taken down stay down.
        for (auto& n : c.nodes)
            for (auto& eq : n.resources) {
                // Equivalents without a kit state are left without one.
                if (&eq == &r || eq.key != r.key || !eq.kitState) continue;
                auto s = *eq.kitState;
                // A former primary still carrying ISP or ISU is turned into a connected peer here.
                // States not listed, such as Paused, SyncTarget or ConsistentDown, are kept.
                if (kUp.count(s) || s == "OSU" || s == "ISP" || s == "ISU" || s == "Primary") eq.kitState = "UpToDateActive";
            }
        return;
    }
    // A failed resource (OSF) stays up in DRBD terms, so it can still be taken down; any other
    // state out of service counts as OSU.
    r.kitState = r.state == "OSF" ? "FailedUp" : "OSU";
    (void)node;
    // Without a primary the connected peers are up and wait for one.
    for (auto& n : c.nodes)
        for (auto& eq : n.resources)
            if (&eq != &r && eq.key == r.key && eq.kitState && *eq.kitState == "UpToDateActive" && !inService(eq.state))
                eq.kitState = "UpToDateUp";
}

// With A as primary of A, B and C, A reports A to B and A to C, while B reports only A to B. With
// no primary, B reports B to A and B to C.
json drbdReplicationStatus(const Cluster& c, std::size_t node, const ResourceInstance& r) {
    const auto& here = c.nodes[node];
    // A resource in service reports its connections even if its kit state still names a down
    // state.
    if (isDown(r) && !inService(r.state))
        return {{"_severity", "red"},
                {"_warning", "The DRBD resource is down on " + here.name + "; its replication status cannot be shown."}};
    auto primary = primaryOf(c, r.key);
    json list = json::array();
    auto add = [&](std::size_t from, std::size_t to) {
        const auto* src = instanceOn(c, from, r.key);
        const auto* dst = instanceOn(c, to, r.key);
        // The record is built from the target's kit state, so the primary and the peer describe
        // their shared link alike.
        if (src && dst) list.push_back(connection(c.nodes[from].name, c.nodes[to].name, *dst, modeBetween(*src, c.nodes[from].name, *dst, c.nodes[to].name)));
    };
    for (const auto& [index, inst] : holders(c, r.key)) {
        if (index == node) continue;
        if (!primary || *primary == node) add(node, index);
        else if (index == *primary) add(index, node);
    }
    return {{"connections", list}};
}

// Reads the cluster and only appends steps to `plan`; the refusals return before the plan is used,
// so its opening lines are then dropped.
kits::Planned planDrbdAction(const Cluster& c, std::size_t node, const ResourceInstance& r, const std::string& action,
                             const json& body, Plan plan) {
    const auto& here = c.nodes[node];
    auto state = kitStateOf(r);
    if (action == "resource-down") {
        // Narrower than kUp: AttachingUp and DisklessUp are refused, as are connected peers
        // (UpToDateActive) and a resource whose kit state is ISP or ISU.
        static const std::set<std::string> allowed = {"UpToDateUp", "OutdatedUp", "InconsistentUp", "DetachingUp",
                                                      "FailedUp", "NegotiatingUp", "Primary"};
        if (!allowed.count(state))
            return kits::refusal(400, "\"" + r.tag + "\" cannot be taken down on " + here.name + " while its kit state is " +
                                          (state.empty() ? std::string("unknown") : state) + ".");
        plan.steps.push_back(kitState(node, r.tag, downStateFrom(state)));
        return plan;
    }
    if (action == "force-primary") {
        // Tested before the search for a primary, so a primary found below is always another
        // server.
        if (inService(r.state))
            return kits::refusal(400, "\"" + r.tag + "\" is already in service on " + here.name + ".");
        // Two primaries would let the servers' data diverge: the other one must go first.
        if (auto primary = primaryOf(c, r.key))
            return kits::refusal(400, "\"" + r.tag + "\" is in service on " + c.nodes[*primary].name +
                                          "; take it out of service there before forcing it primary on " + here.name + ".");
        // A missing or non-text level means "resource", and any text other than "hierarchy" is
        // handled the same way.
        auto level = body.contains("restore_level") && body["restore_level"].is_string()
                         ? body["restore_level"].get<std::string>() : std::string("resource");
        plan.steps.push_back(note(node, here.name + ": the data of \"" + r.tag + "\" on " + here.name +
                                            " becomes the source; peers resynchronize from it"));
        if (level == "hierarchy") {
            // The whole hierarchy from its top: the roots above the DRBD resource.
            std::vector<std::string> roots;
            // connectedTags returns only tags held by this node, so find cannot give null. Since
            // it follows links both ways, a root that merely shares a child with this hierarchy is
            // restored too.
            for (const auto& t : connectedTags(here, r.tag))
                if (here.find(t)->parents.empty()) roots.push_back(t);
            // The restore is planned separately, then its keys and steps are merged in, so the
            // note about the data source stays ahead of the restore steps.
            auto restore = planRestore(c, node, roots);
            plan.keys.insert(restore.keys.begin(), restore.keys.end());
            for (auto& s : restore.steps) plan.steps.push_back(std::move(s));
        } else {
            plan.steps.push_back({Step::Kind::Restore, node, r.tag, {}});
        }
        return plan;
    }
    // Everything below serves pause-sync and resume-sync only.
    if (action != "pause-sync" && action != "resume-sync")
        return kits::refusal(400, "The kit of \"" + r.tag + "\" offers no action \"" + action + "\".");
    auto targets = targetsOf(c, r, body);
    if (auto* why = std::get_if<std::string>(&targets)) return kits::Answer{400, {{"message", "Invalid parameters."},
                                                                                    {"parameters", {{"target_list", {{"is_valid", "invalid"}, {"message", *why}}}}}}};
    // Taken once before the loop; it decides the state in which resumed peers end.
    auto primary = primaryOf(c, r.key);
    bool changed = false;
    for (auto index : affected(c, r.key, std::get<std::vector<std::size_t>>(targets))) {
        // Never null: `affected` yields only servers that hold the resource.
        const auto* inst = instanceOn(c, index, r.key);
        auto s = kitStateOf(*inst);
        const auto& name = c.nodes[index].name;
        if (action == "pause-sync") {
            // Such a server gets a note instead of an error, so one unsuitable target does not
            // stop the pause on the others.
            if (kPaused.count(s) || isDown(*inst) || inService(inst->state)) {
                plan.steps.push_back(note(index, name + ": \"" + inst->tag + "\" has no replication to pause (" + s + ")"));
                continue;
            }
            plan.steps.push_back(kitState(index, inst->tag, "Paused"));
        } else {
            // Resuming also brings back a resource that was taken down, for example one in
            // ConsistentDown.
            if (!kPaused.count(s) && !isDown(*inst)) {
                plan.steps.push_back(note(index, name + ": \"" + inst->tag + "\" is already replicating (" + s + ")"));
                continue;
            }
            // Two steps, so that a status read between them shows the peer resynchronizing before
            // it reaches its final state.
            plan.steps.push_back(kitState(index, inst->tag, "SyncTarget"));
            // A peer can be connected only to a primary; without one it ends up but unconnected.
            plan.steps.push_back(kitState(index, inst->tag, primary ? "UpToDateActive" : "UpToDateUp"));
        }
        changed = true;
    }
    // Reached with `changed` false when each server got just a note; this one sums it up on the
    // server that was asked.
    if (!changed) plan.steps.push_back(note(node, here.name + ": nothing to " + (action == "pause-sync" ? "pause" : "resume")));
    return plan;
}

// Other resources and other property names have no rule here and give no problem.
std::optional<std::string> drbdPropertyProblem(const ResourceInstance& r, const std::string& name, const json& value) {
    if (!isDrbd(r) || (name != "resync_rate" && name != "resync_speed_max" && name != "resync_speed_min"))
        return std::nullopt;
    // Each member is tested for presence and type before it is read. {"value": 10, "unit": "M"}
    // passes; 1.5, "10" or -1 as the value fails, as does a lower-case "m".
    bool ok = value.is_object() && value.contains("value") && value["value"].is_number_integer() &&
              value["value"].get<long long>() >= 0 && value.contains("unit") &&
              (value["unit"] == "M" || value["unit"] == "K");
    if (!ok) return name + " is a record {\"value\": a whole number of at least 0, \"unit\": \"M\" or \"K\"}.";
    return std::nullopt;
}

}  // namespace qvsim
